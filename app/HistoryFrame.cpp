#include "HistoryFrame.h"

#include "ExamHelper.h"
#include "ImageList.h"

#include <QMouseEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <iterator>

namespace {
const char* const kPapers[] = {"01.2005年真题", "02.2006年真题", "03.2007年真题", "04.2008年真题",
                               "05.2009年真题", "06.2010年真题", "07.2011年真题", "08.2012年真题"};

QIcon NodeIcon() {
    QIcon icon;
    icon.addPixmap(ImgList::Pixmap(10), QIcon::Normal);
    icon.addPixmap(ImgList::Pixmap(11), QIcon::Selected);
    return icon;
}
} // namespace

TFrameHistory::TFrameHistory(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("TFrameHistory"));
    resize(220, 197);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    sTreeView1 = new QTreeWidget(this);
    sTreeView1->setObjectName(QStringLiteral("sTreeView1"));
    sTreeView1->setHeaderHidden(true);
    sTreeView1->setColumnCount(1);
    sTreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sTreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
    sTreeView1->setRootIsDecorated(false);
    sTreeView1->setIndentation(23);
    sTreeView1->setIconSize(QSize(ImgList::Size, ImgList::Size));
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(15);
    sTreeView1->setFont(font);
    const QIcon icon = NodeIcon();
    for (const char* caption : kPapers) {
        auto* node = new QTreeWidgetItem(sTreeView1, {QString::fromUtf8(caption)});
        node->setIcon(0, icon);
    }
    layout->addWidget(sTreeView1);

    // A click anywhere in the tree counts, also on the empty part below the nodes, which keeps the
    // selection: itemClicked would miss those.
    sTreeView1->viewport()->installEventFilter(this);
}

bool TFrameHistory::eventFilter(QObject* watched, QEvent* event) {
    if (watched != sTreeView1->viewport())
        return QFrame::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        if (type == QEvent::MouseButtonDblClick)
            m_doubleClick = true; // the second press of a double click starts nothing more
        // A press beside the nodes would clear the selection; the node stays selected instead.
        if (!sTreeView1->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()).isValid())
            return true;
    } else if (type == QEvent::MouseButtonRelease) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !m_doubleClick)
            sTreeView1Click();
        m_doubleClick = false;
    }
    return QFrame::eventFilter(watched, event);
}

void TFrameHistory::sTreeView1Click() {
    const QList<QTreeWidgetItem*> selected = sTreeView1->selectedItems();
    if (selected.isEmpty())
        return;
    const int index = sTreeView1->indexOfTopLevelItem(selected.first());
    if (index < 0 || index >= static_cast<int>(std::size(kPapers)))
        return;
    StartExam(1, QString::number(index + 1), selected.first()->text(0));
}
