/*
 * Shows one guide article read-only. ShowGuide queries it by ID, puts its title in the window
 * title and its content in the text box, and reports a missing article through ShowError instead.
 * Closing resets the title and empties the text, so a hidden viewer holds no article.
 */
#include "GuideShowFrm.h"
#include "Fonts.h"

#include "GuideHelper.h"
#include "SGridHelper.h"
#include "SqliteHelper.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

TFrmGuideShow* FrmGuideShow = nullptr;

TFrmGuideShow::TFrmGuideShow(QWidget* parent) : TForm(parent) {
    InitFormStyle(this);
    setObjectName(QStringLiteral("FrmGuideShow"));
    setWindowTitle(QStringLiteral("自考指南"));
    resize(754, 562);

    memInfo = new QPlainTextEdit(this);
    memInfo->setObjectName(QStringLiteral("memInfo"));
    memInfo->setReadOnly(true);
    memInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont font = TahomaFont(16);
    memInfo->setFont(font);
    // The reading colours stay the same in every skin: black on tan.
    memInfo->setStyleSheet(
        QStringLiteral("QPlainTextEdit { color: #000000; background-color: #d3b681; "
                       "selection-color: #ffffff; selection-background-color: #5a3d12; "
                       "border: none; padding: 6px; }"
                       "QScrollBar:vertical { background: #e6d3ae; width: 14px; }"
                       "QScrollBar::handle:vertical { background: #a57f45; border: 1px solid #5a3d12;"
                       " border-radius: 4px; min-height: 28px; margin: 1px 2px; }"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(memInfo);
    FrmGuideShow = this;
}

TFrmGuideShow::~TFrmGuideShow() {
    if (FrmGuideShow == this)
        FrmGuideShow = nullptr;
}

void TFrmGuideShow::ShowGuide(const QString& id) {
    auto table = OpenTable(GuideShowSql(id));
    // With no rows it returns before touching the window, so the previous article's title and text
    // stay.
    if (table->RowCount() == 0) {
        ShowError(GuideMissingText(id));
        return;
    }
    setWindowTitle(table->FieldValByNameAsString(QStringLiteral("Title")));
    memInfo->setPlainText(table->FieldValByNameAsString(QStringLiteral("Content")));
}

void TFrmGuideShow::FormClose() {
    // Restores the default caption that ShowGuide replaced with the article title.
    setWindowTitle(QStringLiteral("自考指南"));
    memInfo->clear();
}
