/*
 * Builds the main window: a splitter with the five-pane side bar on the left, an empty client area
 * on the right, and a skin manager. The constructor starts with a built-in skin name, and FormShow
 * replaces it with the stored skin through ApplySkin and SkinNameForNumber. The global FrmMain
 * points at the live instance so the skin pane can call ApplySkin, and the destructor clears it.
 * Closing this window quits the whole application.
 */
#include "MainFrm.h"
#include "Fonts.h"

#include "AppSettings.h"
#include "ExamTypeFrame.h"
#include "FrameBar.h"
#include "GuideFrame.h"
#include "HistoryFrame.h"
#include "ImageList.h"
#include "IniHelper.h"
#include "SGridHelper.h"
#include "SkinFrame.h"
#include "SkinManager.h"
#include "SqliteHelper.h"
#include "StatFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QSplitter>

TFrmMain* FrmMain = nullptr;

// Number n maps to list index n - 1, and QList::value gives an empty string for any index out of
// range, so 0 or 11 yield "".
QString SkinNameForNumber(int number) {
    // The skin manager holds the ten skins in skin-number order.
    return SkinManager::SkinNames().value(number - 1);
}

TFrmMain::TFrmMain(QWidget* parent) : TForm(parent) {
    InitFormStyle(this);
    FrmMain = this;
    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(QStringLiteral("Lexivale V3.2"));
    setWindowIcon(ImgList::Icon(1));
    resize(585, 381);
    DatabaseFileName = QStringLiteral("English.dll");
    DatabasePassword = AppSettings::DatabasePassword();

    sSkinManager1 = new SkinManager(this);
    sSkinManager1->setObjectName(QStringLiteral("sSkinManager1"));
    sSkinManager1->SetSkinName(QStringLiteral("TheFrog (internal)"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    sSplitter1 = new QSplitter(Qt::Horizontal, this);
    sSplitter1->setObjectName(QStringLiteral("sSplitter1"));
    sSplitter1->setHandleWidth(6);
    sSplitter1->setChildrenCollapsible(false);
    layout->addWidget(sSplitter1);

    sFrameBar1 = new FrameBar(sSplitter1);
    sFrameBar1->setObjectName(QStringLiteral("sFrameBar1"));
    sFrameBar1->setMinimumWidth(220);
    QFont barFont = TahomaFont(15);
    sFrameBar1->setFont(barFont);
    // Panes are handed over as lambdas that build them, not as frames built here.
    sFrameBar1->AddItem(QStringLiteral("自考指南"), ImgList::Icon(0), [] { return new TFrameGuide; });
    sFrameBar1->AddItem(QStringLiteral("模拟试题"), ImgList::Icon(1), [] { return new TFrameHistory; });
    sFrameBar1->AddItem(QStringLiteral("专项练习"), ImgList::Icon(2), [] { return new TFrameExamType; });
    sFrameBar1->AddItem(QStringLiteral("统计分析"), ImgList::Icon(3), [] { return new TFrameStat; });
    sFrameBar1->AddItem(
        QStringLiteral("界面风格"), ImgList::Icon(4), [] { return new TFrameSkin; }, 0);

    // The rest of the client area stays empty and shows the skin's background.
    auto* client = new QWidget(sSplitter1);
    client->setObjectName(QStringLiteral("ClientArea"));
    sSplitter1->addWidget(sFrameBar1);
    sSplitter1->addWidget(client);
    // With stretch 0 for the bar and 1 for the client area, extra width on resize goes only to the
    // client area; setSizes sets the first 250:1000 split, and the bar never drops below its 220
    // minimum.
    sSplitter1->setStretchFactor(0, 0);
    sSplitter1->setStretchFactor(1, 1);
    sSplitter1->setSizes({250, 1000});
}

TFrmMain::~TFrmMain() {
    // Clearing only while the pointer still names this instance keeps any newer instance
    // registered.
    if (FrmMain == this)
        FrmMain = nullptr;
}

void TFrmMain::ApplySkin() {
    // 1 is passed to ReadIniInteger as the default; a stored number outside 1 to 10 yields an
    // empty name, and the current skin stays.
    QString name = SkinNameForNumber(ReadIniInteger(QStringLiteral("Main"), QStringLiteral("Skin"), 1));
    if (!name.isEmpty())
        sSkinManager1->SetSkinName(name);
}

void TFrmMain::FormShow() {
    ApplySkin();
    sFrameBar1->SetAllowAllClose(true);
    sFrameBar1->SetAllowAllOpen(false);
}

void TFrmMain::closeEvent(QCloseEvent* event) {
    event->accept();
    // Closing the main window ends the program, whatever other windows are open.
    QCoreApplication::quit();
}
