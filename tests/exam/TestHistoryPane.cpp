/*
 * Opens the mock-exam history pane through the main window's frame bar and checks how its tree of
 * eight paper nodes starts, repeats and guards exams in the global exam window. init fills a fresh
 * test bank with ExamFixture, creates all windows, opens pane 1 by clicking its title button, and
 * finds the pane's tree by the object name sTreeView1. cleanup tears these down in reverse order.
 * Each test clicks nodes, or the empty area below them, and then inspects FrmExam's title, run
 * mode, paper, question count and countdown. MessageBoxes supplies the answer to any confirmation
 * a step raises.
 */
#include "ExamFixture.h"
#include "ExamFrm.h"
#include "FrameBar.h"
#include "HistoryFrame.h"
#include "MainFrm.h"
#include "MessageBoxes.h"
#include "PaneTree.h"
#include "SqliteHelper.h"
#include "Startup.h"

#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

// The mock-exam pane, reached through the main window's bar as the user reaches it.
class TestHistoryPane : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBank> m_bank;
    // Tree of the opened history pane, looked up again in every init and reset in cleanup, so the
    // helpers below only work between the two.
    QTreeWidget* m_tree = nullptr;

    // Clicks the centre of the node's visual rect in viewport coordinates, as a mouse would; the
    // node must be on screen, which the tall pane from init provides.
    void ClickNode(int index) {
        QTreeWidgetItem* node = m_tree->topLevelItem(index);
        QTest::mouseClick(m_tree->viewport(), Qt::LeftButton, {}, m_tree->visualItemRect(node).center());
    }
    // Aims 15 pixels below the eighth and last node. The check first makes sure that point, with a
    // margin, still falls inside the viewport, so the click hits empty tree area rather than
    // missing the tree. A failed QVERIFY here only leaves the helper; the test records the
    // failure.
    void ClickBelowNodes() {
        QRect last = m_tree->visualItemRect(m_tree->topLevelItem(7));
        QVERIFY(last.bottom() + 20 < m_tree->viewport()->height());
        QTest::mouseClick(m_tree->viewport(), Qt::LeftButton, {}, QPoint(last.center().x(), last.bottom() + 15));
    }

