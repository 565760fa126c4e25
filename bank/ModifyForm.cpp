/*
 * The base editor builds the controls every editor shares, wires the five buttons and supplies
 * layout helpers for the subclasses. A save always runs CaptureEditor, then ValidateEditor, then
 * the Insert or Update hook, then RefreshListWindow. A load goes through LoadGuarded, so a
 * LoadEditor that throws first clears the controls and then lets the error propagate. EditorMode
 * and CurrentID are the shared state: ApplyMode derives the buttons from the mode, and previous
 * and next step CurrentID by one and reload.
 */
#include "ModifyForm.h"
#include "Fonts.h"

#include "BankSql.h"
#include "EditorHelper.h"
#include "ExamListHelper.h"
#include "SGridHelper.h"
#include "SqliteHelper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

TModifyForm::TModifyForm(QWidget* parent) : TForm(parent) {
    InitFormStyle(this);
    setFont(TahomaFont(13));

    // Shows ID 0 until a question is loaded; ApplyMode hides it in add mode.
    lblExamID = MakeLabel(QStringLiteral("题目编号: 0"), QStringLiteral("lblExamID"));
    lblExamID->setFont(TahomaFont(14));
    cbExamTime = new QComboBox(this);
    cbExamTime->setObjectName(QStringLiteral("cbExamTime"));
    cbExamTime->setFixedWidth(145);
    cbAutoClear = new QCheckBox(QStringLiteral("增加成功清空内容"), this);
    cbAutoClear->setObjectName(QStringLiteral("cbAutoClear"));
    cbUnAutoClose = new QCheckBox(QStringLiteral("修改成功不关闭窗口"), this);
    cbUnAutoClose->setObjectName(QStringLiteral("cbUnAutoClose"));
    cbScore = new QComboBox(this);
    cbScore->setObjectName(QStringLiteral("cbScore"));
    cbScore->setFixedWidth(80);
    cbScore->setMaxVisibleItems(15);
    memTopic = MakeMemo(QStringLiteral("memTopic"));
    memAnalysis = MakeMemo(QStringLiteral("memAnalysis"));
    lblMsg = MakeLabel(QString(), QStringLiteral("lblMsg"));
    // Bold rather than coloured, so the status line reads in every skin.
    QFont msgFont = TahomaFont(13);
    msgFont.setBold(true);
    lblMsg->setFont(msgFont);

    // Buttons are owned by the form; autoDefault is off, so focusing one never makes it the
    // default button.
    auto button = [this](const QString& caption, const QString& name) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setFixedSize(90, 28);
        b->setAutoDefault(false);
        return b;
    };
    sbtnPreviou = button(QStringLiteral("上一题"), QStringLiteral("sbtnPreviou"));
    sbtnNext = button(QStringLiteral("下一题"), QStringLiteral("sbtnNext"));
    sbtnDelete = button(QStringLiteral("删除"), QStringLiteral("sbtnDelete"));
    sbtnModify = button(QStringLiteral("修改"), QStringLiteral("sbtnModify"));
    sbtnAdd = button(QStringLiteral("增加"), QStringLiteral("sbtnAdd"));

    connect(sbtnPreviou, &QPushButton::clicked, this, &TModifyForm::sbtnPreviouClick);
    connect(sbtnNext, &QPushButton::clicked, this, &TModifyForm::sbtnNextClick);
    connect(sbtnDelete, &QPushButton::clicked, this, &TModifyForm::sbtnDeleteClick);
    connect(sbtnModify, &QPushButton::clicked, this, &TModifyForm::sbtnModifyClick);
    connect(sbtnAdd, &QPushButton::clicked, this, &TModifyForm::sbtnAddClick);
    // At construction EditorMode is 0, so previous, next, delete and modify start disabled and the
    // ID label hidden.
    ApplyMode();
}

QLabel* TModifyForm::MakeLabel(const QString& text, const QString& name) {
    auto* label = new QLabel(text, this);
    // An empty name leaves the object name unset, which is used for plain captions.
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

QPlainTextEdit* TModifyForm::MakeMemo(const QString& name) {
    auto* memo = new QPlainTextEdit(this);
    memo->setObjectName(name);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setTabChangesFocus(true);
    return memo;
}

QLineEdit* TModifyForm::MakeEdit(const QString& name) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    // Options of any length are kept whole.
    edit->setMaxLength(1 << 24);
    return edit;
}

QHBoxLayout* TModifyForm::PaperRow() {
    auto* row = new QHBoxLayout;
    row->addWidget(MakeLabel(QStringLiteral("试题年份:")));
    row->addWidget(cbExamTime);
    row->addSpacing(24);
    row->addWidget(cbAutoClear);
    row->addSpacing(12);
    row->addWidget(cbUnAutoClose);
    row->addStretch(1);
    return row;
}

QHBoxLayout* TModifyForm::ScoreRow(const QString& preset) {
    // Clears and refills the single cbScore, so each editor calls this once.
    FillScoreCombo(cbScore, preset);
    auto* row = new QHBoxLayout;
    row->addWidget(cbScore);
    row->addSpacing(8);
    row->addWidget(MakeLabel(QStringLiteral("每题 ") + preset + QStringLiteral(" 分"), QStringLiteral("lblScoreNote")));
    row->addStretch(1);
    return row;
}

QHBoxLayout* TModifyForm::ButtonRow() {
    auto* row = new QHBoxLayout;
    // Stretch 1 gives the status label all spare width and pushes the buttons to the right.
    row->addWidget(lblMsg, 1);
    row->addWidget(sbtnPreviou);
    row->addWidget(sbtnNext);
    row->addWidget(sbtnDelete);
    row->addWidget(sbtnModify);
    row->addWidget(sbtnAdd);
    return row;
}

