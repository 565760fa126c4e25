/*
 * The exam window, built in code: five question pages, a visible answer-sheet grid (sgShow) of
 * question numbers, and a hidden twin grid (sgHide) that holds one key record per question in the
 * same cell. StartRun loads the options and calls BuildQuestionSet, which reads the question rows
 * and writes the key records. Selecting a cell in sgShow moves sgHide; sgHide's selection decodes
 * its record into the Cur* fields and shows that question on its page. A press on an option
 * rewrites the record. The countdown or the submit button submits once, tallying the records by
 * question type. m_building mutes the grid and option handlers while the grids are filled.
 */
#include "ExamFrm.h"
#include "Fonts.h"

#include "ExamHelper.h"
#include "ExamReport.h"
#include "ImageList.h"
#include "IniHelper.h"
#include "KeyRecord.h"
#include "SGridHelper.h"
#include "SqliteHelper.h"
#include "StringGrid.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// Set by the constructor; the destructor clears it only while it still points at this window.
TFrmExam* FrmExam = nullptr;

namespace {

const QString kCloseQuestion = QStringLiteral("未交卷退出将不保存所做试题，确定退出吗？");
const QString kMain = QStringLiteral("Main");

// Both tables are indexed by page 0 to 4, and question type n is shown on page n - 1.
const char* const kPageNames[] = {"tsDialogueCompletion", "tsReadingComprehension", "tsVocabularyAndStructure",
                                  "tsClozeTest", "tsWriting"};
const char* const kPageCaptions[] = {"PartⅠ Dialogue Completion", "Part Ⅱ ReadingComprehension",
                                     "Part Ⅲ Vocabulary and Structure ", "Part Ⅳ Cloze Test", "Part Ⅴ Writing"};

const QColor kTeal = AnswerSheetColours::Unanswered();
const QColor kGreen = AnswerSheetColours::Right();
const QColor kRed = AnswerSheetColours::Wrong();
const QColor kClozePaper(211, 182, 129);
const int kMemoMinHeight = 36;

// 0 gives "A" and 3 gives "D"; options use letters 0 to 3.
QString Letter(int letter) {
    return QString(QChar(QLatin1Char('A').unicode() + letter));
}

// The passage pages (Reading Comprehension, Cloze Test) have a question line above the options.
bool IsPassagePage(int page) {
    return page == 1 || page == 3;
}

// Read-only text with the vertical scroll bar always on, on the page's paper colour.
QPlainTextEdit* MakeMemo(QWidget* parent, const QString& name, const QColor& background) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(name);
    memo->setReadOnly(true);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setFont(TahomaFont(16));
    memo->setStyleSheet(
        QStringLiteral("QPlainTextEdit { background-color: %1; color: black; }").arg(background.name()));
    return memo;
}

// Scrolls back to the top, so each new question starts at its first line rather than where the
// last one was left.
void FillMemo(QPlainTextEdit* memo, const QString& text) {
    memo->setPlainText(text);
    memo->moveCursor(QTextCursor::Start);
    memo->verticalScrollBar()->setValue(0);
}

// Dynamic property holding the full caption, so each resize elides again from the whole text
// rather than from an already cut one.
const char* const kCaptionProperty = "caption";

// A radio button cannot wrap, and a caption at its full width would widen the whole window: a caption
// wider than its option is cut with "…" and shown whole in the option's tooltip.
void FitOptionCaption(QRadioButton* option) {
    const QString caption = option->property(kCaptionProperty).toString();
    QStyleOptionButton style;
    style.initFrom(option);
    style.text = caption; // the label spacing counts only beside a text
    // The button's width with a zero-wide text, which is its indicator and spacing. If the button
    // is 300 pixels wide and this is 24, the text may take 300 - 24 - 2 = 274 pixels.
    const int chrome =
        option->style()
            ->sizeFromContents(QStyle::CT_RadioButton, &style, QSize(0, option->fontMetrics().height()), option)
            .width();
    // Two pixels spare: the size hint measures the text a little differently from the eliding.
    const QString shown = option->fontMetrics().elidedText(caption, Qt::ElideRight, option->width() - chrome - 2);
    // A radio button shows "&" as a mnemonic marker; option texts are shown as written.
    option->setText(QString(shown).replace(QLatin1Char('&'), QLatin1String("&&")));
    // The tooltip is cleared when the whole caption fits, so only cut captions carry one.
    option->setToolTip(shown == caption ? QString() : caption);
}

