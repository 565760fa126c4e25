#pragma once

// The exam-paper combo and question list operations shared by the list windows, the editors and
// the practice launch.

#include <QString>

class QComboBox;
class StringGrid;

/// " select * " / " from tb_ExamTime ": every exam paper, in the order the table gives them.
QString ExamTimeListSql();

/// The list query of a question table. allPapers leaves the paper filter out; otherwise paperID
/// is appended unquoted.
QString QuestionListSql(const QString& tableName, bool allPapers, const QString& paperID);

/// The paper ID of an exam-paper item: its text before the first "#", empty without "#".
QString ComboItemId(const QString& itemText);

/// Fills the combo with the exam papers, then "全部", and selects "全部".
void FillYearComboWithAll(QComboBox* combo);
/// Fills the combo with the exam papers only; the first paper is selected.
void FillYearCombo(QComboBox* combo);
/// The four list columns' captions in the header row and their widths; fewer than four columns
/// are made four.
void SetQuestionListHeader(StringGrid* grid);
/// Lists the table's rows of the paper selected in the combo (all papers when its last item is
/// selected) into the grid under its header row; returns the number of rows listed. A failing
/// query is not caught.
int FillQuestionList(StringGrid* grid, QComboBox* combo, const QString& tableName);
/// Selects the first item whose paper ID equals id exactly; no match keeps the selection.
void SelectComboById(QComboBox* combo, const QString& id);
