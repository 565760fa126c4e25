#include "ExamTypeFrame.h"

#include "ClozeTestFrm.h"
#include "DialogueCompletionFrm.h"
#include "ImageList.h"
#include "ReadingComprehensionFrm.h"
#include "VocabularyAndStructureFrm.h"
#include "WritingFrm.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

TFrameExamType::TFrameExamType(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("TFrameExamType"));
    resize(220, 119);

    sTreeView1 = new QTreeWidget(this);
    sTreeView1->setObjectName(QStringLiteral("sTreeView1"));
    sTreeView1->setHeaderHidden(true);
    sTreeView1->setRootIsDecorated(false);
    sTreeView1->setIndentation(23);
    sTreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sTreeView1->setIconSize(QSize(ImgList::Size, ImgList::Size));
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(15);
    sTreeView1->setFont(font);

    QIcon icon;
    icon.addPixmap(ImgList::Pixmap(10), QIcon::Normal);
    icon.addPixmap(ImgList::Pixmap(11), QIcon::Selected);
    const char* const captions[] = {"01.会话技能", "02.阅读理解", "03.词汇语法", "04.完形填空", "05.短文写作"};
    for (const char* caption : captions) {
        auto* node = new QTreeWidgetItem(sTreeView1, {QString::fromUtf8(caption)});
        node->setIcon(0, icon);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sTreeView1);
    // A click anywhere in the tree counts, also on its empty part.
    sTreeView1->viewport()->installEventFilter(this);
}

bool TFrameExamType::eventFilter(QObject* watched, QEvent* event) {
    if (watched == sTreeView1->viewport() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        sTreeView1Click();
    return QFrame::eventFilter(watched, event);
}

void TFrameExamType::sTreeView1Click() {
    QTreeWidgetItem* node = sTreeView1->currentItem();
    if (!node || !node->isSelected())
        return;
    TForm* windows[] = {FrmDialogueCompletion, FrmReadingComprehension, FrmVocabularyAndStructure, FrmClozeTest,
                        FrmWriting};
    const int index = sTreeView1->indexOfTopLevelItem(node);
    if (index < 0 || index >= 5 || !windows[index])
        return;
    windows[index]->ShowForm();
}
