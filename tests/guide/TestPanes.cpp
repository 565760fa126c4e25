/*
 * Exercises the guide, statistics and skin panes of the main window's frame bar. The bank is
 * seeded with one guide article per caption in kArticles. init seeds the bank, installs RecordUrl
 * as the browser recorder so opened addresses collect in g_opened, and then builds and shows the
 * windows. cleanup destroys the windows and removes the recorder. Tests click tree nodes or the
 * empty area below them, or press Enter, and check which global window appears, which skin is
 * applied and what is stored in Config.ini.
 */
#include "AppSettings.h"
#include "Browser.h"
#include "FrameBar.h"
#include "GuideFrame.h"
#include "GuideListFrm.h"
#include "GuideShowFrm.h"
#include "IniHelper.h"
#include "MainFrm.h"
#include "MessageBoxes.h"
#include "PaneTree.h"
#include "SkinFrame.h"
#include "SkinManager.h"
#include "SqliteHelper.h"
#include "Startup.h"
#include "StatEXamResultFrm2.h"
#include "StatFrame.h"
#include "StatTopicFrm.h"
#include "StringGrid.h"
#include "TestBank.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QtTest>

namespace {
// Addresses handed to the browser recorder during one test; init clears it.
QStringList g_opened;
void RecordUrl(const QString& url) {
    g_opened << url;
}

// Article captions of the guide tree in article ID order (ID = index + 1).
const QStringList kArticles = {
    "01.报名流程",
    "02.考试介绍",
    "03.报考条件",
    "04.自考特点",
    "05.免考政策",
    "06.转考指南",
    "07.毕业手续",
    "08.常见问题",
    "09.学位申请",
    "10.违纪处理",
    "01.中山大学",
    "02.暨南大学",
    "03.深圳大学",
    "04.惠州学院",
    "05.广州大学",
    "06.北京大学",
    "07.广东商学院",
    "08.广东药学院",
    "09.华南理工大学",
    "10.华南农业大学",
    "11.华南师范大学",
    "12.广东外语外贸大学",
    "01.广东省（非英语专业）",
};

// Searches child nodes as well and returns the first exact match, or nullptr when no node has that
// caption.
QTreeWidgetItem* Find(QTreeWidget* tree, const QString& caption) {
    const auto found = tree->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// Scrolling first matters once the guide tree is fully expanded, since its 23 articles may run
// past the viewport; a null node fails the check and skips the click.
void ClickNode(QTreeWidget* tree, QTreeWidgetItem* node) {
    QVERIFY(node);
    tree->scrollToItem(node);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
}

// Three pixels above the viewport's bottom edge, centred, which must hold no item, so this only
// works while the tree is shorter than its viewport.
void ClickEmptyArea(QTreeWidget* tree) {
    QPoint below(tree->viewport()->width() / 2, tree->viewport()->height() - 3);
    QVERIFY(!tree->itemAt(below));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, below);
}
} // namespace

class TestPanes : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBank> m_bank;

    // Opens the pane through OpenItem rather than a title click; qobject_cast yields nullptr if
    // the pane is not of the requested type.
    template <typename Pane> Pane* OpenPane(int item) {
        FrmMain->sFrameBar1->OpenItem(item);
        return qobject_cast<Pane*>(FrmMain->sFrameBar1->Pane(item));
    }
    // Shared by init and the simulated restart in skinChoiceStoredAndRestored. Animation is off so
    // that each pane opens at once.
    void Start() {
        CreateAllWindows();
        FrmMain->sFrameBar1->SetAnimated(false);
        FrmMain->resize(1000, 900);
        FrmMain->show();
    }

