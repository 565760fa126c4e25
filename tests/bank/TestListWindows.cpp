/*
 * Drives the five question-list windows and their editors through Qt Test, each test starting from
 * a fresh TestBank and BankWindows built in init and torn down in cleanup. A Kind row ties a list
 * name to the table the list counts, the table practice runs draw from, and whether the kind is a
 * passage and a cloze. ListOf and EditorOf map the same names to the global list and editor
 * windows, and AddOne seeds one entry of a kind. Data-driven tests share the name column built by
 * kinds(), so such a check runs once per kind. The checks cover paper filtering and counts,
 * captions and buttons, practice runs, the editor lock read from Config.ini, tab order, and
 * opening a row in its editor.
 */
#include "BankWindows.h"

#include "ModifyForm.h"
#include "QuestionListForm.h"

#include <QLabel>
#include <QPushButton>

using namespace bankfix;

namespace {
// One question kind. For passage kinds the list shows passages from table while practice runs use
// the items in practiceTable, which is why practiceStartsARun expects several questions per
// passage.
struct Kind {
    QString name;
    QString table; ///< what the list counts
    QString practiceTable;
    // True when AddOne must seed a passage with items rather than a single question.
    bool passage;
    // Cloze passages get twice the requested item count in AddOne, so 5 becomes 10.
    bool cloze;
};

// The order here is the row order of every data-driven test built by kinds(). The names must match
// those that ListOf, EditorOf and KindNamed compare against.
QList<Kind> Kinds() {
    return {{"dialogue", "tb_DialogueCompletion", "tb_DialogueCompletion", false, false},
            {"reading", "tb_ReadingComprehensionTopic", "tb_ReadingComprehensionItem", true, false},
            {"vocabulary", "tb_VocabularyAndStructure", "tb_VocabularyAndStructure", false, false},
            {"cloze", "tb_ClozeTestTopic", "tb_ClozeTestItem", true, true},
            {"writing", "tb_Writing", "tb_Writing", false, false}};
}

// Any name not matched returns the writing list.
TQuestionListForm* ListOf(const QString& name) {
    if (name == "dialogue")
        return FrmDialogueCompletion;
    if (name == "reading")
        return FrmReadingComprehension;
    if (name == "vocabulary")
        return FrmVocabularyAndStructure;
    if (name == "cloze")
        return FrmClozeTest;
    return FrmWriting;
}

// Any name not matched returns the writing editor.
TModifyForm* EditorOf(const QString& name) {
    if (name == "dialogue")
        return FrmDialogueCompletionModify;
    if (name == "reading")
        return FrmReadingComprehensionModify;
    if (name == "vocabulary")
        return FrmVocabularyAndStructureModify;
    if (name == "cloze")
        return FrmClozeTestModify;
    return FrmWritingModify;
}

/// One question or passage of the kind; passages get `items` items.
void AddOne(TestBank& bank, const Kind& kind, int paper, const QString& topic, int items = 5) {
    // A cloze passage asked for 5 items gets 10. Writing is told apart by its table name, since
    // both of its flags are false. Any other kind is added as a single question in kind.table.
    if (kind.passage)
        AddPassage(bank, kind.cloze, paper, topic, kind.cloze ? items * 2 : items);
    else if (kind.table == "tb_Writing")
        AddWriting(bank, paper, topic);
    else
        AddSingle(bank, kind.table, paper, topic);
}
} // namespace

// Qt Test calls init before and cleanup after every slot and every data row, so entries added in
// one row are never seen by the next.
class TestListWindows : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBank> m_bank;
    // Declared after m_bank, and cleanup also resets it first, so the windows go before the bank.
    std::unique_ptr<BankWindows> m_windows;

    // Shared body for the _data slots: one row per Kind, tagged and valued by its name. The test
    // then fetches the name and looks up the rest with KindNamed.
    void kinds() {
        QTest::addColumn<QString>("name");
        for (const Kind& k : Kinds())
            QTest::newRow(qPrintable(k.name)) << k.name;
    }
    // Returns a default Kind with empty tables and false flags for an unknown name. Rows come from
    // Kinds, so every fetched name is found.
    Kind KindNamed(const QString& name) {
        for (const Kind& k : Kinds())
            if (k.name == name)
                return k;
        return {};
    }

