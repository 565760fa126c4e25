/*
 * Reads one paper or every paper of an SQLite bank into JSON documents and writes them as files in
 * BankJson's canonical form. PaperDocument fills a paper's arrays: dialogue, vocabulary and
 * writing come from one query per table, and reading and cloze come from Passages, which runs one
 * item query for each passage row. ExportPaper and ExportAll build every document inside one try
 * block, so an ESQLiteException becomes an error message before any file is touched. Only after
 * that does WriteFile save the files, one after another.
 */
#include "BankExport.h"

#include "BankFile.h"
#include "BankJson.h"
#include "SqliteDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QSaveFile>
#include <QSet>

namespace BankExport {
namespace {

// Example: a Score of "5" becomes the number 5, while "five" stays the string "five"; BankFile's
// Num puts such a string back into SQL quoted.
QJsonValue ScoreValue(const TSQLiteTable& t, const QString& column) {
    // A score that is not a number is kept as text, so that check reports it instead of it turning into 0.
    bool ok = false;
    const QString text = t.FieldValByNameAsString(column);
    const double v = text.toDouble(&ok);
    return ok ? QJsonValue(v) : QJsonValue(text);
}

// Each JSON key is also the column name given to FieldValByNameAsString, so the caller's query
// must select columns under these names.
QJsonObject Choice(const TSQLiteTable& t, const QStringList& leading) {
    QJsonObject o;
    for (const QString& key : leading)
        o.insert(key, t.FieldValByNameAsString(key));
    for (const char* key : {"a", "b", "c", "d", "answer", "analysis"})
        o.insert(QLatin1String(key), t.FieldValByNameAsString(QLatin1String(key)));
    return o;
}

// paperId goes into the SQL unquoted, so it must be numeric text. Example: Where("tb_Writing",
// "7") gives " from tb_Writing where ExamTimeID = 7 order by ID".
QString Where(const QString& table, const QString& paperId) {
    return QStringLiteral(" from ") + table + QStringLiteral(" where ExamTimeID = ") + paperId +
           QStringLiteral(" order by ID");
}

// The topic query selects ID first, so topics->Fields(0) is the passage ID used to find its items.
// Items are matched by TopicID alone, not by ExamTimeID.
QJsonArray Passages(TSQLiteDatabase& db, const QString& paperId, const QString& topicTable, const QString& itemTable,
                    bool cloze) {
    QJsonArray passages;
    auto topics = db.GetTable(QStringLiteral("select ID, Topic, Analysis, Score") + Where(topicTable, paperId));
    for (; !topics->Eof(); topics->Next()) {
        QJsonObject p;
        p.insert(QStringLiteral("topic"), topics->FieldValByNameAsString(QStringLiteral("Topic")));
        p.insert(QStringLiteral("analysis"), topics->FieldValByNameAsString(QStringLiteral("Analysis")));
        p.insert(QStringLiteral("score"), ScoreValue(*topics, QStringLiteral("Score")));
        QJsonArray items;
        // Reading items select Question first; cloze items have no question and select PaperID
        // first instead.
        auto t = db.GetTable(QStringLiteral("select ") +
                             (cloze ? QStringLiteral("PaperID, ") : QStringLiteral("Question, ")) +
                             QStringLiteral("A, B, C, D, Answer, Analysis from ") + itemTable +
                             QStringLiteral(" where TopicID = ") + topics->Fields(0) + QStringLiteral(" order by ID"));
        for (; !t->Eof(); t->Next()) {
            QJsonObject item = Choice(*t, cloze ? QStringList() : QStringList{QStringLiteral("question")});
            if (cloze)
                item.insert(QStringLiteral("paperId"), t->FieldAsInteger(0));
            items.append(item);
        }
        p.insert(QStringLiteral("items"), items);
        passages.append(p);
    }
    return passages;
}

} // namespace

// A paper that exists but has no questions still succeeds, giving empty arrays; only a missing
// tb_ExamTime row fails.
bool PaperDocument(TSQLiteDatabase& db, qint64 paperId, QJsonObject* out, QString* error) {
    const QString id = QString::number(paperId);
    auto paperRow = db.GetTable(QStringLiteral("select ID, Name from tb_ExamTime where ID = ") + id);
    if (paperRow->RowCount() == 0) {
        *error = QStringLiteral("the bank has no paper ") + id;
        return false;
    }
    QJsonObject doc;
    doc.insert(QStringLiteral("format"), QLatin1String(BankFile::kPaperFormat));
    doc.insert(QStringLiteral("paper"),
               QJsonObject{{QStringLiteral("id"), paperId}, {QStringLiteral("name"), paperRow->Fields(1)}});
    const QString choiceColumns = QStringLiteral("select Topic, A, B, C, D, Answer, Score, Analysis");
    // Both tables share the same column list, so one loop fills the dialogue and vocabulary
    // arrays.
    for (const auto& [key, table] :
         {std::pair{"dialogue", "tb_DialogueCompletion"}, std::pair{"vocabulary", "tb_VocabularyAndStructure"}}) {
        QJsonArray list;
        auto t = db.GetTable(choiceColumns + Where(QLatin1String(table), id));
        for (; !t->Eof(); t->Next()) {
            QJsonObject q = Choice(*t, {QStringLiteral("topic")});
            q.insert(QStringLiteral("score"), ScoreValue(*t, QStringLiteral("Score")));
            list.append(q);
        }
        doc.insert(QLatin1String(key), list);
    }
    doc.insert(QStringLiteral("reading"), Passages(db, id, QStringLiteral("tb_ReadingComprehensionTopic"),
                                                   QStringLiteral("tb_ReadingComprehensionItem"), false));
    doc.insert(QStringLiteral("cloze"),
               Passages(db, id, QStringLiteral("tb_ClozeTestTopic"), QStringLiteral("tb_ClozeTestItem"), true));
    QJsonArray writing;
    // Writing rows are read by the lowercase keys topic, analysis and answer, which match the
    // selected columns Topic, Analysis and Answer.
    auto t =
        db.GetTable(QStringLiteral("select Topic, Analysis, Answer, Score") + Where(QStringLiteral("tb_Writing"), id));
    for (; !t->Eof(); t->Next()) {
        QJsonObject q;
        for (const char* key : {"topic", "analysis", "answer"})
            q.insert(QLatin1String(key), t->FieldValByNameAsString(QLatin1String(key)));
        q.insert(QStringLiteral("score"), ScoreValue(*t, QStringLiteral("Score")));
        writing.append(q);
    }
    doc.insert(QStringLiteral("writing"), writing);
    *out = doc;
    return true;
}

// Has no error path: an empty tb_Guide gives an empty articles array.
QJsonObject GuideDocument(TSQLiteDatabase& db) {
    QJsonArray articles;
    auto t = db.GetTable(QStringLiteral("select ID, Title, CreateDate, Content from tb_Guide order by ID"));
    for (; !t->Eof(); t->Next())
        articles.append(QJsonObject{{QStringLiteral("id"), t->FieldAsInteger(0)},
                                    {QStringLiteral("title"), t->Fields(1)},
                                    {QStringLiteral("createDate"), t->Fields(2)},
                                    {QStringLiteral("content"), t->Fields(3)}});
    return QJsonObject{{QStringLiteral("format"), QLatin1String(BankFile::kGuideFormat)},
                       {QStringLiteral("articles"), articles}};
}

// A short write counts as a failure. commit is reached only after a full write, and the message
// carries QSaveFile's own error text.
bool WriteFile(const QString& path, const QByteArray& data, QString* error) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit()) {
        *error = path + QStringLiteral(": cannot write the file (") + f.errorString() + ')';
        return false;
    }
    return true;
}

