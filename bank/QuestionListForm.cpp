/*
 * Builds the list window shared by the question types: a paper-year combo, a count label, and add
 * and practice buttons above a four-column grid. Each subclass supplies the list and practice
 * table names and, through Editor(), its editor window. FormShow reads the Who value from the ini
 * file, upper-cases it, and applies the editor lock before it fills the year combo and the grid.
 * Choosing a year refills the grid and the count. The practice buttons pass the combo, window
 * title and practice table to StartPractice. A double-click opens the editor on the row's ID only
 * while editing is allowed.
 */
#include "QuestionListForm.h"
#include "Fonts.h"

#include "AppSettings.h"
#include "ExamHelper.h"
#include "ExamListHelper.h"
#include "IniHelper.h"
#include "ModifyForm.h"
#include "SGridHelper.h"
#include "StringGrid.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Tooltip shown on the grid while editing is open; ApplyEditorLock clears it when the lock is
// closed.
const QString kHint = QStringLiteral("双击修改试题");
} // namespace

// listTable feeds the grid, and practiceTable goes to StartPractice. sbtnRandom is created only
// when hasRandom is true, so it stays null otherwise and each later use checks it.
TQuestionListForm::TQuestionListForm(const QString& listTable, const QString& practiceTable, bool hasRandom,
                                     QWidget* parent)
    : TForm(parent), m_listTable(listTable), m_practiceTable(practiceTable) {
    InitFormStyle(this);
    setFont(TahomaFont(13));
    resize(624, 442);

    auto* paperLabel = new QLabel(QStringLiteral("真题年份:"), this);
    cbExamTime = new QComboBox(this);
    cbExamTime->setObjectName(QStringLiteral("cbExamTime"));
    cbExamTime->setFixedWidth(145);
    auto* totalLabel = new QLabel(QStringLiteral("试题量:"), this);
    lblTotal = new QLabel(QStringLiteral("0"), this);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    lblTotal->setFont(TahomaFont(18, true));
    lblTotal->setMinimumWidth(40);

    // Every toolbar button shares one fixed 90x28 size and gets an object name, so they line up in
    // the strip.
    auto button = [this](const QString& caption, const QString& name) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setFixedSize(90, 28);
        return b;
    };
    sbtnAdd = button(QStringLiteral("增加试题"), QStringLiteral("sbtnAdd"));
    if (hasRandom)
        sbtnRandom = button(QStringLiteral("随机练习"), QStringLiteral("sbtnRandom"));
    sbtnSequence = button(QStringLiteral("顺序练习"), QStringLiteral("sbtnSequence"));

    auto* strip = new QHBoxLayout;
    strip->setContentsMargins(10, 12, 10, 12);
    strip->setSpacing(6);
    strip->addWidget(paperLabel);
    strip->addWidget(cbExamTime);
    strip->addSpacing(18);
    strip->addWidget(totalLabel);
    strip->addWidget(lblTotal);
    strip->addStretch(1);
    strip->addWidget(sbtnAdd);
    if (sbtnRandom)
        strip->addWidget(sbtnRandom);
    strip->addWidget(sbtnSequence);

    sg = new StringGrid(this);
    sg->setObjectName(QStringLiteral("sg"));
    // Row 0 is the fixed header row, so data rows begin at row 1. With two rows the grid shows a
    // header and one blank row before the first fill.
    sg->SetFixedRows(1);
    sg->SetColCount(4);
    sg->SetRowCount(2);
    sg->SetDefaultRowHeight(24);
    sg->setSelectionBehavior(QAbstractItemView::SelectRows);
    sg->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    sg->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    sg->setToolTip(kHint);
    // The header captions are set after the column count, because SetQuestionListHeader writes
    // into the four columns that already exist.
    SetQuestionListHeader(sg);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(strip);
    layout->addWidget(sg, 1);

    // activated fires only on a user choice, so filling the combo in code does not trigger an
    // extra refresh.
    connect(cbExamTime, &QComboBox::activated, this, &TQuestionListForm::cbExamTimeSelect);
    connect(sbtnAdd, &QPushButton::clicked, this, &TQuestionListForm::sbtnAddClick);
    if (sbtnRandom)
        connect(sbtnRandom, &QPushButton::clicked, this, &TQuestionListForm::sbtnRandomClick);
    connect(sbtnSequence, &QPushButton::clicked, this, &TQuestionListForm::sbtnSequenceClick);
    connect(sg, &StringGrid::DblClick, this, &TQuestionListForm::sgDblClick);
}

// FillQuestionList fills the grid for the year selected in cbExamTime and returns the row count,
// which becomes the label text.
void TQuestionListForm::RefreshList() {
    lblTotal->setText(QString::number(FillQuestionList(sg, cbExamTime, m_listTable)));
}

// Editing is allowed only for a non-empty Who that equals the editor access code exactly. The
// comparison is case-sensitive, and FormShow has already upper-cased Who.
bool TQuestionListForm::EditingAllowed() const {
    // An unset code must not let an absent Who in.
    return !m_who.isEmpty() && m_who == AppSettings::EditorAccessCode();
}

// When editing is allowed, only the add button is made visible; this branch does not set the
// tooltip.
void TQuestionListForm::ApplyEditorLock() {
    if (EditingAllowed()) {
        sbtnAdd->setVisible(true);
        return;
    }
    // With the lock closed, the add button is hidden and the double-click hint is removed;
    // sgDblClick checks the lock again on its own.
    sbtnAdd->setVisible(false);
    sg->setToolTip(QString());
}

void TQuestionListForm::FormShow() {
    // The lock is settled before the list is read, so a failing list query cannot leave it open.
    m_who = ReadIniString(QStringLiteral("Main"), QStringLiteral("Who"), QString()).toUpper();
    ApplyEditorLock();
    // The combo must be filled first, because RefreshList reads its current item.
    FillYearComboWithAll(cbExamTime);
    RefreshList();
}

void TQuestionListForm::cbExamTimeSelect() {
    RefreshList();
}

// Mode 0 with an empty ID opens the editor for a new question. Nothing happens when Editor()
// returns null, for example when that editor window does not exist.
void TQuestionListForm::sbtnAddClick() {
    if (TModifyForm* editor = Editor())
        editor->OpenEditor(0, QString());
}

// Differs from sbtnSequenceClick only in the second argument, 1 here and 0 there.
void TQuestionListForm::sbtnRandomClick() {
    StartPractice(0, 1, cbExamTime, windowTitle(), m_practiceTable);
}

void TQuestionListForm::sbtnSequenceClick() {
    StartPractice(0, 0, cbExamTime, windowTitle(), m_practiceTable);
}

// The lock is checked here as well, because hiding the add button does not stop double-clicks on
// the grid.
void TQuestionListForm::sgDblClick() {
    if (!EditingAllowed())
        return;
    // Column 0 of the current row holds the question ID that the editor loads.
    const QString id = sg->Cells(0, sg->Row());
    // A click on the header cell (text 序号) or on a blank row, such as the placeholder row of an
    // empty list, opens nothing.
    if (id == QLatin1String("序号") || id.isEmpty())
        return;
    // Mode 1 opens the editor on the existing question with this ID.
    if (TModifyForm* editor = Editor())
        editor->OpenEditor(1, id);
}
