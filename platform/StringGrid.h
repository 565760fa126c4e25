#pragma once

#include <QTableWidget>

#include <functional>

class QPainter;
class QStyleOptionViewItem;

/// A grid of text cells addressed as (column, row), with an optional fixed header row 0 whose
/// texts are the column headers. SelectCell fires whenever the selected cell changes, also when
/// code moves it.
class StringGrid : public QTableWidget {
    Q_OBJECT
public:
    /// Paints one cell; return false to let the grid paint it as usual.
    using DrawCellHook = std::function<bool(QPainter*, const QStyleOptionViewItem&, int col, int row)>;

    explicit StringGrid(QWidget* parent = nullptr);

    void SetFixedRows(int fixedRows); ///< 0 or 1
    int FixedRows() const { return m_fixedRows; }

    int ColCount() const { return columnCount(); }
    void SetColCount(int count);
    int RowCount() const { return rowCount() + m_fixedRows; }
    void SetRowCount(int count);

    QString Cells(int col, int row) const;
    void SetCells(int col, int row, const QString& text);

    int Col() const;
    int Row() const;
    void SetCol(int col);
    void SetRow(int row);

    int ColWidths(int col) const { return columnWidth(col); }
    void SetColWidths(int col, int width) { setColumnWidth(col, width); }
    void SetDefaultRowHeight(int height);

    /// Between BeginUpdate and EndUpdate cell writes are not announced one by one; EndUpdate
    /// announces the whole grid once. For filling many cells at a time.
    void BeginUpdate();
    void EndUpdate();

    void SetDrawCellHook(DrawCellHook hook);
    const DrawCellHook& DrawCell() const { return m_drawCell; }

signals:
    void SelectCell(int col, int row);
    void DblClick();

private:
    QTableWidgetItem* ItemAt(int col, int row, bool create, const QString& text = QString(), bool* created = nullptr);
    int m_fixedRows = 0;
    DrawCellHook m_drawCell;
};
