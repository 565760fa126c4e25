/*
 * Tests the two single-choice question editors, dialogue and vocabulary, against a fresh TestBank
 * that each init unlocks. EditorNamed maps a data-row name to an Editor holding the table, its
 * list form, its modify form, and the score and note the add screen presets. Most tests seed rows
 * with AddSingle, open the modify form from the list in add mode or by ID, fill the controls with
 * Fill and press buttons by object name. They then check lblMsg, the table through Field and
 * Count, and the list grid, covering add, change, delete, input checks, stepping between IDs,
 * loading, auto-clear, keep-open and round-tripping unusual text.
 */
#include "BankWindows.h"

#include "QuestionListForm.h"
#include "SingleModifyForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace bankfix;

namespace {
struct Editor {
    QString table;
    TQuestionListForm* list;
    TSingleModifyForm* form;
    // Score text the add screen must start on.
    QString preset;
    // Text lblScoreNote must show on the add screen.
    QString note;
};

// Any name other than "dialogue" falls through to the vocabulary editor.
Editor EditorNamed(const QString& name) {
    if (name == "dialogue")
        return {"tb_DialogueCompletion", FrmDialogueCompletion, FrmDialogueCompletionModify, "1", "每题 1 分"};
    return {"tb_VocabularyAndStructure", FrmVocabularyAndStructure, FrmVocabularyAndStructureModify, "0.5",
            "每题 0.5 分"};
}

// Options B to D always get fixed texts and the analysis is always typed, empty by default; a null
// answer skips the radio click, which checksStopTheAdd uses to test the missing-answer check.
void Fill(TSingleModifyForm* f, const QString& topic, const QString& a, QRadioButton* answer,
          const QString& analysis = QString()) {
    TypeInto(f->memTopic, topic);
    TypeInto(f->edA, a);
    TypeInto(f->edB, "option b");
    TypeInto(f->edC, "option c");
    TypeInto(f->edD, "option d");
    if (answer)
        ClickRadio(answer);
    TypeInto(f->memAnalysis, analysis);
}

// Returns the first checked of the four answer radios, or null when none is, so tests can check
// that clearing also unchecks the answer.
QRadioButton* Checked(TSingleModifyForm* f) {
    for (QRadioButton* r : {f->rbtnA, f->rbtnB, f->rbtnC, f->rbtnD})
        if (r->isChecked())
            return r;
    return nullptr;
}
} // namespace

class TestSingleEditors : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBank> m_bank;
    std::unique_ptr<BankWindows> m_windows;

    // Declared before the slots section, so QtTest does not run it as a test; each _data slot
    // calls it to get the one name column with a row per editor.
    void editors() {
        QTest::addColumn<QString>("name");
        QTest::newRow("dialogue") << "dialogue";
        QTest::newRow("vocabulary") << "vocabulary";
    }
    // The query is built by concatenation: column may be any SQL expression, such as the || joins
    // that compare several columns as one string, and id goes in unquoted.
    QString Field(const Editor& e, const QString& column, const QString& id) {
        return m_bank->Scalar("select " + column + " from " + e.table + " where ID=" + id);
    }
    int Count(const Editor& e) { return m_bank->Scalar("select count(*) from " + e.table).toInt(); }

