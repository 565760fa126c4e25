#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

class TSQLiteDatabase;

/// The bundled bank's text sources (see db/README.md) and their way into an English.dll.
namespace BankFile {

/// The "format" values of the three kinds of file.
inline constexpr const char* kPaperFormat = "lexivale-paper/1";
inline constexpr const char* kGuideFormat = "lexivale-guide/1";
inline constexpr const char* kBaseFormat = "lexivale-base/1";

/// Reads a JSON file; false with a message naming the file when it cannot be read or parsed.
bool ReadJson(const QString& path, QJsonObject* out, QString* error);

/// Creates the tables of schema.sql on an open connection.
void CreateSchema(TSQLiteDatabase& db, const QString& schemaSql);
/// Inserts the fixed rows of base.json.
void InsertBase(TSQLiteDatabase& db, const QJsonObject& base);
/// Inserts one paper (all its questions, passages, items and tasks).
void InsertPaper(TSQLiteDatabase& db, const QJsonObject& paper);
/// Inserts guide articles with their IDs.
void InsertGuide(TSQLiteDatabase& db, const QJsonObject& guide);

/// Deletes every question, passage, item and task of a paper (an item also when its passage is the paper's).
void DeletePaper(TSQLiteDatabase& db, qint64 paperId);
/// The number of questions, passages, items and tasks of a paper.
qint64 PaperRowCount(TSQLiteDatabase& db, qint64 paperId);

/// The paper files of a db/ folder, in name order.
QStringList PaperFiles(const QString& dbDir);
/// The file name of a paper in papers/: the first four-digit year of its name ("2005年" gives
/// "2005.json"), else "paper-ID.json".
QString PaperFileName(qint64 paperId, const QString& name);

/// Builds a new keyed bank at outFile from the db/ folder. Refuses to overwrite an existing
/// file; writes a temporary file and renames it, so a failed build leaves nothing behind.
bool Build(const QString& dbDir, const QString& outFile, const QString& password, QString* error);

} // namespace BankFile
