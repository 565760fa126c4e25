#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// Statements, marking and report of a run, without windows.

/// The question set of a run. runMode 1: every question of the paper, one select per question
/// type joined by unions (SQLite returns them by type, then ID). Otherwise: the rows of one table,
/// of one paper unless paperID is "0". randomOrder 1 appends SQLite's random order.
QString QuestionSetSql(int runMode, const QString& tableName, const QString& paperID, int randomOrder);

/// One question's full row, read for display.
QString QuestionRowSql(const QString& table, const QString& id);

/// The passage of an item of tb_ReadingComprehensionItem or tb_ClozeTestItem.
QString PassageSql(const QString& itemTable, const QString& topicId);

/// The question type 1 to 5 whose questions live in table; 0 for any other text.
int TopicTypeOfTable(const QString& table);

/// The exam-paper ID a practice run uses: "0" (every paper) when the trailing "全部" item or
/// nothing is selected, else the item's text before its first "#".
QString PracticePaperID(int selectedIndex, int itemCount, const QString& itemText);

/// Marking of one question type in a run.
struct TypeTally {
    int Count = 0;
    double Score = 0;
    int Right = 0;
    int Wrong = 0;
    double Accuracy() const { return Count > 0 ? static_cast<double>(Right) / Count : 0; }
};

/// Marking of a run: types 1 to 4 (Writing is never marked).
struct RunTally {
    TypeTally Types[4];
    const TypeTally& Type(int type) const { return Types[type - 1]; }
    double Total() const;
};

/// The points a mark is worth: its decimal value, 0 for a mark that is not a decimal number.
double MarkPoints(const QString& mark);

/// Marks the records of an answer sheet; empty cells and Writing tasks are skipped. A mark other
/// than "0" counts as right, "0" (unanswered included) as wrong.
RunTally TallyRecords(const QStringList& records);

/// A score in its shortest form (at most 15 significant digits) with the user's decimal separator.
QString ScoreText(double score);

/// The report shown after a submission; lines end in CR LF.
QString ReportText(const RunTally& tally);

/// The INSERT of one result row; when is written as its CreateDate.
QString ExamResultInsertSql(int topicTypeId, int topicCount, int answerRight, int answerWrong, double stuScore,
                            double accuracyRate, const QDateTime& when);

/// The start value of the countdown.
QString CountdownStart();
/// The countdown label one second later ("hh:mm:ss"); "00:00:00" stays there.
QString CountdownAfterTick(const QString& remaining);
