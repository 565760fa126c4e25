/*
 * Provides the editor window for guide articles. EditArticle stores a mode and ID, then showing
 * the window, or reloading it when it is already open, runs PrepareEditor. PrepareEditor loads the
 * article through LoadEditor and enables Modify and Delete only when that load succeeds. Each
 * button copies and trims the inputs with CaptureEditor, stops when ValidateEditor reports a
 * problem, runs the statement built by the guide helpers and, if the list window exists, refreshes
 * it. Closing runs FormClose, which clears the inputs and status line, so a hidden editor holds no
 * leftover text.
 */
#include "GuideModifyFrm.h"
#include "Fonts.h"

#include "GuideHelper.h"
#include "GuideListFrm.h"
#include "SGridHelper.h"
#include "SqliteHelper.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

// The single editor instance, set by the constructor and cleared only by that same instance's
// destructor.
TFrmGuideModify* FrmGuideModify = nullptr;

namespace {
// All three action buttons share one fixed size, so the bottom row keeps its shape when the window
// is resized.
QPushButton* MakeButton(const QString& caption, const char* name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setFixedSize(90, 28);
    return b;
}
} // namespace

TFrmGuideModify::TFrmGuideModify(QWidget* parent) : TForm(parent) {
    InitFormStyle(this);
    setObjectName(QStringLiteral("FrmGuideModify"));
    setWindowTitle(QStringLiteral("修改考试指南"));
    setFont(TahomaFont(13));
    resize(684, 562);

    sLabel1 = new QLabel(QStringLiteral("指南标题:"), this);
    sLabel1->setObjectName(QStringLiteral("sLabel1"));
    edTitle = new QLineEdit(this);
    edTitle->setObjectName(QStringLiteral("edTitle"));
    edTitle->setFont(TahomaFont(16));
    // The title is always black on white, whatever the skin.
    edTitle->setStyleSheet(QStringLiteral("QLineEdit { color: #000000; background-color: #ffffff; }"));
    sLabel2 = new QLabel(QStringLiteral("指南内容:"), this);
    sLabel2->setObjectName(QStringLiteral("sLabel2"));
    memContent = new QPlainTextEdit(this);
    memContent->setObjectName(QStringLiteral("memContent"));
    memContent->setFont(TahomaFont(16));
    memContent->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memContent->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on to the buttons, so the editor can be worked from the keyboard alone.
    memContent->setTabChangesFocus(true);

    lblMsg = new QLabel(this);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setFont(TahomaFont(13));
    sbtnDelete = MakeButton(QStringLiteral("删除"), "sbtnDelete", this);
    sbtnModify = MakeButton(QStringLiteral("修改"), "sbtnModify", this);
    sbtnAdd = MakeButton(QStringLiteral("增加"), "sbtnAdd", this);

    auto* bottom = new QHBoxLayout;
    // Stretch 1 on the status label takes the spare width and pushes the three buttons to the
    // right edge.
    bottom->addWidget(lblMsg, 1);
    bottom->addWidget(sbtnDelete);
    bottom->addWidget(sbtnModify);
    bottom->addWidget(sbtnAdd);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->setSpacing(4);
    layout->addWidget(sLabel1);
    layout->addWidget(edTitle);
    layout->addSpacing(4);
    layout->addWidget(sLabel2);
    // The content box takes all spare height; the labels and the title line keep their natural
    // height.
    layout->addWidget(memContent, 1);
    layout->addSpacing(4);
    layout->addLayout(bottom);

    connect(sbtnAdd, &QPushButton::clicked, this, &TFrmGuideModify::sbtnAddClick);
    connect(sbtnModify, &QPushButton::clicked, this, &TFrmGuideModify::sbtnModifyClick);
    connect(sbtnDelete, &QPushButton::clicked, this, &TFrmGuideModify::sbtnDeleteClick);
    FrmGuideModify = this;
}

TFrmGuideModify::~TFrmGuideModify() {
    // The pointer is compared before it is cleared, so destroying an older instance never clears
    // the pointer to a newer one.
    if (FrmGuideModify == this)
        FrmGuideModify = nullptr;
}

// wasAdding is read before the mode is overwritten. A mode-0 request leaves m_currentId as it was;
// only mode 1 replaces it.
void TFrmGuideModify::EditArticle(quint8 mode, const QString& id) {
    const bool wasAdding = m_editorMode == 0;
    m_editorMode = mode;
    if (mode == 1)
        m_currentId = id;
    // A hidden window gets its PrepareEditor from FormShow during ShowForm, so it returns here. A
    // visible one is only raised by ShowForm, so the reload below has to be done by hand.
    if (!isVisible()) {
        ShowForm();
        return;
    }
    // Already open: reload, so that the inputs belong to the article the buttons act on. Text typed
    // for a new article stays when another add is asked for.
    if (mode == 1 || !wasAdding)
        ClearEditor();
    // For example, open on article 7 and then asked to add: wasAdding is false, so the inputs were
    // just emptied and PrepareEditor now leaves Modify and Delete disabled. Asked to add twice,
    // the typed text survives.
    PrepareEditor();
    ShowForm();
}

