/*
 * Fills and sizes StringGrid widgets and wraps the message boxes the windows use.
 * FillGridFromTable walks a TSQLiteTable cursor into cells between BeginUpdate and EndUpdate,
 * FillNumberGrid lays out numbers, and FitGridColumns shares the width that FittedColumnWidth
 * computes. The Show functions pass a kind and a fixed caption to MessageBoxes::Show.
 */
#include "SGridHelper.h"

#include "Form.h"
#include "MessageBoxes.h"
#include "SqliteDatabase.h"
#include "StringGrid.h"

#include <cmath>

void FillGridFromTable(StringGrid* grid, TSQLiteTable* table, int firstCol, int firstRow) {
    try {
        if (table->RowCount() > 0) {
            // The grid is sized from the table's total row count plus the leading rows and columns
            // the caller reserves.
            grid->SetRowCount(firstRow + table->RowCount());
            grid->SetColCount(firstCol + table->ColCount());
            int row = firstRow;
            grid->BeginUpdate();
            try {
                while (!table->Eof()) {
                    for (int c = firstCol; c < grid->ColCount(); ++c)
                        grid->SetCells(c, row, table->Fields(c - firstCol));
                    table->Next();
                    ++row;
                }
            } catch (...) {
                // EndUpdate must still run when a cell or Next throws, so the grid is not left
                // suspended; the error is rethrown to the outer handler.
                grid->EndUpdate();
                throw;
            }
            grid->EndUpdate();
        } else {
            // The grid's own column count is used here, because an empty table reports zero
            // columns.
            grid->SetRowCount(2);
            for (int c = 0; c < grid->ColCount(); ++c)
                grid->SetCells(c, 1, QString());
        }
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
    }
}

void FillNumberGrid(StringGrid* grid, int count, int cols) {
    // For example, count 10 with cols 4 gives ceil(2.5) = 3 rows: cells 1 to 10 are numbered and
    // the last two are emptied. A count of 0 gives one grid row with no cell set.
    int rows = static_cast<int>(std::ceil(static_cast<double>(count) / cols));
    grid->SetRowCount(qMax(1, rows));
    int n = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            ++n;
            grid->SetCells(c, r, n <= count ? QString::number(n) : QString());
        }
}

int FittedColumnWidth(int gridWidth, int columns) {
    if (columns <= 0)
        return 0;
    // For example, width 470 over 4 columns gives 410 / 4 = 102.5, which nearbyint rounds to 102
    // under the default rounding mode.
    return static_cast<int>(std::nearbyint(static_cast<double>(gridWidth - 60) / columns));
}

void FitGridColumns(StringGrid* grid) {
    int w = FittedColumnWidth(grid->width(), grid->ColCount());
    for (int c = 0; c < grid->ColCount(); ++c)
        grid->SetColWidths(c, w);
}

void InitFormStyle(QWidget* window) {
    window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                           Qt::WindowCloseButtonHint);
    // Only TForm windows are centred; any other widget just takes the flags.
    if (auto* form = qobject_cast<TForm*>(window))
        form->SetCentreOnShow(true);
}

void ShowError(const QString& message) { MessageBoxes::Show(MessageBoxes::Kind::Error, QStringLiteral("错误"), message); }

bool ShowConfirm(const QString& question) {
    return MessageBoxes::Show(MessageBoxes::Kind::Question, QStringLiteral("确认"), question);
}

void ShowInfo(const QString& message) { MessageBoxes::Show(MessageBoxes::Kind::Info, QStringLiteral("提示"), message); }
