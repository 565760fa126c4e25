/*
 * Wraps the SQLite C API in a connection class and an in-memory result class. TSQLiteDatabase
 * opens and keys a file, compiles text with Prepare, and either steps a statement to completion or
 * copies every row into a TSQLiteTable. The table fixes each column's name and kind from the first
 * row, stores cells as QVariant through ReadCell, and converts them on demand under a cursor that
 * runs from row 0 to Eof. Every failure is raised as ESQLiteException carrying SQLite's code,
 * description and message.
 */
#include "SqliteDatabase.h"

#include "SqlCipherKey.h"

#include <sqlite3.h>

#include <cmath>
#include <functional>

namespace {

// Deleter for Statement, so a compiled statement is finalized when its owner leaves scope,
// including when an error is thrown.
struct StatementFinalizer {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// A NULL cell gives an invalid QVariant whatever its kind, and so does every cell of a None
// column. The kind, not the stored type, decides how SQLite is asked for a value, so SQLite
// converts values that do not match it.
QVariant ReadCell(sqlite3_stmt* stmt, int col, ColumnKind kind) {
    if (sqlite3_column_type(stmt, col) == SQLITE_NULL)
        return QVariant();
    switch (kind) {
    case ColumnKind::Integer:
        return QVariant(static_cast<qlonglong>(sqlite3_column_int64(stmt, col)));
    case ColumnKind::Real:
        return QVariant(sqlite3_column_double(stmt, col));
    case ColumnKind::Text: {
        // The bank stores UTF-8: taken as stored, text needs no conversion (and no allocation) by SQLite.
        const unsigned char* text = sqlite3_column_text(stmt, col);
        int bytes = sqlite3_column_bytes(stmt, col);
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(text), bytes));
    }
    case ColumnKind::Blob: {
        const void* blob = sqlite3_column_blob(stmt, col);
        int bytes = sqlite3_column_bytes(stmt, col);
        return QVariant(QByteArray(static_cast<const char*>(blob), bytes));
    }
    case ColumnKind::None:
        break;
    }
    return QVariant();
}

} // namespace

ESQLiteException::ESQLiteException(const QString& message)
    : std::runtime_error(message.toStdString()), m_message(message) {}

// For example, "integer" and "Boolean" give Integer, while "VARCHAR(20)" or any declared type with
// a size or extra words falls through to Text.
ColumnKind KindFromDeclaredType(const QString& declaredType) {
    const QString t = declaredType.toUpper();
    if (t == QLatin1String("INTEGER") || t == QLatin1String("BOOLEAN"))
        return ColumnKind::Integer;
    if (t == QLatin1String("NUMERIC") || t == QLatin1String("FLOAT") || t == QLatin1String("DOUBLE") ||
        t == QLatin1String("REAL"))
        return ColumnKind::Real;
    if (t == QLatin1String("BLOB"))
        return ColumnKind::Blob;
    return ColumnKind::Text;
}

QString RealToText(double value) {
    // Formatting to 15 digits takes the slow exact path of the conversion; a column of reals
    // (a list's scores) mostly repeats one value, so the last one is remembered.
    thread_local double lastValue = 0;
    thread_local QString lastText = QStringLiteral("0");
    // NaN never equals itself, so it is formatted every time.
    if (value == lastValue && std::signbit(value) == std::signbit(lastValue))
        return lastText;
    QString s = QString::number(value, 'g', 15);
    // For example, -0.0 formats as "-0" and is returned as "0".
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    lastValue = value;
    lastText = s;
    return s;
}

QString SQLiteErrorDescription(int code) {
    static const char* const descriptions[] = {
        "Successful result",
        "SQL error or missing database",
        "An internal logic error in SQLite",
        "Access permission denied",
        "Callback routine requested an abort",
        "The database file is locked",
        "A table in the database is locked",
        "A malloc() failed",
        "Attempt to write a readonly database",
        "Operation terminated by sqlite3_interrupt()",
        "Some kind of disk I/O error occurred",
        "The database disk image is malformed",
        "(Internal Only) Table or record not found",
        "Insertion failed because database is full",
        "Unable to open the database file",
        "Database lock protocol error",
        "Database is empty",
        "The database schema changed",
        "Too much data for one row of a table",
        "Abort due to contraint violation",
        "Data type mismatch",
        "Library used incorrectly",
        "Uses OS features not supported on host",
        "Authorization denied",
        "Auxiliary database format error",
        "2nd parameter to sqlite3_bind out of range",
        "File opened that is not a database file",
    };
    // Codes 0 to 26 index the table directly, and 100 and 101 are the step results for a row and
    // for completion. Any other code, extended codes included, is reported as unknown.
    if (code >= 0 && code <= 26)
        return QString::fromLatin1(descriptions[code]);
    if (code == 100)
        return QStringLiteral("sqlite3_step() has another row ready");
    if (code == 101)
        return QStringLiteral("sqlite3_step() has finished executing");
    return QStringLiteral("Unknown SQLite Error Code \"%1\"").arg(code);
}

