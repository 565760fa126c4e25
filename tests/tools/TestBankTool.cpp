/*
 * Checks that a bank built from the source folder holds 8 exam times and the expected name for
 * topic type 4, and that Build refuses an existing output file and leaves its rows unchanged.
 * Where the sqlcipher shell is installed, the test also opens the bank with the password as key
 * and expects all eleven tables to be listed.
 */
#include "BankFile.h"
#include "SqliteHelper.h"
#include "TestBank.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

class TestBankTool : public QObject {
    Q_OBJECT
private slots:
    void buildMakesAKeyedBankAndNeverOverwrites() {
        auto bank = MakeFullBank();
        QCOMPARE(bank->Scalar("select count(*) from tb_ExamTime"), QStringLiteral("8"));
        QCOMPARE(bank->Scalar("select CnName from tb_TopicType where ID = 4"), QStringLiteral("完形填空"));
        QString error;
        QVERIFY(!BankFile::Build(TestBank::SourceDbDir(), bank->DbPath(), TestBank::Password(), &error));
        QVERIFY(error.contains("already exists"));
        QCOMPARE(bank->Scalar("select count(*) from tb_ExamTime"), QStringLiteral("8"));

        // Without the shell the test is skipped, not failed, after the checks above have already
        // run.
        const QString shell = QStandardPaths::findExecutable("sqlcipher");
        if (shell.isEmpty())
            QSKIP("the sqlcipher shell is not installed");
        QProcess p;
        p.start(shell, {bank->DbPath()});
        p.write(QByteArray("PRAGMA key='") + TestBank::Password().toUtf8() + "';\n.tables\n");
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(10000));
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        for (const char* table : {"tb_ExamTime", "tb_TopicType", "tb_DialogueCompletion", "tb_VocabularyAndStructure",
                                  "tb_ReadingComprehensionTopic", "tb_ReadingComprehensionItem", "tb_ClozeTestTopic",
                                  "tb_ClozeTestItem", "tb_Writing", "tb_ExamResult", "tb_Guide"})
            QVERIFY2(out.contains(table), table);
    }
};

QTEST_GUILESS_MAIN(TestBankTool)
#include "TestBankTool.moc"
