#include "BankFile.h"

#include "SqliteDatabase.h"
#include "StringHelper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace BankFile {
namespace {

// A missing or non-string value is read as empty text before quoting.
QString Q(const QJsonObject& o, const char* key) {
    return QuoteSqlText(o.value(QLatin1String(key)).toString());
}

// Scores are numbers in the files; they go in bare, in their short form.
QString Num(const QJsonObject& o, const char* key) {
    // A string score goes in quoted, which mirrors how the export keeps a non-numeric score. A
    // missing key reads as 0.
    QJsonValue v = o.value(QLatin1String(key));
    if (v.isString())
        return QuoteSqlText(v.toString());
    return RealToText(v.toDouble());
}

QString Int(const QJsonObject& o, const char* key) {
    // toInteger returns 0 for a missing key or a non-integral number, so an id of 3.5 is inserted
    // as 0.
    return QString::number(o.value(QLatin1String(key)).toInteger());
}

// Values are joined, never passed through QString::arg: a "%1" inside a text must stay as it is.
QString Insert(const QString& table, const QString& columns, const QStringList& values) {
    // Values must already be SQL literals. Example: Insert("tb_ExamTime", "ID,Name", {"1", "'x'"})
    // gives "insert into tb_ExamTime (ID,Name) values (1,'x')".
    return QStringLiteral("insert into ") + table + QStringLiteral(" (") + columns + QStringLiteral(") values (") +
           values.join(QLatin1Char(',')) + QLatin1Char(')');
}

void InsertChoice(TSQLiteDatabase& db, const QString& table, const QString& paperId, const QJsonObject& q) {
    // tbName holds the quoted table name, and TopicID is fixed at 0 for these standalone
    // questions.
    db.ExecSQL(Insert(table, QStringLiteral("ExamTimeID,Topic,A,B,C,D,Answer,Score,Analysis,tbName,TopicID"),
                      {paperId, Q(q, "topic"), Q(q, "a"), Q(q, "b"), Q(q, "c"), Q(q, "d"), Q(q, "answer"),
                       Num(q, "score"), Q(q, "analysis"), QuoteSqlText(table), QStringLiteral("0")}));
}

qint64 LastId(TSQLiteDatabase& db) {
    // Returns the rowid of the last insert on this connection, so it must run right after the
    // topic insert and before any item insert.
    auto t = db.GetTable(QStringLiteral("select last_insert_rowid()"));
    return t->FieldAsInteger(0);
}

} // namespace

bool ReadJson(const QString& path, QJsonObject* out, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: cannot read the file").arg(path);
        return false;
    }
    QJsonParseError pe;
    QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &pe);
    // A file whose top level is an array or a scalar is rejected just like a parse error.
    if (pe.error != QJsonParseError::NoError || !doc.isObject()) {
        *error = QStringLiteral("%1: not a JSON object (%2 at offset %3)").arg(path, pe.errorString()).arg(pe.offset);
        return false;
    }
    *out = doc.object();
    return true;
}

void CreateSchema(TSQLiteDatabase& db, const QString& schemaSql) {
    db.ExecScript(schemaSql);
}

void InsertBase(TSQLiteDatabase& db, const QJsonObject& base) {
    // IDs are taken from the file rather than assigned, so the ExamTimeID values in the paper
    // files refer to these rows.
    for (const QJsonValue& v : base.value(QLatin1String("examTimes")).toArray()) {
        QJsonObject o = v.toObject();
        db.ExecSQL(Insert(QStringLiteral("tb_ExamTime"), QStringLiteral("ID,Name"), {Int(o, "id"), Q(o, "name")}));
    }
    for (const QJsonValue& v : base.value(QLatin1String("topicTypes")).toArray()) {
        QJsonObject o = v.toObject();
        db.ExecSQL(Insert(QStringLiteral("tb_TopicType"), QStringLiteral("ID,CnName"), {Int(o, "id"), Q(o, "cnName")}));
    }
}