private slots:
    void init() {
        m_bank = std::make_unique<TestBank>();
        ExamFixture::Fill(*m_bank);
        CreateAllWindows();
        // Without animation the pane opens at once, so its tree can be found and sized right after
        // the title click.
        FrmMain->sFrameBar1->SetAnimated(false);
        FrmMain->resize(900, 700);
        FrmMain->show();
        QVERIFY(QTest::qWaitForWindowExposed(FrmMain));
        // Title button 1 opens pane 1, the same way the user reaches the history pane.
        QTest::mouseClick(FrmMain->sFrameBar1->TitleButton(1), Qt::LeftButton);
        auto* pane = qobject_cast<TFrameHistory*>(FrmMain->sFrameBar1->Pane(1));
        QVERIFY(pane);
        m_tree = pane->findChild<QTreeWidget*>(QStringLiteral("sTreeView1"));
        QVERIFY(m_tree);
        QTRY_VERIFY(m_tree->viewport()->height() > 300); // the open pane takes the bar's free height
    }
    void cleanup() {
        DestroyAllWindows();
        m_tree = nullptr;
        m_bank.reset();
    }

    void nodes() {
        // Each caption carries its order number and year; the tree must not allow editing, and it
        // uses a 15-pixel font.
        QCOMPARE(m_tree->topLevelItemCount(), 8);
        QStringList captions;
        for (int i = 0; i < 8; ++i)
            captions << m_tree->topLevelItem(i)->text(0);
        QCOMPARE(captions, QStringList({"01.2005年真题", "02.2006年真题", "03.2007年真题", "04.2008年真题",
                                        "05.2009年真题", "06.2010年真题", "07.2011年真题", "08.2012年真题"}));
        QCOMPARE(m_tree->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(m_tree->font().pixelSize(), 15);
    }

    // Each row gives the node index, the paper ID (one more than the index) and the expected
    // question count. The row tag is the node's exact caption, which the test reuses to build the
    // expected window title. The last paper has no questions, yet the exam still starts.
    void nodeStartsAnExamOverItsPaper_data() {
        QTest::addColumn<int>("node");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<int>("questions");
        QTest::newRow("03.2007年真题") << 2 << "3" << 14;
        QTest::newRow("05.2009年真题") << 4 << "5" << 10;
        QTest::newRow("08.2012年真题") << 7 << "8" << 0;
    }
    void nodeStartsAnExamOverItsPaper() {
        QFETCH(int, node);
        QFETCH(QString, paper);
        QFETCH(int, questions);
        QVERIFY(!FrmExam->isVisible());
        ClickNode(node);
        QVERIFY(FrmExam->isVisible());
        // The data tag equals the clicked node's caption, so the title must name the paper that
        // was clicked.
        QCOMPARE(FrmExam->windowTitle(), "【" + QString::fromUtf8(QTest::currentDataTag()) + "】考试进行中...");
        QCOMPARE(FrmExam->RunMode, 1);
        QCOMPARE(FrmExam->PaperID, paper);
        QCOMPARE(FrmExam->QuestionCount, questions);
        QCOMPARE(FrmExam->lblDJS->text(), QStringLiteral("01:30:00"));
        QVERIFY(FrmExam->Timer1->isActive());
        // Calling the timer slot directly advances the countdown by one second without waiting on
        // the real timer.
        FrmExam->Timer1Timer();
        QCOMPARE(FrmExam->lblDJS->text(), QStringLiteral("01:29:59"));
    }

    // Node 1 starts paper 2; after that exam is closed with a yes answer queued for any box, a
    // click in the empty area starts the still-selected node again.
    void clickBelowTheNodesRepeatsTheSelectedOne() {
        ClickNode(1);
        QCOMPARE(FrmExam->PaperID, QStringLiteral("2"));
        MessageBoxes::SetNextAnswer(true);
        FrmExam->close();
        QVERIFY(!FrmExam->isVisible());
        ClickBelowNodes();
        QVERIFY(m_tree->topLevelItem(1)->isSelected());
        QVERIFY(FrmExam->isVisible());
        QCOMPARE(FrmExam->PaperID, QStringLiteral("2"));
        QCOMPARE(FrmExam->windowTitle(), QStringLiteral("【02.2006年真题】考试进行中..."));
    }

    // Expects exactly one exam to start: an exam over an already open one would raise a
    // confirmation box, and the list of shown boxes must stay empty.
    void doubleClickStartsOnce() {
        // Through the window, so that the press, release, double-click and release come as from a mouse.
        QPoint at = m_tree->viewport()->mapTo(FrmMain, m_tree->visualItemRect(m_tree->topLevelItem(2)).center());
        QTest::mouseDClick(FrmMain->windowHandle(), Qt::LeftButton, {}, at);
        QVERIFY(FrmExam->isVisible());
        QVERIFY(MessageBoxes::ShownBoxes().isEmpty());
        QCOMPARE(FrmExam->PaperID, QStringLiteral("3"));
    }

    // Windows are rebuilt in init, so nothing is selected yet and a click below the nodes has
    // nothing to repeat.
    void clickWithoutSelectionDoesNothing() {
        ClickBelowNodes();
        QVERIFY(m_tree->selectedItems().isEmpty());
        QVERIFY(!FrmExam->isVisible());
    }

    // Answers one question of paper 3, then picks another node with a "no" answer queued; the
    // running exam must stay as it was.
    void paneOverAnOpenExamAsksFirst() {
        ClickNode(2);
        QTest::mouseClick(FrmExam->findChild<QRadioButton*>(QStringLiteral("rbtnA1")), Qt::LeftButton);
        MessageBoxes::SetNextAnswer(false);
        ClickNode(4);
        QCOMPARE(MessageBoxes::LastText(), QStringLiteral("未交卷退出将不保存所做试题，确定退出吗？"));
        QCOMPARE(FrmExam->PaperID, QStringLiteral("3"));
        QCOMPARE(FrmExam->QuestionCount, 14);
        // Submitting stores a result row whose AccuracyRate is compared as stored text. After
        // that, the same node switches to paper 5, and the new exam is not yet submitted.
        QTest::mouseClick(FrmExam->sbtnSubmit, Qt::LeftButton);
        QCOMPARE(m_bank->Scalar(QStringLiteral("select AccuracyRate from tb_ExamResult where TopicTypeID=1")),
                 QStringLiteral("0.166666666666667"));
        ClickNode(4);
        QCOMPARE(FrmExam->PaperID, QStringLiteral("5"));
        QVERIFY(!FrmExam->Submitted);
    }
};

QTEST_MAIN(TestHistoryPane)
#include "TestHistoryPane.moc"
