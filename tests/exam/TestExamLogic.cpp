/*
 * Tests the exam logic without widgets or a database. Key records have the form
 * No.[ID](Answer)【Score】{Choice}<Mark>《Table》〖TopicID〗. BuildKeyRecord creates them,
 * DecodeKeyFields parses them, RewriteKeyRecord fills in a choice and mark, and KeyRecordState
 * classifies them. TallyRecords sums records per question type, and ReportText turns that tally
 * into the CR LF report. Further tests cover the sheet cell layout, the question SQL, the practice
 * paper choice, mark parsing, the result insert and the countdown clock.
 */
#include "ExamFixture.h"
#include "ExamReport.h"
#include "KeyRecord.h"

#include <QtTest>

namespace {
// The essay contains every marker character of a key record, so decoding must still recover each
// field intact.
const QString kEssay = QStringLiteral("My Weekend (first draft)\n【Draft】 I read 《The Old Man and the Sea》 and "
                                      "〖notes〗 {x} <b> [1]. It ends.");
using ExamFixture::Crlf;
} // namespace

class TestExamLogic : public QObject {
    Q_OBJECT
private slots:
    // Rewriting sets the choice and copies the score into the mark when the choice equals the key,
    // and otherwise sets the mark to 0. The comparison is case-sensitive, so key "b" is wrong for
    // "B". The state follows the mark: a mark of "0" counts as Wrong even with a matching choice,
    // while an empty mark counts as Right.
    void recordLifeCycle_data() {
        QTest::addColumn<QStringList>("build"); // no, id, answer, score, table, topic
        QTest::addColumn<QString>("built");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("rewritten");
        QTest::addColumn<int>("state");
        const QString dc = QStringLiteral("tb_DialogueCompletion");
        QTest::newRow("right") << QStringList{"12", "305", "B", "1", dc, "0"}
                               << "12.[305](B)【1】{}<0>《tb_DialogueCompletion》〖0〗"
                               << "B"
                               << "12.[305](B)【1】{B}<1>《tb_DialogueCompletion》〖0〗" << int(KeyState::Right);
        QTest::newRow("wrong") << QStringList{"12", "305", "B", "1", dc, "0"}
                               << "12.[305](B)【1】{}<0>《tb_DialogueCompletion》〖0〗"
                               << "C"
                               << "12.[305](B)【1】{C}<0>《tb_DialogueCompletion》〖0〗" << int(KeyState::Wrong);
        QTest::newRow("half point item") << QStringList{"23", "41", "D", "0.5", "tb_ReadingComprehensionItem", "9"}
                                         << "23.[41](D)【0.5】{}<0>《tb_ReadingComprehensionItem》〖9〗"
                                         << "D"
                                         << "23.[41](D)【0.5】{D}<0.5>《tb_ReadingComprehensionItem》〖9〗"
                                         << int(KeyState::Right);
        QTest::newRow("lower-case key never matches")
            << QStringList{"3", "7", "b", "2", "tb_VocabularyAndStructure", "0"}
            << "3.[7](b)【2】{}<0>《tb_VocabularyAndStructure》〖0〗"
            << "B"
            << "3.[7](b)【2】{B}<0>《tb_VocabularyAndStructure》〖0〗" << int(KeyState::Wrong);
        QTest::newRow("score 0 right is still 0")
            << QStringList{"4", "8", "A", "0", dc, "0"} << "4.[8](A)【0】{}<0>《tb_DialogueCompletion》〖0〗"
            << "A"
            << "4.[8](A)【0】{A}<0>《tb_DialogueCompletion》〖0〗" << int(KeyState::Wrong);
        QTest::newRow("empty score right")
            << QStringList{"5", "9", "A", "", dc, "0"} << "5.[9](A)【】{}<0>《tb_DialogueCompletion》〖0〗"
            << "A"
            << "5.[9](A)【】{A}<>《tb_DialogueCompletion》〖0〗" << int(KeyState::Right);
    }
    // A fresh record decodes back to the six inputs with an empty choice and a mark of "0".
    // Rewriting with "X" and then with the real letter gives the same text as a single rewrite,
    // because the choice and mark are replaced, not appended.
    void recordLifeCycle() {
        QFETCH(QStringList, build);
        QFETCH(QString, built);
        QFETCH(QString, letter);
        QFETCH(QString, rewritten);
        QFETCH(int, state);
        const QString record = BuildKeyRecord(build[0], build[1], build[2], build[3], build[4], build[5]);
        QCOMPARE(record, built);
        QCOMPARE(KeyRecordState(record), KeyState::Unanswered);
        KeyFields f;
        QVERIFY(DecodeKeyFields(record, &f));
        QCOMPARE(QStringList({f.No, f.ID, f.Answer, f.Score, f.Table, f.TopicID}), build);
        QCOMPARE(f.Choice, QString());
        QCOMPARE(f.Mark, QStringLiteral("0"));
        QCOMPARE(RewriteKeyRecord(record, letter), rewritten);
        QCOMPARE(int(KeyRecordState(rewritten)), state);
        // A record can be answered again and again; the latest choice counts.
        QCOMPARE(RewriteKeyRecord(RewriteKeyRecord(record, QStringLiteral("X")), letter), rewritten);
    }

