/*
 * Drives the two statistics windows against a throw-away bank: the result history with its type
 * filter, mean-accuracy label and clear button, and the per-type topic counts. init gives each
 * test a fresh TestBank and fresh windows. A test seeds rows through ResultRow or raw SQL, then
 * shows a window and reads its StringGrid cells and labels. Message boxes go through the
 * MessageBoxes test seam, so answers are preset and every shown box is recorded instead of
 * blocking. Several tests pin down that grids load when a window becomes visible, not on every
 * ShowForm call.
 */
#include "MessageBoxes.h"
#include "StatEXamResultFrm2.h"
#include "StatTopicFrm.h"
#include "StringGrid.h"
#include "TestBank.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QtTest>

namespace {
// One stored result as the exam engine writes it; rate "NULL" stores no accuracy.
QString ResultRow(int type, const QString& rate, const QString& date) {
    // The rate is inserted unquoted, so it is an SQL expression: "2.0/3" stores about 0.6667 and
    // "NULL" stores no value. The date is quoted text.
    return QStringLiteral("insert into tb_ExamResult(TopicTypeID,TopicCount,AnswerRight,AnswerWrong,StuScore,"
                          "AccuracyRate,CreateDate) values(%1,10,5,5,5,%2,'%3');")
        .arg(QString::number(type), rate, date);
}

// Reads one column below the header, from row 1 to RowCount - 1.
QStringList Column(const StringGrid* grid, int col) {
    QStringList cells;
    for (int r = 1; r < grid->RowCount(); ++r)
        cells << grid->Cells(col, r);
    return cells;
}
} // namespace