void SetOptionCaption(QRadioButton* option, const QString& caption) {
    option->setProperty(kCaptionProperty, caption);
    FitOptionCaption(option);
}

QString OptionCaption(int letter, const QString& text) {
    return Letter(letter) + QStringLiteral(". ") + text;
}

} // namespace

TFrmExam::TFrmExam(QWidget* parent) : TForm(parent) {
    InitFormStyle(this);
    setObjectName(QStringLiteral("FrmExam"));
    FrmExam = this;
    setFont(TahomaFont(13));
    resize(834, 675);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The strip creates sbtnSubmit, cbAutoNext and cbShowAnalysis, so it must be built before the
    // connects at the end of the constructor.
    layout->addWidget(BuildTopStrip());

    sPageControl1 = new QTabWidget(this);
    sPageControl1->setObjectName(QStringLiteral("sPageControl1"));
    // BuildPage fills sSplitter, memTopic, memAnalysis, rbtn and the question labels for its page
    // index.
    for (int page = 0; page < 5; ++page)
        sPageControl1->addTab(BuildPage(page), QString::fromUtf8(kPageCaptions[page]));
    tsDialogueCompletion = sPageControl1->widget(0);
    tsReadingComprehension = sPageControl1->widget(1);
    tsVocabularyAndStructure = sPageControl1->widget(2);
    tsClozeTest = sPageControl1->widget(3);
    tsWriting = sPageControl1->widget(4);
    sPageControl1->setCurrentIndex(0);
    // All five captions fit side by side at the designed width; narrower windows elide them.
    sPageControl1->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 4px 5px; }"));
    sPageControl1->tabBar()->setFont(TahomaFont(12));
    sPageControl1->setUsesScrollButtons(false);
    sPageControl1->setElideMode(Qt::ElideRight);
    layout->addWidget(sPageControl1, 1);

    sgShow = new StringGrid(this);
    sgShow->setObjectName(QStringLiteral("sgShow"));
    sgShow->SetColCount(kSheetColumns);
    sgShow->SetRowCount(1);
    sgShow->setFixedHeight(131);
    sgShow->setFont(TahomaFont(12));
    sgShow->SetDefaultRowHeight(25);
    sgShow->horizontalHeader()->setDefaultSectionSize(39);
    sgShow->horizontalHeader()->setMinimumSectionSize(10);
    sgShow->setShowGrid(true);
    sgShow->setFrameShape(QFrame::NoFrame);
    sgShow->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgShow->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    sgShow->setTabKeyNavigation(true);
    sgShow->setStyleSheet(QStringLiteral("QTableWidget#sgShow { background-color: %1; color: white; border: none; "
                                         "gridline-color: #b9d9d9; }")
                              .arg(kTeal.name()));
    // The hook returns false for a cell after the last question, and the grid then draws that cell
    // itself.
    sgShow->SetDrawCellHook([this](QPainter* p, const QStyleOptionViewItem& o, int col, int row) {
        return sgShowDrawCell(p, o, col, row);
    });
    layout->addWidget(sgShow);

    // The key grid and the diagnostic label hold the run's state; they are never shown.
    sgHide = new StringGrid(this);
    sgHide->setObjectName(QStringLiteral("sgHide"));
    sgHide->SetColCount(kSheetColumns);
    sgHide->SetRowCount(1);
    sgHide->hide();
    lblCellText = new QLabel(this);
    lblCellText->setObjectName(QStringLiteral("lblCellText"));
    lblCellText->hide();

    // A one-second tick drives the countdown; it is started only by SetCountdownShown.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);

    // sgShow's selection only moves sgHide; the decoding and showing happen in sgHide's handler.
    connect(sgShow, &StringGrid::SelectCell, this, &TFrmExam::sgShowSelectCell);
    connect(sgHide, &StringGrid::SelectCell, this, &TFrmExam::sgHideSelectCell);
    connect(Timer1, &QTimer::timeout, this, &TFrmExam::Timer1Timer);
    connect(sbtnSubmit, &QToolButton::clicked, this, &TFrmExam::sbtnSubmitClick);
    // toggled, not clicked: a change made from code must store the option too.
    connect(cbAutoNext, &QCheckBox::toggled, this, &TFrmExam::cbAutoNextClick);
    connect(cbShowAnalysis, &QCheckBox::toggled, this, &TFrmExam::cbShowAnalysisClick);
}

