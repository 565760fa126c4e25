/*
 * Launches practice and exam runs in the one exam window FrmExam and stores the per-type result
 * rows of a submission. Both launchers do nothing when the window is absent or the user keeps the
 * run on screen. Otherwise they set the run fields the window reads when it builds, set the
 * countdown, and only then call ShowRun.
 */
#include "ExamHelper.h"

#include "ExamFrm.h"
#include "ExamReport.h"
#include "SqliteHelper.h"

#include <QComboBox>
#include <QDateTime>

void StartPractice(int mode, int random, QComboBox* paperCombo, const QString& runName, const QString& tableName) {
    TFrmExam* exam = FrmExam;
    if (!exam || !exam->MayReplaceRun())
        return;
    exam->RunMode = mode;
    exam->CurTable = tableName;
    // Without a combo the run covers every paper ("0"); with one, the trailing item also gives
    // "0".
    exam->PaperID = paperCombo
                        ? PracticePaperID(paperCombo->currentIndex(), paperCombo->count(), paperCombo->currentText())
                        : QStringLiteral("0");
    exam->RandomOrder = random;
    exam->setWindowTitle(QStringLiteral("【") + runName +
                         (random == 1 ? QStringLiteral("】随机练习进行中...") : QStringLiteral("】顺序练习进行中...")));
    // The countdown is set before ShowRun, which builds the run from the fields set above.
    exam->SetCountdownShown(false);
    exam->ShowRun();
}

void StartExam(int mode, const QString& paperID, const QString& runName) {
    TFrmExam* exam = FrmExam;
    if (!exam || !exam->MayReplaceRun())
        return;
    // CurTable is not set: the mode 1 query reads the five item tables, not a table name.
    exam->RunMode = mode;
    exam->PaperID = paperID;
    exam->setWindowTitle(QStringLiteral("【") + runName + QStringLiteral("】考试进行中..."));
    exam->SetCountdownShown(true);
    exam->ShowRun();
}

void SaveExamResult(int topicTypeId, int topicCount, int answerRight, int answerWrong, double stuScore,
                    double accuracyRate) {
    // The time stamp is the local clock at the moment of the insert.
    ExecInsert(ExamResultInsertSql(topicTypeId, topicCount, answerRight, answerWrong, stuScore, accuracyRate,
                                   QDateTime::currentDateTime()));
}