class TestStatWindows : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBank> m_bank;
    // Both windows are created in init and deleted in cleanup; they are nullptr only before the
    // first test.
    TFrmStatEXamResult2* m_history = nullptr;
    TFrmStatTopic* m_counts = nullptr;

    QString Mean() const { return m_history->lblAllAccuracyRate->text(); }
    void Click(QRadioButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

private slots:
    void init() {
        // The bank is created first because it sets the current directory and password that the
        // windows use to open the database.
        m_bank = std::make_unique<TestBank>();
        m_history = new TFrmStatEXamResult2;
        m_counts = new TFrmStatTopic;
    }
    void cleanup() {
        // The windows are deleted before the bank is reset, and resetting the bank restores the
        // old directory and removes the temporary one.
        delete m_history;
        delete m_counts;
        m_bank.reset();
    }

    void emptyHistory() {
        m_history->show();
        StringGrid* sg = m_history->sg;
        QCOMPARE(sg->ColCount(), 7);
        // An empty history still shows the header row plus one blank row.
        QCOMPARE(sg->RowCount(), 2);
        const QStringList titles{"学习时间", "题型", "试题数量", "得分", "答对数量", "答错数量", "正确率%"};
        const QList<int> widths{125, 90, 70, 70, 70, 70, 70};
        for (int c = 0; c < 7; ++c) {
            QCOMPARE(sg->Cells(c, 0), titles[c]);
            QCOMPARE(sg->ColWidths(c), widths[c]);
            QCOMPARE(sg->Cells(c, 1), QString());
        }
        // With no rates, the label shows a bare 0 without decimals.
        QCOMPARE(Mean(), QStringLiteral("0 %"));
        QVERIFY(m_history->rbtnAll->isChecked());
    }

    void listsNewestFirstWithFullTime() {
        m_bank->Exec(ResultRow(1, "2.0/3", "2024-05-01 09:59:58") + ResultRow(2, "1", "2024-05-01 09:59:59") +
                     ResultRow(9, "0", "2024-05-01 10:00:00") + ResultRow(3, "0.5", "2024-05-01 10:00:01"));
        m_history->show();
        StringGrid* sg = m_history->sg;
        // The type 9 row drops out because the history query joins on tb_TopicType.
        QCOMPARE(sg->RowCount(), 4); // the row of an unknown type is not listed
        // Newest first follows "order by er.ID desc", which is insertion order reversed; the
        // seconds are kept in the time.
        QCOMPARE(Column(sg, 0), (QStringList{"2024-05-01 10:00:01", "2024-05-01 09:59:59", "2024-05-01 09:59:58"}));
        QCOMPARE(Column(sg, 1), (QStringList{"词汇语法", "阅读理解", "会话技巧"}));
        QCOMPARE(Column(sg, 2), (QStringList{"10", "10", "10"}));
        // Rates show as percents: 0.5 gives 50, 1 gives 100, and 2/3 gives 66.67 after rounding to
        // two places.
        QCOMPARE(Column(sg, 6), (QStringList{"50", "100", "66.67"}));
        // The whole time is readable in its column.
        const int margins = 2 * (sg->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, sg) + 1);
        QVERIFY(QFontMetrics(sg->font()).horizontalAdvance(sg->Cells(0, 1)) + margins <= sg->ColWidths(0));
        // (50 + 100 + 66.67) / 3 = 72.22, with each listed row counted once.
        QCOMPARE(Mean(), QStringLiteral("72.22 %"));
    }

    void filterFollowsRadioButtons() {
        m_bank->Exec(ResultRow(1, "0.5", "2024-05-01 10:00:00") + ResultRow(2, "1", "2024-05-01 10:00:01") +
                     ResultRow(2, "0.6", "2024-05-01 10:00:02"));
        m_history->show();
        // All types: (50 + 100 + 60) / 3 = 70.00.
        QCOMPARE(Mean(), QStringLiteral("70.00 %"));
        Click(m_history->rbtn3);
        // There are no type 3 results, so the grid shows the header plus one blank row and the
        // mean falls back to "0 %".
        QCOMPARE(m_history->sg->RowCount(), 2);
        QCOMPARE(Column(m_history->sg, 1), QStringList{QString()});
        QCOMPARE(Mean(), QStringLiteral("0 %"));
        Click(m_history->rbtn2);
        // Type 2 keeps newest first, 60 then 100, for a mean of 80.00.
        QCOMPARE(Column(m_history->sg, 6), (QStringList{"60", "100"}));
        QCOMPARE(Mean(), QStringLiteral("80.00 %"));
        Click(m_history->rbtn1);
        QCOMPARE(Mean(), QStringLiteral("50.00 %"));
        Click(m_history->rbtnAll);
        // Going back to all types restores all three rows under the header.
        QCOMPARE(m_history->sg->RowCount(), 4);
        QCOMPARE(Mean(), QStringLiteral("70.00 %"));
    }

    void rowWithoutRateIsBlankAndLeftOut() {
        // The newest row has no rate: the other rows must still show theirs.
        m_bank->Exec(ResultRow(1, "0.5", "2024-05-01 10:00:00") + ResultRow(2, "NULL", "2024-05-01 10:00:01") +
                     ResultRow(3, "1", "2024-05-01 10:00:02") + ResultRow(4, "NULL", "2024-05-01 10:00:03"));
        m_history->show();
        // Newest first: the type 4 and type 2 rows have no rate and show blank cells.
        QCOMPARE(Column(m_history->sg, 6), (QStringList{"", "100", "", "50"}));
        // The query's extra NoRate column is not shown; the grid keeps seven columns.
        QCOMPARE(m_history->sg->ColCount(), 7);
        // Only rated rows count: (100 + 50) / 2 = 75.00, so blank cells are not taken as 0.
        QCOMPARE(Mean(), QStringLiteral("75.00 %"));
        Click(m_history->rbtn4);
        QCOMPARE(Column(m_history->sg, 6), QStringList{QString()});
        // The only type 4 row has no rate, so nothing is readable and the label falls back to "0
        // %".
        QCOMPARE(Mean(), QStringLiteral("0 %"));
    }

    void clearAllAsksFirst() {
        m_bank->Exec(ResultRow(1, "0.5", "2024-05-01 10:00:00") + ResultRow(2, "1", "2024-05-01 10:00:01"));
        m_history->show();
        MessageBoxes::ClearShown();
        // A false answer declines the question, so nothing is deleted and the grid keeps the
        // header plus two rows.
        MessageBoxes::SetNextAnswer(false);
        QTest::mouseClick(m_history->sbtnClear, Qt::LeftButton);
        QCOMPARE(MessageBoxes::ShownBoxes().size(), 1);
        QCOMPARE(MessageBoxes::ShownBoxes()[0].kind, MessageBoxes::Kind::Question);
        QCOMPARE(MessageBoxes::LastText(), QStringLiteral("清空后数据无法恢复，真的要清空吗？"));
        QCOMPARE(m_bank->Scalar("select count(*) from tb_ExamResult"), QStringLiteral("2"));
        QCOMPARE(m_history->sg->RowCount(), 3);

        MessageBoxes::ClearShown();
        // The recorded boxes were cleared, so the question and the success box after it sit at
        // indexes 0 and 1.
        MessageBoxes::SetNextAnswer(true);
        QTest::mouseClick(m_history->sbtnClear, Qt::LeftButton);
        QCOMPARE(m_bank->Scalar("select count(*) from tb_ExamResult"), QStringLiteral("0"));
        // The grid reloads at once after clearing and shows the header plus one blank row.
        QCOMPARE(m_history->sg->RowCount(), 2);
        QCOMPARE(Column(m_history->sg, 0), QStringList{QString()});
        QCOMPARE(Mean(), QStringLiteral("0 %"));
        QCOMPARE(MessageBoxes::ShownBoxes().size(), 2);
        QCOMPARE(MessageBoxes::ShownBoxes()[1].kind, MessageBoxes::Kind::Plain);
        QCOMPARE(MessageBoxes::LastText(), QStringLiteral("清除记录成功！"));
    }

    void failedClearShowsNoSuccess() {
        m_bank->Exec(ResultRow(1, "0.5", "2024-05-01 10:00:00") +
                     "create trigger keep before delete on tb_ExamResult begin select raise(abort, 'kept'); end;");
        m_history->show();
        MessageBoxes::ClearShown();
        MessageBoxes::SetNextAnswer(true);
        QTest::mouseClick(m_history->sbtnClear, Qt::LeftButton);
        QCOMPARE(MessageBoxes::ShownBoxes().size(), 2); // the question, then the database's error
        // The second box carries the database's error text, so no success box follows the
        // question.
        QVERIFY(MessageBoxes::LastText().contains("kept"));
        // The grid still lists the one stored row.
        QCOMPARE(Column(m_history->sg, 6), QStringList{"50"});
    }

    void bringingToFrontKeepsTheGrid() {
        m_history->show();
        // The row is added after the window is already showing.
        m_bank->Exec(ResultRow(1, "0.5", "2024-05-01 10:00:00"));
        // ShowForm on a visible window does not reload, so the new row is not counted yet.
        m_history->ShowForm();
        QCOMPARE(Mean(), QStringLiteral("0 %"));
        m_history->close();
        // Closing and showing again reloads the grid, so the mean now includes the 0.5 row.
        m_history->ShowForm();
        QCOMPARE(Mean(), QStringLiteral("50.00 %"));
    }

    void countsPerType() {
        // Seeds one reading passage with five questions, and two dialogue topics.
        m_bank->Exec("insert into tb_ReadingComprehensionTopic(Topic,ExamTimeID,Score) values('p',1,2);"
                     "insert into tb_ReadingComprehensionItem(TopicID,Question) values(1,'a'),(1,'b'),(1,'c'),(1,'d'),"
                     "(1,'e');"
                     "insert into tb_DialogueCompletion(Topic) values('x'),('y');");
        m_counts->show();
        StringGrid* sg = m_counts->sg;
        QCOMPARE(sg->RowCount(), 6);
        QCOMPARE(sg->ColCount(), 3);
        QCOMPARE(Column(sg, 0), (QStringList{"1", "2", "3", "4", "5"}));
        QCOMPARE(Column(sg, 1), (QStringList{"会话技巧", "阅读理解", "词汇和语法", "完形填空", "短文写作"}));
        // Reading counts rows of tb_ReadingComprehensionTopic, so it shows 1 and ignores the five
        // question rows.
        QCOMPARE(Column(sg, 2), (QStringList{"2", "1", "0", "0", "0"}));
        QCOMPARE(sg->Cells(2, 0), QStringLiteral("试题数量"));
        QCOMPARE(sg->ColWidths(1), 180);

        // Counts are taken when the window becomes visible, not when it is brought to the front.
        m_bank->Exec("insert into tb_Writing(Topic) values('w');");
        m_counts->ShowForm();
        // Row 5 is the writing count, which stays unchanged while the window remains visible.
        QCOMPARE(sg->Cells(2, 5), QStringLiteral("0"));
        m_counts->close();
        m_counts->ShowForm();
        QCOMPARE(sg->Cells(2, 5), QStringLiteral("1"));
    }
};

QTEST_MAIN(TestStatWindows)
#include "TestStatWindows.moc"
