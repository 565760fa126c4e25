// One full mock exam in the program's own windows, from start-up to the report, run offscreen by
// lexivale-bench in a process of its own so that its peak memory is the program's.
//
// Run in a directory holding English.dll. Prints the number of questions answered, the result rows
// stored and the peak resident memory; exits with 1 when the exam did not run through.
#include "Application.h"
#include "ExamFrm.h"
#include "ExamHelper.h"
#include "ExamReport.h"
#include "MainFrm.h"
#include "MessageBoxes.h"
#include "PeakMemory.h"
#include "SqliteHelper.h"
#include "Startup.h"

#include <QToolButton>

#include <cstdio>

int main(int argc, char** argv) {
    LxApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lexivale"));
    // The report box would wait for a click; the seam answers it.
    MessageBoxes::SetTestMode(true);
    CreateAllWindows();
    FrmMain->showMaximized();
    QApplication::processEvents();

    const QString paper = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("8");
    StartExam(1, paper, QStringLiteral("08.2012年真题"));
    QApplication::processEvents();
    TFrmExam* exam = FrmExam;
    const int questions = exam->QuestionCount;
    int answered = 0;
    for (int n = 1; n <= questions; ++n) {
        exam->GoToQuestion(n);
        QApplication::processEvents();
        if (TopicTypeOfTable(exam->CurTable) == 5)
            continue; // the writing task takes no choice
        exam->RecordAnswer(QStringLiteral("ABCD").mid(n % 4, 1));
        QApplication::processEvents();
        ++answered;
    }
    exam->sbtnSubmit->click();
    QApplication::processEvents();
    const int stored = OpenTable(QStringLiteral("select count(*) from tb_ExamResult"))->Fields(0).toInt();
    std::printf("questions=%d answered=%d submitted=%d results=%d widgets=%d\npeak_kB=%s\n", questions, answered,
                exam->Submitted ? 1 : 0, stored, static_cast<int>(QApplication::allWidgets().size()),
                PeakKilobytes().constData());
    const bool ok = questions > 0 && exam->Submitted && stored > 0;
    DestroyAllWindows();
    return ok ? 0 : 1;
}
