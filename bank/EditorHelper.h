#pragma once

// Control-level operations shared by the five question editors.

#include <QString>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QWidget;
class TSQLiteTable;

/// The four answer radio buttons and option edits of one question, in the order A, B, C, D.
struct OptionControls {
    std::array<QRadioButton*, 4> Radios{};
    std::array<QLineEdit*, 4> Edits{};
};

/// Mode 1 enables previous, next, delete and modify and shows the ID label; any other mode
/// disables them and hides the label.
void SetEditorMode(int mode, QWidget* previous, QWidget* next, QLabel* idLabel, QWidget* del, QWidget* modify);
/// The letter of the first checked radio button, A to D; empty when none is checked.
QString GetAnswerLetter(const OptionControls& options);
/// Checks the radio button of "A" to "D" (exact, upper case); any other text changes nothing.
void SetAnswerRadio(const QString& letter, const OptionControls& options);
/// Unchecks all four radio buttons.
void ClearAnswerRadios(const OptionControls& options);

/// The memo's text exactly as shown: line breaks as "\n", no character replaced.
QString MemoText(const QPlainTextEdit* memo);

/// The score items "0.5", "1" ... "50", with `preset` selected.
void FillScoreCombo(QComboBox* combo, const QString& preset);
/// Selects the item whose text equals score exactly; no such item keeps the selection.
void SelectScoreItem(QComboBox* combo, const QString& score);

/// Loads one question of a single-question table into the editor's controls (mode 1 only).
/// Returns false, with the not-found message in the status line, when the ID has no row; the
/// other controls then keep what they showed. A failing query is not caught.
bool LoadSingleQuestion(const QString& table, const QString& id, int mode, QLabel* msgLabel, QLabel* idLabel,
                        QComboBox* scoreCombo, QComboBox* paperCombo, QPlainTextEdit* analysisMemo,
                        QPlainTextEdit* topicMemo, const OptionControls& options);
/// Loads the item at the table's current row into one tab of a passage editor; questionEdit is
/// null for Cloze Test. The item's Score is not read.
void LoadPassageItem(TSQLiteTable* items, QLabel* itemIdLabel, QLineEdit* questionEdit, QPlainTextEdit* analysisMemo,
                     const OptionControls& options);

/// The status text for an ID that has no row.
QString NotFoundMessage(const QString& id);
