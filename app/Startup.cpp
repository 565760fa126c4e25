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
    w << new TFrmMain;
    w << new TFrmClozeTest;
    w << new TFrmDialogueCompletion;
    w << new TFrmReadingComprehension;
    w << new TFrmVocabularyAndStructure;
    w << new TFrmWriting;
    w << new TFrmDialogueCompletionModify;
    w << new TFrmExam;
    w << new TFrmReadingComprehensionModify;
    w << new TFrmVocabularyAndStructureModify;
    w << new TFrmStatTopic;
    w << new TFrmGuideShow;
    w << new TFrmClozeTestModify;
    w << new TFrmWritingModify;
    w << new TFrmGuideList;
    w << new TFrmGuideModify;
    w << new TFrmStatEXamResult2;
}

void DestroyAllWindows() {
    QList<QWidget*>& w = Created();
    while (!w.isEmpty())
        delete w.takeLast();
}