private slots:
    // A new bank and a new set of windows for every test and every data row.
    void init() {
        m_bank = std::make_unique<TestBank>();
        m_windows = std::make_unique<BankWindows>();
    }
    void cleanup() {
        m_windows.reset();
        m_bank.reset();
    }

    void listsFiltersAndCounts_data() { kinds(); }
    void listsFiltersAndCounts() {
        QFETCH(QString, name);
        const Kind kind = KindNamed(name);
        // Seeds IDs 1 to 4 in this order: two entries on paper 1, one on paper 3 and one on paper
        // 42.
        AddOne(*m_bank, kind, 1, "first of 2005");
        AddOne(*m_bank, kind, 3, "only of 2007");
        AddOne(*m_bank, kind, 1, "second of 2005");
        AddOne(*m_bank, kind, 42, "of no paper"); // names no exam paper: neither listed nor counted
        TQuestionListForm* list = ListOf(name);

        // The same expectations are checked on a second show, to prove that reopening the list
        // does not stack combo entries or grid rows.
        for (int opening = 0; opening < 2; ++opening) {
            ShowAndWait(list);
            const QStringList items = Items(list->cbExamTime);
            // Nine entries: papers 1 to 8, with index 7 holding paper 8, then the all-papers
            // choice at index 8, which is selected on opening. Paper 42 has no entry.
            QCOMPARE(items.size(), 9);
            QCOMPARE(items.first(), QString("1#2005年"));
            QCOMPARE(items.at(7), QString("8#2012年"));
            QCOMPARE(items.last(), QString("全部"));
            QCOMPARE(list->cbExamTime->currentIndex(), 8);
            // Rows run by descending ID.
            QCOMPARE(ListedIds(list->sg), QStringList({"3", "2", "1"}));
            QCOMPARE(list->lblTotal->text(), QString("3"));
            // Cells takes column, then row. Row 0 holds the headers. Column 1 of the first data
            // row (ID 3, paper 1) shows the year, and column 2 of row 2 (ID 2) shows its topic.
            QCOMPARE(list->sg->Cells(1, 1), QString("2005年"));
            QCOMPARE(list->sg->Cells(2, 2), QString("only of 2007"));
            QCOMPARE(list->sg->Cells(0, 0), QString("序号"));
            QCOMPARE(list->sg->Cells(3, 0), QString("分值"));
            list->close();
        }

        ShowAndWait(list);
        // Index 0 is paper 1, leaving IDs 3 and 1. Index 2 is paper 3, leaving ID 2. Index 5 has
        // no entries, so the grid keeps one blank row, which ListedIds reports as one empty
        // string.
        Choose(list->cbExamTime, 0);
        QCOMPARE(ListedIds(list->sg), QStringList({"3", "1"}));
        QCOMPARE(list->lblTotal->text(), QString("2"));
        Choose(list->cbExamTime, 2);
        QCOMPARE(ListedIds(list->sg), QStringList({"2"}));
        Choose(list->cbExamTime, 5);
        QCOMPARE(ListedIds(list->sg), QStringList({""}));
        QCOMPARE(list->lblTotal->text(), QString("0"));
        Choose(list->cbExamTime, 8);
        QCOMPARE(list->lblTotal->text(), QString("3"));
        // A refresh from an editor keeps the chosen paper.
        Choose(list->cbExamTime, 0);
        // The new entry gets ID 5 because ID 4 already exists on paper 42. The expected list shows
        // that the paper-1 filter is still applied after RefreshList.
        AddOne(*m_bank, kind, 1, "added later");
        list->RefreshList();
        QCOMPARE(ListedIds(list->sg), QStringList({"5", "3", "1"}));
        QCOMPARE(list->cbExamTime->currentIndex(), 0);
    }

    void topicColumnShowsBeginning() {
        // 120 characters: 60 ASCII followed by 60 of U+4E2D. The topic column shows the first 89,
        // which is all 60 x and 29 of the others.
        const QString text = QString(60, 'x') + QString(60, QChar(0x4e2d));
        // The score 0.5 shows in column 3, whose header listsFiltersAndCounts checks.
        AddSingle(*m_bank, "tb_VocabularyAndStructure", 2, text, "A", "0.5");
        ShowAndWait(FrmVocabularyAndStructure);
        QCOMPARE(FrmVocabularyAndStructure->sg->Cells(2, 1), text.left(89));
        QCOMPARE(FrmVocabularyAndStructure->sg->Cells(3, 1), QString("0.5"));
    }

    // Per kind, the caption and whether a random-practice button exists. Reading and cloze have no
    // such button.
    void buttonsOfEachWindow_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("random");
        QTest::newRow("dialogue") << "dialogue"
                                  << "会话技能 - Dialogue Completion" << true;
        QTest::newRow("reading") << "reading"
                                 << "阅读理解 - Reading Comprehension" << false;
        QTest::newRow("vocabulary") << "vocabulary"
                                    << "词汇语法 - Vocabulary and Structure" << true;
        QTest::newRow("cloze") << "cloze"
                               << "完形填空 - Cloze Test" << false;
        QTest::newRow("writing") << "writing"
                                 << "短文写作 - Writing" << true;
    }
    void buttonsOfEachWindow() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(bool, random);
        TQuestionListForm* list = ListOf(name);
        QCOMPARE(list->windowTitle(), caption);
        // Looked up by object name, so renaming a button fails this check even if the button still
        // works.
        QCOMPARE(list->findChild<QPushButton*>("sbtnRandom") != nullptr, random);
        QCOMPARE(list->findChild<QPushButton*>("sbtnSequence")->text(), QString("顺序练习"));
        QCOMPARE(list->findChild<QPushButton*>("sbtnAdd")->text(), QString("增加试题"));
    }

    // Practice runs draw from the practice table: passages are listed, their items practised.
    void practiceStartsARun_data() { kinds(); }
    // Entries on papers 1 and 2. Choosing index 1 narrows the list to paper 2's single entry.
    void practiceStartsARun() {
        QFETCH(QString, name);
        const Kind kind = KindNamed(name);
        AddOne(*m_bank, kind, 1, "one", 5);
        AddOne(*m_bank, kind, 2, "two", 5);
        TQuestionListForm* list = ListOf(name);
        ShowAndWait(list);
        QCOMPARE(list->lblTotal->text(), QString("2"));
        Choose(list->cbExamTime, 1);
        Press(list, "sbtnSequence");
        // Polls until the exam window appears, since it may only show after events are processed.
        QTRY_VERIFY(FrmExam->isVisible());
        QCOMPARE(FrmExam->windowTitle(), "【" + list->windowTitle() + "】顺序练习进行中...");
        // One entry's practice questions: 1 for the single kinds, 5 for reading, and 10 for cloze
        // because AddOne doubles its items.
        QCOMPARE(FrmExam->QuestionCount, kind.passage ? (kind.cloze ? 10 : 5) : 1);
        FrmExam->hide();
        // sbtnRandom is null for reading and cloze, so random practice is checked only for the
        // other three. With all papers chosen, the run takes both questions.
        if (list->sbtnRandom) {
            Choose(list->cbExamTime, 8);
            Press(list, "sbtnRandom");
            QTRY_VERIFY(FrmExam->isVisible());
            QCOMPARE(FrmExam->windowTitle(), "【" + list->windowTitle() + "】随机练习进行中...");
            QCOMPARE(FrmExam->QuestionCount, 2);
        }
    }

    // The lock opens only when a Main section holds a Who key equal to the access code. Section
    // name, key name and code match regardless of case. Extra characters, another section, or a
    // missing or empty key keep it shut.
    void editorLock_data() {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<bool>("open");
        // The code is taken from AppSettings, so the rows follow its value rather than a literal.
        const QString code = AppSettings::EditorAccessCode();
        QTest::newRow("no Config.ini") << QString() << false;
        QTest::newRow("no Who") << "[Main]\nSkin=2\n" << false;
        QTest::newRow("empty Who") << "[Main]\nWho=\n" << false;
        QTest::newRow("other code") << "[Main]\nWho=ABCD\n" << false;
        QTest::newRow("code with more") << "[Main]\nWho=" + code + "X\n" << false;
        QTest::newRow("code in other section") << "[Other]\nWho=" + code + "\n" << false;
        QTest::newRow("code") << "[Main]\nWho=" + code + "\n" << true;
        QTest::newRow("code in lower case") << "[main]\nwho=" + code.toLower() + "\n" << true;
        QString mixed = code.toLower();
        mixed[0] = mixed[0].toUpper();
        QTest::newRow("code in mixed case") << "[Main]\nWho=" + mixed + "\n" << true;
    }
    void editorLock() {
        QFETCH(QString, ini);
        QFETCH(bool, open);
        // A null ini means no Config.ini is written at all, as opposed to writing some content.
        if (!ini.isNull())
            m_bank->WriteIni(ini);
        AddSingle(*m_bank, "tb_DialogueCompletion", 4, "q one");
        AddSingle(*m_bank, "tb_DialogueCompletion", 4, "q two");
        TQuestionListForm* list = FrmDialogueCompletion;
        ShowAndWait(list);
        // Both the add button and the grid's tooltip follow the lock.
        QCOMPARE(list->sbtnAdd->isVisible(), open);
        QCOMPARE(list->sg->toolTip(), open ? QString("双击修改试题") : QString());
        // Rows run by descending ID, so row 2 is ID 1.
        DoubleClickRow(list->sg, 2);
        QCOMPARE(FrmDialogueCompletionModify->isVisible(), open);
        if (open) {
            // EditorMode 1 is the mode for an opened existing question. The add path in
            // doubleClickOpensTheRowsQuestion uses 0.
            QCOMPARE(FrmDialogueCompletionModify->EditorMode, 1);
            QCOMPARE(FrmDialogueCompletionModify->CurrentID, QString("1"));
        }
    }

    // Who is read afresh at every show, and a failing list query cannot leave the lock open.
    void lockFollowsEveryShowAndFailsClosed() {
        // Starts unlocked, so the second show proves the lock can close again after having been
        // open.
        Unlock(*m_bank);
        AddWriting(*m_bank, 1, "task");
        TQuestionListForm* list = FrmWriting;
        ShowAndWait(list);
        QVERIFY(list->sbtnAdd->isVisible());
        list->close();

        // Both changes happen before the second show. The wrong code closes the lock, the dropped
        // table makes the list query fail, and the stop box must name that table.
        m_bank->WriteIni("[Main]\nWho=nobody\n");
        m_bank->Exec("drop table tb_Writing");
        // Clears the recorded boxes so that a count of one covers only this show.
        MessageBoxes::ClearShown();
        ShowAndWait(list);
        QCOMPARE(MessageBoxes::ShownBoxes().size(), 1);
        QCOMPARE(MessageBoxes::ShownBoxes().first().kind, MessageBoxes::Kind::Stop);
        QVERIFY(MessageBoxes::LastText().contains("tb_Writing"));
        QVERIFY(!list->sbtnAdd->isVisible());
        // With no rows loaded, double-clicking the first data row must open no editor.
        DoubleClickRow(list->sg, 1);
        QVERIFY(!FrmWritingModify->isVisible());
    }

    // With no cloze passages, the grid keeps the header row plus one blank row, and
    // double-clicking that blank row opens nothing.
    void emptyListOpensNothing() {
        Unlock(*m_bank);
        TQuestionListForm* list = FrmClozeTest;
        ShowAndWait(list);
        QCOMPARE(list->lblTotal->text(), QString("0"));
        QCOMPARE(list->sg->RowCount(), 2);
        QCOMPARE(list->sg->Cells(0, 1), QString());
        DoubleClickRow(list->sg, 1);
        QVERIFY(!FrmClozeTestModify->isVisible());
    }

    // With tb_ExamTime empty, the combo holds only the all-papers entry and the count is 0, even
    // though a question exists.
    void emptyPaperTableLeavesAllAlone() {
        AddSingle(*m_bank, "tb_DialogueCompletion", 1, "q");
        m_bank->Exec("delete from tb_ExamTime");
        ShowAndWait(FrmDialogueCompletion);
        QCOMPARE(Items(FrmDialogueCompletion->cbExamTime), QStringList({"全部"}));
        QCOMPARE(FrmDialogueCompletion->lblTotal->text(), QString("0"));
    }

    // Tab walks each editor in the order its controls are laid out.
    void editorTabOrder_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("order");
        // Leading spaces in buttons and tab1 let the pieces be concatenated into one
        // space-separated list.
        const QString buttons = " sbtnPreviou sbtnNext sbtnDelete sbtnModify sbtnAdd";
        const QString single = "cbExamTime cbAutoClear cbUnAutoClose memTopic rbtnA edA rbtnB edB rbtnC edC rbtnD edD "
                               "cbScore memAnalysis";
        // Only the first page of the page control is visible, so tab1 covers the page that gets
        // walked. Reading adds edQuestion1 on that page and cloze does not.
        const QString passage = "cbExamTime cbAutoClear cbUnAutoClose memTopic memAnalysis cbScore sPageControl1";
        const QString tab1 = " rbtnA1 edA1 rbtnB1 edB1 rbtnC1 edC1 rbtnD1 edD1 memAnalysis1";
        QTest::newRow("dialogue") << "dialogue" << single + buttons;
        QTest::newRow("reading") << "reading" << passage + " edQuestion1" + tab1 + buttons;
        QTest::newRow("vocabulary") << "vocabulary" << single + buttons;
        QTest::newRow("cloze") << "cloze" << passage + tab1 + buttons;
        // Writing places cbScore right after cbExamTime, unlike the other kinds.
        QTest::newRow("writing") << "writing"
                                 << "cbExamTime cbScore cbAutoClear cbUnAutoClose memTopic memAnalysis memAnswer" +
                                        buttons;
    }
    void editorTabOrder() {
        QFETCH(QString, name);
        QFETCH(QString, order);
        TModifyForm* editor = EditorOf(name);
        // Set before showing, so the editor opens in the existing-question mode, where all five
        // buttons are enabled.
        editor->EditorMode = 1;
        ShowAndWait(editor);
        // The named controls only; the page control's own tab bar and scroll buttons are Qt's.
        const QRegularExpression named("^(cb|mem|rbtn|ed|sbtn|sPageControl)");
        QStringList walked;
        // Follows the focus chain from the editor until it wraps back to it. It keeps visible
        // widgets that take Tab focus and have a matching name, and the joined names must equal
        // the row's order exactly.
        for (QWidget* w = editor->nextInFocusChain(); w != editor; w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && named.match(w->objectName()).hasMatch())
                walked << w->objectName();
        QCOMPARE(walked.join(' '), order);
    }

    void doubleClickOpensTheRowsQuestion_data() { kinds(); }
    void doubleClickOpensTheRowsQuestion() {
        QFETCH(QString, name);
        const Kind kind = KindNamed(name);
        Unlock(*m_bank);
        // Papers 1 to 4 get IDs 1 to 4, with topics "text 1" to "text 4".
        for (int i = 1; i <= 4; ++i)
            AddOne(*m_bank, kind, i, "text " + QString::number(i));
        TQuestionListForm* list = ListOf(name);
        TModifyForm* editor = EditorOf(name);
        ShowAndWait(list);
        // Rows run 4, 3, 2, 1: the third data row is ID 2, wherever in the row the click lands.
        DoubleClickRow(list->sg, 3, 2);
        QTRY_VERIFY(editor->isVisible());
        QCOMPARE(editor->EditorMode, 1);
        QCOMPARE(editor->CurrentID, QString("2"));
        QCOMPARE(editor->memTopic->toPlainText(), QString("text 2"));
        // lblExamID is shown only when editing an existing question, and is hidden on the add path
        // below.
        QVERIFY(editor->lblExamID->isVisible());
        QCOMPARE(editor->lblExamID->text(), QString("题目编号: 2"));
        for (const char* button : {"sbtnPreviou", "sbtnNext", "sbtnDelete", "sbtnModify", "sbtnAdd"})
            QVERIFY2(editor->findChild<QPushButton*>(button)->isEnabled(), button);
        editor->close();

        // Add path: mode 0 and an empty topic. Navigation, delete and modify are disabled, only
        // add is enabled, and the paper defaults to the first entry.
        Press(list, "sbtnAdd");
        QTRY_VERIFY(editor->isVisible());
        QCOMPARE(editor->EditorMode, 0);
        QVERIFY(!editor->lblExamID->isVisible());
        QCOMPARE(editor->memTopic->toPlainText(), QString());
        for (const char* button : {"sbtnPreviou", "sbtnNext", "sbtnDelete", "sbtnModify"})
            QVERIFY2(!editor->findChild<QPushButton*>(button)->isEnabled(), button);
        QVERIFY(editor->sbtnAdd->isEnabled());
        QCOMPARE(editor->cbExamTime->currentText(), QString("1#2005年"));
    }
};

// Supplies main for this test object. The moc include that follows is needed because a Q_OBJECT
// class is defined in this .cpp.
LEXIVALE_BANK_TEST_MAIN(TestListWindows)
#include "TestListWindows.moc"
