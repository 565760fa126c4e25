/*
 * Drives the practice pane's tree of five question types with mouse clicks and checks which form
 * each click brings up. Each test starts from a fresh TestBank, BankWindows and a 220×200 pane
 * shown on screen, and cleanup destroys them in the reverse order. ClickNode clicks the centre of
 * a top-level item's visual rectangle, while ClickBelowNodes clicks just under the last item, so
 * the pane must be tall enough to leave empty space there. The tests cover the captions and tree
 * style, the form each node opens, that a second click leaves a form's state alone, and what a
 * click on the empty area does.
 */
#include "BankWindows.h"
#include "PaneTree.h"

#include "ExamTypeFrame.h"

#include <QTreeWidget>

using namespace bankfix;

class TestPracticePane : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBank> m_bank;
    std::unique_ptr<BankWindows> m_windows;
    std::unique_ptr<TFrameExamType> m_pane;

    void ClickNode(int index) {
        QTreeWidget* tree = m_pane->sTreeView1;
        const QRect r = tree->visualItemRect(tree->topLevelItem(index));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, r.center());
    }
    void ClickBelowNodes() {
        QTreeWidget* tree = m_pane->sTreeView1;
        const QRect last = tree->visualItemRect(tree->topLevelItem(tree->topLevelItemCount() - 1));
        // The pane must leave more than ten pixels below the last item, or the click at bottom + 8
        // would not land in the empty area.
        QVERIFY(last.bottom() + 10 < tree->viewport()->height());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(20, last.bottom() + 8));
    }

private slots:
    void init() {
        m_bank = std::make_unique<TestBank>();
        m_windows = std::make_unique<BankWindows>();
        m_pane = std::make_unique<TFrameExamType>();
        m_pane->resize(220, 200);
        ShowAndWait(m_pane.get());
    }
    void cleanup() {
        m_pane.reset();
        m_windows.reset();
        m_bank.reset();
    }

    void nodes() {
        // The tree is looked up by object name, so this also checks that it carries the name
        // sTreeView1.
        QTreeWidget* tree = m_pane->findChild<QTreeWidget*>("sTreeView1");
        QVERIFY(tree);
        QStringList captions;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            captions << tree->topLevelItem(i)->text(0);
        QCOMPARE(captions, QStringList({"01.会话技能", "02.阅读理解", "03.词汇语法", "04.完形填空", "05.短文写作"}));
        QCOMPARE(tree->indentation(), 23);
        QCOMPARE(tree->font().pixelSize(), 15);
    }

    void clickShowsTheTypesList_data() {
        QTest::addColumn<int>("node");
        QTest::addColumn<QString>("window");
        QTest::newRow("01") << 0 << "FrmDialogueCompletion";
        QTest::newRow("02") << 1 << "FrmReadingComprehension";
        QTest::newRow("03") << 2 << "FrmVocabularyAndStructure";
        QTest::newRow("04") << 3 << "FrmClozeTest";
        QTest::newRow("05") << 4 << "FrmWriting";
    }
    void clickShowsTheTypesList() {
        QFETCH(int, node);
        QFETCH(QString, window);
        ClickNode(node);
        int visible = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TForm*>(w) && w->isVisible()) {
                ++visible;
                QCOMPARE(w->objectName(), window);
            }
        QCOMPARE(visible, 1);
    }

    // A second click only brings the window to the front: its show step does not run again.
    void secondClickDoesNotRefresh() {
        AddSingle(*m_bank, "tb_VocabularyAndStructure", 1, "q");
        ClickNode(2);
        QVERIFY(FrmVocabularyAndStructure->isVisible());
        Choose(FrmVocabularyAndStructure->cbExamTime, 3);
        ClickNode(2);
        // Both the chosen index and the entry count are checked after the second click, so a show
        // step that reset or refilled the combo box would fail here.
        QCOMPARE(FrmVocabularyAndStructure->cbExamTime->currentIndex(), 3);
        QCOMPARE(FrmVocabularyAndStructure->cbExamTime->count(), 9);
    }

    void clickOnEmptyPartRepeatsSelectedNode() {
        ClickBelowNodes();
        QVERIFY(!FrmReadingComprehension->isVisible()); // nothing selected yet: nothing happens
        ClickNode(1);
        // Closing the form leaves node 1 selected in the tree, so the click below the nodes must
        // bring it back.
        FrmReadingComprehension->close();
        ClickBelowNodes();
        QVERIFY(FrmReadingComprehension->isVisible());
        QVERIFY(!FrmReadingComprehension->sbtnRandom);
    }
};

LEXIVALE_BANK_TEST_MAIN(TestPracticePane)
#include "TestPracticePane.moc"