    // The decoded answer must equal the whole essay despite its markers. The writing task is
    // unanswered and adds nothing to the tally total.
    void essayWithMarkersDecodes() {
        const QString record = BuildKeyRecord("95", "3", kEssay, "15", "tb_Writing", "0");
        KeyFields f;
        QVERIFY(DecodeKeyFields(record, &f));
        QCOMPARE(f.No, QStringLiteral("95"));
        QCOMPARE(f.ID, QStringLiteral("3"));
        QCOMPARE(f.Answer, kEssay);
        QCOMPARE(f.Score, QStringLiteral("15"));
        QCOMPARE(f.Choice, QString());
        QCOMPARE(f.Mark, QStringLiteral("0"));
        QCOMPARE(f.Table, QStringLiteral("tb_Writing"));
        QCOMPARE(f.TopicID, QStringLiteral("0"));
        QCOMPARE(KeyRecordState(record), KeyState::Unanswered);
        QCOMPARE(TallyRecords({record}).Total(), 0.0);
    }

    // An empty string stands for a sheet cell with no question. It does not decode, rewriting
    // returns it unchanged, and its state is Empty.
    void emptyRecord() {
        KeyFields f;
        QVERIFY(!DecodeKeyFields(QString(), &f));
        QCOMPARE(RewriteKeyRecord(QString(), QStringLiteral("A")), QString());
        QCOMPARE(KeyRecordState(QString()), KeyState::Empty);
    }

    // The sheet has 20 questions per row, so question n sits at column (n-1) % 20 and row (n-1) /
    // 20. For example, question 21 is column 0 of row 1.
    void sheetCells() {
        QCOMPARE(QuestionCol(1), 0);
        QCOMPARE(QuestionRow(1), 0);
        QCOMPARE(QuestionCol(20), 19);
        QCOMPARE(QuestionRow(20), 0);
        QCOMPARE(QuestionCol(21), 0);
        QCOMPARE(QuestionRow(21), 1);
    }

    // The exam form unions one select for each of the five tables, with T numbered 1 to 5 in the
    // table order above, all filtered on the paper ID. For one table, paper "0" adds no filter and
    // a final argument of 1 adds random order. PassageSql maps an item table to its passage table.
    void questionSetStatements() {
        QString exam;
        const char* tables[] = {"tb_DialogueCompletion", "tb_ReadingComprehensionItem", "tb_VocabularyAndStructure",
                                "tb_ClozeTestItem", "tb_Writing"};
        for (int t = 1; t <= 5; ++t) {
            if (t > 1)
                exam += QStringLiteral(" union \r\n");
            exam += QStringLiteral(
                        " select %1 as T,ID,Answer,Score,TopicID,tbName \r\n from %2 \r\n where ExamTimeID=3\r\n")
                        .arg(QString::number(t), QLatin1String(tables[t - 1]));
        }
        QCOMPARE(QuestionSetSql(1, QString(), QStringLiteral("3"), 0), exam);
        QCOMPARE(QuestionSetSql(0, QStringLiteral("tb_Writing"), QStringLiteral("0"), 0),
                 QStringLiteral(" select * \r\n from tb_Writing\r\n"));
        QCOMPARE(
            QuestionSetSql(0, QStringLiteral("tb_ClozeTestItem"), QStringLiteral("5"), 1),
            QStringLiteral(" select * \r\n from tb_ClozeTestItem\r\n where ExamTimeID = 5\r\n order by random() \r\n"));
        QCOMPARE(QuestionRowSql(QStringLiteral("tb_Writing"), QStringLiteral("7")),
                 QStringLiteral(" select * \r\n from tb_Writing\r\n where ID =7\r\n"));
        QCOMPARE(PassageSql(QStringLiteral("tb_ClozeTestItem"), QStringLiteral("2")),
                 QStringLiteral(" select * \r\n from tb_ClozeTestTopic \r\n where ID =2\r\n"));
        QCOMPARE(PassageSql(QStringLiteral("tb_ReadingComprehensionItem"), QStringLiteral("4")),
                 QStringLiteral(" select * \r\n from tb_ReadingComprehensionTopic \r\n where ID =4\r\n"));
    }