void InsertPaper(TSQLiteDatabase& db, const QJsonObject& paper) {
    // A missing paper.id becomes 0 through Int, and every row of this paper is filed under that
    // ID.
    const QString paperId = Int(paper.value(QLatin1String("paper")).toObject(), "id");
    for (const QJsonValue& v : paper.value(QLatin1String("dialogue")).toArray())
        InsertChoice(db, QStringLiteral("tb_DialogueCompletion"), paperId, v.toObject());
    for (const QJsonValue& v : paper.value(QLatin1String("reading")).toArray()) {
        QJsonObject p = v.toObject();
        // Passage IDs are assigned by the database; LastId then links each item to its passage.
        db.ExecSQL(Insert(QStringLiteral("tb_ReadingComprehensionTopic"),
                          QStringLiteral("Topic,Analysis,ExamTimeID,Score"),
                          {Q(p, "topic"), Q(p, "analysis"), paperId, Num(p, "score")}));
        const QString topicId = QString::number(LastId(db));
        for (const QJsonValue& iv : p.value(QLatin1String("items")).toArray()) {
            QJsonObject q = iv.toObject();
            db.ExecSQL(
                Insert(QStringLiteral("tb_ReadingComprehensionItem"),
                       QStringLiteral("ExamTimeID,TopicID,Question,A,B,C,D,Answer,Score,Analysis,tbName"),
                       {paperId, topicId, Q(q, "question"), Q(q, "a"), Q(q, "b"), Q(q, "c"), Q(q, "d"), Q(q, "answer"),
                        Num(p, "score"), Q(q, "analysis"), QStringLiteral("'tb_ReadingComprehensionItem'")}));
        }
    }
    for (const QJsonValue& v : paper.value(QLatin1String("vocabulary")).toArray())
        InsertChoice(db, QStringLiteral("tb_VocabularyAndStructure"), paperId, v.toObject());
    for (const QJsonValue& v : paper.value(QLatin1String("cloze")).toArray()) {
        QJsonObject p = v.toObject();
        db.ExecSQL(Insert(QStringLiteral("tb_ClozeTestTopic"), QStringLiteral("Topic,Analysis,ExamTimeID,Score"),
                          {Q(p, "topic"), Q(p, "analysis"), paperId, Num(p, "score")}));
        const QString topicId = QString::number(LastId(db));
        for (const QJsonValue& iv : p.value(QLatin1String("items")).toArray()) {
            QJsonObject q = iv.toObject();
            db.ExecSQL(
                Insert(QStringLiteral("tb_ClozeTestItem"),
                       QStringLiteral("PaperID,ExamTimeID,TopicID,A,B,C,D,Answer,Score,Analysis,tbName"),
                       {Int(q, "paperId"), paperId, topicId, Q(q, "a"), Q(q, "b"), Q(q, "c"), Q(q, "d"), Q(q, "answer"),
                        Num(p, "score"), Q(q, "analysis"), QStringLiteral("'tb_ClozeTestItem'")}));
        }
    }
    for (const QJsonValue& v : paper.value(QLatin1String("writing")).toArray()) {
        QJsonObject q = v.toObject();
        db.ExecSQL(Insert(QStringLiteral("tb_Writing"),
                          QStringLiteral("ExamTimeID,Topic,Analysis,Answer,Score,tbName,TopicID"),
                          {paperId, Q(q, "topic"), Q(q, "analysis"), Q(q, "answer"), Num(q, "score"),
                           QStringLiteral("'tb_Writing'"), QStringLiteral("0")}));
    }
}

void InsertGuide(TSQLiteDatabase& db, const QJsonObject& guide) {
    // With no guide.json, Build passes an empty object and nothing is inserted.
    for (const QJsonValue& v : guide.value(QLatin1String("articles")).toArray()) {
        QJsonObject a = v.toObject();
        db.ExecSQL(Insert(QStringLiteral("tb_Guide"), QStringLiteral("ID,Title,Content,CreateDate"),
                          {Int(a, "id"), Q(a, "title"), Q(a, "content"), Q(a, "createDate")}));
    }
}

void DeletePaper(TSQLiteDatabase& db, qint64 paperId) {
    const QString id = QString::number(paperId);
    // Items first, while their passages still say which paper they belong to.
    db.ExecSQL(QStringLiteral("delete from tb_ReadingComprehensionItem where ExamTimeID = ") + id +
               QStringLiteral(" or TopicID in (select ID from tb_ReadingComprehensionTopic where ExamTimeID = ") + id +
               QLatin1Char(')'));
    db.ExecSQL(QStringLiteral("delete from tb_ClozeTestItem where ExamTimeID = ") + id +
               QStringLiteral(" or TopicID in (select ID from tb_ClozeTestTopic where ExamTimeID = ") + id +
               QLatin1Char(')'));
    // The tb_ExamTime row itself is kept.
    for (const char* table : {"tb_ReadingComprehensionTopic", "tb_ClozeTestTopic", "tb_DialogueCompletion",
                              "tb_VocabularyAndStructure", "tb_Writing"})
        db.ExecSQL(QStringLiteral("delete from ") + QLatin1String(table) + QStringLiteral(" where ExamTimeID = ") + id);
}

