/*
 * Shows the history of exam results in a grid, filtered by question type, with an overall accuracy
 * figure. Each radio button and the window's show event reload the grid through LoadResultGrid. It
 * turns the checked button into a type number, queries the results, copies them into the grid and
 * shows the mean rate in the label. The clear button asks for confirmation, deletes all results
 * and reloads. The global FrmStatEXamResult2 points at the most recently constructed window until
 * that window is destroyed.
 */
#include "StatEXamResultFrm2.h"
#include "Fonts.h"

#include "ImageList.h"
#include "MessageBoxes.h"
#include "SGridHelper.h"
#include "SqliteHelper.h"
#include "StatHelper.h"
#include "StringGrid.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Set by each constructor, and cleared only by the destructor of the window it still points at.
TFrmStatEXamResult2* FrmStatEXamResult2 = nullptr;

namespace {
struct Column {
    const char* title;
    int width;
};
// Header text and pixel width of each shown grid column, in grid column order.
const Column kColumns[kHistoryShownColumns] = {
    {"学习时间", 125}, {"题型", 90},     {"试题数量", 70}, {"得分", 70},
    {"答对数量", 70},  {"答错数量", 70}, {"正确率%", 70},
};

} // namespace

TFrmStatEXamResult2::TFrmStatEXamResult2(QWidget* parent) : TForm(parent) {
    InitFormStyle(this);
    setObjectName(QStringLiteral("FrmStatEXamResult2"));
    setWindowTitle(QStringLiteral("学习成绩分析"));
    setFont(TahomaFont(13));
    resize(684, 512);

    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("TopStrip"));
    top->setFixedHeight(68);

    sLabel1 = new QLabel(QStringLiteral("总正确率:"), top);
    sLabel1->setObjectName(QStringLiteral("sLabel1"));
    sLabel1->setFont(TahomaFont(15, true));
    lblAllAccuracyRate = new QLabel(QStringLiteral("0"), top);
    lblAllAccuracyRate->setObjectName(QStringLiteral("lblAllAccuracyRate"));
    lblAllAccuracyRate->setFont(TahomaFont(18, true));
    lblAllAccuracyRate->setMinimumWidth(110);

    sbtnClear = new QPushButton(ImgList::Icon(20), QStringLiteral("清空记录"), top);
    sbtnClear->setObjectName(QStringLiteral("sbtnClear"));
    sbtnClear->setIconSize(QSize(ImgList::Size, ImgList::Size));
    sbtnClear->setFixedSize(110, 30);

    rbtnAll = new QRadioButton(QStringLiteral("全部"), top);
    rbtnAll->setObjectName(QStringLiteral("rbtnAll"));
    rbtnAll->setChecked(true);
    rbtn1 = new QRadioButton(QStringLiteral("会话技巧"), top);
    rbtn1->setObjectName(QStringLiteral("rbtn1"));
    rbtn2 = new QRadioButton(QStringLiteral("阅读理解"), top);
    rbtn2->setObjectName(QStringLiteral("rbtn2"));
    rbtn3 = new QRadioButton(QStringLiteral("词汇语法"), top);
    rbtn3->setObjectName(QStringLiteral("rbtn3"));
    rbtn4 = new QRadioButton(QStringLiteral("完形填空"), top);
    rbtn4->setObjectName(QStringLiteral("rbtn4"));

    auto* firstRow = new QHBoxLayout;
    firstRow->addWidget(sLabel1);
    firstRow->addWidget(lblAllAccuracyRate);
    firstRow->addStretch(1);
    firstRow->addWidget(sbtnClear);
    auto* secondRow = new QHBoxLayout;
    secondRow->setSpacing(18);
    // Radio buttons that share a parent are mutually exclusive, so one is always checked. Every
    // click reloads the grid, even a click on the button that is already checked.
    for (QRadioButton* r : {rbtnAll, rbtn1, rbtn2, rbtn3, rbtn4}) {
        secondRow->addWidget(r);
        connect(r, &QRadioButton::clicked, this, &TFrmStatEXamResult2::rbtnAllClick);
    }
    secondRow->addStretch(1);
    auto* strip = new QVBoxLayout(top);
    strip->setContentsMargins(10, 4, 10, 4);
    strip->setSpacing(2);
    strip->addLayout(firstRow);
    strip->addLayout(secondRow);

    sg = new StringGrid(this);
    sg->setObjectName(QStringLiteral("sg"));
    // One fixed row holds the column titles; a row count of 2 leaves one empty body row until the
    // first load.
    sg->SetFixedRows(1);
    sg->SetColCount(kHistoryShownColumns);
    sg->SetRowCount(2);
    sg->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The full time has to fit its 125 pixels; a narrow face stands in where Tahoma is missing.
    QFont gridFont = TahomaFont(12);
    gridFont.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed")});
    sg->setFont(gridFont);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(top);
    layout->addWidget(sg, 1);

    connect(sbtnClear, &QPushButton::clicked, this, &TFrmStatEXamResult2::sbtnClearClick);
    FrmStatEXamResult2 = this;
}

