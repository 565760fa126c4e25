/*
 * Implements the editor for question types stored as one multiple-choice question per row. The
 * form has a topic memo, four options that each pair a radio button with a line edit, a score row
 * and an analysis memo. CaptureEditor copies the trimmed form contents into m_values.
 * ValidateEditor and the insert and update methods read only m_values, so a capture must come
 * before them. The SQL targets the table given at construction and the inherited CurrentID.
 */
#include "SingleModifyForm.h"

#include "ExamListHelper.h"
#include "SqliteHelper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

TSingleModifyForm::TSingleModifyForm(const QString& table, const QString& presetScore, bool quoteScore, QWidget* parent)
    : TModifyForm(parent), m_table(table), m_quoteScore(quoteScore) {
    resize(684, 602);
    // Arrays of pointers to the member fields let one loop create, name and place all four option
    // rows. Index i maps to letters A to D and to grid rows 1 to 4.
    QRadioButton** radios[] = {&rbtnA, &rbtnB, &rbtnC, &rbtnD};
    QLineEdit** edits[] = {&edA, &edB, &edC, &edD};
    const char* letters[] = {"A", "B", "C", "D"};

    memTopic->setMinimumHeight(129);
    memAnalysis->setFixedHeight(140);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(1, 1);
    auto* topicLabel = MakeLabel(QStringLiteral("试题题目:"));
    grid->addWidget(topicLabel, 0, 0, Qt::AlignTop | Qt::AlignRight);
    grid->addWidget(memTopic, 0, 1);
    // Row 0 takes the spare height, so the topic memo grows with the window while the option rows
    // keep their size.
    grid->setRowStretch(0, 1);
    for (int i = 0; i < 4; ++i) {
        const QString letter = QLatin1String(letters[i]);
        *radios[i] = new QRadioButton(letter + QStringLiteral("."), this);
        (*radios[i])->setObjectName(QStringLiteral("rbtn") + letter);
        *edits[i] = MakeEdit(QStringLiteral("ed") + letter);
        grid->addWidget(*radios[i], 1 + i, 0, Qt::AlignRight);
        grid->addWidget(*edits[i], 1 + i, 1);
    }
    grid->addWidget(MakeLabel(QStringLiteral("每题分值:")), 5, 0, Qt::AlignRight);
    grid->addLayout(ScoreRow(presetScore), 5, 1);
    grid->addWidget(MakeLabel(QStringLiteral("试题解析:")), 6, 0, Qt::AlignTop | Qt::AlignRight);
    grid->addWidget(memAnalysis, 6, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 10, 14, 10);
    layout->setSpacing(8);
    layout->addWidget(lblExamID);
    layout->addLayout(PaperRow());
    layout->addLayout(grid, 1);
    layout->addLayout(ButtonRow());
    // Sets the keyboard focus order: paper, the two check boxes, topic, each radio followed by its
    // option text, then score and analysis.
    SetTabChain(QList<QWidget*>() << cbExamTime << cbAutoClear << cbUnAutoClose << memTopic << rbtnA << edA << rbtnB
                                  << edB << rbtnC << edC << rbtnD << edD << cbScore << memAnalysis);
}

OptionControls TSingleModifyForm::Options() const {
    OptionControls o;
    o.Radios = {rbtnA, rbtnB, rbtnC, rbtnD};
    o.Edits = {edA, edB, edC, edD};
    return o;
}

void TSingleModifyForm::CaptureEditor() {
    // Starts from default values, so no field from an earlier capture survives into this one.
    m_values = SingleQuestionValues();
    m_values.ExamTimeID = ComboItemId(cbExamTime->currentText());
    m_values.Topic = TrimBlanks(MemoText(memTopic));
    m_values.A = TrimBlanks(edA->text());
    m_values.B = TrimBlanks(edB->text());
    m_values.C = TrimBlanks(edC->text());
    m_values.D = TrimBlanks(edD->text());
    // The answer letter is derived from whichever radio in Options() is checked, in A to D order.
    m_values.Answer = GetAnswerLetter(Options());
    m_values.Score = cbScore->currentText();
    m_values.Analysis = TrimBlanks(MemoText(memAnalysis));
}

// Returns true when validation fails. ValidateSingle gives an empty message for valid values,
// which returns false; any other message is shown in lblMsg and returns true.
bool TSingleModifyForm::ValidateEditor() {
    const QString message = ValidateSingle(m_values);
    if (message.isEmpty())
        return false;
    lblMsg->setText(message);
    return true;
}

void TSingleModifyForm::LoadEditor() {
    LoadSingleQuestion(m_table, CurrentID, EditorMode, lblMsg, lblExamID, cbScore, cbExamTime, memAnalysis, memTopic,
                       Options());
}

bool TSingleModifyForm::InsertQuestion() {
    // The inserted row gets TopicID "0". Only the insert path sets it; the update uses the
    // captured values as they are.
    m_values.TopicID = QStringLiteral("0");
    // m_quoteScore decides whether the insert SQL writes the score as a quoted value.
    return ExecInsert(SingleInsertSql(m_table, m_values, m_quoteScore));
}

bool TSingleModifyForm::UpdateQuestion() {
    return UpdateExistingRow(m_table, SingleUpdateSql(m_table, m_values, CurrentID));
}

bool TSingleModifyForm::DeleteQuestion() {
    return ExecDelete(DeleteByIdSql(m_table, CurrentID));
}
