#pragma once

// Fixture rows and ways of driving the question bank windows, shared by the bank tests.

#include "AppSettings.h"
#include "Application.h"
#include "ClozeTestFrm.h"
#include "ClozeTestModifyFrm.h"
#include "DialogueCompletionFrm.h"
#include "DialogueCompletionModifyFrm.h"
#include "ExamFrm.h"
#include "MessageBoxes.h"
#include "ModifyForm.h"
#include "QuestionListForm.h"
#include "ReadingComprehensionFrm.h"
#include "ReadingComprehensionModifyFrm.h"
#include "SqliteHelper.h"
#include "StringGrid.h"
#include "StringHelper.h"
#include "TestBank.h"
#include "VocabularyAndStructureFrm.h"
#include "VocabularyAndStructureModifyFrm.h"
#include "WritingFrm.h"
#include "WritingModifyFrm.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>

#include <memory>
#include <vector>

/// Every window of the question bank (and the exam window the practice buttons start), created
/// hidden the way start-up creates them.
class BankWindows {
public:
    BankWindows() {
        m_windows.emplace_back(new TFrmClozeTest);
        m_windows.emplace_back(new TFrmDialogueCompletion);
        m_windows.emplace_back(new TFrmReadingComprehension);
        m_windows.emplace_back(new TFrmVocabularyAndStructure);
        m_windows.emplace_back(new TFrmWriting);
        m_windows.emplace_back(new TFrmDialogueCompletionModify);
        m_windows.emplace_back(new TFrmExam);
        m_windows.emplace_back(new TFrmReadingComprehensionModify);
        m_windows.emplace_back(new TFrmVocabularyAndStructureModify);
        m_windows.emplace_back(new TFrmClozeTestModify);
        m_windows.emplace_back(new TFrmWritingModify);
    }
    ~BankWindows() {
        while (!m_windows.empty())
            m_windows.pop_back();
    }

private:
    std::vector<std::unique_ptr<QWidget>> m_windows;
};

namespace bankfix {

inline QString Sql(const QString& text) {
    return QuoteSqlText(text);
}

inline void Unlock(TestBank& bank) {
    bank.WriteIni(QStringLiteral("[Main]\nWho=") + AppSettings::EditorAccessCode() + "\n");
}

/// One row of tb_DialogueCompletion or tb_VocabularyAndStructure.
inline void AddSingle(TestBank& bank, const QString& table, int paper, const QString& topic,
                      const QString& answer = QStringLiteral("A"), const QString& score = QStringLiteral("1")) {
    bank.Exec(QStringLiteral("insert into ") + table +
              "(ExamTimeID,Topic,A,B,C,D,Answer,Score,Analysis,tbName,TopicID) values(" + QString::number(paper) + "," +
              Sql(topic) + ",'a of " + topic.left(20).replace('\'', ' ') + "','b','c','d'," + Sql(answer) + "," +
              score + ",'analysis'," + Sql(table) + ",0)");
}

/// A passage with `items` items, each with options "<n>a" .. "<n>d" and answer B; returns its ID.
inline QString AddPassage(TestBank& bank, bool cloze, int paper, const QString& topic, int items,
                          const QString& score = QStringLiteral("2")) {
    const QString topicTable = cloze ? "tb_ClozeTestTopic" : "tb_ReadingComprehensionTopic";
    const QString itemTable = cloze ? "tb_ClozeTestItem" : "tb_ReadingComprehensionItem";
    bank.Exec("insert into " + topicTable + "(Topic,Analysis,ExamTimeID,Score) values(" + Sql(topic) + ",'idea of " +
              topic.left(20).replace('\'', ' ') + "'," + QString::number(paper) + "," + score + ")");
    const QString id = bank.Scalar("select max(ID) from " + topicTable);
    for (int n = 1; n <= items; ++n) {
        const QString k = QString::number(n);
        if (cloze)
            bank.Exec("insert into tb_ClozeTestItem(PaperID,ExamTimeID,TopicID,A,B,C,D,Answer,Score,Analysis) values(" +
                      QString::number(75 + n) + "," + QString::number(paper) + "," + id + ",'" + k + "a','" + k +
                      "b','" + k + "c','" + k + "d','B'," + score + ",'why " + k + "')");
        else
            bank.Exec("insert into tb_ReadingComprehensionItem(ExamTimeID,TopicID,Question,A,B,C,D,Answer,Score,"
                      "Analysis) values(" +
                      QString::number(paper) + "," + id + ",'question " + k + "','" + k + "a','" + k + "b','" + k +
                      "c','" + k + "d','B'," + score + ",'why " + k + "')");
    }
    return id;
}

inline void AddWriting(TestBank& bank, int paper, const QString& topic) {
    bank.Exec("insert into tb_Writing(ExamTimeID,Topic,Analysis,Answer,Score,tbName,TopicID) values(" +
              QString::number(paper) + "," + Sql(topic) + ",'analysis of " + topic.left(20).replace('\'', ' ') +
              "','essay',15,'tb_Writing',0)");
}

template <typename T> T* Child(QWidget* window, const QString& name) {
    T* child = window->findChild<T*>(name);
    if (!child)
        qFatal("no control %s in %s", qPrintable(name), qPrintable(window->objectName()));
    return child;
}

/// Presses a button with the mouse, so an error it raises reaches the application's error box.
inline void Press(QWidget* window, const QString& buttonName) {
    auto* button = Child<QAbstractButton>(window, buttonName);
    QVERIFY2(button->isVisible() && button->isEnabled(), qPrintable(buttonName));
    QTest::mouseClick(button, Qt::LeftButton);
}

/// Types ASCII text key by key; a line break is the Return key.
inline void TypeKeys(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        if (c == QLatin1Char('\n'))
            QTest::keyClick(widget, Qt::Key_Return);
        else
            QTest::keyClick(widget, c.toLatin1());
    }
}

