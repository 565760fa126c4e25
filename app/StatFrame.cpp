/*
 * Shows a two-node statistics menu: a click on the first node opens the exam-result window and a
 * click on the second opens the question-statistics window, each only while its global pointer is
 * set.
 */
#include "StatFrame.h"

#include "PaneTree.h"
#include "StatEXamResultFrm2.h"
#include "StatTopicFrm.h"

#include <QTreeWidget>
#include <QVBoxLayout>

TFrameStat::TFrameStat(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("TFrameStat"));
    resize(220, 79);
    sTreeView1 = new PaneTree(this);
    for (const QString& caption : {QStringLiteral("01.成绩分析"), QStringLiteral("02.试题统计")})
        sTreeView1->AddNode(nullptr, caption);
    connect(sTreeView1, &PaneTree::Click, this, &TFrameStat::sTreeView1Click);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sTreeView1);
}

void TFrameStat::sTreeView1Click() {
    QTreeWidgetItem* node = sTreeView1->currentItem();
    if (!node || !node->isSelected())
        return;
    // Nodes are matched by row: row 0 is the first caption and row 1 the second; a child item
    // gives -1 and falls through to default.
    switch (sTreeView1->indexOfTopLevelItem(node)) {
    case 0:
        if (FrmStatEXamResult2)
            FrmStatEXamResult2->ShowForm();
        break;
    case 1:
        if (FrmStatTopic)
            FrmStatTopic->ShowForm();
        break;
    default:
        break;
    }
}
