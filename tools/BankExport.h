#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

class TSQLiteDatabase;

/// Writing a bank's content back to the text format, in the canonical serialisation of BankJson.
namespace BankExport {

/// A paper of an open bank as a paper document, rows in ID order. False when tb_ExamTime has no such paper.
bool PaperDocument(TSQLiteDatabase& db, qint64 paperId, QJsonObject* out, QString* error);
/// All articles of an open bank as a guide document, in ID order.
QJsonObject GuideDocument(TSQLiteDatabase& db);

/// Writes a file whole or not at all (a failed write leaves an existing file as it was).
bool WriteFile(const QString& path, const QByteArray& data, QString* error);

/// Exports one paper of bankFile to outFile.
bool ExportPaper(const QString& bankFile, const QString& password, qint64 paperId, const QString& outFile,
                 QString* error);
/// Exports every paper with at least one question to dir/papers/ (named by BankFile::PaperFileName,
/// "-ID" added when two papers would share a name) and the articles to dir/guide.json.
/// written receives the paths written, in order.
bool ExportAll(const QString& bankFile, const QString& password, const QString& dir, QStringList* written,
               QString* error);

} // namespace BankExport
