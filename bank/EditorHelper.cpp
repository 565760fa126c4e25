/*
 * Control-level helpers for the question editors: they set button state from the editor mode, map
 * the four answer radios to and from the letters A to D, read memo text unchanged, and fill and
 * select the score combo. The two loaders read named fields from a database row (Topic, A to D,
 * Answer, Score, Analysis, ExamTimeID) and pass them through the same radio, edit and score
 * helpers. The rules of those helpers therefore also govern loaded data.
 */
#include "EditorHelper.h"

#include "BankSql.h"
#include "ExamListHelper.h"
#include "SqliteHelper.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextDocument>

namespace {
// The index of each letter is also the index into OptionControls.Radios and Edits, and the letter
// is the column name of that option.
const char* const kLetters[] = {"A", "B", "C", "D"};

// A long option reads from its beginning.
void SetEditText(QLineEdit* edit, const QString& text) {
    edit->setText(text);
    edit->setCursorPosition(0);
}
} // namespace

void SetEditorMode(int mode, QWidget* previous, QWidget* next, QLabel* idLabel, QWidget* del, QWidget* modify) {
    const bool modifying = mode == 1;
    previous->setEnabled(modifying);
    next->setEnabled(modifying);
    del->setEnabled(modifying);
    modify->setEnabled(modifying);
    idLabel->setVisible(modifying);
}

QString GetAnswerLetter(const OptionControls& options) {
    // Scans A to D in order, so if more than one radio were checked, the earliest letter would
    // win.
    for (int i = 0; i < 4; ++i)
        if (options.Radios[i]->isChecked())
            return QLatin1String(kLetters[i]);
    return QString();
}

void SetAnswerRadio(const QString& letter, const OptionControls& options) {
    // Nothing is unchecked here: an unmatched letter, such as an empty Answer, leaves any earlier
    // check in place.
    for (int i = 0; i < 4; ++i)
        if (letter == QLatin1String(kLetters[i]))
            options.Radios[i]->setChecked(true);
}

void ClearAnswerRadios(const OptionControls& options) {
    // An exclusive radio button cannot be unchecked while exclusive.
    for (QRadioButton* radio : options.Radios) {
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        // Exclusivity is restored so the user's later clicks still switch between the four.
        radio->setAutoExclusive(true);
    }
}

QString MemoText(const QPlainTextEdit* memo) {
    // toPlainText() would turn no-break spaces into blanks; the raw text keeps every character.
    QString text = memo->document()->toRawText();
    text.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
    return text;
}

void FillScoreCombo(QComboBox* combo, const QString& preset) {
    combo->clear();
    combo->addItem(QStringLiteral("0.5"));
    // 51 items in all: index 0 is "0.5" and index n is the text of n, so "2" is at index 2.
    for (int n = 1; n <= 50; ++n)
        combo->addItem(QString::number(n));
    // findText gives -1 for a preset that is not in the list, and qMax turns that into index 0,
    // "0.5".
    combo->setCurrentIndex(qMax(0, combo->findText(preset, Qt::MatchExactly | Qt::MatchCaseSensitive)));
}

void SelectScoreItem(QComboBox* combo, const QString& score) {
    // Exact and case-sensitive, so a stored "2.0" does not select "2".
    int index = combo->findText(score, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

QString NotFoundMessage(const QString& id) {
    return QStringLiteral("该题不存在或已删除: ") + id + QStringLiteral("！");
}

bool LoadSingleQuestion(const QString& table, const QString& id, int mode, QLabel* msgLabel, QLabel* idLabel,
                        QComboBox* scoreCombo, QComboBox* paperCombo, QPlainTextEdit* analysisMemo,
                        QPlainTextEdit* topicMemo, const OptionControls& options) {
    // Add mode loads nothing and leaves the status line as it is.
    if (mode == 0)
        return false;
    auto row = OpenTable(SelectByIdSql(table, id));
    if (row->RowCount() == 0) {
        msgLabel->setText(NotFoundMessage(id));
        return false;
    }
    msgLabel->clear();
    idLabel->setText(QStringLiteral("题目编号: ") + id);
    // Selects the paper combo item matching the row's ExamTimeID.
    SelectComboById(paperCombo, row->FieldValByNameAsString(QStringLiteral("ExamTimeID")));
    topicMemo->clear();
    topicMemo->setPlainText(row->FieldValByNameAsString(QStringLiteral("Topic")));
    for (int i = 0; i < 4; ++i)
        SetEditText(options.Edits[i], row->FieldValByNameAsString(QLatin1String(kLetters[i])));
    // Upper-cased first, so a stored "b" still selects B.
    SetAnswerRadio(row->FieldValByNameAsString(QStringLiteral("Answer")).toUpper(), options);
    // A stored score that is not among the items keeps the combo's current selection.
    SelectScoreItem(scoreCombo, row->FieldValByNameAsString(QStringLiteral("Score")));
    analysisMemo->clear();
    analysisMemo->setPlainText(row->FieldValByNameAsString(QStringLiteral("Analysis")));
    return true;
}

// Reads only the table's current row; the caller advances the table between tabs.
void LoadPassageItem(TSQLiteTable* items, QLabel* itemIdLabel, QLineEdit* questionEdit, QPlainTextEdit* analysisMemo,
                     const OptionControls& options) {
    itemIdLabel->setText(items->FieldValByNameAsString(QStringLiteral("ID")));
    // The question edit is optional; when it is null, only the options, answer and analysis are
    // filled.
    if (questionEdit)
        SetEditText(questionEdit, items->FieldValByNameAsString(QStringLiteral("Question")));
    for (int i = 0; i < 4; ++i)
        SetEditText(options.Edits[i], items->FieldValByNameAsString(QLatin1String(kLetters[i])));
    SetAnswerRadio(items->FieldValByNameAsString(QStringLiteral("Answer")).toUpper(), options);
    analysisMemo->clear();
    analysisMemo->setPlainText(items->FieldValByNameAsString(QStringLiteral("Analysis")));
}