TFrmExam::~TFrmExam() {
    if (FrmExam == this)
        FrmExam = nullptr;
}

QWidget* TFrmExam::BuildTopStrip() {
    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("TopStrip"));
    strip->setFixedHeight(64);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(14, 0, 14, 0);
    row->setSpacing(8);

    lblTotalTime = new QLabel(QStringLiteral("考试总时间: 90 分钟"), strip);
    lblTotalTime->setObjectName(QStringLiteral("lblTotalTime"));
    lblDJSCaption = new QLabel(QStringLiteral("剩余时间:"), strip);
    lblDJSCaption->setObjectName(QStringLiteral("lblDJSCaption"));
    // The countdown starts at CountdownStart(); Timer1Timer lowers it each second and submits at
    // "00:00:00".
    lblDJS = new QLabel(CountdownStart(), strip);
    lblDJS->setObjectName(QStringLiteral("lblDJS"));
    lblDJS->setFont(TahomaFont(16));
    row->addWidget(lblTotalTime);
    row->addSpacing(24);
    row->addWidget(lblDJSCaption);
    row->addWidget(lblDJS);
    row->addStretch(1);

    cbAutoNext = new QCheckBox(QStringLiteral("自动跳到下一题"), strip);
    cbAutoNext->setObjectName(QStringLiteral("cbAutoNext"));
    // These defaults last only until StartRun loads both options from the settings.
    cbAutoNext->setChecked(true);
    cbShowAnalysis = new QCheckBox(QStringLiteral("显示答案和解析"), strip);
    cbShowAnalysis->setObjectName(QStringLiteral("cbShowAnalysis"));
    cbShowAnalysis->setChecked(false);
    sbtnSubmit = new QToolButton(strip);
    sbtnSubmit->setObjectName(QStringLiteral("sbtnSubmit"));
    sbtnSubmit->setText(QStringLiteral("交卷"));
    sbtnSubmit->setIcon(ImgList::Icon(17));
    sbtnSubmit->setIconSize(QSize(ImgList::Size, ImgList::Size));
    sbtnSubmit->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    sbtnSubmit->setFixedSize(90, 28);
    row->addWidget(cbAutoNext);
    row->addSpacing(6);
    row->addWidget(cbShowAnalysis);
    row->addSpacing(10);
    row->addWidget(sbtnSubmit);
    return strip;
}

