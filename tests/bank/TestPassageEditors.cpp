/*
 * Exercises the reading and cloze passage editors, which store one passage row in a topic table
 * and its questions in an item table. Each test gets a fresh bank and windows from init, already
 * unlocked. For each name, Editor bundles the two tables, the tab count, the list and editor
 * windows, and the preset score. FillTab and FillAll type a complete passage, so a test can then
 * blank or change one value, and Count and Column read the bank back for comparison. The tests
 * cover tab layout, add, change and delete writes, the order of validation messages, short or
 * missing passages, failing writes being undone, unusual text, and an empty paper table.
 */
#include "BankWindows.h"

#include "PassageModifyForm.h"
#include "QuestionListForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace bankfix;

namespace {
// items is both the tab count and the number of item rows in a complete passage: 10 for cloze and
// 5 for reading. preset is the score cbScore starts on, kept as text for comparing with bank
// values.
struct Editor {
    bool cloze;
    QString topicTable;
    QString itemTable;
    int items;
    TQuestionListForm* list;
    TPassageModifyForm* form;
    QString preset;
};

// Any name other than cloze gives reading.
Editor EditorNamed(const QString& name) {
    if (name == "cloze")
        return {true, "tb_ClozeTestTopic", "tb_ClozeTestItem", 10, FrmClozeTest, FrmClozeTestModify, "1"};
    return {false, "tb_ReadingComprehensionTopic", "tb_ReadingComprehensionItem",
            5,     FrmReadingComprehension,        FrmReadingComprehensionModify,
            "2"};
}

/// Fills tab n with options "t<n> a" .. "t<n> d", answer C and, for reading, a question.
void FillTab(TPassageModifyForm* f, int n) {
    // Shows tab n before typing. n counts from 1, while the page index counts from 0.
    f->sPageControl1->setCurrentIndex(n - 1);
    const auto& tab = f->Tab(n);
    const QString k = QString::number(n);
    // edQuestion is null on cloze tabs, so a cloze tab gets only options, answer and analysis.
    if (tab.edQuestion)
        TypeInto(tab.edQuestion, "  question " + k);
    const char* letters[] = {"a", "b", "c", "d"};
    for (int i = 0; i < 4; ++i)
        TypeInto(tab.Options.Edits[i], "t" + k + " " + letters[i]);
    // Radios[2] is the third option, answer C, which addWritesPassageAndItems expects in every
    // item.
    ClickRadio(tab.Options.Radios[2]);
    TypeInto(tab.memAnalysis, "why " + k);
}

// ItemCount decides how many tabs are filled, so the same call completes either a reading or a
// cloze form.
void FillAll(TPassageModifyForm* f, const QString& topic = "the passage", const QString& idea = "main idea") {
    TypeInto(f->memTopic, topic);
    TypeInto(f->memAnalysis, idea);
    for (int n = 1; n <= f->ItemCount(); ++n)
        FillTab(f, n);
}
} // namespace

class TestPassageEditors : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBank> m_bank;
    std::unique_ptr<BankWindows> m_windows;

    void editors() {
        QTest::addColumn<QString>("name");
        QTest::newRow("reading") << "reading";
        QTest::newRow("cloze") << "cloze";
    }
    // Builds the SQL by concatenation, with the where clause passed raw. The default "1" counts
    // every row.
    int Count(const QString& table, const QString& where = "1") {
        return m_bank->Scalar("select count(*) from " + table + " where " + where).toInt();
    }
    // Reads the first field of each row and joins the values with commas. An empty result gives an
    // empty string, and a group_concat query gives its single value.
    QString Column(const QString& sql) {
        auto t = OpenTable(sql);
        QStringList values;
        for (; !t->Eof(); t->Next())
            values << t->Fields(0);
        return values.join(',');
    }

