/*
 * Fills the mock-exam tree with one top-level node per past paper and, on a click, starts exam
 * mode for the paper of the selected node.
 */
#include "HistoryFrame.h"

#include "ExamHelper.h"
#include "PaneTree.h"

#include <QVBoxLayout>

#include <iterator>

namespace {
const char* const kPapers[] = {"01.2005年真题", "02.2006年真题", "03.2007年真题", "04.2008年真题",
                               "05.2009年真题", "06.2010年真题", "07.2011年真题", "08.2012年真题"};
} // namespace

TFrameHistory::TFrameHistory(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("TFrameHistory"));
    resize(220, 197);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    sTreeView1 = new PaneTree(this);
    for (const char* caption : kPapers)
        sTreeView1->AddNode(nullptr, QString::fromUtf8(caption));
    layout->addWidget(sTreeView1);
    connect(sTreeView1, &PaneTree::Click, this, &TFrameHistory::sTreeView1Click);
}

void TFrameHistory::sTreeView1Click() {
    const QList<QTreeWidgetItem*> selected = sTreeView1->selectedItems();
    if (selected.isEmpty())
        return;
    // Only the first selected node counts; an item that is not top-level gives -1 and is rejected
    // below.
    const int index = sTreeView1->indexOfTopLevelItem(selected.first());
    if (index < 0 || index >= static_cast<int>(std::size(kPapers)))
        return;
    // The paper ID is the node's row plus one, so the third node (row 2) sends "3" along with its
    // caption.
    StartExam(1, QString::number(index + 1), selected.first()->text(0));
}
