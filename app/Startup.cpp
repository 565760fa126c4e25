#include "Startup.h"

#include "ClozeTestFrm.h"
#include "ClozeTestModifyFrm.h"
#include "DialogueCompletionFrm.h"
#include "DialogueCompletionModifyFrm.h"
#include "ExamFrm.h"
#include "GuideListFrm.h"
#include "GuideModifyFrm.h"
#include "GuideShowFrm.h"
#include "MainFrm.h"
#include "ReadingComprehensionFrm.h"
#include "ReadingComprehensionModifyFrm.h"
#include "StatEXamResultFrm2.h"
#include "StatTopicFrm.h"
#include "VocabularyAndStructureFrm.h"
#include "VocabularyAndStructureModifyFrm.h"
#include "WritingFrm.h"
#include "WritingModifyFrm.h"

#include <QList>
#include <QWidget>

namespace {
QList<QWidget*>& Created() {
    static QList<QWidget*> windows;
    return windows;
}
} // namespace

void CreateAllWindows() {
    QList<QWidget*>& w = Created();
    auto* main = new TFrmMain;
    w << main;
    // The main window owns the others: they stay above it, even when it is maximised and clicked,
    // and they get no taskbar entry of their own. They are destroyed before it (last created first).
    w << new TFrmClozeTest(main);
    w << new TFrmDialogueCompletion(main);
    w << new TFrmReadingComprehension(main);
    w << new TFrmVocabularyAndStructure(main);
    w << new TFrmWriting(main);
    w << new TFrmDialogueCompletionModify(main);
    w << new TFrmExam(main);
    w << new TFrmReadingComprehensionModify(main);
    w << new TFrmVocabularyAndStructureModify(main);
    w << new TFrmStatTopic(main);
    w << new TFrmGuideShow(main);
    w << new TFrmClozeTestModify(main);
    w << new TFrmWritingModify(main);
    w << new TFrmGuideList(main);
    w << new TFrmGuideModify(main);
    w << new TFrmStatEXamResult2(main);
}

void DestroyAllWindows() {
    QList<QWidget*>& w = Created();
    while (!w.isEmpty())
        delete w.takeLast();
}