private slots:
    // Article IDs follow kArticles order, so the article at index i gets ID i + 1.
    void init() {
        m_bank = std::make_unique<TestBank>();
        // Every article titled with its node's caption, so a shown title names the node that showed it.
        QString sql;
        for (const QString& caption : kArticles)
            sql += QStringLiteral("insert into tb_Guide(Title,Content,CreateDate) values('") + caption +
                   QStringLiteral("','正文 ") + caption + QStringLiteral("','2020-01-01');");
        m_bank->Exec(sql);
        g_opened.clear();
        // The recorder is installed before the windows are built, so every address opened during
        // the test is captured.
        SetBrowserRecorder(RecordUrl);
        Start();
    }
    void cleanup() {
        DestroyAllWindows();
        SetBrowserRecorder(nullptr);
        m_bank.reset();
    }

    // The groups at top-level indexes 1, 2 and 3 hold 10, 1 and 12 articles, which is all 23
    // captions. The viewer is closed before each click, so every node must open it again.
    void guideTreeShowsEveryArticle() {
        auto* pane = OpenPane<TFrameGuide>(0);
        QVERIFY(pane);
        QTreeWidget* tree = pane->sTreeView1;
        QCOMPARE(tree->topLevelItemCount(), 5);
        QCOMPARE(tree->topLevelItem(1)->childCount(), 10);
        QCOMPARE(tree->topLevelItem(2)->childCount(), 1);
        QCOMPARE(tree->topLevelItem(3)->childCount(), 12);
        tree->expandAll();
        for (int id = 1; id <= kArticles.size(); ++id) {
            FrmGuideShow->close();
            ClickNode(tree, Find(tree, kArticles[id - 1]));
            QVERIFY2(FrmGuideShow->isVisible(), qPrintable(kArticles[id - 1]));
            QCOMPARE(FrmGuideShow->windowTitle(), kArticles[id - 1]);
            QCOMPARE(FrmGuideShow->memInfo->toPlainText(), QStringLiteral("正文 ") + kArticles[id - 1]);
        }
        QVERIFY(MessageBoxes::ShownBoxes().isEmpty());
        QVERIFY(g_opened.isEmpty());
    }

    // The list node shows all 23 articles, and the group nodes open nothing. Each action on the
    // office node adds exactly one address: a click, a click in the empty area, a click followed
    // by a double-click, and a last click give 4.
    void guideTreeOtherNodes() {
        QTreeWidget* tree = OpenPane<TFrameGuide>(0)->sTreeView1;
        ClickNode(tree, Find(tree, "01.指南列表"));
        QVERIFY(FrmGuideList->isVisible());
        QCOMPARE(FrmGuideList->windowTitle(), QStringLiteral("01.指南列表"));
        QCOMPARE(FrmGuideList->lblTotal->text(), QString::number(kArticles.size()));
        FrmGuideList->close();

        for (const QString& group : {"02.自考报考指南", "03.学位英语考纲", "04.学位申请条件"}) {
            ClickNode(tree, Find(tree, group));
            QVERIFY(!FrmGuideShow->isVisible());
            QVERIFY(!FrmGuideList->isVisible());
            QCOMPARE(FrmGuideShow->windowTitle(), QStringLiteral("自考指南"));
        }
        QVERIFY(MessageBoxes::ShownBoxes().isEmpty());
        QVERIFY(g_opened.isEmpty());

        ClickNode(tree, Find(tree, "05.广东省学位委员会办公室"));
        QCOMPARE(g_opened, QStringList{AppSettings::OfficeUrl()});
        QCOMPARE(AppSettings::OfficeUrl(), QStringLiteral("http://edu.gd.gov.cn/"));
        // A click below the last node repeats the selected node.
        ClickEmptyArea(tree);
        QCOMPARE(g_opened.size(), 2);
        // A double-click is one click: the site opens once more, not twice.
        const QPoint office = tree->visualItemRect(Find(tree, "05.广东省学位委员会办公室")).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, office);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, office);
        QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, office);
        QCOMPARE(g_opened.size(), 3);
        ClickNode(tree, Find(tree, "05.广东省学位委员会办公室"));
        QCOMPARE(g_opened.size(), 4);
    }

    // The viewer first shows 06.北京大学 (ID 16). Clicking 05.免考政策 after deleting ID 5 shows one error
    // box, and the viewer keeps the previous article.
    void guideTreeMissingArticle() {
        QTreeWidget* tree = OpenPane<TFrameGuide>(0)->sTreeView1;
        tree->expandAll();
        ClickNode(tree, Find(tree, "06.北京大学"));
        m_bank->Exec("delete from tb_Guide where ID = 5;");
        ClickNode(tree, Find(tree, "05.免考政策"));
        QCOMPARE(MessageBoxes::ShownBoxes().size(), 1);
        QCOMPARE(MessageBoxes::LastText(), QStringLiteral("没有该数据记录： 5 ！"));
        QVERIFY(FrmGuideShow->isVisible());
        QCOMPARE(FrmGuideShow->windowTitle(), QStringLiteral("06.北京大学"));
    }

    // With an empty result table the rate reads "0 %". A second click on the same node keeps that
    // text after a row is inserted. The topic grid has six rows, and a click in the empty area
    // reopens the closed topic window.
    void statPane() {
        auto* pane = OpenPane<TFrameStat>(3);
        QVERIFY(pane);
        QTreeWidget* tree = pane->sTreeView1;
        QCOMPARE(tree->topLevelItemCount(), 2);
        ClickEmptyArea(tree); // nothing selected yet: nothing happens
        QVERIFY(!FrmStatEXamResult2->isVisible() && !FrmStatTopic->isVisible());
        ClickNode(tree, tree->topLevelItem(0));
        QVERIFY(FrmStatEXamResult2->isVisible());
        QCOMPARE(FrmStatEXamResult2->lblAllAccuracyRate->text(), QStringLiteral("0 %"));
        // Brought to the front again, the history is not rebuilt.
        m_bank->Exec("insert into tb_ExamResult(TopicTypeID,TopicCount,AnswerRight,AnswerWrong,StuScore,AccuracyRate,"
                     "CreateDate) values(1,2,1,1,1,0.5,'2024-01-01 08:00:00');");
        ClickNode(tree, tree->topLevelItem(0));
        QCOMPARE(FrmStatEXamResult2->lblAllAccuracyRate->text(), QStringLiteral("0 %"));

        ClickNode(tree, tree->topLevelItem(1));
        QVERIFY(FrmStatTopic->isVisible());
        QCOMPARE(FrmStatTopic->sg->RowCount(), 6);
        FrmStatTopic->close();
        ClickEmptyArea(tree);
        QVERIFY(FrmStatTopic->isVisible());
    }

    // Node i applies skin number i + 1 and writes that number under Main/Skin. Start reads the
    // stored choice back after the windows are destroyed.
    void skinChoiceStoredAndRestored() {
        auto* pane = OpenPane<TFrameSkin>(4);
        QVERIFY(pane);
        QTreeWidget* tree = pane->tv;
        QCOMPARE(tree->topLevelItemCount(), 10);
        for (int i = 0; i < 10; ++i) {
            ClickNode(tree, tree->topLevelItem(i));
            QCOMPARE(FrmMain->sSkinManager1->SkinName(), SkinNameForNumber(i + 1));
            QCOMPARE(ReadIniString("Main", "Skin", QString()), QString::number(i + 1));
        }
        ClickNode(tree, Find(tree, "06.蓝宝石"));
        QCOMPARE(FrmMain->sSkinManager1->SkinName(), QStringLiteral("Sapphire (internal)"));

        // A restart keeps the choice.
        DestroyAllWindows();
        Start();
        QCOMPARE(FrmMain->sSkinManager1->SkinName(), QStringLiteral("Sapphire (internal)"));
    }

    // Moving the current item with Down leaves the skin loaded at start. Return applies the item
    // under the cursor, which is skin 2, and stores it. Enter on the statistics tree and Return on
    // the guide tree open their windows as a click would.
    void enterActsLikeAClick() {
        FrmMain->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FrmMain));
        QTreeWidget* skins = OpenPane<TFrameSkin>(4)->tv;
        skins->setFocus();
        skins->setCurrentItem(skins->topLevelItem(0));
        QTest::keyClick(skins, Qt::Key_Down); // moving the selection alone applies nothing
        QCOMPARE(FrmMain->sSkinManager1->SkinName(), QStringLiteral("TheFrog (internal)"));
        QTest::keyClick(skins, Qt::Key_Return);
        QCOMPARE(FrmMain->sSkinManager1->SkinName(), QStringLiteral("Garnet (internal)"));
        QCOMPARE(ReadIniString("Main", "Skin", QString()), QStringLiteral("2"));

        QTreeWidget* stats = OpenPane<TFrameStat>(3)->sTreeView1;
        stats->setFocus();
        stats->setCurrentItem(stats->topLevelItem(1));
        QTest::keyClick(stats, Qt::Key_Enter);
        QVERIFY(FrmStatTopic->isVisible());

        QTreeWidget* guide = OpenPane<TFrameGuide>(0)->sTreeView1;
        guide->setFocus();
        guide->setCurrentItem(Find(guide, "01.指南列表"));
        QTest::keyClick(guide, Qt::Key_Return);
        QVERIFY(FrmGuideList->isVisible());
    }

    // Replacing Config.ini with a directory of the same name makes the file unusable. The choice
    // of 10.Cold is then dropped without a box, and the Wood skin applied before stays.
    void unstorableSkinChangesNothing() {
        auto* pane = OpenPane<TFrameSkin>(4);
        ClickNode(pane->tv, Find(pane->tv, "03.典雅木板"));
        QCOMPARE(FrmMain->sSkinManager1->SkinName(), QStringLiteral("Wood (internal)"));
        // A Config.ini that can be neither read nor written.
        QVERIFY(QFile::remove(QDir(m_bank->Dir()).filePath("Config.ini")));
        QVERIFY(QDir(m_bank->Dir()).mkdir("Config.ini"));
        ClickNode(pane->tv, Find(pane->tv, "10.Cold"));
        QCOMPARE(FrmMain->sSkinManager1->SkinName(), QStringLiteral("Wood (internal)"));
        QVERIFY(MessageBoxes::ShownBoxes().isEmpty());
    }
};

QTEST_MAIN(TestPanes)
#include "TestPanes.moc"