private slots:
    void init() {
        m_bank = std::make_unique<TestBank>();
        m_windows = std::make_unique<BankWindows>();
        Unlock(*m_bank);
    }
    void cleanup() {
        m_windows.reset();
        m_bank.reset();
    }

    void addChangeDelete_data() { editors(); }
    void addChangeDelete() {
        QFETCH(QString, name);
        const Editor e = EditorNamed(name);
        // IDs 1 and 2 are seeded, so the question added below becomes ID 3.
        AddSingle(*m_bank, e.table, 1, "first");
        AddSingle(*m_bank, e.table, 1, "second");
        OpenForAdd(e.list, e.form);
        // The score list must run from 0.5 at index 0 to 50 at index 50, 51 entries in all.
        QCOMPARE(e.form->cbScore->count(), 51);
        QCOMPARE(e.form->cbScore->itemText(0), QString("0.5"));
        QCOMPARE(e.form->cbScore->itemText(50), QString("50"));
        QCOMPARE(e.form->cbScore->currentText(), e.preset);
        QCOMPARE(e.form->findChild<QLabel*>("lblScoreNote")->text(), e.note);
        QCOMPARE(Items(e.form->cbExamTime).size(), 8);

        // Padding and blank lines around topic, option A and analysis must be trimmed on save, as
        // the Field check below shows, while edA itself keeps its spaces.
        Fill(e.form, "  What's up?\n\n", " it's fine ", e.form->rbtnC, "\n because \n");
        // The test expects index 2 to be stored as ExamTimeID 3.
        Choose(e.form->cbExamTime, 2);
        Press(e.form, "sbtnAdd");
        QCOMPARE(e.form->lblMsg->text(), QString("增加成功！"));
        QCOMPARE(Count(e), 3);
        // One joined string compares exam time, the trimmed texts, answer C, the table name and a
        // TopicID of 0 in a single check.
        QCOMPARE(Field(e,
                       "ExamTimeID||'|'||Topic||'|'||A||'|'||B||'|'||Answer||'|'||Analysis||'|'||tbName||'|'||TopicID",
                       "3"),
                 "3|What's up?|it's fine|option b|C|because|" + e.table + "|0");
        QCOMPARE(Field(e, "Score", "3"), e.preset);
        // The score must be stored as a real even for the dialogue preset "1".
        QCOMPARE(Field(e, "typeof(Score)", "3"), QString("real"));
        // The list shows the newest ID first, and column 3 of a row holds the score.
        QCOMPARE(ListedIds(e.list->sg).first(), QString("3"));
        QCOMPARE(e.list->sg->Cells(3, 1), e.preset);
        QCOMPARE(e.list->lblTotal->text(), QString("3"));
        QVERIFY(e.form->isVisible());
        QCOMPARE(e.form->edA->text(), QString(" it's fine ")); // not cleared without 增加成功清空内容

        // Change: opened from the list while the editor is still on screen.
        OpenById(e.list, e.form, "3");
        // EditorMode 1 is change mode; requestsReachAnEditorOnScreen shows 0 for add mode.
        QCOMPARE(e.form->EditorMode, 1);
        // The stored ExamTimeID 3 comes back selected as 3#2007年.
        QCOMPARE(e.form->cbExamTime->currentText(), QString("3#2007年"));
        QCOMPARE(Checked(e.form), e.form->rbtnC);
        TypeInto(e.form->edA, "changed");
        QTest::mouseClick(e.form->rbtnD, Qt::LeftButton, {}, QPoint(8, 8));
        // Index 1 must store ExamTimeID 2 and score index 5 the value 5, which the grid then shows
        // as 2006年 and 5.
        Choose(e.form->cbExamTime, 1);
        Choose(e.form->cbScore, 5);
        Press(e.form, "sbtnModify");
        QCOMPARE(e.form->lblMsg->text(), QString("题目: 3 修改成功！"));
        // With cbUnAutoClose unchecked a successful change closes the editor;
        // keepOpenAndCloseClears covers the checked case.
        QVERIFY(!e.form->isVisible());
        QCOMPARE(Field(e, "ExamTimeID||'|'||A||'|'||Answer||'|'||tbName||'|'||TopicID", "3"),
                 "2|changed|D|" + e.table + "|0");
        QCOMPARE(Field(e, "Score", "3"), QString("5"));
        QCOMPARE(e.list->sg->Cells(1, 1), QString("2006年"));
        QCOMPARE(e.list->sg->Cells(3, 1), QString("5"));

        // Delete: No keeps the question, Yes removes it and closes the editor.
        OpenById(e.list, e.form, "3");
        QCOMPARE(e.form->edA->text(), QString("changed"));
        // The faked message box answers No to the confirmation, so the count stays 3 and the
        // editor stays open.
        MessageBoxes::SetNextAnswer(false);
        Press(e.form, "sbtnDelete");
        QCOMPARE(MessageBoxes::LastText(), QString("确定要删除吗？"));
        QCOMPARE(Count(e), 3);
        QVERIFY(e.form->isVisible());
        MessageBoxes::SetNextAnswer(true);
        Press(e.form, "sbtnDelete");
        QCOMPARE(e.form->lblMsg->text(), QString("删除成功！"));
        QCOMPARE(Count(e), 2);
        QVERIFY(!e.form->isVisible());
        // The remaining IDs are still listed newest first, and the total label follows the count.
        QCOMPARE(ListedIds(e.list->sg), QStringList({"2", "1"}));
        QCOMPARE(e.list->lblTotal->text(), QString("2"));
    }

    // Each row names the editor, the control to blank ("answer" means no radio checked) and the
    // message lblMsg must show.
    void checksStopTheAdd_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("empty");
        QTest::addColumn<QString>("message");
        QTest::newRow("dialogue topic") << "dialogue"
                                        << "memTopic"
                                        << "请输入试题题目！";
        QTest::newRow("dialogue A") << "dialogue"
                                    << "edA"
                                    << "请输入题目选项 A ！";
        QTest::newRow("vocabulary C blanks") << "vocabulary"
                                             << "edC"
                                             << "请输入题目选项 C ！";
        QTest::newRow("vocabulary D") << "vocabulary"
                                      << "edD"
                                      << "请输入题目选项 D ！";
        QTest::newRow("dialogue answer") << "dialogue"
                                         << "answer"
                                         << "请选择正确答案！";
    }
    void checksStopTheAdd() {
        QFETCH(QString, name);
        QFETCH(QString, empty);
        QFETCH(QString, message);
        const Editor e = EditorNamed(name);
        OpenForAdd(e.list, e.form);
        // Every field is filled first and then only the named one is blanked with whitespace, so
        // each check must treat whitespace-only input as empty.
        Fill(e.form, "topic", "option a", empty == "answer" ? nullptr : e.form->rbtnB);
        if (empty == "memTopic")
            TypeInto(e.form->memTopic, " \n ");
        else if (empty != "answer")
            TypeInto(e.form->findChild<QLineEdit*>(empty), "   ");
        Press(e.form, "sbtnAdd");
        QCOMPARE(e.form->lblMsg->text(), message);
        QCOMPARE(Count(e), 0);
        // A failed check reports through lblMsg alone: nothing is stored and no message box
        // appears.
        QVERIFY(MessageBoxes::ShownBoxes().isEmpty());
    }

    void stepsOverIds() {
        const Editor e = EditorNamed("vocabulary");
        // IDs 1, 2 and 3 get exam times 1, 2 and 8; deleting ID 2 leaves a gap the step buttons
        // must report.
        AddSingle(*m_bank, e.table, 1, "one");
        AddSingle(*m_bank, e.table, 2, "two");
        AddSingle(*m_bank, e.table, 8, "three");
        m_bank->Exec("delete from tb_VocabularyAndStructure where ID=2");
        OpenById(e.list, e.form, "1");
        // At ID 1 the previous button only reports the first question and CurrentID stays 1.
        Press(e.form, "sbtnPreviou");
        QCOMPARE(e.form->lblMsg->text(), QString("已经是第一题！"));
        QCOMPARE(e.form->CurrentID, QString("1"));
        Press(e.form, "sbtnNext");
        // Stepping next lands on the deleted ID 2 and reports it missing, unlike the writing
        // editor, which clears its texts there.
        QCOMPARE(e.form->lblMsg->text(), QString("该题不存在或已删除: 2！"));
        QCOMPARE(e.form->memTopic->toPlainText(), QString("one")); // the controls keep the last question
        // A change of the missing ID stores nothing, so it must not report success.
        MessageBoxes::ClearShown();
        Press(e.form, "sbtnModify");
        QCOMPARE(e.form->lblMsg->text(), QString("修改失败！"));
        QCOMPARE(MessageBoxes::LastText(), QString("该题不存在或已删除: 2！"));
        QVERIFY(e.form->isVisible());
        // Still two rows: the failed change inserted nothing.
        QCOMPARE(m_bank->Scalar("select count(*) from tb_VocabularyAndStructure"), QString("2"));
        // Next from the missing ID 2 reaches ID 3, clears the message and loads its topic and exam
        // time 8#2012年.
        Press(e.form, "sbtnNext");
        QCOMPARE(e.form->lblMsg->text(), QString());
        QCOMPARE(e.form->lblExamID->text(), QString("题目编号: 3"));
        QCOMPARE(e.form->memTopic->toPlainText(), QString("three"));
        QCOMPARE(e.form->cbExamTime->currentText(), QString("8#2012年"));
        // At the highest ID next only reports the last question and stays on ID 3.
        Press(e.form, "sbtnNext");
        QCOMPARE(e.form->lblMsg->text(), QString("已经是最后一题！"));
        QCOMPARE(e.form->CurrentID, QString("3"));
    }

    // Answers match case-insensitively, and an answer that is not a letter A to D, empty or E,
    // leaves rbtnA checked; a score with no list entry, 60, keeps the 7 shown before, while 15.0
    // matches the entry 15.
    void loadsAnswerAndScore_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QString>("shownScore");
        QTest::newRow("lower-case b") << "b"
                                      << "2"
                                      << "rbtnB"
                                      << "2";
        QTest::newRow("0.5") << "D"
                             << "0.5"
                             << "rbtnD"
                             << "0.5";
        QTest::newRow("no letter, no score item") << ""
                                                  << "60"
                                                  << "rbtnA"
                                                  << "7";
        QTest::newRow("not a letter") << "E"
                                      << "15.0"
                                      << "rbtnA"
                                      << "15";
    }
    void loadsAnswerAndScore() {
        QFETCH(QString, answer);
        QFETCH(QString, score);
        QFETCH(QString, checked);
        QFETCH(QString, shownScore);
        const Editor e = EditorNamed("dialogue");
        // ID 1 is shown first with answer A and score 7, so rbtnA and 7 are what an unmatched
        // value leaves on screen.
        AddSingle(*m_bank, e.table, 1, "shown before", "A", "7");
        AddSingle(*m_bank, e.table, 1, "loaded", answer, score);
        OpenById(e.list, e.form, "1");
        OpenById(e.list, e.form, "2");
        QCOMPARE(e.form->memTopic->toPlainText(), QString("loaded"));
        QCOMPARE(Checked(e.form)->objectName(), checked);
        QCOMPARE(e.form->cbScore->currentText(), shownScore);
    }

    // In modify mode 增加 stores the shown question as a new one and the editor stays on the old ID.
    void addInModifyModeAndAutoClear() {
        const Editor e = EditorNamed("dialogue");
        // The template is ID 1 with exam time 4, answer C and score 3, so the add below creates ID
        // 2 with the same values.
        AddSingle(*m_bank, e.table, 4, "template", "C", "3");
        OpenById(e.list, e.form, "1");
        // With auto-clear on, a successful add empties the texts and the answer but keeps the exam
        // time and score selections, as the checks below show.
        e.form->cbAutoClear->setChecked(true);
        Press(e.form, "sbtnAdd");
        QCOMPARE(e.form->lblMsg->text(), QString("增加成功！"));
        QCOMPARE(Field(e, "Topic||'|'||ExamTimeID||'|'||Answer", "2"), QString("template|4|C"));
        QCOMPARE(Field(e, "Score", "2"), QString("3"));
        QCOMPARE(e.form->EditorMode, 1);
        // CurrentID and the ID label stay on 1 although the new row is 2.
        QCOMPARE(e.form->CurrentID, QString("1"));
        QCOMPARE(e.form->memTopic->toPlainText(), QString());
        QCOMPARE(e.form->edA->text(), QString());
        QCOMPARE(Checked(e.form), nullptr);
        QCOMPARE(e.form->cbExamTime->currentText(), QString("4#2008年"));
        QCOMPARE(e.form->cbScore->currentText(), QString("3"));
        QCOMPARE(e.form->lblExamID->text(), QString("题目编号: 1"));
        QCOMPARE(e.list->lblTotal->text(), QString("2"));
    }

    void keepOpenAndCloseClears() {
        const Editor e = EditorNamed("vocabulary");
        AddSingle(*m_bank, e.table, 1, "q");
        OpenById(e.list, e.form, "1");
        // With cbUnAutoClose checked a successful change leaves the editor open; closing it and
        // adding from the list must then show empty texts and no answer.
        e.form->cbUnAutoClose->setChecked(true);
        Press(e.form, "sbtnModify");
        QCOMPARE(e.form->lblMsg->text(), QString("题目: 1 修改成功！"));
        QVERIFY(e.form->isVisible());
        e.form->close();
        Press(e.list, "sbtnAdd");
        // QTRY_VERIFY retries until the editor shows or the timeout passes.
        QTRY_VERIFY(e.form->isVisible());
        QCOMPARE(e.form->memTopic->toPlainText(), QString());
        QCOMPARE(e.form->edB->text(), QString());
        QCOMPARE(Checked(e.form), nullptr);
    }

    // A request handed to an editor on screen replaces what it shows.
    void requestsReachAnEditorOnScreen() {
        const Editor e = EditorNamed("dialogue");
        AddSingle(*m_bank, e.table, 1, "one", "A");
        AddSingle(*m_bank, e.table, 2, "two", "B");
        OpenById(e.list, e.form, "1");
        OpenById(e.list, e.form, "2");
        QCOMPARE(e.form->memTopic->toPlainText(), QString("two"));
        QCOMPARE(e.form->lblExamID->text(), QString("题目编号: 2"));
        QCOMPARE(e.form->cbExamTime->currentText(), QString("2#2006年"));
        QCOMPARE(Checked(e.form), e.form->rbtnB);

        // Add from the list switches the open editor to mode 0: ID label hidden, change and delete
        // disabled, texts empty, exam time back on the first entry.
        Press(e.list, "sbtnAdd");
        QCOMPARE(e.form->EditorMode, 0);
        QVERIFY(!e.form->lblExamID->isVisible());
        QVERIFY(!e.form->sbtnModify->isEnabled());
        QVERIFY(!e.form->sbtnDelete->isEnabled());
        QCOMPARE(e.form->memTopic->toPlainText(), QString());
        QCOMPARE(e.form->cbExamTime->currentText(), QString("1#2005年")); // as a fresh opening shows it
        Fill(e.form, "three", "a", e.form->rbtnA);
        Press(e.form, "sbtnAdd");
        // The add in mode 0 creates ID 3 and leaves ID 2, shown before, untouched.
        QCOMPARE(m_bank->Scalar("select Topic from tb_DialogueCompletion where ID=2"), QString("two"));
        QCOMPARE(m_bank->Scalar("select Topic from tb_DialogueCompletion where ID=3"), QString("three"));

        OpenById(e.list, e.form, "1");
        QCOMPARE(e.form->EditorMode, 1);
        QVERIFY(e.form->sbtnModify->isEnabled());
        QCOMPARE(e.form->memTopic->toPlainText(), QString("one"));
    }

    void oddTextsRoundTrip_data() {
        QTest::addColumn<QString>("text");
        // "\\n" and "\\'" are a literal backslash followed by a letter, not escapes, and %1 %2
        // test that nothing treats the text as a format string.
        QTest::newRow("quotes and backslashes") << QString("It's O'Neil's \\n \\' \"quoted\" %1 %2 ''");
        QTest::newRow("chinese") << QString::fromUtf8("他说：“你好”，然后离开了。");
        QTest::newRow("emoji") << QString::fromUtf8("smile 😀 ok 👍🏽 done");
        QTest::newRow("lines and no-break space") << QString::fromUtf8("line 1\nline\u00a02\n\n\tline 3");
        QString longText;
        // Numbered chunks are appended until there are at least 6000 UTF-16 units, then "end"
        // marks the tail.
        for (int i = 0; longText.size() < 6000; ++i)
            longText += QString::fromUtf8("第%1段 it's \\ \"x\" 😀 ").arg(i);
        longText += "end";
        QTest::newRow("several thousand characters") << longText;
    }
    void oddTextsRoundTrip() {
        QFETCH(QString, text);
        const Editor e = EditorNamed("dialogue");
        OpenForAdd(e.list, e.form);
        Fill(e.form, "x", "x", e.form->rbtnA);
        // None of the texts starts or ends with blanks, so trimming on save leaves them whole and
        // the Field checks can compare exactly.
        PasteInto(e.form->memTopic, text);
        PasteInto(e.form->edB, text);
        PasteInto(e.form->memAnalysis, text);
        Press(e.form, "sbtnAdd");
        QCOMPARE(e.form->lblMsg->text(), QString("增加成功！"));
        QCOMPARE(Field(e, "Topic", "1"), text);
        QCOMPARE(Field(e, "B", "1"), text);
        QCOMPARE(Field(e, "Analysis", "1"), text);
        e.form->close();
        OpenById(e.list, e.form, "1");
        // memTopic is compared by size only, edB by full text.
        QCOMPARE(e.form->memTopic->toPlainText().size(), text.size());
        QCOMPARE(e.form->edB->text(), text);
        // Saved again unchanged: a load and a change lose nothing.
        Press(e.form, "sbtnModify");
        QCOMPARE(Field(e, "Topic", "1"), text);
        QCOMPARE(Field(e, "Analysis", "1"), text);
    }

    void noExamPapersFails() {
        const Editor e = EditorNamed("vocabulary");
        AddSingle(*m_bank, e.table, 1, "q");
        ShowAndWait(e.list);
        // The editor is opened once through a double-click on grid row 1 before the exam times are
        // deleted.
        DoubleClickRow(e.list->sg, 1);
        QTRY_VERIFY(e.form->isVisible());
        m_bank->Exec("delete from tb_ExamTime");
        // Closing and opening again makes the editor fill its exam time list from the now empty
        // table, as the count of 0 shows.
        e.form->close();
        OpenById(e.list, e.form, "1");
        QCOMPARE(e.form->cbExamTime->count(), 0);
        MessageBoxes::ClearShown();
        Press(e.form, "sbtnAdd");
        QCOMPARE(e.form->lblMsg->text(), QString("增加失败！"));
        // Add and change both fail with one plain message box, leave the row count at 1 and keep
        // the editor open with its content.
        QCOMPARE(MessageBoxes::ShownBoxes().size(), 1);
        QCOMPARE(MessageBoxes::ShownBoxes().first().kind, MessageBoxes::Kind::Plain);
        Press(e.form, "sbtnModify");
        QCOMPARE(e.form->lblMsg->text(), QString("修改失败！"));
        QVERIFY(e.form->isVisible());
        QCOMPARE(Count(e), 1);
        QCOMPARE(e.form->memTopic->toPlainText(), QString("q")); // the entered content stays
    }
};

LEXIVALE_BANK_TEST_MAIN(TestSingleEditors)
#include "TestSingleEditors.moc"
