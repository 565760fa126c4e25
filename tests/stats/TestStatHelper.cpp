#include "StatHelper.h"

#include <QtTest>

class TestStatHelper : public QObject {
    Q_OBJECT
private slots:
    void meanAccuracy_data() {
        QTest::addColumn<QStringList>("rates");
        QTest::addColumn<QString>("mean");
        QTest::newRow("none") << QStringList() << "0";
        QTest::newRow("50 and 100") << QStringList{"50", "100"} << "75.00";
        QTest::newRow("one of 66.67") << QStringList{"66.67"} << "66.67";
        QTest::newRow("every row counts once") << QStringList{"0", "0", "100"} << "33.33";
        QTest::newRow("percent sign") << QStringList{"%50", "100%"} << "75.00";
        QTest::newRow("empty and text left out") << QStringList{"", "80", "abc"} << "80.00";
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
