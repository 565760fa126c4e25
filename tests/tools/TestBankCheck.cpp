/*
 * Tests the bank checker and its JSON helpers on small paper and guide files written into a
 * temporary directory. GoodPaper and GoodGuide build the smallest documents that pass. SetAt
 * changes or removes one value by a slash path, and each data row of badFileNamesTheProblem pairs
 * such a change with the error message it must cause. Other tests cover the command-line tool's
 * exit code and report, the near-duplicate topic search across paper files, and the exact layout
 * that BankJson::Canonical writes. Each file test creates a TestBank without a database only to
 * get a fresh current directory, so relative file names resolve there.
 */
#include "BankCheck.h"
#include "BankJson.h"
#include "BankTool.h"
#include "TestBank.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

namespace {

// Expected texts are written with ' for each " of the message, for legibility.
QString Q(const char* text) {
    // Every apostrophe becomes a double quote, so Q("'answer' 'E'") gives "\"answer\" \"E\"". An
    // expected text therefore cannot hold a literal apostrophe.
    return QString::fromUtf8(text).replace('\'', '"');
}

// The four options are distinct, so the checker finds no equal options until a test makes two of
// them equal.
QJsonObject Choice(const QString& topic, const QString& answer) {
    return {{"topic", topic}, {"a", "one"},       {"b", "two"}, {"c", "three"},
            {"d", "four"},    {"answer", answer}, {"score", 1}, {"analysis", "解析"}};
}

QJsonArray Items(bool cloze) {
    QJsonArray items;
    // Reading passages get 5 questions and cloze passages 10 blanks, the counts the checker
    // demands.
    for (int i = 0; i < (cloze ? 10 : 5); ++i) {
        QJsonObject q{
            {"a", "one"},        {"b", "two"}, {"c", "three"}, {"d", "four"}, {"answer", QString(QChar("ABCD"[i % 4]))},
            {"analysis", "解析"}};
        if (cloze)
            q.insert("paperId", 76 + i);
        else
            q.insert("question", "Question " + QString::number(i + 1) + "?");
        items.append(q);
    }
    return items;
}

// The smallest paper that passes the check without errors: one of everything.
QJsonObject GoodPaper() {
    QString cloze = "The text";
    // Ten markers, __76__ through __85__, one per cloze item.
    for (int n = 76; n <= 85; ++n)
        cloze += " __" + QString::number(n) + "__";
    // One entry in each section, with paper 1 named as in BaseNames.
    return {{"format", "lexivale-paper/1"},
            {"paper", QJsonObject{{"id", 1}, {"name", "2005年"}}},
            {"dialogue", QJsonArray{Choice("— Hello.\n— ______", "A")}},
            {"reading", QJsonArray{QJsonObject{
                            {"topic", "A passage."}, {"analysis", "大意"}, {"score", 2}, {"items", Items(false)}}}},
            {"vocabulary", QJsonArray{Choice("He ______ home.", "B")}},
            {"cloze",
             QJsonArray{QJsonObject{{"topic", cloze}, {"analysis", "大意"}, {"score", 1}, {"items", Items(true)}}}},
            {"writing",
             QJsonArray{QJsonObject{
                 {"topic", "Write a letter."}, {"analysis", "审题"}, {"answer", "Dear Tom, ..."}, {"score", 15}}}}};
}

QJsonObject GoodGuide() {
    return {{"format", "lexivale-guide/1"},
            {"articles",
             QJsonArray{QJsonObject{{"id", 1}, {"title", "报名"}, {"createDate", "2026-12-12"}, {"content", "正文"}}}}};
}

// Replaces (or, with an undefined value, removes) the value at a path like "reading/0/items/2/answer".
QJsonValue SetAt(const QJsonValue& root, QStringList path, const QJsonValue& value) {
    // An empty path is the target itself, so the value replaces it.
    if (path.isEmpty())
        return value;
    const QString key = path.takeFirst();
    if (root.isArray()) {
        QJsonArray a = root.toArray();
        // Removal happens only at the last path step; every earlier step rebuilds its enclosing
        // array or object with the changed child. For "reading/0/items/4" with an undefined value,
        // the fifth item is removed and four remain.
        if (path.isEmpty() && value.isUndefined())
            a.removeAt(key.toInt());
        else
            a[key.toInt()] = SetAt(a.at(key.toInt()), path, value);
        return a;
    }
    QJsonObject o = root.toObject();
    // A missing key is inserted, so a misspelt field such as "anwser" sits beside the real
    // "answer". A missing key in the middle of a path reads as undefined and turns into an empty
    // object.
    if (path.isEmpty() && value.isUndefined())
        o.remove(key);
    else
        o.insert(key, SetAt(o.value(key), path, value));
    return o;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // A failed open fails the test and returns from this helper.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

BankCheck::PaperNames BaseNames() {
    BankCheck::PaperNames names;
    // Papers 1 and 2 are known; source is the file name quoted in messages such as "does not exist
    // in base.json".
    names.names = {{1, "2005年"}, {2, "2006年"}};
    names.source = "base.json";
    return names;
}

QStringList Texts(const QList<BankCheck::Problem>& problems, bool warnings) {
    QStringList texts;
    // warnings picks which kind is kept: false gives errors only, true gives warnings only.
    for (const auto& p : problems)
        if (p.warning == warnings)
            texts << p.ToText();
    return texts;
}

} // namespace

class TestBankCheck : public QObject {
    Q_OBJECT
private slots:
    void bundledDbPassesWithoutFindings() {
        // The bundled folder is checked without preset names, and neither errors nor warnings may
        // appear.
        const auto problems = BankCheck::CheckPaths({TestBank::SourceDbDir()}, nullptr);
        QCOMPARE(Texts(problems, false), QStringList());
        QCOMPARE(Texts(problems, true), QStringList());
    }