const QVariant& TSQLiteTable::Cell(int col) const {
    if (Eof())
        throw ESQLiteException(QStringLiteral("Table is at End of File"));
    // The bound is the column count taken from the first row, which is the same for every row.
    if (col < 0 || col >= m_names.size())
        throw ESQLiteException(QStringLiteral("Field index out of range: %1").arg(col));
    return m_rows[m_row][col];
}

QString TSQLiteTable::Fields(int col) const {
    const QVariant& v = Cell(col);
    switch (m_kinds[col]) {
    case ColumnKind::Integer:
        // A NULL reads as "0" in numeric columns and as empty text in text and blob columns; a
        // None column always gives empty text.
        return v.isValid() ? QString::number(v.toLongLong()) : QStringLiteral("0");
    case ColumnKind::Real:
        return v.isValid() ? RealToText(v.toDouble()) : QStringLiteral("0");
    case ColumnKind::Text:
        return v.isValid() ? v.toString() : QString();
    case ColumnKind::Blob:
        return v.isValid() ? QString::fromUtf8(v.toByteArray()) : QString();
    case ColumnKind::None:
        break;
    }
    return QString();
}

QString TSQLiteTable::FieldValByNameAsString(const QString& name) const {
    // This checks only for an empty result; a cursor past the last row is caught later by Cell.
    if (m_rows.isEmpty())
        throw ESQLiteException(QStringLiteral("Field ") + name + QStringLiteral(" Not found. Empty dataset"));
    const QString upper = name.toUpper();
    // GetTable upper-cased the column names, so this lookup ignores case; when names repeat, the
    // first match wins.
    int col = m_names.indexOf(upper);
    if (col < 0)
        throw ESQLiteException(QStringLiteral("Field not found in dataset: ") + name);
    return Fields(col);
}

qint64 TSQLiteTable::FieldAsInteger(int col) const {
    const QVariant& v = Cell(col);
    switch (m_kinds[col]) {
    case ColumnKind::Integer:
    case ColumnKind::None:
        return v.isValid() ? v.toLongLong() : 0;
    case ColumnKind::Real:
        // Reals are truncated toward zero, so 2.9 gives 2 and -2.9 gives -2.
        return v.isValid() ? static_cast<qint64>(v.toDouble()) : 0;
    default:
        throw ESQLiteException(QStringLiteral("Not an integer or numeric field"));
    }
}

bool TSQLiteTable::FieldIsNull(int col) const {
    // Unlike Cell, a bad position or column is reported as NULL instead of thrown.
    if (Eof() || col < 0 || col >= m_names.size())
        return true;
    return !m_rows[m_row][col].isValid();
}

void TSQLiteDatabase::Closer::operator()(sqlite3* db) const { sqlite3_close(db); }

TSQLiteDatabase::TSQLiteDatabase(const QString& path, const QString& password) : m_path(path) {
    sqlite3* raw = nullptr;
    // A connection lives within one call on one thread, so SQLite need not lock it on every call.
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &raw,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // The handle is owned before any check, so m_db closes it even when SQLite returns one on
    // failure and the constructor throws.
    m_db.reset(raw);
    if (!raw)
        throw ESQLiteException(QStringLiteral("Failed to open database \"%1\" : unknown error").arg(path));
    if (rc != SQLITE_OK)
        throw ESQLiteException(QStringLiteral("Failed to open database \"%1\" : %2")
                                   .arg(path, QString::fromUtf8(sqlite3_errmsg(raw))));
    if (password.isEmpty())
        return;
    const QByteArray passphrase = password.toLocal8Bit();
    // A new or empty file must be created through the passphrase: a raw key alone would give a
    // file that the passphrase can never open.
    const QByteArray salt = SqlCipherKey::ReadSalt(path);
    // A salt is found only when the file already holds at least 16 bytes. A failed raw-key build
    // also falls back to the passphrase.
    QByteArray key = salt.isEmpty() ? QByteArray() : SqlCipherKey::RawKeyFor(passphrase, salt);
    if (key.isEmpty())
        key = passphrase;
    if (sqlite3_key(raw, key.constData(), key.size()) != SQLITE_OK)
        RaiseStatementError(QStringLiteral("Cannot encrypt database"), QString());
}