void TFrmGuideModify::FormShow() {
    PrepareEditor();
}

void TFrmGuideModify::PrepareEditor() {
    // Disabled first: a load that fails with an error must not leave them acting on the new ID.
    sbtnModify->setEnabled(false);
    sbtnDelete->setEnabled(false);
    // Because of the short-circuit, mode 0 runs no query and loaded stays false, so only Add
    // works.
    bool loaded = m_editorMode == 1 && LoadEditor();
    sbtnModify->setEnabled(loaded);
    sbtnDelete->setEnabled(loaded);
    // Add stays enabled in both modes, so the text of a loaded article can also be inserted as a
    // new one.
    sbtnAdd->setEnabled(true);
}

void TFrmGuideModify::FormClose() {
    ClearEditor();
}

// The date is taken again at every capture as year-month-day text; only the insert uses it.
void TFrmGuideModify::CaptureEditor() {
    m_title = TrimBlanks(edTitle->text());
    m_content = TrimBlanks(memContent->toPlainText());
    m_createDate = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
}

// The title is checked before the content, so when both are empty only the title message shows.
// The inverted result lets callers write "if (ValidateEditor()) return".
bool TFrmGuideModify::ValidateEditor() {
    if (m_title.isEmpty()) {
        lblMsg->setText(QStringLiteral("请输入指南标题！"));
        return true;
    }
    if (m_content.isEmpty()) {
        lblMsg->setText(QStringLiteral("请输入指南内容！"));
        return true;
    }
    return false;
}

// Only the widgets are emptied; the stored mode, ID and captured values stay as they were.
void TFrmGuideModify::ClearEditor() {
    edTitle->clear();
    memContent->clear();
    lblMsg->clear();
}

bool TFrmGuideModify::LoadEditor() {
    // IDs come from the list; anything else is never put into a statement.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    std::unique_ptr<TSQLiteTable> table;
    if (digits.match(m_currentId).hasMatch())
        table = OpenTable(GuideLoadSql(m_currentId));
    // A skipped query (bad ID) and an empty result both land here. The inputs are emptied so stale
    // text from the previous article cannot be saved under this ID.
    if (!table || table->RowCount() == 0) {
        edTitle->clear();
        memContent->clear();
        lblMsg->setText(GuideGoneText(m_currentId));
        return false;
    }
    edTitle->setText(table->FieldValByNameAsString(QStringLiteral("Title")));
    memContent->setPlainText(table->FieldValByNameAsString(QStringLiteral("Content")));
    return true;
}

// On success the window stays open with empty inputs and the success message, ready for the next
// article. On failure the inputs are kept for another try.
void TFrmGuideModify::sbtnAddClick() {
    CaptureEditor();
    if (ValidateEditor())
        return;
    if (!ExecInsert(GuideInsertSql(m_title, m_content, m_createDate))) {
        lblMsg->setText(QStringLiteral("增加失败！"));
        return;
    }
    lblMsg->setText(QStringLiteral("增加成功！"));
    // The refresh is skipped when no list window exists.
    if (FrmGuideList)
        FrmGuideList->RefreshList();
    edTitle->clear();
    memContent->clear();
}

// Writes to m_currentId, the article PrepareEditor loaded. The close that follows runs FormClose,
// which empties the inputs and the status line.
void TFrmGuideModify::sbtnModifyClick() {
    CaptureEditor();
    if (ValidateEditor())
        return;
    if (!ExecInsert(GuideUpdateSql(m_title, m_content, m_currentId))) {
        lblMsg->setText(QStringLiteral("修改失败！"));
        return;
    }
    lblMsg->setText(QStringLiteral("修改成功！"));
    if (FrmGuideList)
        FrmGuideList->RefreshList();
    close();
}

void TFrmGuideModify::sbtnDeleteClick() {
    // The statement is built before the question is asked. Declining drops it: nothing is written
    // and the window stays open.
    const QString sql = GuideDeleteSql(m_currentId);
    if (!ShowConfirm(QStringLiteral("确定要删除吗？")))
        return;
    if (!ExecDelete(sql)) {
        lblMsg->setText(QStringLiteral("删除失败！"));
        return;
    }
    lblMsg->setText(QStringLiteral("删除成功！"));
    if (FrmGuideList)
        FrmGuideList->RefreshList();
    close();
}
