#pragma once

// What every benchmark runs against, made once per process before any benchmark runs: a working
// directory holding the delivered bank, a synthetic bank 100 times its size, an unkeyed copy of
// each with the same pages (the floors read those), and the program's windows.

#include <QString>
#include <QtGlobal>

struct sqlite3;

namespace BenchEnv {

/// The delivered bank (built from db/), in the working directory.
inline const QString kDelivered = QStringLiteral("English.dll");
/// Every question, passage and task of the delivered bank copied 99 more times (about 70,000 questions).
inline const QString kSynthetic = QStringLiteral("Synthetic.dll");

/// Builds the banks and the windows; the working directory becomes the run directory.
void SetUp();
/// The run directory (also the working directory).
QString Dir();
/// The unkeyed copy of a bank in the run directory.
QString PlainPath(const QString& bankFile);
/// Makes the access layer open bankFile until the next call.
void UseBank(const QString& bankFile);

/// One open, unkeyed connection: the floor of a database action is its statements on it.
class PlainDb {
public:
    explicit PlainDb(const QString& path);
    ~PlainDb();
    PlainDb(const PlainDb&) = delete;
    PlainDb& operator=(const PlainDb&) = delete;

    /// Runs the first statement of sql and reads every cell of every row as text, taken as stored
    /// (the cheapest way); returns the number of rows.
    int Query(const QString& sql);
    /// The first column of the first row, as text; empty without rows.
    QString Scalar(const QString& sql);
    /// Runs statements whose rows, if any, are dropped.
    void Exec(const QString& sql);

private:
    sqlite3* m_db = nullptr;
    qint64 m_chars = 0; // keeps the reads from being optimised away
};

} // namespace BenchEnv
