/*
 * Tests the round trip between the bank and its JSON files. A bank built from the source db folder
 * must export back to byte-identical files. A paper imported into a bank with no questions must
 * land only under its own ExamTimeID, and a replace import must swap one paper's rows without
 * touching the others. Every failing import must leave the bank file's SHA-256 hash unchanged, and
 * a write failure part-way through must roll back all tables. The tests write scratch files with
 * relative paths into the working directory.
 */
#include "BankExport.h"
#include "BankFile.h"
#include "BankImport.h"
#include "BankJson.h"
#include "BankTool.h"
#include "SqliteDatabase.h"
#include "TestBank.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

namespace {

// Expected texts are written with ' for each " of the message, for legibility.
QString Q(const char* text) {
    // Turns each ' into ", so "'answer' 'E'" becomes the checker's "\"answer\" \"E\"".
    return QString::fromUtf8(text).replace('\'', '"');
}

// An unreadable file reads as an empty array instead of failing the test.
QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Hashes the whole database file, so any byte a failed import wrote would change the result.
QByteArray Hash(const QString& path) {
    return QCryptographicHash::hash(ReadBytes(path), QCryptographicHash::Sha256);
}

// Source papers are named by year under papers/, for example papers/2007.json.
QString PaperFile(const QString& year) {
    return TestBank::SourceDbDir() + "/papers/" + year + ".json";
}

// QVERIFY returns only from this helper, so the calling test records the failure but keeps
// running.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Rows per table of one paper, and in the whole bank.
const char* const kTables[] = {"tb_DialogueCompletion",
                               "tb_ReadingComprehensionTopic",
                               "tb_ReadingComprehensionItem",
                               "tb_VocabularyAndStructure",
                               "tb_ClozeTestTopic",
                               "tb_ClozeTestItem",
                               "tb_Writing",
                               "tb_Guide"};

// Each entry reads "table=count". When a where clause is given, tb_Guide is left out, so the
// clause is applied only to the seven question tables. For example, " where ExamTimeID = 3" yields
// the seven entries expected in importAddsExactlyThePaper.
QStringList Counts(TestBank& bank, const QString& where = QString()) {
    QStringList counts;
    for (const char* table : kTables)
        if (where.isEmpty() || QLatin1String(table) != QLatin1String("tb_Guide"))
            counts << QLatin1String(table) + '=' + bank.Scalar(QStringLiteral("select count(*) from ") + table + where);
    return counts;
}

} // namespace

class TestBankImport : public QObject {
    Q_OBJECT
private slots:
    // Export must reproduce every source file byte for byte. The written list must be the paper
    // files in BankFile::PaperFiles order, then guide.json. The tool's single-paper export then
    // writes paper 2 as 2006.json, and an unknown paper exits with 1 without creating its output
    // file.
    void buildThenExportGivesTheSameFiles() {
        auto bank = MakeFullBank();
        QStringList written;
        QString error;
        QVERIFY2(BankExport::ExportAll(bank->DbPath(), TestBank::Password(), "out", &written, &error),
                 qPrintable(error));
        QStringList expected;
        for (const QString& file : BankFile::PaperFiles(TestBank::SourceDbDir()))
            expected << "out/papers/" + QFileInfo(file).fileName();
        expected << "out/guide.json";
        QCOMPARE(written, expected);
        for (const QString& file : written) {
            // mid(3) drops "out", so "out/guide.json" maps to SourceDbDir() + "/guide.json".
            const QString source = TestBank::SourceDbDir() + file.mid(3);
            QVERIFY2(ReadBytes(file) == ReadBytes(source), qPrintable(file + " differs from " + source));
        }

        QString outText, errText;
        QTextStream out(&outText), err(&errText);
        QCOMPARE(
            RunBankTool({"export", "--paper", "2", "one.json", "--db", bank->DbPath()}, out, err, TestBank::Password()),
            0);
        QCOMPARE(ReadBytes("one.json"), ReadBytes(PaperFile("2006")));
        QCOMPARE(RunBankTool({"export", "--paper", "99", "none.json", "--db", bank->DbPath()}, out, err,
                             TestBank::Password()),
                 1);
        QVERIFY(!QFile::exists("none.json"));
    }

