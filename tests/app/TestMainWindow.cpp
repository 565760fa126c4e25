/*
 * Qt Test cases for start-up and the main window, each run against a fresh test bank. init creates
 * every window and turns off the frame bar's animation; cleanup destroys the windows before
 * releasing the bank. The cases check that windows start hidden and owned by the main window, how
 * the ini's Skin value chooses a skin, how the frame bar opens one item at a time, that closing
 * hides a window, that closing the main window quits, and that message boxes are recorded.
 */
#include "ExamFrm.h"
#include "FrameBar.h"
#include "GuideListFrm.h"
#include "MainFrm.h"
#include "MessageBoxes.h"
#include "SGridHelper.h"
#include "SkinManager.h"
#include "SqliteHelper.h"
#include "StatEXamResultFrm2.h"
#include "Startup.h"
#include "TestBank.h"

#include <QApplication>
#include <QSignalSpy>
#include <QSplitter>
#include <QToolButton>
#include <QtTest>

class TestMainWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<TestBank> m_bank;

private slots:
    void init() {
        m_bank = std::make_unique<TestBank>();
        CreateAllWindows();
        // With animation off, the bar's state after a click can be checked at once.
        FrmMain->sFrameBar1->SetAnimated(false);
    }
    void cleanup() {
        DestroyAllWindows();
        m_bank.reset();
    }

    void startUpCreatesEveryWindowHidden() {
        QCOMPARE(DatabaseFileName, QStringLiteral("English.dll"));
        QVERIFY(!DatabasePassword.isEmpty());
        QCOMPARE(FrmMain->windowTitle(), QStringLiteral("Lexivale V3.2"));
        QCOMPARE(FrmGuideList->windowTitle(), QStringLiteral("指南列表"));
        QCOMPARE(FrmStatEXamResult2->windowTitle(), QStringLiteral("学习成绩分析"));
        QVERIFY(FrmExam);
        const auto windows = QApplication::topLevelWidgets();
        int forms = 0;
        // Only TForm top-level widgets are counted; start-up is expected to create 17 of them.
        for (QWidget* w : windows)
            if (qobject_cast<TForm*>(w)) {
                ++forms;
                QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
                // Owned by the main window, so a click on the maximised main window cannot bury it.
                QCOMPARE(w->parentWidget(), w == FrmMain ? nullptr : static_cast<QWidget*>(FrmMain));
            }
        QCOMPARE(forms, 17);
    }

    void showsWithDefaultSkinAndClosedBar() {
        FrmMain->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(FrmMain));
        QCOMPARE(FrmMain->sSkinManager1->SkinName(), QStringLiteral("TheFrog (internal)"));
        QCOMPARE(FrmMain->sFrameBar1->OpenIndex(), -1);
        QCOMPARE(FrmMain->sFrameBar1->ItemCount(), 5);
        QCOMPARE(FrmMain->sFrameBar1->TitleButton(1)->text().trimmed(), QStringLiteral("模拟试题"));
        QVERIFY(FrmMain->sFrameBar1->AllowAllClose());
        QVERIFY(!FrmMain->sFrameBar1->AllowAllOpen());
        QVERIFY(FrmMain->sFrameBar1->width() >= 220);
    }

    void skinNumbers_data() {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<QString>("skin");
        // A null ini means WriteIni is never called, which tests the case with no file at all.
        QTest::newRow("no file") << QString() << "TheFrog (internal)";
        QTest::newRow("6") << "[Main]\nSkin=6\n" << "Sapphire (internal)";
        // The rows show that a hex value is read as a number, that 6 and 10 are accepted, and that
        // 0, 11 and text fall back to the default skin.
        QTest::newRow("hex 10") << "[Main]\nSkin=0x0A\n" << "Cold (internal)";
        QTest::newRow("0") << "[Main]\nSkin=0\n" << "TheFrog (internal)";
        QTest::newRow("11") << "[Main]\nSkin=11\n" << "TheFrog (internal)";
        QTest::newRow("text") << "[Main]\nSkin=abc\n" << "TheFrog (internal)";
    }
    void skinNumbers() {
        QFETCH(QString, ini);
        QFETCH(QString, skin);
        if (!ini.isNull())
            m_bank->WriteIni(ini);
        FrmMain->show();
        QCOMPARE(FrmMain->sSkinManager1->SkinName(), skin);
    }

    void outOfRangeKeepsTheSkinInUse() {
        m_bank->WriteIni("[Main]\nSkin=3\n");
        FrmMain->ApplySkin();
        m_bank->WriteIni("[Main]\nSkin=12\n");
        FrmMain->ApplySkin();
        // The rejected 12 keeps the skin set by 3 rather than resetting to the default.
        QCOMPARE(FrmMain->sSkinManager1->SkinName(), QStringLiteral("Wood (internal)"));
    }

    void barOpensOneItemAndCreatesPanesOnce() {
        FrmMain->show();
        FrameBar* bar = FrmMain->sFrameBar1;
        // A pane does not exist until its item is first opened.
        QVERIFY(!bar->Pane(1));
        bar->TitleButton(1)->click();
        QWidget* pane1 = bar->Pane(1);
        QVERIFY(pane1);
        QCOMPARE(bar->OpenIndex(), 1);
        bar->TitleButton(2)->click();
        QCOMPARE(bar->OpenIndex(), 2);
        QVERIFY(!bar->IsOpen(1));
        // Clicking the title of the open item closes it, leaving no item open (-1).
        bar->TitleButton(2)->click();
        QCOMPARE(bar->OpenIndex(), -1);
        bar->TitleButton(1)->click();
        // Reopening item 1 reuses the pane created on its first opening.
        QCOMPARE(bar->Pane(1), pane1);
        QVERIFY(pane1->isVisible());
    }

    void secondaryWindowsHideAndComeBack() {
        FrmMain->show();
        FrmGuideList->ShowForm();
        QVERIFY(FrmGuideList->isVisible());
        FrmGuideList->ShowForm();
        FrmGuideList->close();
        QVERIFY(!FrmGuideList->isVisible());
        QVERIFY(FrmGuideList); // closing only hides
        QVERIFY(FrmMain->isVisible());
    }

    void closingMainEndsTheProgram() {
        FrmMain->show();
        FrmGuideList->ShowForm();
        QSignalSpy quit(qApp, &QCoreApplication::aboutToQuit);
        // The close is queued so that it runs inside exec.
        QTimer::singleShot(0, FrmMain, [] { FrmMain->close(); });
        // This fallback exits with 1, so a program that fails to quit makes the test fail instead
        // of hanging; exec returning 0 means the close itself ended the program.
        QTimer::singleShot(2000, qApp, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    void messageBoxes() {
        // SetNextAnswer presets the reply so no box waits for a user. ShownBoxes records every
        // box, so the second confirm sits at index 1.
        MessageBoxes::SetNextAnswer(true);
        QVERIFY(ShowConfirm("继续吗？"));
        MessageBoxes::SetNextAnswer(false);
        QVERIFY(!ShowConfirm("继续吗？"));
        ShowError("坏了");
        ShowInfo("好了");
        const auto& shown = MessageBoxes::ShownBoxes();
        QCOMPARE(shown.size(), 4);
        QCOMPARE(shown[0].title, QStringLiteral("确认"));
        QCOMPARE(shown[2].title, QStringLiteral("错误"));
        QCOMPARE(shown[3].title, QStringLiteral("提示"));
        QCOMPARE(shown[3].kind, MessageBoxes::Kind::Info);
    }
};

QTEST_MAIN(TestMainWindow)
#include "TestMainWindow.moc"