    void goodFixturesPass() {
        TestBank bank(false);
        const auto names = BaseNames();
        WriteFile("paper.json", BankJson::Canonical(GoodPaper()));
        WriteFile("guide.json", BankJson::Canonical(GoodGuide()));
        // Relative names resolve in the bank's temporary directory. Warnings are allowed here;
        // only errors fail.
        const auto problems = BankCheck::CheckPaths({"paper.json", "guide.json"}, &names);
        QCOMPARE(Texts(problems, false), QStringList());
    }

    void badFileNamesTheProblem_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("expected");
        // An undefined value tells SetAt to remove the field or item at the path.
        const QJsonValue remove(QJsonValue::Undefined);
        QTest::newRow("answer not a letter")
            << "paper"
            << "dialogue/0/answer" << QJsonValue("E") << Q("dialogue 1: 'answer' 'E' is not one of A, B, C, D");
        QTest::newRow("answer lower case")
            << "paper"
            << "vocabulary/0/answer" << QJsonValue("b") << Q("vocabulary 1: 'answer' 'b' is not one of A, B, C, D");
        QTest::newRow("marker in answer") << "paper"
                                          << "reading/0/items/1/answer" << QJsonValue("(B)")
                                          << Q("reading 1 question 2: 'answer' '(B)' holds '(', a marker");
        QTest::newRow("marker in score") << "paper"
                                         << "dialogue/0/score" << QJsonValue("【1】")
                                         << Q("dialogue 1: 'score' '【1】' holds '【', a marker");
        QTest::newRow("score as text") << "paper"
                                       << "vocabulary/0/score" << QJsonValue("0.5")
                                       << Q("vocabulary 1: 'score' '0.5' must be a number");
        QTest::newRow("score zero") << "paper"
                                    << "reading/0/score" << QJsonValue(0)
                                    << Q("reading 1: 'score' 0 must be greater than 0");
        // Removing index 4 leaves four reading questions where five are needed.
        QTest::newRow("four reading items")
            << "paper"
            << "reading/0/items/4" << remove << "reading 1: 4 questions, a passage has 5";
        QTest::newRow("cloze blank missing") << "paper"
                                             << "cloze/0/items/9" << remove << "cloze 1: 9 blanks, a passage has 10";
        // Blank 10 must be 85, and 86 lies past the last marker.
        QTest::newRow("cloze number out of range")
            << "paper"
            << "cloze/0/items/9/paperId" << QJsonValue(86)
            << Q("cloze 1 blank 10: 'paperId' 86 is not a blank number 76 to 85");
        // Blank 1 must be 76; 77 breaks the order even though it is in range.
        QTest::newRow("cloze numbers out of order")
            << "paper"
            << "cloze/0/items/0/paperId" << QJsonValue(77) << Q("cloze 1 blank 1: 'paperId' 77 where 76 is expected");
        // Id 9 is not among the names that BaseNames supplies.
        QTest::newRow("unknown paper") << "paper"
                                       << "paper/id" << QJsonValue(9) << "paper: paper 9 does not exist in base.json";
        QTest::newRow("paper name differs")
            << "paper"
            << "paper/name" << QJsonValue("2005") << Q("paper: 'name' '2005' differs from the name of paper 1");
        QTest::newRow("empty topic") << "paper"
                                     << "dialogue/0/topic" << QJsonValue("  ") << Q("dialogue 1: 'topic' is empty");
        QTest::newRow("empty option") << "paper"
                                      << "vocabulary/0/c" << QJsonValue("")
                                      << Q("vocabulary 1: 'c' (option C) is empty");
        QTest::newRow("missing item answer")
            << "paper"
            << "reading/0/items/2/answer" << remove << Q("reading 1 question 3: no 'answer'");
        QTest::newRow("empty passage") << "paper"
                                       << "reading/0/topic" << QJsonValue("")
                                       << Q("reading 1: 'topic' (the passage) is empty");
        QTest::newRow("empty cloze choice")
            << "paper"
            << "cloze/0/items/4/d" << QJsonValue("") << Q("cloze 1 blank 5: 'd' (option D) is empty");
        QTest::newRow("empty essay") << "paper"
                                     << "writing/0/answer" << QJsonValue("")
                                     << Q("writing 1: 'answer' (the model essay) is empty");
        QTest::newRow("marker in essay") << "paper"
                                         << "writing/0/answer" << QJsonValue("Dear 《Tom》")
                                         << Q("writing 1: the model essay holds '《'");
        QTest::newRow("misspelt field") << "paper"
                                        << "dialogue/0/anwser" << QJsonValue("A")
                                        << Q("dialogue 1: unknown field 'anwser'");
        // Setting B to "one" makes it equal to option A.
        QTest::newRow("same options") << "paper"
                                      << "dialogue/0/b" << QJsonValue("one")
                                      << Q("dialogue 1: options A and B are the same: 'one'");
        QTest::newRow("section not a list") << "paper"
                                            << "writing" << QJsonValue("none") << Q("'writing' must be a list");
        QTest::newRow("unknown format") << "paper"
                                        << "format" << QJsonValue("paper") << Q("'format' must be 'lexivale-paper/1'");
        QTest::newRow("empty article title")
            << "guide"
            << "articles/0/title" << QJsonValue("") << Q("article 1: 'title' is empty");
        QTest::newRow("bad article date") << "guide"
                                          << "articles/0/createDate" << QJsonValue("12.12.2026")
                                          << Q("article 1: 'createDate' '12.12.2026' is not a date");
        // With the id given as text, the article is named by its position instead.
        QTest::newRow("article without ID")
            << "guide"
            << "articles/0/id" << QJsonValue("1") << Q("article at position 1: 'id' must be a whole number");
    }
    void badFileNamesTheProblem() {
        QFETCH(QString, kind);
        QFETCH(QString, path);
        QFETCH(QJsonValue, value);
        QFETCH(QString, expected);
        TestBank bank(false);
        const QJsonObject good = kind == "paper" ? GoodPaper() : GoodGuide();
        // Each row changes exactly one value of an otherwise passing document, so the expected
        // error comes from that change.
        WriteFile("bad.json", BankJson::Canonical(SetAt(good, path.split('/'), value).toObject()));
        const auto names = BaseNames();
        const auto problems = BankCheck::CheckPaths({"bad.json"}, &names);
        QVERIFY(BankCheck::HasErrors(problems));
        const QStringList errors = Texts(problems, false);
        // Any one error may match once the file name is prefixed; on failure, every error is
        // printed.
        QVERIFY2(errors.join('\n').contains("bad.json: " + expected), qPrintable(errors.join('\n')));
    }