    // Imports 2007.json into a bank without questions and checks that exactly its rows appear,
    // tied to their own passages, and that exporting paper 3 gives back the file unchanged.
    void importAddsExactlyThePaper() {
        TestBank bank; // tables and papers, no questions
        const QStringList empty = Counts(bank);
        QStringList messages;
        QVERIFY2(BankImport::Import(bank.DbPath(), TestBank::Password(), {PaperFile("2007")}, false, &messages),
                 qPrintable(messages.join('\n')));
        // The reading counts follow from 4 passages × 5 questions = 20, and cloze from 1 passage ×
        // 10 blanks.
        QCOMPARE(Counts(bank, " where ExamTimeID = 3"),
                 QStringList({"tb_DialogueCompletion=15", "tb_ReadingComprehensionTopic=4",
                              "tb_ReadingComprehensionItem=20", "tb_VocabularyAndStructure=40", "tb_ClozeTestTopic=1",
                              "tb_ClozeTestItem=10", "tb_Writing=1"}));
        // " where 0" counts zero in every table, so this proves that no rows exist for any other
        // paper.
        QCOMPARE(Counts(bank, " where ExamTimeID <> 3"), Counts(bank, " where 0"));
        QCOMPARE(bank.Scalar("select count(*) from tb_Guide"), QStringLiteral("0"));
        // Guards against Counts matching trivially because nothing was inserted at all.
        QVERIFY(empty != Counts(bank));
        // Items hang on the passages just inserted.
        QCOMPARE(bank.Scalar("select count(*) from tb_ClozeTestItem i join tb_ClozeTestTopic t on t.ID = i.TopicID"),
                 QStringLiteral("10"));

        // Exporting paper 3 must produce the canonical bytes of 2007.json, so the import loses or
        // changes nothing.
        TSQLiteDatabase db(bank.DbPath(), TestBank::Password());
        QJsonObject doc;
        QString error;
        QVERIFY(BankExport::PaperDocument(db, 3, &doc, &error));
        QCOMPARE(BankJson::Canonical(doc), ReadBytes(PaperFile("2007")));
    }

    // Re-imports 2005.json with --replace. Table totals and other papers' vocabulary IDs must stay
    // the same, while paper 1's smallest dialogue ID must change, which shows its rows were
    // deleted and inserted anew.
    void replaceSwapsOnlyThatPaper() {
        auto bank = MakeFullBank();
        const QStringList before = Counts(*bank);
        const QString otherIds = "select group_concat(ID) from tb_VocabularyAndStructure where ExamTimeID <> 1";
        const QString others = bank->Scalar(otherIds);
        const QString oldFirst = bank->Scalar("select min(ID) from tb_DialogueCompletion where ExamTimeID = 1");

        QString outText, errText;
        QTextStream out(&outText), err(&errText);
        QCOMPARE(RunBankTool({"import", PaperFile("2005"), "--db", bank->DbPath(), "--replace"}, out, err,
                             TestBank::Password()),
                 0);
        QCOMPARE(Counts(*bank), before);
        QCOMPARE(bank->Scalar(otherIds), others);
        QVERIFY(bank->Scalar("select min(ID) from tb_DialogueCompletion where ExamTimeID = 1") != oldFirst);
        // The stream buffers its text; flushing puts it into outText before the check.
        out.flush();
        QVERIFY2(outText.contains("imported "), qPrintable(outText));
    }