private slots:
    void init() {
        m_bank = std::make_unique<TestBank>();
        m_windows = std::make_unique<BankWindows>();
        // Unlocked for every test, since each test works through an editor.
        Unlock(*m_bank);
    }
    void cleanup() {
        m_windows.reset();
        m_bank.reset();
    }

    void layoutOfTabs() {
        const Editor r = EditorNamed("reading");
        const Editor c = EditorNamed("cloze");
        // Reading has five tabs and cloze ten. tabText takes a 0-based index, while Tab(n) takes
        // the 1-based tab number.
        QCOMPARE(r.form->sPageControl1->count(), 5);
        QCOMPARE(r.form->sPageControl1->tabText(4), QString("第 5 问"));
        QCOMPARE(r.form->Tab(1).NumberLabel->text(), QString("卷面题号: 16/21/26/31"));
        QCOMPARE(r.form->Tab(5).NumberLabel->text(), QString("卷面题号: 20/25/30/35"));
        QVERIFY(r.form->findChild<QLineEdit*>("edQuestion5"));
        QCOMPARE(c.form->sPageControl1->count(), 10);
        QCOMPARE(c.form->sPageControl1->tabText(9), QString("第 10 空"));
        // Cloze tab 10 shows 85, the PaperID written for the tenth item, since item PaperIDs run
        // from 76.
        QCOMPARE(c.form->Tab(10).NumberLabel->text(), QString("卷面ID: 85"));
        QVERIFY(!c.form->findChild<QLineEdit*>("edQuestion1"));
        QVERIFY(c.form->findChild<QLineEdit*>("edD10"));
        // A tab with no saved item shows item ID 0.
        QCOMPARE(c.form->findChild<QLabel*>("lblQuestionID10")->text(), QString("0"));
        // Default scores are 1 for cloze and 2 for reading, the same as the preset values in
        // Editor.
        QCOMPARE(c.form->cbScore->currentText(), QString("1"));
        QCOMPARE(r.form->cbScore->currentText(), QString("2"));
    }

    void addWritesPassageAndItems_data() { editors(); }
    void addWritesPassageAndItems() {
        QFETCH(QString, name);
        const Editor e = EditorNamed(name);
        // The existing passage takes ID 1, so the added one is ID 2.
        AddPassage(*m_bank, e.cloze, 1, "existing", e.items);
        OpenForAdd(e.list, e.form);
        // The topic has leading spaces and a trailing newline and is stored trimmed. Reading
        // questions keep their leading spaces, as checked below.
        FillAll(e.form, "  It's the passage.\n", "main idea");
        // Index 6 is paper 7, stored as ExamTimeID 7 in the topic row and in every item.
        Choose(e.form->cbExamTime, 6);
        Press(e.form, "sbtnAdd");
        QCOMPARE(e.form->lblMsg->text(), QString("增加成功！"));
        QCOMPARE(Count(e.topicTable), 2);
        QCOMPARE(m_bank->Scalar("select Topic||'|'||Analysis||'|'||ExamTimeID from " + e.topicTable + " where ID=2"),
                 QString("It's the passage.|main idea|7"));
        QCOMPARE(m_bank->Scalar("select Score from " + e.topicTable + " where ID=2"), e.preset);
        QCOMPARE(Count(e.itemTable, "TopicID=2"), e.items);
        QCOMPARE(Count(e.itemTable, "TopicID=2 and ExamTimeID=7 and Answer='C' and Score=" + e.preset), e.items);
        // typeof shows that TopicID is stored as an integer and not as text.
        QCOMPARE(m_bank->Scalar("select typeof(TopicID) from " + e.itemTable + " where TopicID=2"), QString("integer"));
        QCOMPARE(Column("select A from " + e.itemTable + " where TopicID=2 order by ID"),
                 e.cloze ? QString("t1 a,t2 a,t3 a,t4 a,t5 a,t6 a,t7 a,t8 a,t9 a,t10 a")
                         : QString("t1 a,t2 a,t3 a,t4 a,t5 a"));
        // Each item row records its own table's name in tbName.
        QCOMPARE(m_bank->Scalar("select tbName from " + e.itemTable + " where TopicID=2"), e.itemTable);
        // Cloze items get PaperIDs 76 to 85 in tab order. Reading items keep their question text
        // untrimmed.
        if (e.cloze) {
            QCOMPARE(Column("select PaperID from tb_ClozeTestItem where TopicID=2 order by ID"),
                     QString("76,77,78,79,80,81,82,83,84,85"));
        } else {
            QCOMPARE(Column("select Question from tb_ReadingComprehensionItem where TopicID=2 order by ID"),
                     QString("  question 1,  question 2,  question 3,  question 4,  question 5"));
        }
        QCOMPARE(ListedIds(e.list->sg), QStringList({"2", "1"}));
        QCOMPARE(e.list->lblTotal->text(), QString("2"));

        // With 增加成功清空内容 every tab is emptied; paper and score stay.
        e.form->cbAutoClear->setChecked(true);
        // Adds again from the same filled form, giving a third passage. Afterwards the texts and
        // answer radios are cleared, but paper index 6 remains.
        Press(e.form, "sbtnAdd");
        QCOMPARE(Count(e.topicTable), 3);
        QCOMPARE(e.form->memTopic->toPlainText(), QString());
        QCOMPARE(e.form->Tab(e.items).Options.Edits[0]->text(), QString());
        QVERIFY(!e.form->Tab(e.items).Options.Radios[2]->isChecked());
        QCOMPARE(e.form->cbExamTime->currentIndex(), 6);
    }

    void checksComeInOrder_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("emptied"); // memAnalysis, or <tab>:<letter|answer>
        QTest::addColumn<QString>("message");
        QTest::newRow("reading main idea") << "reading"
                                           << "memAnalysis"
                                           << "请输入篇章大意！";
        QTest::newRow("reading 3rd D") << "reading"
                                       << "3:3"
                                       << "请输入第3问选项 D ！";
        QTest::newRow("cloze 10th answer") << "cloze"
                                           << "10:answer"
                                           << "请选择第10问正确答案！";
        QTest::newRow("cloze 7th A") << "cloze"
                                     << "7:0"
                                     << "请输入第7问选项 A ！";
    }
    // The row names the field to blank: memAnalysis, or a tab together with an option index (0 for
    // A, 3 for D) or "answer".
    void checksComeInOrder() {
        QFETCH(QString, name);
        QFETCH(QString, emptied);
        QFETCH(QString, message);
        const Editor e = EditorNamed(name);
        OpenForAdd(e.list, e.form);
        FillAll(e.form);
        // An earlier gap in a later tab would hide nothing: the first in order is reported.
        if (emptied == "memAnalysis") {
            // Whitespace only counts as empty. Tab 1's option A is also blanked, so the main-idea
            // message must be reported ahead of it.
            TypeInto(e.form->memAnalysis, "  ");
            TypeInto(e.form->Tab(1).Options.Edits[0], "");
        } else {
            // "3:3" gives tab 3, option index 3 (D). "10:answer" clears every radio on tab 10.
            const int tab = emptied.section(':', 0, 0).toInt();
            const QString what = emptied.section(':', 1);
            if (what == "answer")
                ClearAnswerRadios(e.form->Tab(tab).Options);
            else
                TypeInto(e.form->Tab(tab).Options.Edits[what.toInt()], " ");
        }
        Press(e.form, "sbtnAdd");
        QCOMPARE(e.form->lblMsg->text(), message);
        // A rejected add writes neither the passage nor any item.
        QCOMPARE(Count(e.topicTable), 0);
        QCOMPARE(Count(e.itemTable), 0);
    }

    void changeWritesPassageAndItems_data() { editors(); }
    void changeWritesPassageAndItems() {
        QFETCH(QString, name);
        const Editor e = EditorNamed(name);
        // Judging by what the loaded form shows, item n has option B "nb" and answer B. Passage
        // 2's first item takes ID e.items + 1, after all of passage 1's items.
        AddPassage(*m_bank, e.cloze, 1, "first", e.items);
        AddPassage(*m_bank, e.cloze, 2, "second", e.items);
        OpenById(e.list, e.form, "2");
        QCOMPARE(e.form->memTopic->toPlainText(), QString("second"));
        QCOMPARE(e.form->memAnalysis->toPlainText(), QString("idea of second"));
        QCOMPARE(e.form->Tab(2).Options.Edits[1]->text(), QString("2b"));
        QVERIFY(e.form->Tab(2).Options.Radios[1]->isChecked());
        QCOMPARE(e.form->Tab(1).lblQuestionID->text(), QString::number(e.items + 1));
        if (!e.cloze)
            QCOMPARE(e.form->Tab(3).edQuestion->text(), QString("question 3"));

        TypeInto(e.form->memTopic, "second, changed");
        // Shows tab 2 (index 1) before its D option and its answer are changed.
        e.form->sPageControl1->setCurrentIndex(1);
        TypeInto(e.form->Tab(2).Options.Edits[3], "new d");
        ClickRadio(e.form->Tab(2).Options.Radios[3]);
        // Index 4 of each combo stores score 4 and ExamTimeID 5, applied to the passage and all
        // its items.
        Choose(e.form->cbScore, 4);
        Choose(e.form->cbExamTime, 4);
        Press(e.form, "sbtnModify");
        QCOMPARE(e.form->lblMsg->text(), QString("修改成功！"));
        // The form closes after this successful change. shortPassageIsCompletedByAChange checks
        // cbUnAutoClose to keep it open.
        QVERIFY(!e.form->isVisible());
        QCOMPARE(m_bank->Scalar("select Topic||'|'||ExamTimeID from " + e.topicTable + " where ID=2"),
                 QString("second, changed|5"));
        QCOMPARE(m_bank->Scalar("select Score from " + e.topicTable + " where ID=2"), QString("4"));
        QCOMPARE(Count(e.itemTable, "TopicID=2 and Score=4 and ExamTimeID=5"), e.items);
        // D concatenated with Answer, so "new dD" means option D "new d" with answer D.
        QCOMPARE(m_bank->Scalar("select D||Answer from " + e.itemTable + " where TopicID=2 and A='2a'"),
                 QString("new dD"));
        // The other passage and its items are untouched.
        QCOMPARE(Count(e.itemTable, "TopicID=1 and Score=2 and ExamTimeID=1"), e.items);
        // No item was added or lost: each passage still has e.items.
        QCOMPARE(Count(e.itemTable), 2 * e.items);
        if (e.cloze)
            QCOMPARE(Column("select PaperID from tb_ClozeTestItem where TopicID=2 order by ID"),
                     QString("76,77,78,79,80,81,82,83,84,85"));
        // The list refreshes after the change: its first row, ID 2, now shows paper 5's year.
        QCOMPARE(e.list->sg->Cells(1, 1), QString("2009年"));
    }

    void deleteRemovesItems_data() { editors(); }
    void deleteRemovesItems() {
        QFETCH(QString, name);
        const Editor e = EditorNamed(name);
        AddPassage(*m_bank, e.cloze, 1, "keep", e.items);
        AddPassage(*m_bank, e.cloze, 1, "drop", e.items + 2); // more items than tabs: all go
        OpenById(e.list, e.form, "2");
        // Answers the delete confirmation in advance.
        MessageBoxes::SetNextAnswer(true);
        Press(e.form, "sbtnDelete");
        QCOMPARE(e.form->lblMsg->text(), QString("删除成功！"));
        QVERIFY(!e.form->isVisible());
        QCOMPARE(Count(e.topicTable), 1);
        QCOMPARE(Count(e.itemTable, "TopicID=2"), 0);
        // Passage 1 keeps all of its items.
        QCOMPARE(Count(e.itemTable, "TopicID=1"), e.items);
        QCOMPARE(ListedIds(e.list->sg), QStringList({"1"}));
    }

    // A short passage loads without an error and a change completes it; no tab keeps an item ID
    // of the passage shown before.
    void shortPassageIsCompletedByAChange_data() { editors(); }
    void shortPassageIsCompletedByAChange() {
        QFETCH(QString, name);
        const Editor e = EditorNamed(name);
        AddPassage(*m_bank, e.cloze, 1, "full", e.items);
        // Passage 2 has only 2 items, with IDs e.items + 1 and e.items + 2, so tabs 3 onward have
        // nothing to load.
        AddPassage(*m_bank, e.cloze, 3, "short", 2);
        // Opening the full passage first fills every tab, so the later open must clear tabs 3
        // onward, including their item IDs.
        OpenById(e.list, e.form, "1");
        MessageBoxes::ClearShown();
        OpenById(e.list, e.form, "2");
        QVERIFY(MessageBoxes::ShownBoxes().isEmpty());
        QCOMPARE(e.form->lblMsg->text(), QString());
        QCOMPARE(e.form->Tab(2).lblQuestionID->text(), QString::number(e.items + 2));
        for (int n = 3; n <= e.items; ++n) {
            QCOMPARE(e.form->Tab(n).lblQuestionID->text(), QString("0"));
            QCOMPARE(e.form->Tab(n).Options.Edits[0]->text(), QString());
            QCOMPARE(e.form->Tab(n).memAnalysis->toPlainText(), QString());
        }
        // The missing items must be entered before a change.
        Press(e.form, "sbtnModify");
        // Validation stops at tab 3, the first empty tab.
        QCOMPARE(e.form->lblMsg->text(), QString("请输入第3问选项 A ！"));
        for (int n = 3; n <= e.items; ++n)
            FillTab(e.form, n);
        // Keeps the form open after the change, so the second change can reuse it.
        e.form->cbUnAutoClose->setChecked(true);
        Press(e.form, "sbtnModify");
        QCOMPARE(e.form->lblMsg->text(), QString("修改成功！"));
        // The change inserts the missing items, bringing passage 2 up to e.items, while passage 1
        // stays untouched.
        QCOMPARE(Count(e.itemTable, "TopicID=2 and ExamTimeID=3"), e.items);
        QCOMPARE(Count(e.itemTable, "TopicID=1 and ExamTimeID=1"), e.items);
        if (e.cloze)
            QCOMPARE(Column("select PaperID from tb_ClozeTestItem where TopicID=2 order by ID"),
                     QString("76,77,78,79,80,81,82,83,84,85"));
        else
            QCOMPARE(m_bank->Scalar("select Question from tb_ReadingComprehensionItem where A='t5 a'"),
                     QString("  question 5"));
        // A second change updates the items the first one added.
        QVERIFY(e.form->Tab(e.items).lblQuestionID->text() != QString("0"));
        // The last tab now has an item ID, so this change updates that row instead of inserting
        // another. The count stays at e.items and the new text appears once.
        TypeInto(e.form->Tab(e.items).Options.Edits[0], "again");
        Press(e.form, "sbtnModify");
        QCOMPARE(Count(e.itemTable, "TopicID=2"), e.items);
        QCOMPARE(Count(e.itemTable, "A='again'"), 1);
    }

    // Three cloze passages with 30 items. Passage 2's topic row is deleted, but its 10 items
    // remain. Next from passage 1 finds ID 2 missing and clears the form, and a change must then
    // fail rather than write the items back.
    void missingPassageIsNeverWritten() {
        const Editor e = EditorNamed("cloze");
        AddPassage(*m_bank, e.cloze, 1, "one", 10);
        AddPassage(*m_bank, e.cloze, 1, "two", 10);
        AddPassage(*m_bank, e.cloze, 1, "three", 10);
        m_bank->Exec("delete from tb_ClozeTestTopic where ID=2");
        OpenById(e.list, e.form, "1");
        Press(e.form, "sbtnNext");
        QCOMPARE(e.form->lblMsg->text(), QString("该题不存在或已删除: 2！"));
        QCOMPARE(e.form->memTopic->toPlainText(), QString());
        QCOMPARE(e.form->Tab(1).Options.Edits[0]->text(), QString());
        QCOMPARE(e.form->Tab(1).lblQuestionID->text(), QString("0"));
        FillAll(e.form);
        Press(e.form, "sbtnModify");
        QCOMPARE(e.form->lblMsg->text(), QString("修改失败！"));
        // Still 30 items, and passage 1's item with A "1a" is unchanged.
        QCOMPARE(Count("tb_ClozeTestItem"), 30);
        QCOMPARE(Count("tb_ClozeTestItem", "TopicID=1 and A='1a'"), 1);
        Press(e.form, "sbtnNext");
        QCOMPARE(e.form->memTopic->toPlainText(), QString("three"));
        // Two presses back from "three" are needed to reach "one", since the missing ID 2 lies
        // between them.
        Press(e.form, "sbtnPreviou");
        Press(e.form, "sbtnPreviou");
        QCOMPARE(e.form->memTopic->toPlainText(), QString("one"));
        // Previous on the first passage stays put and reports this in lblMsg.
        Press(e.form, "sbtnPreviou");
        QCOMPARE(e.form->lblMsg->text(), QString("已经是第一题！"));
    }

    // A statement that fails anywhere in a passage write leaves the bank exactly as it was.
    void failedWriteLeavesNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        // The existing passage has one item fewer than tabs. The trigger fires partway through the
        // new items, once 8 item rows exist.
        QTest::newRow("reading add, 4th item") << "reading"
                                               << "before insert on tb_ReadingComprehensionItem when "
                                                  "(select count(*) from tb_ReadingComprehensionItem) >= 8"
                                               << "sbtnAdd"
                                               << "增加失败！";
        // PaperID 85 is the tenth cloze item, so nine new items are already written when the
        // insert aborts.
        QTest::newRow("cloze add, last item") << "cloze"
                                              << "before insert on tb_ClozeTestItem when NEW.PaperID = 85"
                                              << "sbtnAdd"
                                              << "增加失败！";
        QTest::newRow("cloze change, 6th item") << "cloze"
                                                << "before update on tb_ClozeTestItem when NEW.A = 't6 a'"
                                                << "sbtnModify"
                                                << "修改失败！";
        // Because the passage has one item fewer than tabs, a change must insert one item, and
        // this trigger aborts that insert.
        QTest::newRow("reading change, added item") << "reading"
                                                    << "before insert on tb_ReadingComprehensionItem"
                                                    << "sbtnModify"
                                                    << "修改失败！";
        QTest::newRow("reading delete, items") << "reading"
                                               << "before delete on tb_ReadingComprehensionItem"
                                               << "sbtnDelete"
                                               << "删除失败！";
    }
    void failedWriteLeavesNothing() {
        QFETCH(QString, name);
        QFETCH(QString, trigger);
        QFETCH(QString, button);
        QFETCH(QString, message);
        const Editor e = EditorNamed(name);
        AddPassage(*m_bank, e.cloze, 1, "original", e.items - 1);
        // raise(abort) makes the statement fail with the given text, which the error box must
        // show.
        m_bank->Exec("create trigger fail_write " + trigger + " begin select raise(abort, 'disk says no'); end");
        // A snapshot of both tables taken before the press. Comparing it afterwards shows that
        // every earlier statement of the write was undone.
        const QString before = Column("select group_concat(ID||Topic||Score) from " + e.topicTable) + "/" +
                               Column("select group_concat(ID||TopicID||A||Score) from " + e.itemTable);
        if (button == "sbtnAdd")
            OpenForAdd(e.list, e.form);
        else
            OpenById(e.list, e.form, "1");
        FillAll(e.form);
        // Score index 9 changes a value the snapshot includes, so any update that was not undone
        // would show up in the comparison.
        Choose(e.form->cbScore, 9);
        MessageBoxes::ClearShown();
        // Needed for the delete row's confirmation box.
        MessageBoxes::SetNextAnswer(true);
        Press(e.form, button);
        QCOMPARE(e.form->lblMsg->text(), message);
        // On failure the form stays open and keeps its text.
        QVERIFY(e.form->isVisible());
        QVERIFY(MessageBoxes::LastText().contains("disk says no"));
        QCOMPARE(Column("select group_concat(ID||Topic||Score) from " + e.topicTable) + "/" +
                     Column("select group_concat(ID||TopicID||A||Score) from " + e.itemTable),
                 before);
        QCOMPARE(e.form->memTopic->toPlainText(), QString("the passage")); // kept for another try
    }

    // Texts with apostrophes, backslashes, straight and curly quotes, CJK, emoji and over 5000
    // characters must be stored and reloaded unchanged. odd keeps its leading spaces as the
    // question but is trimmed for option B.
    void oddTextsRoundTrip() {
        const Editor e = EditorNamed("reading");
        QString longText;
        while (longText.size() < 5000)
            longText += QString::fromUtf8("It's “引号” \\back\\ \"dq\" 😀\n");
        longText += "end";
        const QString odd = QString::fromUtf8("  O'Brien's \\ “中文” 🎉");
        OpenForAdd(e.list, e.form);
        FillAll(e.form);
        PasteInto(e.form->memTopic, longText);
        PasteInto(e.form->Tab(4).edQuestion, odd);
        PasteInto(e.form->Tab(4).Options.Edits[1], odd.trimmed());
        PasteInto(e.form->Tab(4).memAnalysis, longText);
        Press(e.form, "sbtnAdd");
        QCOMPARE(e.form->lblMsg->text(), QString("增加成功！"));
        QCOMPARE(m_bank->Scalar("select Topic from tb_ReadingComprehensionTopic"), longText);
        // The bank starts empty, so ID 4 is the fourth item of the new passage.
        QCOMPARE(m_bank->Scalar("select Question||'|'||B from tb_ReadingComprehensionItem where ID=4"),
                 odd + "|" + odd.trimmed());
        QCOMPARE(m_bank->Scalar("select Analysis from tb_ReadingComprehensionItem where ID=4"), longText);
        e.form->close();
        OpenById(e.list, e.form, "1");
        QCOMPARE(MemoText(e.form->memTopic), longText);
        QCOMPARE(e.form->Tab(4).edQuestion->text(), odd);
        QCOMPARE(MemoText(e.form->Tab(4).memAnalysis), longText);
    }

    // With no papers the combo is empty. The add fails with exactly one message box and writes
    // nothing.
    void noExamPapersWritesNothing() {
        const Editor e = EditorNamed("cloze");
        m_bank->Exec("delete from tb_ExamTime");
        OpenForAdd(e.list, e.form);
        QCOMPARE(e.form->cbExamTime->count(), 0);
        FillAll(e.form);
        Press(e.form, "sbtnAdd");
        QCOMPARE(e.form->lblMsg->text(), QString("增加失败！"));
        QCOMPARE(MessageBoxes::ShownBoxes().size(), 1);
        QCOMPARE(Count(e.topicTable), 0);
        QCOMPARE(Count(e.itemTable), 0);
    }
};

LEXIVALE_BANK_TEST_MAIN(TestPassageEditors)
#include "TestPassageEditors.moc"
