/*
 * Checks the text builders used by the statistics windows: the exact SQL for the result history,
 * for clearing results and for counting topics per type, and the way the mean accuracy is
 * formatted from a list of cell texts. Statements are compared character for character, so
 * spacing, line order and line endings are all tested.
 */
#include "StatHelper.h"

#include <QtTest>

namespace {
QString Lines(const QStringList& lines) {
    // Every line ends in CR LF, the last one included: {"a", "b"} gives "a\r\nb\r\n".
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}
} // namespace

class TestStatHelper : public QObject {
    Q_OBJECT
private slots:
    void statements_data() {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        // Shared head of the history query: it joins result rows to their type, reads a missing
        // rate as 0, and also reports that case in NoRate.
        const QStringList head = {" select substr(ifnull(CreateDate,''),1,19) ,",
                                  " tt.CnName, er.TopicCount,er.StuScore, ",
                                  " er.AnswerRight,er.AnswerWrong,  ",
                                  " Round( ifnull(er.AccuracyRate,0) * 100, 2) as AccuracyRate ,",
                                  " er.AccuracyRate is null as NoRate ",
                                  " from tb_TopicType tt, tb_ExamResult er ",
                                  " where tt.ID = er.TopicTypeID "};
        // Type 0 adds no type filter, and the list is newest result first.
        QTest::newRow("history, all types") << ResultHistorySql(0) << Lines(head + QStringList{" order by er.ID desc "});
        // A nonzero type adds one "and" line between the where clause and the ordering.
        QTest::newRow("history, type 3") << ResultHistorySql(3)
                                         << Lines(head + QStringList{" and er.TopicTypeID = 3 ", " order by er.ID desc "});
        QTest::newRow("clear") << ClearResultsSql() << Lines({" delete from tb_ExamResult "});
        // Five selects joined by union, one per question table, each tagged with its type number
        // from 1 to 5.
        QTest::newRow("counts") << TopicCountSql()
                                << Lines({" select 1 as T, '会话技巧' as TopicType, Count(*) as Total ",
                                          " from tb_DialogueCompletion ", " union ",
                                          " select 2 as T,'阅读理解' as TopicType, Count(*) as Total ",
                                          " from tb_ReadingComprehensionTopic ", " union ",
                                          " select 3 as T, '词汇和语法' as TopicType, Count(*) as Total ",
                                          " from tb_VocabularyAndStructure ", " union ",
                                          " select 4 as T, '完形填空' as TopicType, Count(*) as Total ",
                                          " from tb_ClozeTestTopic ", " union ",
                                          " select 5 as T, '短文写作' as TopicType, Count(*) as Total ",
                                          " from tb_Writing "});
    }
    void statements() {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void meanAccuracy_data() {
        QTest::addColumn<QStringList>("rates");
        QTest::addColumn<QString>("mean");
        // With no rows the text is a bare "0" without decimals; any readable value gives two
        // decimals.
        QTest::newRow("none") << QStringList() << "0";
        QTest::newRow("50 and 100") << QStringList{"50", "100"} << "75.00";
        QTest::newRow("one of 66.67") << QStringList{"66.67"} << "66.67";
        // The mean is unweighted over rows: (0 + 0 + 100) / 3 = 33.33.
        QTest::newRow("every row counts once") << QStringList{"0", "0", "100"} << "33.33";
        // A percent sign on either side is dropped before the number is read.
        QTest::newRow("percent sign") << QStringList{"%50", "100%"} << "75.00";
        // Empty and non-numeric cells are skipped rather than counted as 0, so only 80 remains.
        QTest::newRow("empty and text left out") << QStringList{"", "80", "abc"} << "80.00";
        // A blank cell is not readable either, so this falls back to "0".
        QTest::newRow("nothing readable") << QStringList{"", " "} << "0";
    }
    void meanAccuracy() {
        QFETCH(QStringList, rates);
        QFETCH(QString, mean);
        QCOMPARE(MeanAccuracyText(rates), mean);
    }
};

QTEST_GUILESS_MAIN(TestStatHelper)
#include "TestStatHelper.moc"
