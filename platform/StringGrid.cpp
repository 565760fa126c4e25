/*
 * Presents a QTableWidget as a grid addressed as (column, row), where row 0 is the horizontal
 * header when one fixed row is set. Every public call converts grid rows to table rows by
 * subtracting m_fixedRows. Signals and the paint hook convert back by adding it, so callers never
 * see table rows. ItemAt is the one lookup that reaches both header items and body items.
 */
#include "StringGrid.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Gives the installed DrawCellHook the first chance to paint each body cell; header sections are
// drawn by the header view, not by this delegate.
class HookDelegate : public QStyledItemDelegate {
public:
    explicit HookDelegate(StringGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The row handed to the hook is a grid row, matching Cells and SetCells.
        if (m_grid->DrawCell() && m_grid->DrawCell()(painter, option, index.column(), index.row() + m_grid->FixedRows()))
            return;
        QStyledItemDelegate::paint(painter, option, index);
    }

private:
    StringGrid* m_grid;
};

} // namespace

StringGrid::StringGrid(QWidget* parent) : QTableWidget(parent) {
    setItemDelegate(new HookDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    verticalHeader()->setVisible(false);
    horizontalHeader()->setVisible(false);
    horizontalHeader()->setHighlightSections(false);
    setWordWrap(false);
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int col, int, int) {
        // Qt reports -1 when the current cell is cleared; that case is not passed on.
        if (row >= 0 && col >= 0)
            emit SelectCell(col, row + m_fixedRows);
    });
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int, int) { emit DblClick(); });
}

void StringGrid::SetFixedRows(int fixedRows) {
    if (fixedRows == m_fixedRows)
        return;
    // The total is read under the old fixed count and reapplied under the new one, so the grid
    // keeps its overall row count. For example, 5 rows going from 0 to 1 fixed row become a header
    // and 4 body rows.
    int total = RowCount();
    m_fixedRows = fixedRows;
    horizontalHeader()->setVisible(m_fixedRows > 0);
    SetRowCount(total);
}

void StringGrid::SetColCount(int count) {
    int old = columnCount();
    setColumnCount(count);
    // Only columns added now get an empty header item; earlier ones get theirs when ItemAt creates
    // them.
    for (int c = old; c < count; ++c)
        if (m_fixedRows && !horizontalHeaderItem(c))
            setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
}

// A count at or below the fixed rows leaves no body rows.
void StringGrid::SetRowCount(int count) { setRowCount(qMax(0, count - m_fixedRows)); }

QTableWidgetItem* StringGrid::ItemAt(int col, int row, bool create, const QString& text, bool* created) {
    if (created)
        *created = false;
    if (col < 0 || col >= columnCount())
        return nullptr;
    // Any row below m_fixedRows addresses the column's header item.
    if (row < m_fixedRows) {
        QTableWidgetItem* item = horizontalHeaderItem(col);
        if (!item && create) {
            item = new QTableWidgetItem(text);
            setHorizontalHeaderItem(col, item);
            if (created)
                *created = true;
        }
        return item;
    }
    int r = row - m_fixedRows;
    // Out-of-range cells give null even with create set, so cells are only created inside the
    // current size.
    if (r >= rowCount())
        return nullptr;
    QTableWidgetItem* it = item(r, col);
    if (!it && create) {
        it = new QTableWidgetItem(text);
        setItem(r, col, it);
        if (created)
            *created = true;
    }
    return it;
}

QString StringGrid::Cells(int col, int row) const {
    // With create false the lookup creates nothing, so the const_cast leaves the grid unchanged.
    QTableWidgetItem* it = const_cast<StringGrid*>(this)->ItemAt(col, row, false);
    return it ? it->text() : QString();
}

void StringGrid::SetCells(int col, int row, const QString& text) {
    // A new cell joins the grid with its text: one change, not two, and one lookup.
    bool created = false;
    QTableWidgetItem* it = ItemAt(col, row, true, text, &created);
    if (it && !created)
        it->setText(text);
}

// With no current cell, Col gives 0 and Row gives the first body row.
int StringGrid::Col() const { return qMax(0, currentColumn()); }
int StringGrid::Row() const { return qMax(0, currentRow()) + m_fixedRows; }

void StringGrid::SetCol(int col) {
    int row = currentRow() < 0 ? 0 : currentRow();
    // Ignored while there are no body rows; keeps the current row, or uses the first one.
    if (col != currentColumn() && rowCount() > 0)
        setCurrentCell(row, col);
}

void StringGrid::SetRow(int row) {
    int r = row - m_fixedRows;
    int col = currentColumn() < 0 ? 0 : currentColumn();
    // Rows outside the body, the header row included, are ignored.
    if (r != currentRow() && r >= 0 && r < rowCount())
        setCurrentCell(r, col);
}

void StringGrid::SetDefaultRowHeight(int height) { verticalHeader()->setDefaultSectionSize(height); }

void StringGrid::BeginUpdate() {
    setUpdatesEnabled(false);
    // Calls do not nest: the first EndUpdate unblocks the model.
    model()->blockSignals(true);
}

void StringGrid::EndUpdate() {
    model()->blockSignals(false);
    // Replaces the signals held back since BeginUpdate with one announcement for the header and
    // one for every body cell.
    if (columnCount() > 0)
        emit model()->headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (rowCount() > 0 && columnCount() > 0)
        emit model()->dataChanged(model()->index(0, 0), model()->index(rowCount() - 1, columnCount() - 1));
    setUpdatesEnabled(true);
}

void StringGrid::SetDrawCellHook(DrawCellHook hook) {
    m_drawCell = std::move(hook);
    // Repaints so the new hook takes effect at once.
    viewport()->update();
}