QWidget* TFrmExam::BuildPage(int page) {
    // The 1-based suffix of the object names: page 0 makes "memTopic1", "rbtnA1" and so on.
    const QString n = QString::number(page + 1);
    auto* sheet = new QWidget;
    sheet->setObjectName(QString::fromLatin1(kPageNames[page]));
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* panel = new QWidget(sheet);
    panel->setObjectName(QStringLiteral("sPanel") + n);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    sSplitter[page] = new QSplitter(Qt::Vertical, panel);
    sSplitter[page]->setObjectName(QStringLiteral("sSplitter") + n);
    sSplitter[page]->setHandleWidth(5);
    sSplitter[page]->setChildrenCollapsible(false);
    // Only the Cloze Test page gets the coloured paper.
    const QColor paper = page == 3 ? kClozePaper : QColor(Qt::white);
    memTopic[page] = MakeMemo(sSplitter[page], QStringLiteral("memTopic") + n, paper);
    memTopic[page]->setToolTip(QStringLiteral("可拖动以改变上下文本框高度"));
    memAnalysis[page] = MakeMemo(sSplitter[page], QStringLiteral("memAnalysis") + n, paper);
    memAnalysis[page]->hide();
    // The scroll bars alone would ask for more height than the analysis gets below the question.
    memTopic[page]->setMinimumHeight(kMemoMinHeight);
    memAnalysis[page]->setMinimumHeight(kMemoMinHeight);
    sSplitter[page]->addWidget(memTopic[page]);
    sSplitter[page]->addWidget(memAnalysis[page]);
    sSplitter[page]->handle(1)->setToolTip(QStringLiteral("拖动可改变上下文本框高度"));
    panelLayout->addWidget(sSplitter[page]);

    const int topicHeight = IsPassagePage(page) ? 230 : 250;
    // The Writing page gets no question label and no option buttons, so every loop over rbtn
    // covers pages 0 to 3 only.
    if (page == 4) {
        // The Writing task can only be read: its panel takes the whole page.
        sSplitter[page]->setSizes({topicHeight, 200});
        column->addWidget(panel, 1);
        return sheet;
    }
    const int panelHeight = IsPassagePage(page) ? 280 : 300;
    panel->setFixedHeight(panelHeight);
    // The analysis gets what is left of the fixed panel: 300 - 250 - 5 = 45 pixels on the
    // single-question pages and 280 - 230 - 5 = 45 on the passage pages.
    sSplitter[page]->setSizes({topicHeight, panelHeight - topicHeight - sSplitter[page]->handleWidth()});
    column->addWidget(panel);

    auto* lower = new QVBoxLayout;
    lower->setContentsMargins(17, 0, 10, 0);
    lower->setSpacing(0);
    if (IsPassagePage(page)) {
        QLabel* question = new QLabel(sheet);
        question->setObjectName(QStringLiteral("lblQuestion") + n);
        question->setTextFormat(Qt::PlainText);
        question->setWordWrap(true);
        question->setFont(TahomaFont(16));
        question->setMinimumHeight(30);
        question->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        if (page == 3)
            question->setStyleSheet(QStringLiteral("QLabel { color: rgb(55, 33, 7); }"));
        (page == 1 ? lblQuestion2 : lblQuestion4) = question;
        lower->addSpacing(3);
        lower->addWidget(question);
    } else {
        lower->addSpacing(13);
    }
    // Options at 313, 347, 380 and 414 pixels from the top of the page.
    const int gaps[] = {0, 8, 7, 8};
    for (int letter = 0; letter < 4; ++letter) {
        auto* option = new QRadioButton(sheet);
        option->setObjectName(QStringLiteral("rbtn") + Letter(letter) + n);
        option->setFont(TahomaFont(16));
        option->setFixedHeight(26);
        // Ignored width: the caption never sets the button's width, the layout does, and
        // FitOptionCaption cuts the text to it.
        option->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        SetOptionCaption(option, Letter(letter) + QLatin1Char('.'));
        // The filter re-elides the caption on each resize and takes mouse presses.
        option->installEventFilter(this);
        // A mouse press is taken by eventFilter; clicked comes only from the keyboard (or click()).
        connect(option, &QRadioButton::clicked, this, [this, page, letter] { OptionChosen(page, letter); });
        rbtn[page][letter] = option;
        lower->addSpacing(gaps[letter]);
        lower->addWidget(option);
    }
    column->addLayout(lower);
    column->addStretch(1);
    return sheet;
}

// ---- launch and life cycle -------------------------------------------------------------------

bool TFrmExam::MayReplaceRun() {
    // True when no unsubmitted run is on screen; otherwise the user is asked whether to drop it.
    if (!isVisible() || Submitted)
        return true;
    return ShowConfirm(kCloseQuestion);
}

// Hiding the countdown also stops it, so a hidden countdown never reaches zero and submits.
void TFrmExam::SetCountdownShown(bool shown) {
    lblTotalTime->setVisible(shown);
    lblDJSCaption->setVisible(shown);
    lblDJS->setVisible(shown);
    if (shown)
        Timer1->start();
    else
        Timer1->stop();
}

void TFrmExam::ShowRun() {
    if (isVisible()) {
        // Showing an open window would not run FormShow: start the new run here, as a close and a
        // new showing would.
        lblDJS->setText(CountdownStart());
        sbtnSubmit->setEnabled(true);
        StartRun();
    }
    ShowForm();
}

void TFrmExam::FormShow() {
    StartRun();
}

// LoadShowAnswerOption toggles cbShowAnalysis, whose handler shows or hides every analysis memo
// before the first question is shown.
void TFrmExam::StartRun() {
    LoadAutoNextOption();
    LoadShowAnswerOption();
    // Cleared first: a run whose first question fails to display is still a run to answer and submit.
    Submitted = false;
    BuildQuestionSet(CurTable, PaperID);
}

// Closing an unsubmitted run needs a confirmation; a submitted one closes at once.
void TFrmExam::FormCloseQuery(bool& canClose) {
    if (!Submitted)
        canClose = ShowConfirm(kCloseQuestion);
}

void TFrmExam::FormClose() {
    // Resets the countdown and re-enables submit, so the next showing starts like a fresh window.
    lblDJS->setText(CountdownStart());
    sbtnSubmit->setEnabled(true);
    Timer1->stop();
}

