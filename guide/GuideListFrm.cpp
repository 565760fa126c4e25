/*
 * Lists the guide articles in a two-column grid with their total, and hands the chosen one to the
 * editor window FrmGuideModify. The add button asks the editor for a new article (mode 0, no ID).
 * A double-click or Enter on a row asks for that row's article (mode 1). The list reloads only
 * when FormShow runs or RefreshList is called. FrmGuideList points at the last instance
 * constructed, and only that instance's destructor clears it.
 */
#include "GuideListFrm.h"
#include "Fonts.h"

#include "GuideHelper.h"
#include "GuideModifyFrm.h"
#include "SGridHelper.h"
#include "SqliteHelper.h"
#include "StringGrid.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

TFrmGuideList* FrmGuideList = nullptr;

TFrmGuideList::TFrmGuideList(QWidget* parent) : TForm(parent) {
    InitFormStyle(this);
    setObjectName(QStringLiteral("FrmGuideList"));
    setWindowTitle(QStringLiteral("指南列表"));
    setFont(TahomaFont(13));
    resize(624, 442);

    sLabel1 = new QLabel(QStringLiteral("指南总数:"), this);
    sLabel1->setObjectName(QStringLiteral("sLabel1"));
    lblTotal = new QLabel(QStringLiteral("0"), this);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    lblTotal->setFont(TahomaFont(16));
    lblTotal->setMinimumWidth(36);
    sbtnAdd = new QPushButton(QStringLiteral("增加指南"), this);
    sbtnAdd->setObjectName(QStringLiteral("sbtnAdd"));
    sbtnAdd->setFixedSize(90, 28);

    auto* strip = new QHBoxLayout;
    strip->setContentsMargins(10, 6, 10, 6);
    strip->addStretch(1);
    strip->addWidget(sLabel1);
    strip->addWidget(lblTotal);
    strip->addSpacing(12);
    strip->addWidget(sbtnAdd);

    sg = new StringGrid(this);
    sg->setObjectName(QStringLiteral("sg"));
    // Row 0 is the fixed header; two rows give one data row before the first fill.
    sg->SetFixedRows(1);
    sg->SetColCount(2);
    sg->SetRowCount(2);
    sg->setSelectionBehavior(QAbstractItemView::SelectRows);
    sg->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(strip);
    layout->addWidget(sg, 1);

    connect(sbtnAdd, &QPushButton::clicked, this, &TFrmGuideList::sbtnAddClick);
    connect(sg, &StringGrid::DblClick, this, &TFrmGuideList::sgDblClick);
    // Enter opens the selected article, as a double-click does.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* enter = new QShortcut(key, sg);
        // The shortcut fires only while the grid has focus, so Enter elsewhere in the window is
        // left alone.
        enter->setContext(Qt::WidgetShortcut);
        connect(enter, &QShortcut::activated, this, &TFrmGuideList::sgDblClick);
    }
    FrmGuideList = this;
}

TFrmGuideList::~TFrmGuideList() {
    if (FrmGuideList == this)
        FrmGuideList = nullptr;
}

void TFrmGuideList::FormShow() {
    sg->SetCells(0, 0, QStringLiteral("ID"));
    sg->SetCells(1, 0, QStringLiteral("考试指南"));
    sg->SetColWidths(0, 40);
    // The title column takes the grid's width less 75 pixels; a 600-pixel grid gives 525.
    sg->SetColWidths(1, sg->width() - 75);
    RefreshList();
}

void TFrmGuideList::FormResize() {
    // Keeps the title column following the width on every resize, as FormShow first sets it.
    if (sg)
        sg->SetColWidths(1, sg->width() - 75);
}

void TFrmGuideList::RefreshList() {
    auto table = OpenTable(GuideListSql());
    FillGridFromTable(sg, table.get(), 0, 1);
    // The total is the query's row count, not the number of grid rows.
    lblTotal->setText(QString::number(table->RowCount()));
}

void TFrmGuideList::sbtnAddClick() {
    // Nothing happens when the editor window does not exist.
    if (FrmGuideModify)
        FrmGuideModify->EditArticle(0, QString());
}

void TFrmGuideList::sgDblClick() {
    // The current row's ID cell is trimmed, so a cell of spaces counts as empty.
    const QString id = sg->Cells(0, sg->Row()).trimmed();
    // The blank row of an empty list names no article.
    if (id.isEmpty() || !FrmGuideModify)
        return;
    FrmGuideModify->EditArticle(1, id);
}