    // An index of -1 (an empty combo) or the entry "全部" gives paper "0". Otherwise the text before
    // "#" is the paper ID, so "3#2007年" gives "3".
    void practicePaper() {
        QCOMPARE(PracticePaperID(-1, 0, QString()), QStringLiteral("0")); // empty combo
        QCOMPARE(PracticePaperID(8, 9, QStringLiteral("全部")), QStringLiteral("0"));
        QCOMPARE(PracticePaperID(2, 9, QStringLiteral("3#2007年")), QStringLiteral("3"));
    }

    // Ten questions worth 2 with 7 answered right give 14 points and an accuracy of 0.7. The two
    // empty records are not counted. The report lists only types with questions, then the writing
    // note, a 53-underscore rule and the total.
    void reportOfVocabularyPractice() {
        QStringList records;
        for (int n = 1; n <= 10; ++n) {
            QString r =
                BuildKeyRecord(QString::number(n), QString::number(n), "A", "2", "tb_VocabularyAndStructure", "0");
            records << RewriteKeyRecord(r, n <= 7 ? QStringLiteral("A") : QStringLiteral("B"));
        }
        records << QString() << QString(); // cells after the last question
        const RunTally tally = TallyRecords(records);
        const TypeTally& vs = tally.Type(3);
        QCOMPARE(vs.Count, 10);
        QCOMPARE(vs.Right, 7);
        QCOMPARE(vs.Wrong, 3);
        QCOMPARE(vs.Score, 14.0);
        QCOMPARE(vs.Accuracy(), 0.7);
        QCOMPARE(tally.Type(1).Count, 0);
        QCOMPARE(ReportText(tally), Crlf({"【语法词汇】共 10 题，得分 14。其中答对 7 题，答错 3 题。\r\n",
                                          "【短文写作】写作题不评分。", QString(53, '_') + "\r\n", "【考试总分】14"}));
    }

    // Three of the 15 dialogue questions are never answered and are still counted as wrong. The
    // total is 12 + 0.5 + 1 = 13.5, and the writing task adds no points.
    void reportOfWholePaper() {
        QStringList records;
        auto add = [&](const char* table, const char* score, const char* key, const char* choice) {
            QString r = BuildKeyRecord(QString::number(records.size() + 1), "1", key, score, table, "0");
            records << (*choice ? RewriteKeyRecord(r, QString::fromLatin1(choice)) : r);
        };
        for (int i = 0; i < 15; ++i)
            add("tb_DialogueCompletion", "1", "A", i < 12 ? "A" : "");
        add("tb_ReadingComprehensionItem", "0.5", "B", "B");
        add("tb_ReadingComprehensionItem", "0.5", "B", "C");
        add("tb_ClozeTestItem", "1", "C", "C");
        add("tb_Writing", "15", "An essay (with brackets).", "");
        const RunTally tally = TallyRecords(records);
        QCOMPARE(ReportText(tally),
                 Crlf({"【会话技巧】共 15 题，得分 12。其中答对 12 题，答错 3 题。\r\n",
                       "【阅读理解】共 2 题，得分 0.5。其中答对 1 题，答错 1 题。\r\n",
                       "【完形填空】共 1 题，得分 1。其中答对 1 题，答错 0 题。\r\n", "【短文写作】写作题不评分。",
                       QString(53, '_') + "\r\n", "【考试总分】13.5"}));
    }

