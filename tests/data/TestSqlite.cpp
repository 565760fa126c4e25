/*
 * Tests the SQLite helpers against an encrypted test bank. This covers column kinds and text
 * forms, dataset navigation errors, statement errors reported through MessageBoxes, combo filling
 * and transactions. It also covers SQLCipher key handling with the passphrase, the derived raw key
 * and the per-file salt. A batch of damaged or locked files checks the error text and that a
 * failing open or insert leaves the file bytes unchanged. init clears the cached key so that each
 * test derives it from its own bank's salt.
 */
#include "MessageBoxes.h"
#include "SqlCipherKey.h"
#include "SqliteHelper.h"
#include "TestBank.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <sqlite3.h>

namespace {
// This returns an empty array when the file cannot be opened. badFiles compares the hash before
// and after to show that the helpers wrote nothing to the file.
QByteArray HashOf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// The QVERIFY inside this void helper only returns from the helper, so a failed open is recorded
// but the calling test continues.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}
} // namespace

class TestSqlite : public QObject {
    Q_OBJECT
private slots:
    void init() { SqlCipherKey::ClearCache(); }

    // A real column holding 0.5 reads as "0.5", and the text '1' stored in Score reads as "1".
    // Field names match regardless of case. In tb_Writing, a NULL in an integer or real column
    // reads as "0", while a NULL text column reads as an empty string and FieldIsNull reports it.
    void kindsAndTextForms() {
        TestBank bank;
        bank.Exec("insert into tb_VocabularyAndStructure (ExamTimeID,Topic,Answer,Score,TopicID) values (1,'it''s','A',0.5,'0');"
                  "insert into tb_DialogueCompletion (ExamTimeID,Topic,Answer,Score,TopicID) values (1,'q','B','1','0');"
                  "insert into tb_ExamResult (TopicTypeID,TopicCount,AnswerRight,AnswerWrong,StuScore,AccuracyRate,CreateDate)"
                  " values (1,6,5,1,5,0.833333333333333,'2026-12-12 10:00:00');"
                  "insert into tb_Writing (ExamTimeID,Topic,Score) values (NULL,NULL,NULL)");
        auto v = OpenTable("select * from tb_VocabularyAndStructure");
        QCOMPARE(v->FieldValByNameAsString("score"), QStringLiteral("0.5"));
        QCOMPARE(v->FieldValByNameAsString("Topic"), QStringLiteral("it's"));
        QCOMPARE(v->FieldValByNameAsString("TOPICID"), QStringLiteral("0"));
        QCOMPARE(v->Kind(0), ColumnKind::Integer);
        auto d = OpenTable("select Score, TopicID from tb_DialogueCompletion");
        QCOMPARE(d->Fields(0), QStringLiteral("1"));
        QCOMPARE(d->Fields(1), QStringLiteral("0"));
        auto r = OpenTable("select AccuracyRate, StuScore, AnswerRight*1.0/TopicCount from tb_ExamResult");
        QCOMPARE(r->Fields(0), QStringLiteral("0.833333333333333"));
        QCOMPARE(r->Fields(1), QStringLiteral("5"));
        QCOMPARE(r->Kind(2), ColumnKind::Real); // no declared type: the first value's kind
        QCOMPARE(r->Fields(2), QStringLiteral("0.833333333333333"));
        auto w = OpenTable("select ExamTimeID, Topic, Score from tb_Writing");
        QCOMPARE(w->Fields(0), QStringLiteral("0"));
        QCOMPARE(w->Fields(1), QString());
        QCOMPARE(w->Fields(2), QStringLiteral("0"));
        QVERIFY(w->FieldIsNull(1));
    }

