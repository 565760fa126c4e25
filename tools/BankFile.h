#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

class TSQLiteDatabase;

/// The bundled bank's text sources (see db/README.md) and their way into an English.dll.
namespace BankFile {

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

/// The paper files of a db/ folder, in name order.
QStringList PaperFiles(const QString& dbDir);

/// Builds a new keyed bank at outFile from the db/ folder. Refuses to overwrite an existing
/// file; writes a temporary file and renames it, so a failed build leaves nothing behind.
bool Build(const QString& dbDir, const QString& outFile, const QString& password, QString* error);

} // namespace BankFile