void TFrmExam::FormResize() {
    if (sgShow)
        FitGridColumns(sgShow);
}

// ---- the question set and the key records ----------------------------------------------------

void TFrmExam::BuildQuestionSet(const QString& tableName, const QString& paperID) {
    const QString sql = QuestionSetSql(RunMode, tableName, paperID, RandomOrder);
    // RandomOrder applies to this one query: it is reset before the query runs, so even a failing
    // query uses it up.
    RandomOrder = 0;
    std::unique_ptr<TSQLiteTable> rows;
    try {
        rows = OpenTable(sql);
    } catch (...) {
        // No run was built: the run before must not go on being shown, timed or marked as this one.
        Timer1->stop();
        ClearRun();
        throw;
    }

    // Laying out the grids moves their selections; nothing may decode or answer a half-built sheet.
    m_building = true;
    // Resets m_building on every way out, the early return and an exception from a later call
    // included.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{m_building};

    QuestionCount = rows->RowCount();
    // No rows leaves an empty sheet with a cleared display rather than the previous run.
    if (QuestionCount == 0) {
        ClearRun();
        return;
    }
    FillNumberGrid(sgShow, QuestionCount, sgShow->ColCount());
    FillNumberGrid(sgHide, QuestionCount, sgHide->ColCount());
    // Cells are walked row by row, left to right; blank number cells are skipped, so the n-th
    // numbered cell receives the n-th query row, and Eof stops the writing if the rows end first.
    for (int row = 0; row < sgShow->RowCount(); ++row)
        for (int col = 0; col < sgShow->ColCount(); ++col) {
            if (sgShow->Cells(col, row).trimmed().isEmpty() || rows->Eof())
                continue;
            sgHide->SetCells(col, row,
                             BuildKeyRecord(sgHide->Cells(col, row), rows->FieldValByNameAsString(QStringLiteral("ID")),
                                            rows->FieldValByNameAsString(QStringLiteral("Answer")),
                                            rows->FieldValByNameAsString(QStringLiteral("Score")),
                                            rows->FieldValByNameAsString(QStringLiteral("tbName")),
                                            rows->FieldValByNameAsString(QStringLiteral("TopicID"))));
            rows->Next();
        }
    // Moved while m_building is still true, so the selection handlers do nothing; the first
    // question is then decoded and shown here directly.
    GoToQuestion(1);
    m_building = false;
    DecodeKeyRecord(sgHide->Col(), sgHide->Row());
    ShowCurrentQuestion();
    sgShow->viewport()->update();
}

void TFrmExam::ClearRun() {
    // The flag is saved and restored, so a call from within BuildQuestionSet leaves it set for the
    // rest of that build.
    const bool building = m_building;
    m_building = true;
    QuestionCount = 0;
    FillNumberGrid(sgShow, 0, sgShow->ColCount());
    FillNumberGrid(sgHide, 0, sgHide->ColCount());
    // Row 0 is emptied cell by cell, so any cell still present holds no number and no key record.
    for (int col = 0; col < kSheetColumns; ++col) {
        sgShow->SetCells(col, 0, QString());
        sgHide->SetCells(col, 0, QString());
    }
    ClearDisplay();
    sgShow->viewport()->update();
    m_building = building;
}

void TFrmExam::DecodeKeyRecord(int col, int row) {
    KeyRecord = sgHide->Cells(col, row);
    if (KeyRecord.isEmpty())
        return; // a cell after the last question: the question decoded before stays current
    KeyFields f;
    DecodeKeyFields(KeyRecord, &f);
    CurNo = f.No;
    CurID = f.ID;
    CurAnswer = f.Answer;
    CurScore = f.Score;
    CurChoice = f.Choice;
    CurMark = f.Mark;
    CurTable = f.Table;
    CurTopicID = f.TopicID;
    // The raw record and the number go to the hidden label.
    lblCellText->setText(QStringLiteral("sgHide:") + KeyRecord + QStringLiteral("\r\r") + QStringLiteral("  sgShow:") +
                         sgShow->Cells(col, row));
}

