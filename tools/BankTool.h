#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

/// The lexivale-bank command line: build, import, export, check (db/README.md describes them).
/// Returns the exit code: 0 done, 1 refused or failed (the reasons on err or out), 2 bad usage.
int RunBankTool(const QStringList& args, QTextStream& out, QTextStream& err, const QString& password);
