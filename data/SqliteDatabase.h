#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>
#include <stdexcept>

struct sqlite3;

/// An error of the database layer; what() and Message() carry the full message.
class ESQLiteException : public std::runtime_error {
public:
    explicit ESQLiteException(const QString& message);
    QString Message() const { return m_message; }
    static QString ClassName() { return QStringLiteral("ESQLiteException"); }

private:
    QString m_message;
};

enum class ColumnKind { None, Integer, Real, Text, Blob };

/// The kind of a declared column type, upper-cased and compared as a whole.
ColumnKind KindFromDeclaredType(const QString& declaredType);

/// A real in its short text form: at most 15 significant digits, no trailing zeros.
QString RealToText(double value);

/// SQLite's description of a result code, as the error messages quote it.
QString SQLiteErrorDescription(int code);

/// The whole result of one SELECT, held in memory; valid after its connection has closed.
class TSQLiteTable {
public:
    int RowCount() const { return m_rows.size(); }
    int ColCount() const { return m_rows.isEmpty() ? 0 : m_names.size(); }
    bool Eof() const { return m_row >= m_rows.size(); }
    void Next() {
        if (!Eof())
            ++m_row;
    }
    void Previous() {
        if (m_row > 0)
            --m_row;
    }
    void MoveFirst() { m_row = 0; }
    int CurrentRow() const { return m_row; }

    QString FieldName(int col) const { return m_names.value(col); }
    ColumnKind Kind(int col) const { return m_kinds.value(col, ColumnKind::None); }

    /// The current row's value in column col, as text. Throws at end of table.
    QString Fields(int col) const;
    /// The same, found by name without regard to case.
    QString FieldValByNameAsString(const QString& name) const;
    /// The current row's value of an integer column; NULL gives 0.
    qint64 FieldAsInteger(int col) const;
    /// Whether the current row's value in column col is NULL.
    bool FieldIsNull(int col) const;

private:
    friend class TSQLiteDatabase;
    /// The current row's value in column col; throws at end of table or for a bad column.
    const QVariant& Cell(int col) const;
    QStringList m_names;
    QVector<ColumnKind> m_kinds;
    QVector<QVector<QVariant>> m_rows;
    int m_row = 0;
};

/// One connection, opened and keyed on construction, closed on destruction.
class TSQLiteDatabase {
public:
    /// Opens (creating when missing) and keys the file; throws ESQLiteException on failure.
    TSQLiteDatabase(const QString& path, const QString& password);
    ~TSQLiteDatabase();
    TSQLiteDatabase(const TSQLiteDatabase&) = delete;
    TSQLiteDatabase& operator=(const TSQLiteDatabase&) = delete;

    /// Runs the first statement of the text, which must return no rows.
    void ExecSQL(const QString& sql);
    /// Runs every statement of the text (schema scripts); rows are discarded.
    void ExecScript(const QString& sql);
    /// Runs the first statement of the text and reads all its rows.
    std::unique_ptr<TSQLiteTable> GetTable(const QString& sql);

    void BeginTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const { return m_inTransaction; }

    QString Path() const { return m_path; }

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    [[noreturn]] void RaiseStatementError(const QString& message, const QString& sql) const;

    std::unique_ptr<sqlite3, Closer> m_db;
    QString m_path;
    bool m_inTransaction = false;
};