bool TFrmExam::GoToQuestion(int n) {
    // Returns whether sgHide's selection moves; false for a number below 1, for a row past the
    // grid, or when the question is already selected.
    if (n < 1)
        return false;
    const int col = QuestionCol(n);
    const int row = QuestionRow(n);
    if (row >= sgHide->rowCount())
        return false;
    // Worked out before either grid moves, since setting sgShow may already move sgHide through
    // sgShowSelectCell.
    const bool moves = sgHide->currentRow() != row || sgHide->currentColumn() != col;
    // Both at once: setting the column and then the row would show a wrong question in between.
    if (sgShow->currentRow() != row || sgShow->currentColumn() != col)
        sgShow->setCurrentCell(row, col);
    if (sgHide->currentRow() != row || sgHide->currentColumn() != col)
        sgHide->setCurrentCell(row, col);
    return moves;
}

void TFrmExam::sgShowSelectCell(int col, int row) {
    // Cells past sgHide's rows have no record, so the hidden selection stays where it is.
    if (m_building || row >= sgHide->rowCount())
        return;
    if (sgHide->currentRow() != row || sgHide->currentColumn() != col)
        sgHide->setCurrentCell(row, col);
}

void TFrmExam::sgHideSelectCell(int col, int row) {
    if (m_building)
        return;
    DecodeKeyRecord(col, row);
    ShowCurrentQuestion();
}

// ---- display ---------------------------------------------------------------------------------

void TFrmExam::ShowCurrentQuestion() {
    // Question type n is shown on page n - 1.
    const int type = TopicTypeOfTable(CurTable);
    // A type below 1 leaves the display as it was.
    if (type < 1)
        return;
    if (type == 5)
        ShowWritingTask();
    else if (IsPassagePage(type - 1))
        ShowPassageItem();
    else
        ShowSingleQuestion();
    sPageControl1->setCurrentIndex(type - 1);
}

void TFrmExam::ShowSingleQuestion() {
    // Both single-question pages are unchecked first, so the page not used by this question keeps
    // no stale choice.
    SetPageChoice(0, QString());
    SetPageChoice(2, QString());
    const int page = TopicTypeOfTable(CurTable) - 1;
    if (page != 0 && page != 2)
        return;
    std::unique_ptr<TSQLiteTable> q = OpenTable(QuestionRowSql(CurTable, CurID));
    memTopic[page]->clear();
    FillMemo(memTopic[page], CurNo + QStringLiteral(". ") + q->FieldValByNameAsString(QStringLiteral("Topic")));
    for (int letter = 0; letter < 4; ++letter)
        SetOptionCaption(rbtn[page][letter], OptionCaption(letter, q->FieldValByNameAsString(Letter(letter))));
    SetPageChoice(page, CurChoice);
    memAnalysis[page]->clear();
    FillMemo(memAnalysis[page], q->FieldValByNameAsString(QStringLiteral("Analysis")));
}

void TFrmExam::ShowPassageItem() {
    // As in ShowSingleQuestion, both passage pages are unchecked first.
    SetPageChoice(1, QString());
    SetPageChoice(3, QString());
    const int page = TopicTypeOfTable(CurTable) - 1;
    if (page != 1 && page != 3)
        return;
    std::unique_ptr<TSQLiteTable> item = OpenTable(QuestionRowSql(CurTable, CurID));
    if (page == 1)
        lblQuestion2->setText(CurNo + QStringLiteral(". ") + item->FieldValByNameAsString(QStringLiteral("Question")));
    else
        lblQuestion4->setText(CurNo + QStringLiteral(". (卷面题号:") +
                              item->FieldValByNameAsString(QStringLiteral("PaperID")) + QLatin1Char(')'));
    for (int letter = 0; letter < 4; ++letter)
        SetOptionCaption(rbtn[page][letter], OptionCaption(letter, item->FieldValByNameAsString(Letter(letter))));
    SetPageChoice(page, CurChoice);
    memAnalysis[page]->clear();
    FillMemo(memAnalysis[page], item->FieldValByNameAsString(QStringLiteral("Analysis")));

    // The passage is read again for every item, so an edit made meanwhile shows at once.
    std::unique_ptr<TSQLiteTable> passage = OpenTable(PassageSql(CurTable, CurTopicID));
    memTopic[page]->clear();
    FillMemo(memTopic[page], passage->FieldValByNameAsString(QStringLiteral("Topic")));
}

