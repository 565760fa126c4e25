#pragma once

#include "SqliteDatabase.h"

#include <QString>

#include <functional>
#include <memory>

class QComboBox;

/// Name of the bank file, resolved against the current working directory; set at start-up.
extern QString DatabaseFileName;
/// Password of the bank file; set at start-up from the settings. Never log or show it.
extern QString DatabasePassword;

/// The bank's full path: the current working directory, then DatabaseFileName.
QString DatabasePath();

/// Runs a SELECT on a fresh connection and returns its whole result. Errors are not caught.
std::unique_ptr<TSQLiteTable> OpenTable(const QString& sql);
std::unique_ptr<TSQLiteTable> OpenTable(const QString& fileName, const QString& sql);

/// max(column) of a table, 0 for an empty table. Errors are not caught.
int GetMaxValue(const QString& column, const QString& table);

/// Appends one item "<id><separator><name>" per row to the combo box and selects item 0.
/// Any error is shown in a box; returns the number of rows read (0 on error).
int FillCombo(QComboBox* combo, const QString& sql, const QString& idColumn, const QString& separator,
              const QString& nameColumn);

/// Runs one statement that returns no rows. A statement error is shown in a plain box and gives
/// false; an error opening or keying the file is not caught.
bool ExecSql(const QString& sql);
bool ExecSql(const QString& fileName, const QString& sql);
inline bool ExecInsert(const QString& sql) { return ExecSql(sql); }
inline bool ExecUpdate(const QString& sql) { return ExecSql(sql); }
inline bool ExecDelete(const QString& sql) { return ExecSql(sql); }

/// Runs work inside one transaction on one connection: all of its writes land, or none. An error
/// inside work (or at commit) rolls back, is shown in a plain box and gives false; an error
/// opening or keying the file is not caught.
bool ExecTransaction(const std::function<void(TSQLiteDatabase& db)>& work);