    // Reals print with 15 significant digits and no trailing zeros. For example, 0.1 + 0.2 is
    // 0.30000000000000004 as a double but shows as "0.3", 5/6 shows as 15 threes after the point,
    // and 15.0 shows as "15".
    void realTextForm_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("integral") << 15.0 << "15";
        QTest::newRow("half") << 0.5 << "0.5";
        QTest::newRow("sum error") << (0.1 + 0.2) << "0.3";
        QTest::newRow("five sixths") << 5.0 / 6.0 << "0.833333333333333";
        QTest::newRow("negative") << -2.25 << "-2.25";
        QTest::newRow("zero") << 0.0 << "0";
    }
    void realTextForm() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(RealToText(value), text);
    }

    // An empty result reports 0 rows and 0 columns and is already at Eof. Looking up a field by
    // name then throws an error that mentions the empty dataset, and GetMaxValue on the empty
    // table gives 0.
    void emptyResultsAndLookups() {
        TestBank bank;
        auto t = OpenTable("select * from tb_Guide");
        QCOMPARE(t->RowCount(), 0);
        QCOMPARE(t->ColCount(), 0);
        QVERIFY(t->Eof());
        // QVERIFY_THROWS_EXCEPTION only checks the type, so the try block below repeats the call
        // to check the message text.
        QVERIFY_THROWS_EXCEPTION(ESQLiteException, t->FieldValByNameAsString("ID"));
        try {
            t->FieldValByNameAsString("ID");
        } catch (const ESQLiteException& e) {
            QCOMPARE(e.Message(), QStringLiteral("Field ID Not found. Empty dataset"));
        }
        QCOMPARE(GetMaxValue("ID", "tb_Guide"), 0);
        // The ID column appears twice. Lookup by name is case-insensitive and returns the first
        // match.
        auto p = OpenTable("select ID, Name, ID from tb_ExamTime order by ID");
        QCOMPARE(p->RowCount(), 8);
        QCOMPARE(p->FieldValByNameAsString("id"), QStringLiteral("1"));
        QCOMPARE(p->FieldValByNameAsString("Id"), QStringLiteral("1"));
        try {
            p->FieldValByNameAsString("Nope");
            QFAIL("no error");
        } catch (const ESQLiteException& e) {
            QCOMPARE(e.Message(), QStringLiteral("Field not found in dataset: Nope"));
        }
        try {
            // Column 1 is Name, which is text, so reading it as an integer throws.
            p->FieldAsInteger(1);
            QFAIL("no error");
        } catch (const ESQLiteException& e) {
            QCOMPARE(e.Message(), QStringLiteral("Not an integer or numeric field"));
        }
        // At Eof any field access throws. Previous steps back onto the last row, ID 8, whose Name
        // is "2012年".
        while (!p->Eof())
            p->Next();
        try {
            p->Fields(0);
            QFAIL("no error");
        } catch (const ESQLiteException& e) {
            QCOMPARE(e.Message(), QStringLiteral("Table is at End of File"));
        }
        p->Previous();
        QCOMPARE(p->Fields(1), QStringLiteral("2012年"));
        QCOMPARE(GetMaxValue("ID", "tb_ExamTime"), 8);
    }

    // ExecInsert runs only the first of two statements, so exactly one row is added.
    void writesAndStatementErrors() {
        TestBank bank;
        QVERIFY(ExecInsert("insert into tb_Guide (Title) values ('a');insert into tb_Guide (Title) values ('b')"));
        QCOMPARE(bank.Scalar("select count(*) from tb_Guide"), QStringLiteral("1")); // only the first statement
        // The error text quotes the statement exactly as given, including its spaces and trailing
        // CR LF. Lines inside the message are separated by a bare CR.
        const QString bad = " update tb_Guide set Title = 'x' wher ID = 1 \r\n";
        QVERIFY(!ExecUpdate(bad));
        // Only one box is expected, so the failed update reports its error once.
        QCOMPARE(MessageBoxes::ShownBoxes().size(), 1);
        QCOMPARE(MessageBoxes::ShownBoxes().last().kind, MessageBoxes::Kind::Plain);
        QCOMPARE(MessageBoxes::LastText(),
                 QStringLiteral("Error executing SQL.\rError [1]: SQL error or missing database.\r\"") + bad +
                     QStringLiteral("\": near \"wher\": syntax error"));
        QCOMPARE(bank.Scalar("select Title from tb_Guide"), QStringLiteral("a"));
        // A select produces a row instead of finishing, so ExecInsert treats it as a failure. A
        // whitespace-only statement fails even earlier, at prepare.
        QVERIFY(!ExecInsert("select * from tb_Guide")); // returns rows: not finished
        QVERIFY(MessageBoxes::LastText().startsWith("Error executing SQL statement"));
        QVERIFY(!ExecInsert("insert into tb_Nothing values (1)"));
        QCOMPARE(bank.Scalar("select count(*) from tb_Guide"), QStringLiteral("1"));
        QVERIFY(!ExecInsert("  "));
        QVERIFY(MessageBoxes::LastText().startsWith("Could not prepare SQL statement"));
    }

    // FillCombo appends without clearing, so two fills give 16 items. Each item's text is ID, "#",
    // then Name. The return value is the number of rows added. A missing table is reported through
    // a message box that starts with the exception class name and message.
    void fillComboAppends() {
        TestBank bank;
        QComboBox combo;
        const QString sql = "select ID, Name from tb_ExamTime order by ID";
        QCOMPARE(FillCombo(&combo, sql, "ID", "#", "Name"), 8);
        QCOMPARE(FillCombo(&combo, sql, "ID", "#", "Name"), 8);
        QCOMPARE(combo.count(), 16);
        QCOMPARE(combo.itemText(0), QStringLiteral("1#2005年"));
        QCOMPARE(combo.currentIndex(), 0);
        QCOMPARE(FillCombo(&combo, "select * from tb_Missing", "ID", "#", "Name"), 0);
        QVERIFY(MessageBoxes::LastText().startsWith(QStringLiteral("异常类名：ESQLiteException\r异常信息：Error executing SQL")));
        // The result has no Name column, so nothing is added and the combo keeps its 16 items.
        QCOMPARE(FillCombo(&combo, "select ID from tb_ExamTime", "ID", "#", "Name"), 0);
        QCOMPARE(combo.count(), 16);
    }

    // The third statement fails, so the transaction returns false and both earlier inserts are
    // rolled back. The second transaction shows that a successful body is committed.
    void transactionIsAllOrNothing() {
        TestBank bank;
        bool ok = ExecTransaction([](TSQLiteDatabase& db) {
            db.ExecSQL("insert into tb_ClozeTestTopic (Topic,ExamTimeID,Score) values ('p',1,1)");
            db.ExecSQL("insert into tb_ClozeTestItem (TopicID) values (1)");
            db.ExecSQL("insert into tb_NoSuchTable values (1)");
        });
        QVERIFY(!ok);
        QCOMPARE(bank.Scalar("select count(*) from tb_ClozeTestTopic"), QStringLiteral("0"));
        QCOMPARE(bank.Scalar("select count(*) from tb_ClozeTestItem"), QStringLiteral("0"));
        QVERIFY(ExecTransaction([](TSQLiteDatabase& db) {
            db.ExecSQL("insert into tb_ClozeTestTopic (Topic,ExamTimeID,Score) values ('p',1,1)");
        }));
        QCOMPARE(bank.Scalar("select count(*) from tb_ClozeTestTopic"), QStringLiteral("1"));
    }

    // The salt is the first 16 bytes of the file. The raw key is 99 characters: x' + 64 hex digits
    // of key + 32 hex digits of salt + ', that is 2 + 64 + 32 + 1. A separate raw sqlite3
    // connection keyed with the plain passphrase then reads the row written by the helpers, which
    // shows both key forms open the same file.
    void derivedKeyOpensPassphraseFileAndBack() {
        TestBank bank;
        // The file was created through the passphrase; a later connection uses the derived key.
        const QByteArray salt = SqlCipherKey::ReadSalt(bank.DbPath());
        QCOMPARE(salt.size(), 16);
        const QByteArray raw = SqlCipherKey::RawKeyFor(TestBank::Password().toUtf8(), salt);
        QCOMPARE(raw.size(), 99);
        QVERIFY(raw.startsWith("x'") && raw.endsWith("'"));
        QVERIFY(raw.contains(salt.toHex()));
        QCOMPARE(bank.Scalar("select count(*) from tb_ExamTime"), QStringLiteral("8"));
        // The plain passphrase still opens what the raw-keyed connections wrote.
        QVERIFY(ExecInsert("insert into tb_Guide (Title) values ('written with the derived key')"));
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(bank.DbPath().toUtf8().constData(), &db), SQLITE_OK);
        const QByteArray pw = TestBank::Password().toUtf8();
        sqlite3_key(db, pw.constData(), pw.size());
        sqlite3_stmt* stmt = nullptr;
        QCOMPARE(sqlite3_prepare_v2(db, "select Title from tb_Guide", -1, &stmt, nullptr), SQLITE_OK);
        QCOMPARE(sqlite3_step(stmt), SQLITE_ROW);
        QCOMPARE(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))),
                 QStringLiteral("written with the derived key"));
        sqlite3_finalize(stmt);
        sqlite3_close(db);
    }

    // The second bank's file has a different salt. ExecInsert at this point writes into the second
    // bank. Its file is then copied over the first, and setCurrent points the helpers back at the
    // first bank's folder. Reading "restored" there shows the key is derived again for the new
    // salt instead of reusing the cached one.
    void replacedFileWithNewSaltStillOpens() {
        TestBank bank;
        QCOMPARE(bank.Scalar("select count(*) from tb_ExamTime"), QStringLiteral("8"));
        const QByteArray oldSalt = SqlCipherKey::ReadSalt(bank.DbPath());
        QFile::remove(bank.DbPath());
        TestBank other; // a second bank made elsewhere, with its own salt
        QVERIFY(ExecInsert("insert into tb_Guide (Title) values ('restored')"));
        QVERIFY(QFile::copy(other.DbPath(), bank.DbPath()));
        QDir::setCurrent(bank.Dir());
        QVERIFY(SqlCipherKey::ReadSalt(bank.DbPath()) != oldSalt);
        QCOMPARE(bank.Scalar("select Title from tb_Guide"), QStringLiteral("restored"));
    }

    void sqlcipherShellReadsTheFile() {
        const QString shell = QStandardPaths::findExecutable("sqlcipher");
        if (shell.isEmpty())
            QSKIP("the sqlcipher shell is not installed");
        TestBank bank;
        QVERIFY(ExecInsert("insert into tb_Guide (Title) values ('shell')"));
        QProcess p;
        p.start(shell, {bank.DbPath()});
        p.write(QByteArray("PRAGMA key='") + TestBank::Password().toUtf8() + "';\nselect Title from tb_Guide;\n.tables\n");
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(10000));
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(out.contains("shell") && out.contains("tb_ExamResult"), qPrintable(out));
    }

    // Each row names a way to damage or misuse the bank and the start of the expected error. 26 is
    // SQLite's "not a database" code and 1 its generic error. A truncated file can fail in more
    // than one way, so only the prefix is checked.
    void badFiles_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expectedStart");
        QTest::newRow("not a database") << "text" << "Error executing SQL.\rError [26]";
        QTest::newRow("plain sqlite") << "plain" << "Error executing SQL.\rError [26]";
        QTest::newRow("zero bytes") << "empty" << "Error executing SQL.\rError [1]: SQL error or missing database.";
        QTest::newRow("truncated") << "truncated" << "Error executing SQL.\rError [";
        QTest::newRow("wrong password") << "password" << "Error executing SQL.\rError [26]";
        QTest::newRow("missing table") << "notable" << "Error executing SQL.\rError [1]";
    }
    // A zero-byte file is a valid empty SQLite database, so it fails with a missing table (code 1)
    // rather than code 26. The truncated file keeps only its first 1500 bytes. After the failed
    // read and the failed insert, the file hash must match, so no failure path wrote to the file.
    void badFiles() {
        QFETCH(QString, kind);
        QFETCH(QString, expectedStart);
        TestBank bank;
        if (kind == "text") {
            WriteBytes(bank.DbPath(), QByteArray("This is a letter, not a database.\n").repeated(200));
        } else if (kind == "plain") {
            QFile::remove(bank.DbPath());
            sqlite3* db = nullptr;
            sqlite3_open(bank.DbPath().toUtf8().constData(), &db);
            sqlite3_exec(db, "create table tb_Guide (ID integer primary key, Title text)", nullptr, nullptr, nullptr);
            sqlite3_close(db);
        } else if (kind == "empty") {
            WriteBytes(bank.DbPath(), QByteArray());
        } else if (kind == "truncated") {
            QFile f(bank.DbPath());
            QVERIFY(f.open(QIODevice::ReadOnly));
            QByteArray head = f.read(1500);
            f.close();
            WriteBytes(bank.DbPath(), head);
        } else if (kind == "password") {
            DatabasePassword = "another password";
        } else if (kind == "notable") {
            bank.Exec("drop table tb_Guide");
        }
        const QByteArray before = HashOf(bank.DbPath());
        try {
            OpenTable("select * from tb_Guide");
            QFAIL("a bad file gave no error");
        } catch (const ESQLiteException& e) {
            QVERIFY2(e.Message().startsWith(expectedStart), qPrintable(e.Message()));
        }
        QVERIFY(!ExecInsert("insert into tb_Guide (Title) values ('x')"));
        QCOMPARE(HashOf(bank.DbPath()), before);
    }

    // BEGIN IMMEDIATE on a second connection takes the write lock and leaves the transaction open.
    // Readers still see the committed state of 0 rows. The helper's insert fails with SQLite's
    // busy code 5, and once the other connection commits, its row is visible.
    void writeLockedByAnotherConnection() {
        TestBank bank;
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(bank.DbPath().toUtf8().constData(), &other), SQLITE_OK);
        const QByteArray pw = TestBank::Password().toUtf8();
        sqlite3_key(other, pw.constData(), pw.size());
        QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE; insert into tb_Guide (Title) values ('other')", nullptr, nullptr,
                              nullptr),
                 SQLITE_OK);
        QCOMPARE(bank.Scalar("select count(*) from tb_Guide"), QStringLiteral("0")); // readers go on
        QVERIFY(!ExecInsert("insert into tb_Guide (Title) values ('mine')"));
        QVERIFY2(MessageBoxes::LastText().contains("Error [5]: The database file is locked"),
                 qPrintable(MessageBoxes::LastText()));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        QCOMPARE(bank.Scalar("select Title from tb_Guide"), QStringLiteral("other"));
    }

    // With the folder set to read and execute only, the database cannot be created, so opening
    // fails. When the permission change has no effect, write access is restored before skipping.
    void readOnlyFolderCannotCreate() {
        TestBank bank(false);
        QFile(bank.Dir()).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        if (QFileInfo(bank.Dir()).isWritable()) {
            QFile(bank.Dir()).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("running as a user that ignores folder permissions");
        }
        try {
            OpenTable("select * from tb_Guide");
            QFAIL("no error");
        } catch (const ESQLiteException& e) {
            QVERIFY2(e.Message().startsWith("Failed to open database \""), qPrintable(e.Message()));
        }
        QFile(bank.Dir()).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

QTEST_MAIN(TestSqlite)
#include "TestSqlite.moc"
