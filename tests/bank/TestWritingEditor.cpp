/*
 * Tests the writing question editor, reached through the FrmWriting list, against a fresh TestBank
 * that each init unlocks. Row joins exam time, topic, analysis, answer, table name and TopicID of
 * one tb_Writing row into a single string for compact comparison. The tests cover add, change and
 * delete with trimming of the three texts, the order of the empty-text checks, stepping over a
 * deleted ID, clearing on close and round-tripping long, unusual text.
 */
#include "BankWindows.h"

#include "QuestionListForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using namespace bankfix;

class TestWritingEditor : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBank> m_bank;
    std::unique_ptr<BankWindows> m_windows;
    // Set to FrmWritingModify in each init, after BankWindows is created.
    TFrmWritingModify* f = nullptr;

    QString Row(const QString& id) {
        return m_bank->Scalar("select ExamTimeID||'|'||Topic||'|'||Analysis||'|'||Answer||'|'||tbName||'|'||TopicID "
                              "from tb_Writing where ID=" +
                              id);
    }

private slots:
    void init() {
        m_bank = std::make_unique<TestBank>();
        m_windows = std::make_unique<BankWindows>();
        f = FrmWritingModify;
        Unlock(*m_bank);
    }
    void cleanup() {
        m_windows.reset();
        m_bank.reset();
    }

    void addChangeDelete() {
        // ID 1 exists, so the new task becomes ID 2.
        AddWriting(*m_bank, 1, "old task");
        OpenForAdd(FrmWriting, f);
        QCOMPARE(f->cbScore->currentText(), QString("15"));
        QCOMPARE(f->findChild<QLabel*>("lblScoreNote")->text(), QString("每题 15 分"));
        TypeInto(f->memTopic, "\n  Write about your town.  \n");
        TypeInto(f->memAnalysis, "Describe it.");
        // Leading and trailing blank lines must be trimmed, while the blank line between the
        // paragraphs stays.
        TypeInto(f->memAnswer, "\n\nFirst paragraph.\n\nSecond paragraph.\n\n");
        // The test expects index 7 to be stored as ExamTimeID 8.
        Choose(f->cbExamTime, 7);
        Press(f, "sbtnAdd");
        QCOMPARE(f->lblMsg->text(), QString("增加成功！"));
        QCOMPARE(Row("2"),
                 QString("8|Write about your town.|Describe it.|First paragraph.\n\nSecond paragraph.|tb_Writing|0"));
        // TopicID must be stored with integer type.
        QCOMPARE(m_bank->Scalar("select typeof(TopicID) from tb_Writing where ID=2"), QString("integer"));
        QCOMPARE(FrmWriting->sg->Cells(3, 1), QString("15"));
        QCOMPARE(FrmWriting->lblTotal->text(), QString("2"));

        OpenById(FrmWriting, f, "2");
        QCOMPARE(f->memAnswer->toPlainText(), QString("First paragraph.\n\nSecond paragraph."));
        TypeInto(f->memAnswer, "Only one.");
        // Score index 20 must store 20, and exam time index 0 must store ExamTimeID 1.
        Choose(f->cbScore, 20);
        Choose(f->cbExamTime, 0);
        f->cbUnAutoClose->setChecked(true);
        Press(f, "sbtnModify");
        QCOMPARE(f->lblMsg->text(), QString("题目: 2 修改成功！"));
        QVERIFY(f->isVisible());
        QCOMPARE(Row("2"), QString("1|Write about your town.|Describe it.|Only one.|tb_Writing|0"));
        QCOMPARE(m_bank->Scalar("select Score from tb_Writing where ID=2"), QString("20"));

        // Delete with Yes closes the editor even though cbUnAutoClose is still checked.
        MessageBoxes::SetNextAnswer(true);
        Press(f, "sbtnDelete");
        QCOMPARE(f->lblMsg->text(), QString("删除成功！"));
        QVERIFY(!f->isVisible());
        QCOMPARE(m_bank->Scalar("select count(*) from tb_Writing"), QString("1"));
        QCOMPARE(ListedIds(FrmWriting->sg), QStringList({"1"}));
    }

    // The order of the checks is topic, then analysis, then answer, and a whitespace-only answer
    // counts as empty.
    void checksComeInOrder() {
        OpenForAdd(FrmWriting, f);
        Press(f, "sbtnAdd");
        QCOMPARE(f->lblMsg->text(), QString("请输入写作要求！"));
        TypeInto(f->memTopic, "task");
        TypeInto(f->memAnswer, "essay");
        Press(f, "sbtnAdd");
        QCOMPARE(f->lblMsg->text(), QString("请输入文题审析！"));
        TypeInto(f->memAnalysis, "analysis");
        TypeInto(f->memAnswer, " \n ");
        Press(f, "sbtnAdd");
        QCOMPARE(f->lblMsg->text(), QString("请输入样文欣赏！"));
        QCOMPARE(m_bank->Scalar("select count(*) from tb_Writing"), QString("0"));
    }

    void stepsAndClearsOnMissingTask() {
        AddWriting(*m_bank, 1, "one");
        AddWriting(*m_bank, 2, "two");
        AddWriting(*m_bank, 3, "three");
        m_bank->Exec("delete from tb_Writing where ID=2");
        OpenById(FrmWriting, f, "1");
        Press(f, "sbtnNext");
        // Unlike the single-choice editors, a missing ID clears all three texts.
        QCOMPARE(f->lblMsg->text(), QString("该题不存在或已删除: 2！"));
        QCOMPARE(f->memTopic->toPlainText(), QString());
        QCOMPARE(f->memAnalysis->toPlainText(), QString());
        QCOMPARE(f->memAnswer->toPlainText(), QString());
        // What is typed for the missing ID is not stored, so the change must not report success.
        TypeInto(f->memTopic, "new task");
        TypeInto(f->memAnalysis, "new analysis");
        TypeInto(f->memAnswer, "new essay");
        Press(f, "sbtnModify");
        QCOMPARE(f->lblMsg->text(), QString("修改失败！"));
        QCOMPARE(MessageBoxes::LastText(), QString("该题不存在或已删除: 2！"));
        QVERIFY(f->isVisible());
        QCOMPARE(f->memTopic->toPlainText(), QString("new task"));
        // Next from the missing ID 2 loads ID 3 with its stored texts in place of the typed ones.
        Press(f, "sbtnNext");
        QCOMPARE(f->memTopic->toPlainText(), QString("three"));
        QCOMPARE(f->memAnswer->toPlainText(), QString("essay"));
        Press(f, "sbtnNext");
        QCOMPARE(f->lblMsg->text(), QString("已经是最后一题！"));
    }

    // Closing empties the three texts like the other editors, so add mode starts empty.
    void closeClearsTheTexts() {
        AddWriting(*m_bank, 1, "loaded task");
        OpenById(FrmWriting, f, "1");
        QCOMPARE(f->memTopic->toPlainText(), QString("loaded task"));
        f->close();
        OpenForAdd(FrmWriting, f);
        QCOMPARE(f->memTopic->toPlainText(), QString());
        QCOMPARE(f->memAnalysis->toPlainText(), QString());
        QCOMPARE(f->memAnswer->toPlainText(), QString());
    }

    void oddTextsRoundTrip() {
        // The essay reaches at least 8000 characters from chunks with curly and straight quotes, a
        // backslash, Chinese, an emoji and blank lines; no text starts or ends with blanks, so
        // trimming leaves each one whole.
        QString essay;
        while (essay.size() < 8000)
            essay += QString::fromUtf8("It's a “test” \\ \"quoted\" 中文 😀\n\n");
        essay += "The end.";
        OpenForAdd(FrmWriting, f);
        PasteInto(f->memTopic, QString::fromUtf8("写作: O'Neil's town 🏙"));
        PasteInto(f->memAnalysis, "%1 %2 \\' ''");
        PasteInto(f->memAnswer, essay);
        Press(f, "sbtnAdd");
        QCOMPARE(f->lblMsg->text(), QString("增加成功！"));
        QCOMPARE(m_bank->Scalar("select Answer from tb_Writing where ID=1"), essay);
        // The %1 %2 placeholders and backslash-quote pairs must be stored exactly as pasted.
        QCOMPARE(m_bank->Scalar("select Analysis from tb_Writing where ID=1"), QString("%1 %2 \\' ''"));
        f->close();
        OpenById(FrmWriting, f, "1");
        QCOMPARE(f->memTopic->toPlainText(), QString::fromUtf8("写作: O'Neil's town 🏙"));
        QCOMPARE(f->memAnswer->toPlainText(), essay);
    }
};

LEXIVALE_BANK_TEST_MAIN(TestWritingEditor)
#include "TestWritingEditor.moc"
