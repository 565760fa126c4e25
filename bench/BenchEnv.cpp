/*
 * Prepares the benchmark environment once. It builds a full test bank and a synthetic bank with
 * every question row copied 99 more times. It also makes unkeyed copies of both banks with the
 * same page size and checks each copy against its keyed bank by row count. UseBank switches the
 * bank that the access layer opens by setting the global DatabaseFileName, so code that switches
 * must switch back to kDelivered, as QuestionCount does. PlainDb wraps a raw SQLite connection to
 * an unkeyed copy. SetUp ends by creating and showing the program's windows.
 */
#include "BenchEnv.h"

#include "AppSettings.h"
#include "MainFrm.h"
#include "SqliteDatabase.h"
#include "SqliteHelper.h"
#include "Startup.h"
#include "TestBank.h"

#include <QApplication>
#include <QFile>
#include <QHash>

#include <sqlite3.h>

#include <cstdio>
#include <stdexcept>

namespace BenchEnv {
namespace {

// A function-local static keeps the test bank alive across calls; once it is non-null, SetUp has
// run.
std::unique_ptr<TestBank>& Bank() {
    static std::unique_ptr<TestBank> bank;
    return bank;
}

// Tables copied into the synthetic bank; an item's TopicID moves with its passage's copy.
struct Copied {
    const char* table;
    // Null for tables whose rows do not point into another copied table.
    const char* passageTable; // for items: the table their TopicID points into
};
const Copied kCopied[] = {
    {"tb_DialogueCompletion", nullptr},
    {"tb_VocabularyAndStructure", nullptr},
    {"tb_Writing", nullptr},
    {"tb_ReadingComprehensionTopic", nullptr},
    {"tb_ClozeTestTopic", nullptr},
    {"tb_ReadingComprehensionItem", "tb_ReadingComprehensionTopic"},
    {"tb_ClozeTestItem", "tb_ClozeTestTopic"},
};
// With 99 copies plus the original rows, each copied table ends up 100 times its delivered size.
constexpr int kCopies = 99;

QStringList ColumnsBut(TSQLiteDatabase& db, const QString& table, const QString& skip) {
    QStringList columns;
    auto info = db.GetTable(QStringLiteral("pragma table_info(") + table + QLatin1Char(')'));
    for (; !info->Eof(); info->Next())
        if (info->FieldValByNameAsString(QStringLiteral("name")).compare(skip, Qt::CaseInsensitive) != 0)
            columns << info->FieldValByNameAsString(QStringLiteral("name"));
    return columns;
}

// Returns 0 when the query yields no row.
qint64 MaxId(TSQLiteDatabase& db, const QString& table) {
    auto t = db.GetTable(QStringLiteral("select max(ID) from ") + table);
    return t->RowCount() ? t->FieldAsInteger(0) : 0;
}

// The synthetic bank: the delivered one with every question row copied 99 more times, written in
// one transaction at set-up (a bank this size is never kept in the source tree).
void MakeSynthetic(const QString& from, const QString& to) {
    QFile::remove(to);
    if (!QFile::copy(from, to))
        throw std::runtime_error("cannot copy the bank");
    TSQLiteDatabase db(to, DatabasePassword);
    // All copies are written in one transaction and committed once at the end.
    db.BeginTransaction();
    QHash<QString, qint64> originalMax;
    // Every table's maximum ID is read before any copy, so the TopicID offsets do not depend on
    // the order of kCopied.
    for (const Copied& c : kCopied)
        originalMax.insert(QLatin1String(c.table), MaxId(db, QLatin1String(c.table)));
    for (const Copied& c : kCopied) {
        const QString table = QLatin1String(c.table);
        const QStringList columns = ColumnsBut(db, table, QStringLiteral("ID"));
        QStringList values;
        // For item tables, the TopicID is shifted by the copy number times the passage table's
        // original maximum ID. For example, with a passage maximum of 40, copy 3 of an item with
        // TopicID 7 gets 7 + 3 * 40 = 127. All other columns are copied as they are.
        for (const QString& column : columns)
            values << (c.passageTable && column.compare(QLatin1String("TopicID"), Qt::CaseInsensitive) == 0
                           ? column + QStringLiteral(" + k.n * ") +
                                 QString::number(originalMax.value(QLatin1String(c.passageTable)))
                           : column);
        // The recursive CTE yields n = 1..99, and the cross join repeats each original row once
        // per n. The filter ID <= original maximum keeps the rows inserted by this statement out
        // of the source.
        db.ExecSQL(QStringLiteral("with recursive k(n) as (select 1 union all select n + 1 from k where n < ") +
                   QString::number(kCopies) + QStringLiteral(") insert into ") + table + QLatin1Char('(') +
                   columns.join(QLatin1Char(',')) + QStringLiteral(") select ") + values.join(QLatin1Char(',')) +
                   QStringLiteral(" from ") + table + QStringLiteral(", k where ") + table + QStringLiteral(".ID <= ") +
                   QString::number(originalMax.value(table)) + QStringLiteral(" order by k.n, ") + table +
                   QStringLiteral(".ID"));
    }
    db.Commit();
}

// An unkeyed copy with the same page size: the same pages, read without the cipher.
void MakePlainCopy(const QString& keyed, const QString& plain) {
    QFile::remove(plain);
    TSQLiteDatabase db(keyed, DatabasePassword);
    const QString pageSize = db.GetTable(QStringLiteral("pragma page_size"))->Fields(0);
    QString quoted = plain;
    // Single quotes in the path are doubled so the path stays one SQL string literal.
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    db.ExecScript(QStringLiteral("attach database '") + quoted + QStringLiteral("' as plain key '';") +
                  QStringLiteral("pragma plain.page_size = ") + pageSize + QLatin1Char(';') +
                  QStringLiteral("select sqlcipher_export('plain'); detach database plain;"));
}

// Counts only the tables that hold individual questions, so passage rows are left out. It switches
// to bankFile to count, then back to kDelivered.
int QuestionCount(const QString& bankFile) {
    UseBank(bankFile);
    int count = 0;
    for (const char* table : {"tb_DialogueCompletion", "tb_VocabularyAndStructure", "tb_Writing",
                              "tb_ReadingComprehensionItem", "tb_ClozeTestItem"})
        count += OpenTable(QStringLiteral("select count(*) from ") + QLatin1String(table))->Fields(0).toInt();
    UseBank(kDelivered);
    return count;
}

} // namespace

// Returns at once after the first call, so the banks and windows are built only once per process.
void SetUp() {
    if (Bank())
        return;
    Bank() = MakeFullBank(); // the run directory becomes the working directory
    // The file name and password are set before MakeSynthetic, because the connections it opens
    // use DatabasePassword.
    DatabaseFileName = kDelivered;
    DatabasePassword = AppSettings::DatabasePassword();
    MakeSynthetic(Dir() + QLatin1Char('/') + kDelivered, Dir() + QLatin1Char('/') + kSynthetic);
    for (const QString& bank : {kDelivered, kSynthetic}) {
        MakePlainCopy(Dir() + QLatin1Char('/') + bank, PlainPath(bank));
        PlainDb plain(PlainPath(bank));
        UseBank(bank);
        // The unkeyed copy must return as many rows of tb_VocabularyAndStructure as the keyed
        // bank, or set-up stops.
        if (plain.Query(QStringLiteral("select * from tb_VocabularyAndStructure")) !=
            OpenTable(QStringLiteral("select * from tb_VocabularyAndStructure"))->RowCount())
            throw std::runtime_error("the unkeyed copy differs from its bank");
    }
    // Leaves the delivered bank selected for the benchmarks that follow.
    UseBank(kDelivered);
    std::printf("delivered bank: %d questions; synthetic bank: %d questions\n", QuestionCount(kDelivered),
                QuestionCount(kSynthetic));

    // The program's windows, created as start-up creates them (the main window sets the bank's
    // name and password again, to the same values).
    CreateAllWindows();
    FrmMain->showMaximized();
    // Processes pending events so that the shown main window is laid out before any timing begins.
    QApplication::processEvents();
}

// Empty before SetUp, so PlainPath would then give a path that starts with /plain-.
QString Dir() {
    return Bank() ? Bank()->Dir() : QString();
}

QString PlainPath(const QString& bankFile) {
    return Dir() + QStringLiteral("/plain-") + bankFile;
}

// Changes only the file name; both banks share the same DatabasePassword.
void UseBank(const QString& bankFile) {
    DatabaseFileName = bankFile;
}

// Opens without SQLITE_OPEN_CREATE, so a missing unkeyed copy throws instead of producing an empty
// database.
PlainDb::PlainDb(const QString& path) {
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK)
        throw std::runtime_error("cannot open the unkeyed copy");
}

