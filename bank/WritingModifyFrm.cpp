/*
 * Implements the editor for writing questions, one row per question in tb_Writing. The row holds a
 * requirement, an analysis and a sample answer in three memos, plus a paper and a score.
 * CaptureEditor copies the trimmed form into m_values, and validation and the insert and update
 * methods work only on that copy. LoadEditor reads the row for CurrentID straight from the table.
 * RefreshListWindow lets the base class refresh the writing list window, if one exists.
 */
#include "WritingModifyFrm.h"

#include "EditorHelper.h"
#include "ExamListHelper.h"
#include "SqliteHelper.h"
#include "WritingFrm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TFrmWritingModify* FrmWritingModify = nullptr;

namespace {
const QString kTable = QStringLiteral("tb_Writing");
}

TFrmWritingModify::TFrmWritingModify(QWidget* parent) : TModifyForm(parent) {
    setObjectName(QStringLiteral("FrmWritingModify"));
    setWindowTitle(QStringLiteral("修改短文写作 - Writing"));
    resize(684, 624);

    // The answer memo belongs to this editor only; the topic and analysis memos come from
    // TModifyForm.
    memAnswer = MakeMemo(QStringLiteral("memAnswer"));
    memTopic->setFixedHeight(100);
    memAnalysis->setFixedHeight(100);
    memAnswer->setMinimumHeight(147);

    auto* paperRow = new QHBoxLayout;
    paperRow->addWidget(MakeLabel(QStringLiteral("试题年份:")));
    paperRow->addWidget(cbExamTime);
    paperRow->addStretch(1);

    // The score row starts with a preset of 15 and then takes its caption and the two check boxes.
    QHBoxLayout* scoreRow = ScoreRow(QStringLiteral("15"));
    scoreRow->insertWidget(0, MakeLabel(QStringLiteral("试题分值:")));
    // Each insert at count() - 1 lands just before the row's last item. The result is spacing,
    // cbAutoClear, spacing, cbUnAutoClose, all ahead of that final item.
    scoreRow->insertSpacing(scoreRow->count() - 1, 24);
    scoreRow->insertWidget(scoreRow->count() - 1, cbAutoClear);
    scoreRow->insertSpacing(scoreRow->count() - 1, 12);
    scoreRow->insertWidget(scoreRow->count() - 1, cbUnAutoClose);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 10, 18, 10);
    layout->setSpacing(6);
    layout->addWidget(lblExamID);
    layout->addLayout(paperRow);
    layout->addLayout(scoreRow);
    layout->addWidget(MakeLabel(QStringLiteral("写作要求:")));
    layout->addWidget(memTopic);
    layout->addWidget(MakeLabel(QStringLiteral("文题审析:")));
    layout->addWidget(memAnalysis);
    layout->addWidget(MakeLabel(QStringLiteral("样文欣赏:")));
    layout->addWidget(memAnswer, 1);
    layout->addLayout(ButtonRow());
    SetTabChain(QList<QWidget*>() << cbExamTime << cbScore << cbAutoClear << cbUnAutoClose << memTopic << memAnalysis
                                  << memAnswer);
    // The global is set only after the layout is complete, so it never points at a partly built
    // editor.
    FrmWritingModify = this;
}

TFrmWritingModify::~TFrmWritingModify() {
    if (FrmWritingModify == this)
        FrmWritingModify = nullptr;
}

void TFrmWritingModify::CaptureEditor() {
    // Starts from default values, so no field from an earlier capture survives into this one.
    m_values = WritingValues();
    m_values.ExamTimeID = ComboItemId(cbExamTime->currentText());
    m_values.Score = cbScore->currentText();
    m_values.Topic = TrimBlanks(MemoText(memTopic));
    m_values.Analysis = TrimBlanks(MemoText(memAnalysis));
    m_values.Answer = TrimBlanks(MemoText(memAnswer));
}

// Returns true when validation fails. An empty message from ValidateWriting means the values are
// valid, so false is returned; otherwise the message is shown in lblMsg.
bool TFrmWritingModify::ValidateEditor() {
    const QString message = ValidateWriting(m_values);
    if (message.isEmpty())
        return false;
    lblMsg->setText(message);
    return true;
}

void TFrmWritingModify::LoadEditor() {
    auto row = OpenTable(SelectByIdSql(kTable, CurrentID));
    // For an ID with no row, the not-found message is shown and the form is cleared, so nothing
    // from a previous question stays on screen.
    if (row->RowCount() == 0) {
        lblMsg->setText(NotFoundMessage(CurrentID));
        ClearEditor();
        return;
    }
    lblMsg->clear();
    lblExamID->setText(QStringLiteral("题目编号: ") + CurrentID);
    // The paper and score combos are selected by their stored values rather than by index.
    SelectComboById(cbExamTime, row->FieldValByNameAsString(QStringLiteral("ExamTimeID")));
    SelectScoreItem(cbScore, row->FieldValByNameAsString(QStringLiteral("Score")));
    memTopic->clear();
    memAnalysis->clear();
    memAnswer->clear();
    memTopic->setPlainText(row->FieldValByNameAsString(QStringLiteral("Topic")));
    memAnalysis->setPlainText(row->FieldValByNameAsString(QStringLiteral("Analysis")));
    memAnswer->setPlainText(row->FieldValByNameAsString(QStringLiteral("Answer")));
}

bool TFrmWritingModify::InsertQuestion() {
    // The inserted row gets TopicID "0", as in the single-question editor.
    m_values.TopicID = QStringLiteral("0");
    return ExecInsert(WritingInsertSql(m_values));
}

bool TFrmWritingModify::UpdateQuestion() {
    // UpdateExistingRow gets the table name along with the SQL, so it can look up the row for
    // CurrentID.
    return UpdateExistingRow(kTable, WritingUpdateSql(m_values, CurrentID));
}

bool TFrmWritingModify::DeleteQuestion() {
    return ExecDelete(DeleteByIdSql(kTable, CurrentID));
}

// Refreshes the writing list when one exists; FrmWriting is null before that window is created and
// after it is destroyed.
void TFrmWritingModify::RefreshListWindow() {
    if (FrmWriting)
        FrmWriting->RefreshList();
}
