/*
 * Implements the question count window. The constructor builds a three-column grid that fills the
 * form. Each FormShow writes the header row and column widths, then refills the data rows from the
 * five-row count query.
 */
#include "StatTopicFrm.h"
#include "Fonts.h"

#include "SGridHelper.h"
#include "SqliteHelper.h"
#include "StatHelper.h"
#include "StringGrid.h"

#include <QVBoxLayout>

TFrmStatTopic* FrmStatTopic = nullptr;

TFrmStatTopic::TFrmStatTopic(QWidget* parent) : TForm(parent) {
    InitFormStyle(this);
    setObjectName(QStringLiteral("FrmStatTopic"));
    setWindowTitle(QStringLiteral("试题统计"));
    QFont font = TahomaFont(13);
    setFont(font);
    resize(624, 442);

    sg = new StringGrid(this);
    sg->setObjectName(QStringLiteral("sg"));
    sg->SetFixedRows(1);
    sg->SetColCount(3);
    sg->SetRowCount(2);
    sg->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sg);
    // Other code reaches the window through this global once it is constructed.
    FrmStatTopic = this;
}

TFrmStatTopic::~TFrmStatTopic() {
    // The pointer is cleared only if it still names this window, so a later instance stays
    // registered.
    if (FrmStatTopic == this)
        FrmStatTopic = nullptr;
}

void TFrmStatTopic::FormShow() {
    const char* const titles[] = {"ID", "题型", "试题数量"};
    const int widths[] = {60, 180, 300};
    for (int c = 0; c < 3; ++c) {
        sg->SetCells(c, 0, QString::fromUtf8(titles[c]));
        sg->SetColWidths(c, widths[c]);
    }
    // A failing query is not caught: the grid keeps its previous counts.
    auto table = OpenTable(TopicCountSql());
    FillGridFromTable(sg, table.get(), 0, 1);
}
