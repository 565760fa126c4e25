#pragma once

#include <QString>
#include <QStringList>

/// Adding papers and guide articles from their text files to an existing bank.
namespace BankImport {

/// Imports paper and guide files into bankFile in one transaction: all of them or, on any
/// refusal or error, none. A file is refused when it fails the check (paper IDs are checked
/// against the bank), when its paper already has questions or its article IDs exist, unless
/// replace is set: the paper's questions, passages, items and tasks, or those articles, are
/// then deleted first, in the same transaction. messages receives the check's findings, the
/// reasons for a refusal and one line per imported file.
bool Import(const QString& bankFile, const QString& password, const QStringList& files, bool replace,
            QStringList* messages);

} // namespace BankImport