    // With no scored questions, whether from no records or from only a writing task and an empty
    // cell, the report has no type lines and a total of 0.
    void reportWithoutMarkedQuestions() {
        const QString expected = Crlf({"【短文写作】写作题不评分。", QString(53, '_') + "\r\n", "【考试总分】0"});
        QCOMPARE(ReportText(TallyRecords({})), expected);
        QCOMPARE(ReportText(TallyRecords({BuildKeyRecord("1", "1", kEssay, "15", "tb_Writing", "0"), QString()})),
                 expected);
    }

    // Only plain decimal text counts. Text with a comma, the words inf or nan, and other text all
    // give 0 points.
    void marksThatAreNotNumbers_data() {
        QTest::addColumn<QString>("mark");
        QTest::addColumn<double>("points");
        QTest::newRow("half") << "0.5" << 0.5;
        QTest::newRow("whole") << "15" << 15.0;
        QTest::newRow("zero") << "0" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("text") << "abc" << 0.0;
        QTest::newRow("comma") << "1,5" << 0.0;
        QTest::newRow("infinity") << "inf" << 0.0;
        QTest::newRow("nan") << "nan" << 0.0;
    }
    void marksThatAreNotNumbers() {
        QFETCH(QString, mark);
        QFETCH(double, points);
        QCOMPARE(MarkPoints(mark), points);
    }

    // A right answer with a mark of "" or "abc" counts as right but adds 0 points. The unanswered
    // record with mark "0" counts as wrong. That gives 4 questions, 3 right, 1 wrong and 2 points.
    void unreadableMarkIsTalliedAsAnyOther() {
        const QString dc = QStringLiteral("tb_DialogueCompletion");
        const QStringList records = {RewriteKeyRecord(BuildKeyRecord("1", "1", "A", "", dc, "0"), "A"),    // mark ""
                                     RewriteKeyRecord(BuildKeyRecord("2", "2", "A", "abc", dc, "0"), "A"), // mark "abc"
                                     RewriteKeyRecord(BuildKeyRecord("3", "3", "A", "2", dc, "0"), "A"),
                                     BuildKeyRecord("4", "4", "A", "abc", dc, "0")};
        const RunTally tally = TallyRecords(records);
        QCOMPARE(tally.Type(1).Count, 4);
        QCOMPARE(tally.Type(1).Right, 3);
        QCOMPARE(tally.Type(1).Wrong, 1);
        QCOMPARE(tally.Type(1).Score, 2.0);
        QVERIFY(
            ReportText(tally).startsWith(QStringLiteral("【会话技巧】共 4 题，得分 2。其中答对 3 题，答错 1 题。")));
    }

    // The arguments are type, count, right, wrong, score, accuracy and time. Reals use the same
    // 15-significant-digit text as elsewhere, and the time is written as yyyy-MM-dd HH:mm:ss.
    void resultInsert() {
        const QDateTime when(QDate(2026, 3, 7), QTime(14, 5, 9));
        QCOMPARE(
            ExamResultInsertSql(1, 6, 5, 1, 5, 5.0 / 6, when),
            QStringLiteral(" insert into tb_ExamResult \r\n(TopicTypeID, TopicCount, \r\n AnswerRight, AnswerWrong, "
                           "\r\n StuScore, AccuracyRate, \r\n CreateDate ) values( \r\n1,6,\r\n5,1,\r\n"
                           "5,0.833333333333333,\r\n'2026-03-07 14:05:09')\r\n"));
        QVERIFY(ExamResultInsertSql(2, 5, 3, 2, 1.5, 0.6, when).contains(QStringLiteral("\r\n1.5,0.6,\r\n")));
    }

    // The clock starts at 01:30:00, and each tick subtracts one second, borrowing across the hour.
    // At 00:00:00 it stays there.
    void countdown_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("start") << CountdownStart() << "01:29:59";
        QTest::newRow("hour boundary") << "01:00:00"
                                       << "00:59:59";
        QTest::newRow("last second") << "00:00:01"
                                     << "00:00:00";
        QTest::newRow("stays at zero") << "00:00:00"
                                       << "00:00:00";
    }
    void countdown() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QCOMPARE(CountdownStart(), QStringLiteral("01:30:00"));
        QCOMPARE(CountdownAfterTick(before), after);
    }
};

// Only plain functions are tested, so no application object is created.
QTEST_APPLESS_MAIN(TestExamLogic)
#include "TestExamLogic.moc"