void TModifyForm::SetTabChain(const QList<QWidget*>& widgets) {
    QList<QWidget*> chain = widgets;
    chain << sbtnPreviou << sbtnNext << sbtnDelete << sbtnModify << sbtnAdd;
    // Links consecutive pairs: for the widgets [a, b] the order becomes a, b, previous, next,
    // delete, modify, add.
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain.at(i - 1), chain.at(i));
}

bool TModifyForm::UpdateExistingRow(const QString& table, const QString& sql) {
    // The existence check and the update share one transaction; a throw from the check ends it and
    // the result is false.
    return ExecTransaction([&](TSQLiteDatabase& db) {
        RequireCurrentRow(db, table);
        db.ExecSQL(sql);
    });
}

void TModifyForm::RequireCurrentRow(TSQLiteDatabase& db, const QString& table) const {
    // The exception carries the not-found text for CurrentID.
    if (db.GetTable(SelectByIdSql(table, CurrentID))->RowCount() == 0)
        throw ESQLiteException(NotFoundMessage(CurrentID));
}

void TModifyForm::ApplyMode() {
    SetEditorMode(EditorMode, sbtnPreviou, sbtnNext, lblExamID, sbtnDelete, sbtnModify);
}

void TModifyForm::LoadFailed() {
    // The base version only clears the controls; subclasses add their own resets.
    ClearEditor();
}

void TModifyForm::LoadGuarded() {
    try {
        LoadEditor();
    } catch (...) {
        LoadFailed();
        // Rethrown after the clear, so the caller still sees the error.
        throw;
    }
}

void TModifyForm::FormShow() {
    // The year combo is refilled on every show.
    FillYearCombo(cbExamTime);
    // The buttons follow the mode before the load, so a load that fails leaves them right.
    ApplyMode();
    // Add mode shows empty controls, so only modify mode loads.
    if (EditorMode == 1)
        LoadGuarded();
}

void TModifyForm::FormClose() {
    ClearEditor();
}

void TModifyForm::OpenEditor(int mode, const QString& id) {
    // Recorded before the mode is overwritten; it decides below whether the controls must be
    // cleared.
    const bool wasModifying = EditorMode == 1;
    EditorMode = mode;
    // In add mode the previous CurrentID stays, and its label is hidden by ApplyMode.
    if (mode == 1)
        CurrentID = id;
    if (!isVisible()) {
        // A hidden window goes through FormShow, which applies the mode and loads.
        ShowForm();
        return;
    }
    // Already on screen, so no show step runs: the request is applied here.
    ApplyMode();
    // Switching from add mode to add mode keeps whatever was already typed.
    if (mode == 1) {
        LoadGuarded();
    } else if (wasModifying) {
        // What a close and a new opening in add mode would show.
        ClearEditor();
        lblMsg->clear();
        FillYearCombo(cbExamTime);
    }
    ShowForm();
}

void TModifyForm::ClearEditor() {
    for (QPlainTextEdit* memo : findChildren<QPlainTextEdit*>())
        memo->clear();
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(edit->parentWidget()))
            edit->clear();
    // Same exclusive toggle as ClearAnswerRadios, applied to every radio of the form.
    for (QRadioButton* radio : findChildren<QRadioButton*>()) {
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
    }
}

QString TModifyForm::ModifySuccessMessage() const {
    return QStringLiteral("题目: ") + CurrentID + QStringLiteral(" 修改成功！");
}

void TModifyForm::sbtnAddClick() {
    CaptureEditor();
    // A true result means a check failed and its message is already shown.
    if (ValidateEditor())
        return;
    if (!InsertQuestion()) {
        lblMsg->setText(QStringLiteral("增加失败！"));
        return;
    }
    lblMsg->setText(QStringLiteral("增加成功！"));
    RefreshListWindow();
    // Auto-clear empties memos, edits and radios only; the paper and score selections stay for the
    // next question.
    if (cbAutoClear->isChecked())
        ClearEditor();
}

void TModifyForm::sbtnModifyClick() {
    CaptureEditor();
    if (ValidateEditor())
        return;
    if (!UpdateQuestion()) {
        lblMsg->setText(QStringLiteral("修改失败！"));
        return;
    }
    // The list is refreshed before the window may close, and the success text stays visible only
    // when closing is turned off.
    RefreshListWindow();
    lblMsg->setText(ModifySuccessMessage());
    if (!cbUnAutoClose->isChecked())
        close();
}

void TModifyForm::sbtnDeleteClick() {
    // Nothing is deleted unless the user confirms.
    if (!ShowConfirm(QStringLiteral("确定要删除吗？")))
        return;
    if (!DeleteQuestion()) {
        lblMsg->setText(QStringLiteral("删除失败！"));
        return;
    }
    lblMsg->setText(QStringLiteral("删除成功！"));
    RefreshListWindow();
    close();
}

void TModifyForm::sbtnPreviouClick() {
    // toInt gives 0 for non-numeric text, which counts as the first question. For "5" the step
    // loads "4"; an ID left free by a deletion is not skipped over.
    const int id = CurrentID.toInt();
    if (id < 2) {
        lblMsg->setText(QStringLiteral("已经是第一题！"));
        return;
    }
    CurrentID = QString::number(id - 1);
    LoadGuarded();
}

void TModifyForm::sbtnNextClick() {
    const int id = CurrentID.toInt();
    // The largest ID in NavigationTable is the end; an ID at or above it reports the last
    // question.
    if (id >= GetMaxValue(QStringLiteral("ID"), NavigationTable())) {
        lblMsg->setText(QStringLiteral("已经是最后一题！"));
        return;
    }
    CurrentID = QString::number(id + 1);
    LoadGuarded();
}