inline void TypeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    edit->del();
    TypeKeys(edit, text);
}

inline void TypeInto(QPlainTextEdit* memo, const QString& text) {
    memo->setFocus();
    memo->selectAll();
    QTest::keyClick(memo, Qt::Key_Delete);
    TypeKeys(memo, text);
}

/// Pastes a text whole, for texts that keys cannot type (emoji) or that are long.
inline void PasteInto(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    edit->insert(text);
}
inline void PasteInto(QPlainTextEdit* memo, const QString& text) {
    memo->selectAll();
    memo->insertPlainText(text);
}

/// Chooses a combo item the way the keyboard does, which raises the combo's select event.
inline void Choose(QComboBox* combo, int index) {
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentIndex(), index);
}

inline QStringList Items(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

/// Double-clicks data row `row` (1-based, as the grid counts with its header) in column `col`.
inline void DoubleClickRow(StringGrid* grid, int row, int col = 1) {
    grid->scrollToItem(grid->item(row - 1, col));
    const QRect cell = grid->visualItemRect(grid->item(row - 1, col));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

/// Column 0 of every data row.
inline QStringList ListedIds(StringGrid* grid) {
    QStringList ids;
    for (int r = 1; r < grid->RowCount(); ++r)
        ids << grid->Cells(0, r);
    return ids;
}

inline void ShowAndWait(QWidget* window) {
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

/// The list window shown and its editor opened on question id by a double-click on its row.
inline void OpenById(TQuestionListForm* list, TModifyForm* editor, const QString& id) {
    if (!list->isVisible())
        ShowAndWait(list);
    const int row = ListedIds(list->sg).indexOf(id) + 1;
    QVERIFY2(row > 0, qPrintable(id));
    DoubleClickRow(list->sg, row);
    QTRY_VERIFY(editor->isVisible());
    QCOMPARE(editor->CurrentID, id);
}

/// The list window shown and its editor opened for an add by the list's add button.
inline void OpenForAdd(TQuestionListForm* list, TModifyForm* editor) {
    if (!list->isVisible())
        ShowAndWait(list);
    Press(list, "sbtnAdd");
    QTRY_VERIFY(editor->isVisible());
    QCOMPARE(editor->EditorMode, 0);
}

/// Clicks a radio button on its indicator.
inline void ClickRadio(QRadioButton* radio) {
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
}

} // namespace bankfix

/// main() with the program's application object, so an error no handler catches is shown in the
/// standard error box as in the program, instead of ending the test.
#define LEXIVALE_BANK_TEST_MAIN(TestClass)                                                                             \
    int main(int argc, char** argv) {                                                                                  \
        LxApplication app(argc, argv);                                                                                 \
        QApplication::setApplicationName(QStringLiteral("Lexivale"));                                                  \
        TestClass tc;                                                                                                  \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