    // Each row gives the files to import, the replace flag, and a fragment that the joined
    // messages must contain.
    void importOfABadFileChangesNothing_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<QString>("expected");
        QTest::newRow("paper fails the check")
            << QStringList{"bad.json"} << true << Q("bad.json: dialogue 2: 'answer' 'E' is not one of A, B, C, D");
        // One bad file fails the whole batch, so the good 2006 paper before it is not kept either.
        QTest::newRow("good file then bad file")
            << QStringList{PaperFile("2006"), "bad.json"} << true << "nothing imported";
        // Without replace, a paper that already has questions in the full bank is refused.
        QTest::newRow("paper already in the bank")
            << QStringList{PaperFile("2006")} << false << "paper 2 (2006年) already has questions";
        // copy.json is a byte copy of 2006.json, so one batch holds the same paper twice.
        QTest::newRow("paper twice") << QStringList{PaperFile("2006"), "copy.json"} << true
                                     << "copy.json: paper 2 (2006年) is also in";
        QTest::newRow("article already in the bank")
            << QStringList{TestBank::SourceDbDir() + "/guide.json"} << false << "article 1 already exists";
        QTest::newRow("base file") << QStringList{TestBank::SourceDbDir() + "/base.json"} << true
                                   << "base.json is used only by build";
        QTest::newRow("missing file") << QStringList{"missing.json"} << true << "missing.json: cannot read";
        QTest::newRow("paper not in the bank")
            << QStringList{"unknown.json"} << true << "paper 12 does not exist in the bank";
    }
    // Writes three scratch files from 2006.json: unknown.json with paper ID 12, bad.json whose
    // second dialogue answer is "E", and copy.json as an exact copy. Every row must fail and leave
    // the bank's hash unchanged.
    void importOfABadFileChangesNothing() {
        QFETCH(QStringList, files);
        QFETCH(bool, replace);
        QFETCH(QString, expected);
        auto bank = MakeFullBank();
        QJsonObject paper = QJsonDocument::fromJson(ReadBytes(PaperFile("2006"))).object();
        QJsonObject unknown = paper;
        unknown["paper"] = QJsonObject{{"id", 12}, {"name", "2016年"}};
        WriteFile("unknown.json", BankJson::Canonical(unknown));
        QJsonArray dialogue = paper["dialogue"].toArray();
        // Index 1 is the second question, which the checker reports as "dialogue 2" because it
        // numbers from 1.
        QJsonObject q = dialogue[1].toObject();
        q["answer"] = "E";
        dialogue[1] = q;
        paper["dialogue"] = dialogue;
        WriteFile("bad.json", BankJson::Canonical(paper));
        WriteFile("copy.json", ReadBytes(PaperFile("2006")));

        // Taken after the scratch files are written and before the import, so only the import can
        // change it.
        const QByteArray hash = Hash(bank->DbPath());
        QStringList messages;
        QVERIFY(!BankImport::Import(bank->DbPath(), TestBank::Password(), files, replace, &messages));
        QVERIFY2(messages.join('\n').contains(expected), qPrintable(messages.join('\n')));
        QCOMPARE(Hash(bank->DbPath()), hash);
    }

    // With tb_Writing dropped, writing the paper's writing task must fail. The other tables
    // staying empty shows that rows written to them during the same import were undone.
    void failedWriteRollsBackEverything() {
        TestBank bank;
        bank.Exec("drop table tb_Writing");
        QStringList messages;
        QVERIFY(!BankImport::Import(bank.DbPath(), TestBank::Password(), {PaperFile("2008")}, false, &messages));
        QVERIFY2(messages.join('\n').contains("nothing imported"), qPrintable(messages.join('\n')));
        QCOMPARE(bank.Scalar("select count(*) from tb_DialogueCompletion"), QStringLiteral("0"));
        QCOMPARE(bank.Scalar("select count(*) from tb_ReadingComprehensionItem"), QStringLiteral("0"));
    }

    // Copies the source folder's fixed files into db/ and writes a 2005 paper whose first cloze
    // passage lost its last blank. Build must report the checker's error, exit with 1, and create
    // no output file.
    void buildRefusesAFolderThatFailsTheCheck() {
        TestBank bank(false);
        QDir().mkpath("db/papers");
        for (const char* name : {"schema.sql", "base.json", "guide.json"})
            QFile::copy(TestBank::SourceDbDir() + '/' + name, QStringLiteral("db/") + name);
        QJsonObject paper = QJsonDocument::fromJson(ReadBytes(PaperFile("2005"))).object();
        QJsonArray cloze = paper["cloze"].toArray();
        QJsonObject passage = cloze[0].toObject();
        QJsonArray items = passage["items"].toArray();
        items.removeLast();
        passage["items"] = items;
        cloze[0] = passage;
        paper["cloze"] = cloze;
        WriteFile("db/papers/2005.json", BankJson::Canonical(paper));
        QString outText, errText;
        QTextStream out(&outText), err(&errText);
        QCOMPARE(RunBankTool({"build", "db", "English.dll"}, out, err, TestBank::Password()), 1);
        err.flush();
        // Problem::ToText prefixes the file path, so the "2005.json: …" fragment matches the end
        // of "db/papers/2005.json: cloze 1: …".
        QVERIFY2(errText.contains("2005.json: cloze 1: 9 blanks, a passage has 10"), qPrintable(errText));
        QVERIFY(!QFile::exists("English.dll"));
    }
};

QTEST_GUILESS_MAIN(TestBankImport)
#include "TestBankImport.moc"
