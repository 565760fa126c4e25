/*
 * Builds the practice pane as a flat tree of five question-type nodes and, on a click, opens the
 * list window at the same position as the selected node. The window array in the click handler
 * must keep the same order as the captions, because nodes are matched by row and not by text.
 */
#include "ExamTypeFrame.h"

#include "ClozeTestFrm.h"
#include "DialogueCompletionFrm.h"
#include "PaneTree.h"
#include "ReadingComprehensionFrm.h"
#include "VocabularyAndStructureFrm.h"
#include "WritingFrm.h"

#include <QVBoxLayout>

#include <iterator>

TFrameExamType::TFrameExamType(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("TFrameExamType"));
    resize(220, 119);

    sTreeView1 = new PaneTree(this);
    const char* const captions[] = {"01.会话技能", "02.阅读理解", "03.词汇语法", "04.完形填空", "05.短文写作"};
    for (const char* caption : captions)
        sTreeView1->AddNode(nullptr, QString::fromUtf8(caption));
    connect(sTreeView1, &PaneTree::Click, this, &TFrameExamType::sTreeView1Click);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sTreeView1);
}

void TFrameExamType::sTreeView1Click() {
    QTreeWidgetItem* node = sTreeView1->currentItem();
    if (!node || !node->isSelected())
        return;
    TForm* windows[] = {FrmDialogueCompletion, FrmReadingComprehension, FrmVocabularyAndStructure, FrmClozeTest,
                        FrmWriting};
    const int index = sTreeView1->indexOfTopLevelItem(node);
    // A row past the array, a non-top-level item (row -1) or a window whose global pointer is
    // still null ends the click with no effect.
    if (index < 0 || index >= int(std::size(windows)) || !windows[index])
        return;
    windows[index]->ShowForm();
}