TFrmStatEXamResult2::~TFrmStatEXamResult2() {
    // A newer window may have taken the global pointer, so it is cleared only when it still points
    // at this one.
    if (FrmStatEXamResult2 == this)
        FrmStatEXamResult2 = nullptr;
}

void TFrmStatEXamResult2::FormShow() {
    LoadResultGrid();
}

void TFrmStatEXamResult2::rbtnAllClick() {
    LoadResultGrid();
}

int TFrmStatEXamResult2::CheckedType() const {
    // Returns 1 to 4 for these buttons in this order, and 0 when the all button is checked.
    const QRadioButton* types[] = {rbtn1, rbtn2, rbtn3, rbtn4};
    for (int i = 0; i < 4; ++i)
        if (types[i]->isChecked())
            return i + 1;
    return 0;
}

void TFrmStatEXamResult2::LoadResultGrid() {
    sg->SetColCount(kHistoryShownColumns);
    // Titles and widths are written again on every load.
    for (int c = 0; c < kHistoryShownColumns; ++c) {
        sg->SetCells(c, 0, QString::fromUtf8(kColumns[c].title));
        sg->SetColWidths(c, kColumns[c].width);
    }
    QString total = QStringLiteral("0");
    // A failing query is not caught: the grid keeps what it showed.
    auto table = OpenTable(ResultHistorySql(CheckedType()));
    FillGridFromTable(sg, table.get(), 0, 1);
    // The trailing flag column only says which rows have no rate; it is not shown.
    int row = 1;
    // Grid row 1 is the first body row and matches the table's first record; the walk stops at
    // whichever runs out first.
    for (table->MoveFirst(); !table->Eof() && row < sg->RowCount(); table->Next(), ++row)
        if (table->FieldAsInteger(kHistoryNoRateColumn) != 0)
            sg->SetCells(kHistoryRateColumn, row, QString());
    // Cuts the grid back to the shown columns, dropping any extra column the fill may have added.
    sg->SetColCount(kHistoryShownColumns);
    // With no records the label keeps 0.
    if (table->RowCount() > 0)
        total = MeanAccuracyText(ListedRates(*table));
    lblAllAccuracyRate->setText(total + QStringLiteral(" %"));
}

void TFrmStatEXamResult2::sbtnClearClick() {
    if (!MessageBoxes::Show(MessageBoxes::Kind::Question, QStringLiteral("确认"),
                            QStringLiteral("清空后数据无法恢复，真的要清空吗？")))
        return;
    // The grid is reloaded whether or not the delete succeeded; only success is announced.
    bool deleted = ExecUpdate(ClearResultsSql());
    LoadResultGrid();
    if (deleted)
        MessageBoxes::Show(MessageBoxes::Kind::Plain, QApplication::applicationName(),
                           QStringLiteral("清除记录成功！"));
}
