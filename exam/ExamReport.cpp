/*
 * Builds the SQL of a run, marks its key records, and formats the submission report and the
 * countdown, without any window code. kItemTables maps question types 1 to 5 to their tables in
 * order. That order is used to build the mode 1 union and, through TopicTypeOfTable, to read a
 * record's type back. kReportLabels covers only types 1 to 4, because writing is never marked.
 * TallyRecords decodes the records into a RunTally, which ReportText and the result inserts then
 * read.
 */
#include "ExamReport.h"

#include "KeyRecord.h"
#include "SqliteDatabase.h"
#include "StringHelper.h"

#include <QLocale>
#include <QTime>

#include <cmath>

namespace {

// Index i is type i + 1: reordering this changes the T column of the union and the type each
// record is tallied under.
const char* const kItemTables[] = {"tb_DialogueCompletion", "tb_ReadingComprehensionItem", "tb_VocabularyAndStructure",
                                   "tb_ClozeTestItem", "tb_Writing"};

const char* const kReportLabels[] = {"【会话技巧】共 ", "【阅读理解】共 ", "【语法词汇】共 ", "【完形填空】共 "};

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

QString QuestionSetSql(int runMode, const QString& tableName, const QString& paperID, int randomOrder) {
    SqlText sql;
    if (runMode == 1) {
        // Each select tags its rows with a literal T, so every item table must have the columns
        // named here.
        for (int type = 1; type <= 5; ++type) {
            if (type > 1)
                sql << QStringLiteral(" union ");
            sql << QStringLiteral(" select ") + QString::number(type) +
                       QStringLiteral(" as T,ID,Answer,Score,TopicID,tbName ");
            sql << QStringLiteral(" from ") + QString::fromLatin1(kItemTables[type - 1]) + QLatin1Char(' ');
            // All five selects share the same unquoted paperID.
            sql << QStringLiteral(" where ExamTimeID=") + paperID;
        }
    } else {
        sql << QStringLiteral(" select * ");
        sql << QStringLiteral(" from ") + tableName;
        // "0" stands for every paper, so no where clause is added.
        if (paperID != QLatin1String("0"))
            sql << QStringLiteral(" where ExamTimeID = ") + paperID;
    }
    // This holds for both branches; in mode 1 it orders the whole union.
    if (randomOrder == 1)
        sql << QStringLiteral(" order by random() ");
    return sql;
}

QString QuestionRowSql(const QString& table, const QString& id) {
    return SqlText() << QStringLiteral(" select * ") << QStringLiteral(" from ") + table
                     << QStringLiteral(" where ID =") + id;
}

QString PassageSql(const QString& itemTable, const QString& topicId) {
    // Any table other than tb_ClozeTestItem reads its passage from the reading topics.
    const QString from = itemTable == QLatin1String("tb_ClozeTestItem")
                             ? QStringLiteral(" from tb_ClozeTestTopic ")
                             : QStringLiteral(" from tb_ReadingComprehensionTopic ");
    return SqlText() << QStringLiteral(" select * ") << from << QStringLiteral(" where ID =") + topicId;
}

int TopicTypeOfTable(const QString& table) {
    // The match is exact and case-sensitive; anything else gives 0.
    for (int i = 0; i < 5; ++i)
        if (table == QLatin1String(kItemTables[i]))
            return i + 1;
    return 0;
}

QString PracticePaperID(int selectedIndex, int itemCount, const QString& itemText) {
    // Example: three papers plus "全部" make 4 items, and index 3 gives "0". An empty combo (index
    // -1, count 0) also gives "0".
    if (selectedIndex == itemCount - 1)
        return QStringLiteral("0");
    return TextBefore(itemText, 0, QStringLiteral("#"));
}

double RunTally::Total() const {
    double total = 0;
    for (const TypeTally& t : Types)
        total += t.Score;
    return total;
}

double MarkPoints(const QString& mark) {
    bool ok = false;
    double value = mark.toDouble(&ok);
    // A value that parses as infinity or NaN also counts as 0, so the totals stay finite.
    return ok && std::isfinite(value) ? value : 0;
}

RunTally TallyRecords(const QStringList& records) {
    RunTally tally;
    for (const QString& record : records) {
        KeyFields f;
        // Empty records fail to decode and are skipped.
        if (!DecodeKeyFields(record, &f))
            continue;
        int type = TopicTypeOfTable(f.Table);
        // Writing tasks (type 5) and unknown tables (0) are left out of the tally.
        if (type < 1 || type > 4)
            continue;
        TypeTally& t = tally.Types[type - 1];
        ++t.Count;
        t.Score += MarkPoints(f.Mark);
        // Right or wrong is decided by the exact text "0", but points come from the numeric value.
        // So a mark "0.0" counts as right yet adds 0. An unanswered record carries "0" and counts
        // as wrong.
        if (f.Mark == QLatin1String("0"))
            ++t.Wrong;
        else
            ++t.Right;
    }
    return tally;
}

QString ScoreText(double score) {
    // The number comes with a "." and is switched to the locale's separator, so 2.5 shows as "2,5"
    // where the comma is used.
    QString text = RealToText(score);
    const QString point = QLocale().decimalPoint();
    if (point != QLatin1String("."))
        text.replace(QLatin1Char('.'), point);
    return text;
}

QString ReportText(const RunTally& tally) {
    QStringList lines;
    for (int type = 1; type <= 4; ++type) {
        const TypeTally& t = tally.Type(type);
        // A type with no questions gets no line; the writing line is always added.
        if (t.Count <= 0)
            continue;
        // Each type line already ends in CR LF and the join below adds another, so a blank line
        // follows each one.
        lines << QString::fromUtf8(kReportLabels[type - 1]) + QString::number(t.Count) + QStringLiteral(" 题，得分 ") +
                     ScoreText(t.Score) + QStringLiteral("。其中答对 ") + QString::number(t.Right) +
                     QStringLiteral(" 题，答错 ") + QString::number(t.Wrong) + QStringLiteral(" 题。") + kCrLf;
    }
    lines << QStringLiteral("【短文写作】写作题不评分。");
    lines << QString(53, QLatin1Char('_')) + kCrLf;
    lines << QStringLiteral("【考试总分】") + ScoreText(tally.Total());
    QString text;
    for (const QString& line : lines)
        text += line + kCrLf;
    return text;
}

QString ExamResultInsertSql(int topicTypeId, int topicCount, int answerRight, int answerWrong, double stuScore,
                            double accuracyRate, const QDateTime& when) {
    const QString comma = QStringLiteral(",");
    // Only the date is quoted; the numbers are written bare.
    return SqlText() << QStringLiteral(" insert into tb_ExamResult ") << QStringLiteral("(TopicTypeID, TopicCount, ")
                     << QStringLiteral(" AnswerRight, AnswerWrong, ") << QStringLiteral(" StuScore, AccuracyRate, ")
                     << QStringLiteral(" CreateDate ) values( ")
                     << QString::number(topicTypeId) + comma + QString::number(topicCount) + comma
                     << QString::number(answerRight) + comma + QString::number(answerWrong) + comma
                     << RealToText(stuScore) + comma + RealToText(accuracyRate) + comma
                     // The quote opens on the date's own line: a line break inside it would be stored.
                     << QLatin1Char('\'') + when.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) + QStringLiteral("')");
}

QString CountdownStart() {
    return QStringLiteral("01:30:00");
}

QString CountdownAfterTick(const QString& remaining) {
    QTime t = QTime::fromString(remaining, QStringLiteral("hh:mm:ss"));
    // Unparsable text or zero gives "00:00:00". This stops the countdown at zero, where
    // addSecs(-1) would wrap to 23:59:59; "00:00:01" becomes "00:00:00".
    if (!t.isValid() || t == QTime(0, 0))
        return QStringLiteral("00:00:00");
    return t.addSecs(-1).toString(QStringLiteral("hh:mm:ss"));
}