    void commandLineReportsAndFails_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected");
        QTest::newRow("not JSON") << QByteArray("{ \"format\": ") << "bad.json: not a JSON object";
        // Without names, and with no base.json in the temporary directory, the paper cannot be
        // checked against its id.
        QTest::newRow("no base to check the paper")
            << BankJson::Canonical(GoodPaper()) << "bad.json: paper: cannot check paper 1: no base.json found";
    }
    void commandLineReportsAndFails() {
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        TestBank bank(false);
        WriteFile("bad.json", content);
        QString outText, errText;
        QTextStream out(&outText), err(&errText);
        // Exit code 1 means the check failed. The report goes to out, the only stream searched
        // here.
        QCOMPARE(RunBankTool({"check", "bad.json"}, out, err, TestBank::Password()), 1);
        out.flush();
        QVERIFY2(outText.contains(expected), qPrintable(outText));
    }

    void overlapListsNearIdenticalTopicsOnly() {
        TestBank bank(false);
        QDir().mkdir("papers");
        // Both papers start from GoodPaper, so their dialogue, reading, cloze and writing entries
        // are identical; only vocabulary differs.
        QJsonObject a = GoodPaper(), b = GoodPaper();
        a["vocabulary"] = QJsonArray{Choice("Without your help, we ______ the work on time yesterday.", "A"),
                                     Choice("She has lived here ______ 2010.", "B")};
        b["vocabulary"] = QJsonArray{Choice("The train ______ when we reached the station.", "C"),
                                     Choice("Without your help, I ______ the work on time yesterday!", "D")};
        WriteFile("papers/a.json", BankJson::Canonical(a));
        WriteFile("papers/b.json", BankJson::Canonical(b));
        QStringList errors;
        // 0.8 is the similarity threshold, and the search starts from the current directory, where
        // papers/ was made.
        const auto pairs = BankCheck::FindOverlaps(".", 0.8, &errors);
        QCOMPARE(errors, QStringList());
        // Reading, cloze and writing are identical too, yet only two pairs are expected, and the
        // unrelated vocabulary topics stay below the threshold.
        QCOMPARE(pairs.size(), 2); // the shared dialogue, and the vocabulary pair
        QCOMPARE(pairs[0].percent, 100);
        QCOMPARE(pairs[0].whereA, QStringLiteral("dialogue 1"));
        // The near pair is the first vocabulary topic of a.json against the second of b.json, and
        // the files are named without the papers/ folder.
        QCOMPARE(pairs[1].fileA + ' ' + pairs[1].whereA + ' ' + pairs[1].fileB + ' ' + pairs[1].whereB,
                 QStringLiteral("a.json vocabulary 1 b.json vocabulary 2"));
        // The two topics differ only in "we" versus "I" and the final mark, so they score high but
        // below 100.
        QVERIFY(pairs[1].percent >= 90 && pairs[1].percent < 100);
    }

    void canonicalTextIsStable() {
        // Keys are given out of order, and the content holds a quote, a backslash, control
        // characters and non-ASCII text, so that each rule of the layout is pinned.
        const QJsonObject doc{
            {"zeta", 1},
            {"format", "lexivale-guide/1"},
            {"articles",
             QJsonArray{QJsonObject{
                 {"content", "a\"b\\c\n\t\x01 '%1' 中文"}, {"id", 7}, {"createDate", "2026-12-12"}, {"title", "T"}}}},
            {"scores", QJsonArray{0.5, 15, 2.25}},
            {"empty", QJsonArray()}};
        const QByteArray expected = "{\n"
                                    "  \"format\": \"lexivale-guide/1\",\n"
                                    "  \"articles\": [\n"
                                    "    {\n"
                                    "      \"id\": 7,\n"
                                    "      \"title\": \"T\",\n"
                                    "      \"createDate\": \"2026-12-12\",\n"
                                    "      \"content\": \"a\\\"b\\\\c\\n\\t\\u0001 '%1' 中文\"\n"
                                    "    }\n"
                                    "  ],\n"
                                    "  \"empty\": [],\n"
                                    "  \"scores\": [\n"
                                    "    0.5,\n"
                                    "    15,\n"
                                    "    2.25\n"
                                    "  ],\n"
                                    "  \"zeta\": 1\n"
                                    "}\n";
        const QByteArray text = BankJson::Canonical(doc);
        QCOMPARE(text, expected);
        // Parsing the text back gives the same object, so the layout loses nothing.
        QCOMPARE(QJsonDocument::fromJson(text).object(), doc);
    }
};

QTEST_GUILESS_MAIN(TestBankCheck)
#include "TestBankCheck.moc"