TSQLiteDatabase::~TSQLiteDatabase() {
    // This runs before m_db is destroyed, so an unfinished transaction is rolled back on the
    // still-open connection; the result is ignored.
    if (m_inTransaction && m_db)
        sqlite3_exec(m_db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void TSQLiteDatabase::RaiseStatementError(const QString& message, const QString& sql) const {
    int code = sqlite3_errcode(m_db.get());
    QString sqliteMessage = QString::fromUtf8(sqlite3_errmsg(m_db.get()));
    // The full message joins the caller's text, the code with its description, the SQL and
    // SQLite's own text, separated by carriage returns. Without both a code and a message, only
    // the caller's text is thrown.
    if (code != 0 && !sqliteMessage.isEmpty())
        throw ESQLiteException(message + QStringLiteral(".\rError [%1]: %2.\r\"%3\": %4")
                                             .arg(QString::number(code), SQLiteErrorDescription(code), sql, sqliteMessage));
    throw ESQLiteException(message);
}

namespace {
// Compiles the first statement of the text; throws as the statement errors say.
Statement Prepare(sqlite3* db, const QString& sql, const std::function<void(const QString&)>& raise) {
    sqlite3_stmt* stmt = nullptr;
    const void* tail = nullptr;
    // The length is given in bytes, twice the number of UTF-16 units. The tail is never read, so
    // any text after the first statement is ignored.
    int rc = sqlite3_prepare16_v2(db, sql.utf16(), static_cast<int>(sql.size() * sizeof(char16_t)), &stmt, &tail);
    Statement statement(stmt);
    if (rc != SQLITE_OK)
        raise(QStringLiteral("Error executing SQL"));
    // Text holding only whitespace or a comment compiles with SQLITE_OK but yields no statement.
    if (!statement)
        raise(QStringLiteral("Could not prepare SQL statement"));
    return statement;
}
} // namespace

void TSQLiteDatabase::ExecSQL(const QString& sql) {
    Statement stmt = Prepare(m_db.get(), sql, [&](const QString& message) { RaiseStatementError(message, sql); });
    // Any result other than SQLITE_DONE is an error, so a statement that returns a row also
    // raises.
    if (sqlite3_step(stmt.get()) != SQLITE_DONE) {
        // The connection's error code and message are only set once the statement is reset.
        sqlite3_reset(stmt.get());
        RaiseStatementError(QStringLiteral("Error executing SQL statement"), sql);
    }
}

void TSQLiteDatabase::ExecScript(const QString& sql) {
    char* error = nullptr;
    // sqlite3_exec runs each statement in turn and stops at the first failure. Its error text is
    // freed unread, because RaiseStatementError reads the connection's message instead.
    int rc = sqlite3_exec(m_db.get(), sql.toUtf8().constData(), nullptr, nullptr, &error);
    sqlite3_free(error);
    if (rc != SQLITE_OK)
        RaiseStatementError(QStringLiteral("Error executing SQL statement"), sql);
}

std::unique_ptr<TSQLiteTable> TSQLiteDatabase::GetTable(const QString& sql) {
    Statement stmt = Prepare(m_db.get(), sql, [&](const QString& message) { RaiseStatementError(message, sql); });
    auto table = std::make_unique<TSQLiteTable>();
    int cols = 0;
    for (;;) {
        int rc = sqlite3_step(stmt.get());
        if (rc == SQLITE_DONE)
            break;
        // A busy result is raised with this plain text, without the connection's code.
        if (rc == SQLITE_BUSY)
            throw ESQLiteException(QStringLiteral("Could not prepare SQL statement"));
        if (rc != SQLITE_ROW) {
            sqlite3_reset(stmt.get());
            RaiseStatementError(QStringLiteral("Could not retrieve data"), sql);
        }
        // Names and kinds are fixed from the first row only. A result with no rows keeps no names,
        // so ColCount is 0.
        if (table->m_rows.isEmpty()) {
            cols = sqlite3_column_count(stmt.get());
            for (int c = 0; c < cols; ++c) {
                const void* name = sqlite3_column_name16(stmt.get(), c);
                table->m_names << QString::fromUtf16(static_cast<const char16_t*>(name)).toUpper();
                const void* decl = sqlite3_column_decltype16(stmt.get(), c);
                ColumnKind kind;
                if (decl) {
                    kind = KindFromDeclaredType(QString::fromUtf16(static_cast<const char16_t*>(decl)));
                } else {
                    // A column without a declared type, such as an expression or an aggregate,
                    // takes its kind from the first row's value; a NULL there makes the whole
                    // column None.
                    switch (sqlite3_column_type(stmt.get(), c)) {
                    case SQLITE_INTEGER: kind = ColumnKind::Integer; break;
                    case SQLITE_FLOAT: kind = ColumnKind::Real; break;
                    case SQLITE_TEXT: kind = ColumnKind::Text; break;
                    case SQLITE_BLOB: kind = ColumnKind::Blob; break;
                    default: kind = ColumnKind::None; break;
                    }
                }
                table->m_kinds << kind;
            }
        }
        QVector<QVariant> row(cols);
        for (int c = 0; c < cols; ++c)
            row[c] = ReadCell(stmt.get(), c, table->m_kinds[c]);
        table->m_rows.append(std::move(row));
    }
    // The cursor starts at the first row; with no rows, Eof is already true.
    table->m_row = 0;
    return table;
}

void TSQLiteDatabase::BeginTransaction() {
    // IMMEDIATE takes the write lock at once, so a conflict fails here rather than at the first
    // write. The flag is set only after the statement succeeds.
    ExecSQL(QStringLiteral("BEGIN IMMEDIATE"));
    m_inTransaction = true;
}

void TSQLiteDatabase::Commit() {
    ExecSQL(QStringLiteral("COMMIT"));
    // If COMMIT throws, the flag stays set, so Rollback or the destructor can still roll back.
    m_inTransaction = false;
}

void TSQLiteDatabase::Rollback() {
    if (!m_inTransaction)
        return;
    // The flag is cleared first and the result ignored, so the destructor does not retry a failed
    // ROLLBACK.
    m_inTransaction = false;
    sqlite3_exec(m_db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}
