/*
 * Tests the string helpers used to build and parse records and SQL. TextBetween extracts the text
 * between two markers, including full-width ones. TextBefore returns the text before a separator.
 * QuoteSqlText and SqlText build SQL text.
 */
#include "StringHelper.h"

#include <QtTest>

class TestStringHelper : public QObject {
    Q_OBJECT
private slots:
    // The close marker is searched from the start of the text, not after the open marker. If it
    // comes before the open marker, the result is empty, as in "x)y(z)". With no open marker,
    // everything before the close marker is returned, as in "abc]" giving "abc". With no close
    // marker, the result is empty.
    void textBetween_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("close");
        QTest::addColumn<QString>("expected");
        const QString record = QStringLiteral("12.[305](B)【0.5】{C}<0>《tb_DialogueCompletion》〖0〗");
        QTest::newRow("id") << record << "[" << "]" << "305";
        QTest::newRow("key") << record << "(" << ")" << "B";
        QTest::newRow("cjk score") << record << "【" << "】" << "0.5";
        QTest::newRow("choice") << record << "{" << "}" << "C";
        QTest::newRow("empty choice") << "1.[2](A)【1】{}<0>" << "{" << "}" << "";
        QTest::newRow("table") << record << "《" << "》" << "tb_DialogueCompletion";
        QTest::newRow("no close") << "a[bc" << "[" << "]" << "";
        QTest::newRow("close before open") << "a]b[c" << "[" << "]" << "";
        QTest::newRow("close searched from start") << "x)y(z)" << "(" << ")" << "";
        QTest::newRow("no open") << "abc]" << "[" << "]" << "abc";
    }
    void textBetween() {
        QFETCH(QString, text);
        QFETCH(QString, open);
        QFETCH(QString, close);
        QFETCH(QString, expected);
        QCOMPARE(TextBetween(text, open, close), expected);
    }

    // When the separator is absent, as in "全部" with "#", the result is empty rather than the whole
    // text.
    void textBefore() {
        QCOMPARE(TextBefore(QStringLiteral("3#2007年"), 0, QStringLiteral("#")), QStringLiteral("3"));
        QCOMPARE(TextBefore(QStringLiteral("12.[305]"), 0, QStringLiteral(".")), QStringLiteral("12"));
        QCOMPARE(TextBefore(QStringLiteral("全部"), 0, QStringLiteral("#")), QString());
    }

    // Single quotes are doubled and the text is wrapped in quotes, with a null string giving ''.
    // SqlText appends CR LF after each piece it is given and keeps the pieces' own spaces.
    void quoteAndStatementText() {
        QCOMPARE(QuoteSqlText(QStringLiteral("it's")), QStringLiteral("'it''s'"));
        QCOMPARE(QuoteSqlText(QString()), QStringLiteral("''"));
        SqlText sql;
        sql << QStringLiteral(" select * ") << QStringLiteral(" from tb_Writing");
        QCOMPARE(sql.Text(), QStringLiteral(" select * \r\n from tb_Writing\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestStringHelper)
#include "TestStringHelper.moc"