namespace {
// Only checks that the path is an existing file, so a wrong path is reported as "no such bank"
// before any database is opened.
bool OpenBank(const QString& bankFile, QString* error) {
    if (QFileInfo(bankFile).isFile())
        return true;
    *error = bankFile + QStringLiteral(": no such bank");
    return false;
}
} // namespace

bool ExportPaper(const QString& bankFile, const QString& password, qint64 paperId, const QString& outFile,
                 QString* error) {
    if (!OpenBank(bankFile, error))
        return false;
    QJsonObject doc;
    try {
        // db lives only inside this block, so it has gone out of scope before the output file is
        // written.
        TSQLiteDatabase db(bankFile, password);
        if (!PaperDocument(db, paperId, &doc, error))
            return false;
    } catch (const ESQLiteException& e) {
        *error = bankFile + QStringLiteral(": ") + e.Message();
        return false;
    }
    return WriteFile(outFile, BankJson::Canonical(doc), error);
}

// Documents are collected in memory first. A database failure therefore leaves dir untouched,
// while a write failure part way through stops there, with written listing only the files saved so
// far.
bool ExportAll(const QString& bankFile, const QString& password, const QString& dir, QStringList* written,
               QString* error) {
    if (!OpenBank(bankFile, error))
        return false;
    QList<QPair<QString, QJsonObject>> files;
    try {
        TSQLiteDatabase db(bankFile, password);
        auto papers = db.GetTable(QStringLiteral("select ID, Name from tb_ExamTime order by ID"));
        QSet<QString> names;
        for (; !papers->Eof(); papers->Next()) {
            const qint64 id = papers->FieldAsInteger(0);
            // A paper with no rows in any question table gets no file.
            if (BankFile::PaperRowCount(db, id) == 0)
                continue;
            QString name = BankFile::PaperFileName(id, papers->Fields(1));
            // PaperFileName always ends in ".json", so size() - 5 places the suffix before it.
            // Example: a second "2019.json" for paper 12 becomes "2019-12.json".
            if (names.contains(name))
                name.insert(name.size() - 5, QLatin1Char('-') + QString::number(id));
            names.insert(name);
            QJsonObject doc;
            if (!PaperDocument(db, id, &doc, error))
                return false;
            files.append({QStringLiteral("papers/") + name, doc});
        }
        // guide.json is always written, even when it has no articles.
        files.append({QStringLiteral("guide.json"), GuideDocument(db)});
    } catch (const ESQLiteException& e) {
        *error = bankFile + QStringLiteral(": ") + e.Message();
        return false;
    }
    // Created only after the whole bank has been read; mkpath also creates dir itself.
    if (!QDir().mkpath(QDir(dir).filePath(QStringLiteral("papers")))) {
        *error = QDir(dir).filePath(QStringLiteral("papers")) + QStringLiteral(": cannot create the folder");
        return false;
    }
    for (const auto& [name, doc] : files) {
        const QString path = QDir(dir).filePath(name);
        if (!WriteFile(path, BankJson::Canonical(doc), error))
            return false;
        written->append(path);
    }
    return true;
}

} // namespace BankExport
