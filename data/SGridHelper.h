#pragma once

#include <QString>

class StringGrid;
class TSQLiteTable;
class QWidget;

/// Copies the table's rows from its current row into the grid, from column firstCol and row
/// firstRow on. An empty table leaves two rows with row 1 emptied. Errors are shown, not raised.
void FillGridFromTable(StringGrid* grid, TSQLiteTable* table, int firstCol, int firstRow);
/// Numbers the cells row by row "1" to count, emptying the cells after the last number.
void FillNumberGrid(StringGrid* grid, int count, int cols);
/// Spreads the grid's width (less 60 pixels) evenly over its columns.
void FitGridColumns(StringGrid* grid);
/// The column width FitGridColumns gives: (width - 60) / columns, ties to even.
int FittedColumnWidth(int gridWidth, int columns);

/// Window set-up every window calls first: system menu, minimise and maximise, a sizeable border,
/// centred on the desktop.
void InitFormStyle(QWidget* window);
/// Modal box "错误" with an error icon.
void ShowError(const QString& message);
/// Modal box "确认" with Yes and No; true on Yes.
bool ShowConfirm(const QString& question);
/// Modal box "提示" with an information icon.
void ShowInfo(const QString& message);