void TFrmExam::ShowWritingTask() {
    std::unique_ptr<TSQLiteTable> task = OpenTable(QuestionRowSql(CurTable, CurID));
    memTopic[4]->clear();
    FillMemo(memTopic[4], CurNo + QLatin1Char('.') + task->FieldValByNameAsString(QStringLiteral("Topic")));
    memAnalysis[4]->clear();
    // On the Writing page the analysis memo also holds the model answer after a blank line.
    FillMemo(memAnalysis[4], task->FieldValByNameAsString(QStringLiteral("Analysis")) + QStringLiteral("\n\n") +
                                 task->FieldValByNameAsString(QStringLiteral("Answer")));
}

void TFrmExam::ClearDisplay() {
    // Every Cur* field is emptied, so ShowCurrentQuestion and RecordAnswer find no question until
    // a record is decoded again.
    KeyRecord.clear();
    CurNo.clear();
    CurID.clear();
    CurAnswer.clear();
    CurScore.clear();
    CurChoice.clear();
    CurMark.clear();
    CurTable.clear();
    CurTopicID.clear();
    for (int page = 0; page < 5; ++page) {
        memTopic[page]->clear();
        memAnalysis[page]->clear();
    }
    lblQuestion2->clear();
    lblQuestion4->clear();
    for (int page = 0; page < 4; ++page) {
        for (int letter = 0; letter < 4; ++letter)
            SetOptionCaption(rbtn[page][letter], Letter(letter) + QLatin1Char('.'));
        SetPageChoice(page, QString());
    }
}

void TFrmExam::SetPageChoice(int page, const QString& letter) {
    // Kept per page so that OptionChosen can put back the shown choice after a press on a page
    // whose question is not current. An empty letter unchecks all four.
    m_pageChoice[page] = letter;
    // An exclusive group refuses to uncheck its checked button; lift the rule while setting.
    for (int l = 0; l < 4; ++l) {
        QRadioButton* option = rbtn[page][l];
        option->setAutoExclusive(false);
        option->setChecked(letter == Letter(l));
        option->setAutoExclusive(true);
    }
}

// ---- answering ---------------------------------------------------------------------------------

bool TFrmExam::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // A resize is passed on after re-eliding; only the presses are taken.
    if (type == QEvent::Resize) {
        if (auto* option = qobject_cast<QRadioButton*>(watched))
            FitOptionCaption(option);
        return TForm::eventFilter(watched, event);
    }
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        // Only the sixteen option buttons are matched; every other watched object goes to the base
        // filter.
        for (int page = 0; page < 4; ++page)
            for (int letter = 0; letter < 4; ++letter) {
                if (watched != rbtn[page][letter])
                    continue;
                // The press records the choice (and may show the next question at once). The button
                // never goes down, so its release cannot check an option of the question shown next.
                // The second press of a double click answers nothing more.
                if (type == QEvent::MouseButtonPress) {
                    rbtn[page][letter]->setFocus(Qt::MouseFocusReason);
                    OptionChosen(page, letter);
                }
                return true;
            }
    }
    return TForm::eventFilter(watched, event);
}

void TFrmExam::OptionChosen(int page, int letter) {
    if (m_building)
        return;
    // Only the page of the current question answers it; a page brought up by hand shows another one.
    if (TopicTypeOfTable(CurTable) != page + 1) {
        SetPageChoice(page, m_pageChoice[page]);
        return;
    }
    RecordAnswer(Letter(letter));
}

void TFrmExam::RecordAnswer(const QString& letter) {
    const int col = sgHide->Col();
    const int row = sgHide->Row();
    // Decoded first, so KeyRecord is the record of the selected cell and not one left over from an
    // earlier decode.
    DecodeKeyRecord(col, row);
    if (!KeyRecord.isEmpty()) {
        sgHide->SetCells(col, row, RewriteKeyRecord(KeyRecord, letter));
        // Decoded again, so CurChoice and CurMark hold the answer just recorded.
        DecodeKeyRecord(col, row);
        sgShow->viewport()->update();
    }
    // Auto-next moves on even when the selected cell held no record.
    if (cbAutoNext->isChecked()) {
        GoToNextQuestion();
        return;
    }
    const int type = TopicTypeOfTable(CurTable);
    if (type >= 1 && type <= 4)
        SetPageChoice(type - 1, CurChoice);
}

