/*
 * Tests the grid helpers on a StringGrid: filling a grid from a query result, laying out numbered
 * question cells, fitting column widths, and the SelectCell signal. Each test builds its own grid.
 * fillFromTable also needs a TestBank so that OpenTable has a database to read. Cells take the
 * column first and the row second throughout.
 */
#include "SGridHelper.h"
#include "SqliteHelper.h"
#include "StringGrid.h"
#include "TestBank.h"

#include <QSignalSpy>
#include <QtTest>

class TestGrid : public QObject {
    Q_OBJECT
private slots:
    // The query returns IDs 1 to 5, so the grid ends with the one fixed header row plus 5 data
    // rows, which gives 6. Row 0 keeps its header text. Cells(2, 5) is column 2 of the fifth
    // record, which is ID 5 * 2 = 10. After the fill the table cursor is at Eof.
    void fillFromTable() {
        TestBank bank;
        StringGrid grid;
        grid.SetFixedRows(1);
        grid.SetColCount(3);
        grid.SetRowCount(9);
        grid.SetCells(0, 0, "序号");
        auto t = OpenTable("select ID, Name, ID * 2 from tb_ExamTime where ID <= 5 order by ID");
        FillGridFromTable(&grid, t.get(), 0, 1);
        QCOMPARE(grid.RowCount(), 6);
        QCOMPARE(grid.ColCount(), 3);
        QCOMPARE(grid.Cells(0, 0), QStringLiteral("序号"));
        QCOMPARE(grid.Cells(1, 1), QStringLiteral("2005年"));
        QCOMPARE(grid.Cells(2, 5), QStringLiteral("10"));
        QVERIFY(t->Eof());

        // An empty result still leaves one blank data row, so the grid has 2 rows. The column
        // count stays at 3 even though this query has only 2 columns.
        auto empty = OpenTable("select ID, Name from tb_ExamTime where ID < 0");
        FillGridFromTable(&grid, empty.get(), 0, 1);
        QCOMPARE(grid.RowCount(), 2);
        QCOMPARE(grid.ColCount(), 3);
        QCOMPARE(grid.Cells(0, 0), QStringLiteral("序号"));
        for (int c = 0; c < 3; ++c)
            QCOMPARE(grid.Cells(c, 1), QString());
    }

    // Each row gives a question count and the grid row count expected for 20 columns: 45 needs 3
    // rows, 40 fits exactly in 2, and 21 spills into a second row. A count of 0 still leaves one
    // row.
    void numberGrid_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("last");
        QTest::newRow("45") << 45 << 3 << "45";
        QTest::newRow("40") << 40 << 2 << "40";
        QTest::newRow("21") << 21 << 2 << "21";
        QTest::newRow("0") << 0 << 1 << "";
    }
    // Number n goes to column (n-1) % 20 and row (n-1) / 20. For count 45 the last cell is column
    // 4, row 2. Every cell after the count, up to the end of the last row, must be empty.
    void numberGrid() {
        QFETCH(int, count);
        QFETCH(int, rows);
        QFETCH(QString, last);
        StringGrid grid;
        grid.SetColCount(20);
        grid.SetRowCount(7);
        FillNumberGrid(&grid, count, 20);
        QCOMPARE(grid.RowCount(), rows);
        if (count > 0) {
            QCOMPARE(grid.Cells((count - 1) % 20, (count - 1) / 20), last);
            QCOMPARE(grid.Cells(0, 0), QStringLiteral("1"));
        }
        for (int n = count + 1; n <= rows * 20 && count > 0; ++n)
            QCOMPARE(grid.Cells((n - 1) % 20, (n - 1) / 20), QString());
    }

    // The expected widths match (total - 60) / 20 with ties rounded to even. For example, 870
    // gives 810 / 20 = 40.5, which rounds to 40. FitGridColumns applies the same rule to the
    // widget's own width, so a grid 860 wide gets columns 40 wide.
    void fittedWidths() {
        QCOMPARE(FittedColumnWidth(860, 20), 40);
        QCOMPARE(FittedColumnWidth(870, 20), 40); // 40.5 rounds to even
        QCOMPARE(FittedColumnWidth(890, 20), 42); // 41.5 rounds to even
        StringGrid grid;
        grid.SetColCount(20);
        grid.resize(860, 131);
        FitGridColumns(&grid);
        QCOMPARE(grid.ColWidths(19), 40);
    }

    // The spy counts SelectCell emissions. A change of column and a change of row each emit once,
    // with arguments (column, row), and setting the row to its current value emits nothing.
    void selectCellFiresForCodeMoves() {
        StringGrid grid;
        grid.SetColCount(20);
        grid.SetRowCount(3);
        QSignalSpy spy(&grid, &StringGrid::SelectCell);
        grid.SetCol(4);
        grid.SetRow(2);
        grid.SetRow(2); // unchanged: no event
        QCOMPARE(spy.size(), 2);
        QCOMPARE(spy.last().at(0).toInt(), 4);
        QCOMPARE(spy.last().at(1).toInt(), 2);
        QCOMPARE(grid.Col(), 4);
        QCOMPARE(grid.Row(), 2);
    }
};

// QTEST_MAIN creates a full application object here because StringGrid is a widget.
QTEST_MAIN(TestGrid)
#include "TestGrid.moc"