// Adds the rows in seven tables. Example: 2 dialogue rows, 1 reading passage and its 5 items give
// 8.
qint64 PaperRowCount(TSQLiteDatabase& db, qint64 paperId) {
    const QString id = QString::number(paperId);
    qint64 count = 0;
    for (const char* table : {"tb_DialogueCompletion", "tb_ReadingComprehensionTopic", "tb_ReadingComprehensionItem",
                              "tb_VocabularyAndStructure", "tb_ClozeTestTopic", "tb_ClozeTestItem", "tb_Writing"}) {
        auto t = db.GetTable(QStringLiteral("select count(*) from ") + QLatin1String(table) +
                             QStringLiteral(" where ExamTimeID = ") + id);
        count += t->FieldAsInteger(0);
    }
    return count;
}

QString PaperFileName(qint64 paperId, const QString& name) {
    // Matches four digits with no digit on either side; the first such run is used. Example: "June
    // 2019" gives "2019.json", while a name without one for paper 7 gives "paper-7.json".
    static const QRegularExpression year(QStringLiteral("(?<!\\d)\\d{4}(?!\\d)"));
    const QRegularExpressionMatch m = year.match(name);
    if (m.hasMatch())
        return m.captured(0) + QStringLiteral(".json");
    return QStringLiteral("paper-") + QString::number(paperId) + QStringLiteral(".json");
}

QStringList PaperFiles(const QString& dbDir) {
    QDir dir(QDir(dbDir).filePath(QStringLiteral("papers")));
    QStringList files;
    // Files are returned sorted by name, which sets the order in which Build inserts the papers. A
    // missing papers folder gives an empty list.
    for (const QString& name : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name))
        files << dir.filePath(name);
    return files;
}

bool Build(const QString& dbDir, const QString& outFile, const QString& password, QString* error) {
    // An existing bank is never overwritten.
    if (QFileInfo::exists(outFile)) {
        *error = QStringLiteral("%1 already exists; it is left unchanged").arg(outFile);
        return false;
    }
    QFile schemaFile(QDir(dbDir).filePath(QStringLiteral("schema.sql")));
    if (!schemaFile.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: cannot read the file").arg(schemaFile.fileName());
        return false;
    }
    const QString schema = QString::fromUtf8(schemaFile.readAll());
    QJsonObject base, guide;
    if (!ReadJson(QDir(dbDir).filePath(QStringLiteral("base.json")), &base, error))
        return false;
    QList<QJsonObject> papers;
    for (const QString& file : PaperFiles(dbDir)) {
        QJsonObject paper;
        if (!ReadJson(file, &paper, error))
            return false;
        papers << paper;
    }
    const QString guidePath = QDir(dbDir).filePath(QStringLiteral("guide.json"));
    if (QFileInfo::exists(guidePath) && !ReadJson(guidePath, &guide, error))
        return false;

    // A leftover temp file from an earlier run is removed, so the build always starts from an
    // empty database.
    const QString temp = outFile + QStringLiteral(".building");
    QFile::remove(temp);
    try {
        TSQLiteDatabase db(temp, password);
        CreateSchema(db, schema);
        db.BeginTransaction();
        InsertBase(db, base);
        for (const QJsonObject& paper : papers)
            InsertPaper(db, paper);
        InsertGuide(db, guide);
        db.Commit();
    } catch (const ESQLiteException& e) {
        // Any failed statement, including one in the schema, discards the temp file, so no partial
        // bank remains.
        QFile::remove(temp);
        *error = e.Message();
        return false;
    }
    // db has gone out of scope before the rename; QFile::rename fails if outFile has appeared in
    // the meantime.
    if (!QFile::rename(temp, outFile)) {
        QFile::remove(temp);
        *error = QStringLiteral("%1: cannot create the file").arg(outFile);
        return false;
    }
    return true;
}

} // namespace BankFile
