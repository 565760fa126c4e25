/*
 * Builds the list queries for exam papers and question tables, and fills combos and grids from
 * them. Combo items are built from ID, "#" and Name, so ComboItemId recovers a paper's ID. The
 * "全部" item is added last, and FillQuestionList recognises it only by that position.
 */
#include "ExamListHelper.h"

#include "SGridHelper.h"
#include "SqliteHelper.h"
#include "StringGrid.h"
#include "StringHelper.h"

#include <QComboBox>

QString ExamTimeListSql() {
    return SqlText() << QStringLiteral(" select * ") << QStringLiteral(" from tb_ExamTime ");
}

QString QuestionListSql(const QString& tableName, bool allPapers, const QString& paperID) {
    SqlText sql;
    // The question table dc is joined to tb_ExamTime to list the paper's name; the topic is cut to
    // a short preview by subStr.
    sql << QStringLiteral(" select dc.ID, et.Name, subStr(dc.Topic,0,90), dc.Score ")
        << QStringLiteral(" from tb_ExamTime et ,") + tableName + QStringLiteral(" dc ")
        << QStringLiteral(" where et.ID = dc.ExamTimeID ");
    // paperID goes into the text as given.
    if (!allPapers)
        sql << QStringLiteral(" and dc.ExamTimeID = ") + paperID;
    sql << QStringLiteral(" order by dc.ID desc ");
    return sql;
}

QString ComboItemId(const QString& itemText) {
    return TextBefore(itemText, 0, QStringLiteral("#"));
}

void FillYearCombo(QComboBox* combo) {
    combo->clear();
    // The arguments ask for each item to be built from ID, "#" and Name.
    FillCombo(combo, ExamTimeListSql(), QStringLiteral("ID"), QStringLiteral("#"), QStringLiteral("Name"));
}

void FillYearComboWithAll(QComboBox* combo) {
    FillYearCombo(combo);
    combo->addItem(QStringLiteral("全部"));
    // The last index is the "全部" item just added.
    combo->setCurrentIndex(combo->count() - 1);
}

void SetQuestionListHeader(StringGrid* grid) {
    static const char* const kHeaders[] = {"序号", "年份", "题目", "分值"};
    static const int kWidths[] = {50, 80, 400, 50};
    // This only grows the grid: a grid with more than four columns keeps the extra ones.
    if (grid->ColCount() < 4)
        grid->SetColCount(4);
    for (int c = 0; c < 4; ++c) {
        grid->SetCells(c, 0, QString::fromUtf8(kHeaders[c]));
        grid->SetColWidths(c, kWidths[c]);
    }
}

int FillQuestionList(StringGrid* grid, QComboBox* combo, const QString& tableName) {
    SetQuestionListHeader(grid);
    // "全部" is known by its place: the last item.
    const bool allPapers = combo->currentIndex() == combo->count() - 1;
    auto table = OpenTable(QuestionListSql(tableName, allPapers, ComboItemId(combo->currentText())));
    FillGridFromTable(grid, table.get(), 0, 1);
    // The count is the query's row count, not the grid's.
    return table->RowCount();
}

void SelectComboById(QComboBox* combo, const QString& id) {
    for (int i = 0; i < combo->count(); ++i)
        if (ComboItemId(combo->itemText(i)) == id) {
            combo->setCurrentIndex(i);
            return;
        }
}
