/*
 * Opens a short-lived TSQLiteDatabase for each call, on a file in the current directory, keyed
 * with the global DatabasePassword. OpenTable returns the in-memory result, and GetMaxValue and
 * FillCombo build on it; ExecSql and ExecTransaction run writes. FillCombo, ExecSql and
 * ExecTransaction show database errors in a plain message box instead of raising them.
 */
#include "SqliteHelper.h"

#include "MessageBoxes.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>

QString DatabaseFileName;
QString DatabasePassword;

namespace {
// This is the current working directory, not the executable's, so the process's working directory
// decides which file is opened.
QString PathOf(const QString& fileName) { return QDir::currentPath() + QLatin1Char('/') + fileName; }

void ShowPlain(const QString& message) {
    MessageBoxes::Show(MessageBoxes::Kind::Plain, QApplication::applicationDisplayName(), message);
}
} // namespace

QString DatabasePath() { return PathOf(DatabaseFileName); }

std::unique_ptr<TSQLiteTable> OpenTable(const QString& fileName, const QString& sql) {
    TSQLiteDatabase db(PathOf(fileName), DatabasePassword);
    return db.GetTable(sql);
}

std::unique_ptr<TSQLiteTable> OpenTable(const QString& sql) { return OpenTable(DatabaseFileName, sql); }

int GetMaxValue(const QString& column, const QString& table) {
    // max() yields one row even on an empty table. Its NULL has no declared type, so the column
    // kind is None and FieldAsInteger returns 0.
    auto result = OpenTable(QStringLiteral("select max(") + column + QStringLiteral(")  from ") + table);
    if (result->RowCount() == 0)
        return 0;
    return static_cast<int>(result->FieldAsInteger(0));
}

int FillCombo(QComboBox* combo, const QString& sql, const QString& idColumn, const QString& separator,
              const QString& nameColumn) {
    try {
        auto table = OpenTable(sql);
        int rows = table->RowCount();
        // The count is taken before the loop, and items are added after any the combo already
        // holds.
        for (; !table->Eof(); table->Next())
            combo->addItem(table->FieldValByNameAsString(idColumn) + separator +
                           table->FieldValByNameAsString(nameColumn));
        combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
        return rows;
    } catch (const ESQLiteException& e) {
        ShowPlain(QStringLiteral("异常类名：") + ESQLiteException::ClassName() + QLatin1Char('\r') +
                  QStringLiteral("异常信息：") + e.Message());
    } catch (const std::exception& e) {
        ShowPlain(QStringLiteral("异常类名：std::exception\r异常信息：") + QString::fromUtf8(e.what()));
    }
    return 0;
}

bool ExecSql(const QString& fileName, const QString& sql) {
    // The connection is built outside the try, so a failure to open or key the file reaches the
    // caller instead of being shown.
    TSQLiteDatabase db(PathOf(fileName), DatabasePassword);
    try {
        db.ExecSQL(sql);
        return true;
    } catch (const ESQLiteException& e) {
        ShowPlain(e.Message());
        return false;
    }
}

bool ExecSql(const QString& sql) { return ExecSql(DatabaseFileName, sql); }

bool ExecTransaction(const std::function<void(TSQLiteDatabase& db)>& work) {
    TSQLiteDatabase db(DatabasePath(), DatabasePassword);
    try {
        db.BeginTransaction();
        // Only ESQLiteException is caught here. Any other exception leaves through the destructor,
        // which rolls the open transaction back.
        work(db);
        db.Commit();
        return true;
    } catch (const ESQLiteException& e) {
        db.Rollback();
        ShowPlain(e.Message());
        return false;
    }
}