void TFrmExam::GoToNextQuestion() {
    if (QuestionCount < 1)
        return;
    // With 20 questions, CurNo "7" gives 8 and "20" wraps to 1; with no decoded record, or a
    // number outside 1 to 20, it starts at 1.
    int next = 1;
    if (!KeyRecord.isEmpty()) {
        const int current = CurNo.toInt();
        next = current >= 1 && current < QuestionCount ? current + 1 : 1;
    }
    CurNo = QString::number(next);
    // Moving shows the question; staying (a run of one question) must show it afresh.
    if (!GoToQuestion(next)) {
        DecodeKeyRecord(sgHide->Col(), sgHide->Row());
        ShowCurrentQuestion();
    }
}

bool TFrmExam::sgShowDrawCell(QPainter* painter, const QStyleOptionViewItem& option, int col, int row) {
    QColor fill;
    // The cell's colour comes from the key record in the same cell of sgHide.
    switch (KeyRecordState(sgHide->Cells(col, row))) {
    case KeyState::Empty:
        return false; // after the last question: the grid's own colours
    case KeyState::Unanswered:
        fill = kTeal;
        break;
    case KeyState::Wrong:
        fill = kRed;
        break;
    case KeyState::Right:
        fill = kGreen;
        break;
    }
    painter->save();
    painter->fillRect(option.rect, fill);
    if (option.state & QStyle::State_Selected) {
        // The colour fills the whole cell, so the current question is marked by a frame.
        painter->setPen(QPen(QColor(255, 214, 0), 2));
        painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
    }
    painter->setPen(Qt::white);
    painter->setFont(option.font);
    painter->drawText(option.rect, Qt::AlignCenter | Qt::TextSingleLine, sgShow->Cells(col, row));
    painter->restore();
    return true;
}

// ---- options -----------------------------------------------------------------------------------

void TFrmExam::cbAutoNextClick() {
    // Stored as "1" or "0" under the Main section; toggled also fires when StartRun loads the
    // option, writing back the value just read.
    WriteIniString(kMain, QStringLiteral("AutoNext"),
                   cbAutoNext->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void TFrmExam::cbShowAnalysisClick() {
    for (QPlainTextEdit* memo : memAnalysis)
        memo->setVisible(cbShowAnalysis->isChecked());
    WriteIniString(kMain, QStringLiteral("ShowAnswer"),
                   cbShowAnalysis->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void TFrmExam::LoadAutoNextOption() {
    // A missing setting reads as "1", so auto-next is on by default; ShowAnswer below has the same
    // default.
    cbAutoNext->setChecked(ReadIniString(kMain, QStringLiteral("AutoNext"), QStringLiteral("1")) == QLatin1String("1"));
}

void TFrmExam::LoadShowAnswerOption() {
    cbShowAnalysis->setChecked(ReadIniString(kMain, QStringLiteral("ShowAnswer"), QStringLiteral("1")) ==
                               QLatin1String("1"));
}

// ---- countdown and submission ------------------------------------------------------------------

void TFrmExam::Timer1Timer() {
    if (Submitted) {
        Timer1->stop(); // a submitted run is never submitted again
        return;
    }
    lblDJS->setText(CountdownAfterTick(lblDJS->text()));
    // The submission follows the tick that shows "00:00:00", so that text stays on screen.
    if (lblDJS->text() == QLatin1String("00:00:00"))
        SubmitRun();
}

void TFrmExam::sbtnSubmitClick() {
    SubmitRun();
}

void TFrmExam::SubmitRun() {
    if (Submitted)
        return;
    // Set before anything else, so the timer and further clicks find the run already submitted.
    Submitted = true;
    // Checking the box fires cbShowAnalysisClick, which shows every analysis memo and also stores
    // ShowAnswer as "1".
    cbShowAnalysis->setChecked(true);
    sbtnSubmit->setEnabled(false);
    Timer1->stop();

    QStringList records;
    // Every cell goes to the tally in reading order, the empty ones after the last question
    // included.
    for (int row = 0; row < sgHide->RowCount(); ++row)
        for (int col = 0; col < kSheetColumns; ++col)
            records << sgHide->Cells(col, row);
    const RunTally tally = TallyRecords(records);
    // Only types 1 to 4 are saved, each only when the run held at least one of its questions; the
    // Writing task never is.
    for (int type = 1; type <= 4; ++type) {
        const TypeTally& t = tally.Type(type);
        if (t.Count > 0)
            SaveExamResult(type, t.Count, t.Right, t.Wrong, t.Score, t.Accuracy());
    }
    ShowInfo(ReportText(tally));
}