PlainDb::~PlainDb() {
    sqlite3_close(m_db);
}

// Throws with SQLite's error message when the statement does not prepare. Otherwise it returns the
// row count and adds the decoded UTF-16 length of every cell to m_chars, which accumulates across
// calls.
int PlainDb::Query(const QString& sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare16_v2(m_db, sql.utf16(), static_cast<int>(sql.size() * sizeof(char16_t)), &stmt, nullptr) !=
        SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(m_db));
    int rows = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const int cols = sqlite3_column_count(stmt);
        for (int c = 0; c < cols; ++c) {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
            m_chars += QString::fromUtf8(text, sqlite3_column_bytes(stmt, c)).size();
        }
        ++rows;
    }
    sqlite3_finalize(stmt);
    return rows;
}

// Returns the first column of the first row as text, or an empty string when no row comes back.
QString PlainDb::Scalar(const QString& sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare16_v2(m_db, sql.utf16(), static_cast<int>(sql.size() * sizeof(char16_t)), &stmt, nullptr) !=
        SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(m_db));
    QString value;
    if (sqlite3_step(stmt) == SQLITE_ROW)
        value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                                  sqlite3_column_bytes(stmt, 0));
    sqlite3_finalize(stmt);
    return value;
}

// The error text is copied before sqlite3_free releases it, and then thrown.
void PlainDb::Exec(const QString& sql) {
    char* error = nullptr;
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error(message);
    }
}

} // namespace BenchEnv
