/*
 * The passage editor pairs one topic row with a fixed number of item rows, one tab per item, all
 * built from Settings. CaptureEditor copies the passage fields and every tab into m_values;
 * ValidateEditor and the insert, update and delete transactions read from it, and LoadEditor fills
 * the controls the other way. Each tab's hidden lblQuestionID holds its item row ID, or "0" when
 * the tab has no stored row. In UpdateQuestion that value decides whether the item is updated or
 * inserted. Settings.Cloze drops the question edits and switches the captions and the item insert
 * statement.
 */
#include "PassageModifyForm.h"

#include "ExamListHelper.h"
#include "SqliteHelper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Runs MaxIdSql; an empty result gives "0".
QString NewestId(TSQLiteDatabase& db, const QString& table) {
    auto t = db.GetTable(MaxIdSql(table));
    return QString::number(static_cast<int>(t->RowCount() ? t->FieldAsInteger(0) : 0));
}
} // namespace

TPassageModifyForm::TPassageModifyForm(const Settings& settings, QWidget* parent)
    : TModifyForm(parent), m_settings(settings) {
    resize(684, 619);
    const char* letters[] = {"A", "B", "C", "D"};

    memTopic->setMinimumHeight(80);
    memAnalysis->setFixedHeight(56);

    sPageControl1 = new QTabWidget(this);
    sPageControl1->setObjectName(QStringLiteral("sPageControl1"));
    sPageControl1->setMinimumHeight(307);
    sPageControl1->setUsesScrollButtons(true);
    // One tab per item, numbered from 1; n names both the tab's widgets and its captions.
    for (int n = 1; n <= m_settings.Items; ++n) {
        const QString num = QString::number(n);
        ItemTab tab;
        tab.Page = new QWidget;
        tab.Page->setObjectName(QStringLiteral("TabSheet") + num);
        auto* grid = new QGridLayout(tab.Page);
        grid->setContentsMargins(12, 10, 12, 10);
        grid->setHorizontalSpacing(8);
        grid->setVerticalSpacing(6);
        grid->setColumnStretch(1, 1);

        tab.NumberLabel = new QLabel(NumberCaption(n), tab.Page);
        tab.NumberLabel->setObjectName(QStringLiteral("lblPaperNo") + num);
        tab.lblQuestionID = new QLabel(QStringLiteral("0"), tab.Page);
        tab.lblQuestionID->setObjectName(QStringLiteral("lblQuestionID") + num);
        // Hidden; it carries the item row ID, "0" meaning the tab has no stored row yet.
        tab.lblQuestionID->setVisible(false);
        grid->addWidget(tab.NumberLabel, 0, 0, 1, 2);
        int row = 1;
        // Grid row 0 holds the number label; Cloze skips the question row, so its options start at
        // row 1.
        if (!m_settings.Cloze) {
            auto* label = new QLabel(QStringLiteral("第  ") + num + QStringLiteral("  问:"), tab.Page);
            tab.edQuestion = new QLineEdit(tab.Page);
            tab.edQuestion->setObjectName(QStringLiteral("edQuestion") + num);
            // The same length limit as MakeEdit.
            tab.edQuestion->setMaxLength(1 << 24);
            grid->addWidget(label, row, 0, Qt::AlignRight);
            grid->addWidget(tab.edQuestion, row, 1);
            ++row;
        }
        for (int i = 0; i < 4; ++i) {
            const QString letter = QLatin1String(letters[i]);
            auto* radio = new QRadioButton(letter + QStringLiteral("."), tab.Page);
            radio->setObjectName(QStringLiteral("rbtn") + letter + num);
            auto* edit = new QLineEdit(tab.Page);
            edit->setObjectName(QStringLiteral("ed") + letter + num);
            edit->setMaxLength(1 << 24);
            // Index i matches letters[i], the order GetAnswerLetter and SetAnswerRadio rely on.
            tab.Options.Radios[i] = radio;
            tab.Options.Edits[i] = edit;
            grid->addWidget(radio, row, 0, Qt::AlignRight);
            grid->addWidget(edit, row, 1);
            ++row;
        }
        tab.memAnalysis = new QPlainTextEdit(tab.Page);
        tab.memAnalysis->setObjectName(QStringLiteral("memAnalysis") + num);
        tab.memAnalysis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        tab.memAnalysis->setTabChangesFocus(true);
        grid->addWidget(new QLabel(QStringLiteral("试题解析:"), tab.Page), row, 0, Qt::AlignTop | Qt::AlignRight);
        grid->addWidget(tab.memAnalysis, row, 1);
        // The analysis row takes the tab's spare height.
        grid->setRowStretch(row, 1);
        sPageControl1->addTab(tab.Page, TabCaption(n));
        m_tabs << tab;
    }

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(1, 1);
    grid->addWidget(MakeLabel(QStringLiteral("试题题目:")), 0, 0, Qt::AlignTop | Qt::AlignRight);
    grid->addWidget(memTopic, 0, 1);
    grid->setRowStretch(0, 1);
    grid->addWidget(MakeLabel(QStringLiteral("篇章大意:")), 1, 0, Qt::AlignTop | Qt::AlignRight);
    grid->addWidget(memAnalysis, 1, 1);
    grid->addWidget(MakeLabel(QStringLiteral("每题分值:")), 2, 0, Qt::AlignRight);
    // ScoreRow fills cbScore and selects the preset.
    grid->addLayout(ScoreRow(m_settings.PresetScore), 2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->setSpacing(6);
    // The ID shares the paper row: the passage needs the height more.
    QHBoxLayout* paperRow = PaperRow();
    paperRow->addWidget(lblExamID);
    layout->addLayout(paperRow);
    layout->addLayout(grid, 1);
    layout->addWidget(sPageControl1);
    layout->addLayout(ButtonRow());

    // The pages keep the order they were built in; the buttons come after the last page. Chaining
    // the page control itself into a tab order breaks the focus chain.
    SetTabChain(QList<QWidget*>() << cbExamTime << cbAutoClear << cbUnAutoClose << memTopic << memAnalysis << cbScore);
    // The buttons are relinked to follow the last tab's analysis memo, so Tab reaches them only
    // after the pages.
    QWidget* previous = m_tabs.last().memAnalysis;
    for (QPushButton* button : {sbtnPreviou, sbtnNext, sbtnDelete, sbtnModify, sbtnAdd}) {
        setTabOrder(previous, button);
        previous = button;
    }
}

QString TPassageModifyForm::TabCaption(int n) const {
    // For n = 3 this gives "第 3 空" for Cloze and "第 3 问" otherwise.
    return (m_settings.Cloze ? QStringLiteral("第 %1 空") : QStringLiteral("第 %1 问")).arg(n);
}

QString TPassageModifyForm::NumberCaption(int n) const {
    if (m_settings.Cloze)
        return QStringLiteral("卷面ID: ") + ClozePaperID(n);
    QStringList numbers;
    // Four numbers from the bases 15, 20, 25 and 30: n = 1 gives "16/21/26/31".
    for (int base = 15; base <= 30; base += 5)
        numbers << QString::number(base + n);
    return QStringLiteral("卷面题号: ") + numbers.join(QLatin1Char('/'));
}

void TPassageModifyForm::ClearTab(const ItemTab& tab) {
    // Cloze tabs have no question edit.
    if (tab.edQuestion)
        tab.edQuestion->clear();
    for (QLineEdit* edit : tab.Options.Edits)
        edit->clear();
    ClearAnswerRadios(tab.Options);
    tab.memAnalysis->clear();
}

void TPassageModifyForm::LoadFailed() {
    TModifyForm::LoadFailed();
    // Every tab goes back to "0", so a following change inserts new items instead of updating the
    // rows of the previous passage.
    for (const ItemTab& tab : m_tabs)
        tab.lblQuestionID->setText(QStringLiteral("0"));
}

void TPassageModifyForm::CaptureEditor() {
    // Reset first, so Items does not grow across captures and no TopicLink from an earlier save
    // remains.
    m_values = PassageValues();
    m_values.ExamTimeID = ComboItemId(cbExamTime->currentText());
    m_values.Score = cbScore->currentText();
    m_values.Topic = TrimBlanks(MemoText(memTopic));
    m_values.MainIdea = TrimBlanks(MemoText(memAnalysis));
    for (const ItemTab& tab : m_tabs) {
        PassageItemValues item;
        item.ItemID = tab.lblQuestionID->text();
        // The question is taken as typed, while the options and the analysis are trimmed.
        if (tab.edQuestion)
            item.Question = tab.edQuestion->text();
        item.A = TrimBlanks(tab.Options.Edits[0]->text());
        item.B = TrimBlanks(tab.Options.Edits[1]->text());
        item.C = TrimBlanks(tab.Options.Edits[2]->text());
        item.D = TrimBlanks(tab.Options.Edits[3]->text());
        item.Answer = GetAnswerLetter(tab.Options);
        item.Analysis = TrimBlanks(MemoText(tab.memAnalysis));
        m_values.Items << item;
    }
}

bool TPassageModifyForm::ValidateEditor() {
    // An empty message means every check passed; the result follows the base rule, where true
    // means failure.
    const QString message = ValidatePassage(m_values);
    if (message.isEmpty())
        return false;
    lblMsg->setText(message);
    return true;
}

void TPassageModifyForm::LoadEditor() {
    // The passage row by CurrentID; its items are then selected by the same ID.
    auto passage = OpenTable(SelectByIdSql(m_settings.TopicTable, CurrentID));
    if (passage->RowCount() == 0) {
        lblMsg->setText(NotFoundMessage(CurrentID));
        // The shown IDs belonged to another passage; a change must never touch those items.
        LoadFailed();
        return;
    }
    lblMsg->clear();
    lblExamID->setText(QStringLiteral("题目编号: ") + CurrentID);
    SelectComboById(cbExamTime, passage->FieldValByNameAsString(QStringLiteral("ExamTimeID")));
    memTopic->clear();
    memTopic->setPlainText(passage->FieldValByNameAsString(QStringLiteral("Topic")));
    memAnalysis->clear();
    memAnalysis->setPlainText(passage->FieldValByNameAsString(QStringLiteral("Analysis")));
    SelectScoreItem(cbScore, passage->FieldValByNameAsString(QStringLiteral("Score")));

    auto items = OpenTable(ItemsSelectSql(m_settings.ItemTable, CurrentID));
    for (const ItemTab& tab : m_tabs) {
        // The passage has fewer item rows than tabs.
        if (items->Eof()) {
            // A short passage: this item is added by the next change.
            ClearTab(tab);
            tab.lblQuestionID->setText(QStringLiteral("0"));
            continue;
        }
        // Reads the current item row and then advances; item rows beyond the tab count are not
        // shown.
        LoadPassageItem(items.get(), tab.lblQuestionID, tab.edQuestion, tab.memAnalysis, tab.Options);
        items->Next();
    }
}

QString TPassageModifyForm::ItemInsertSql(const PassageItemValues& item, int n) const {
    if (m_settings.Cloze)
        return ClozeItemInsertSql(m_settings.ItemTable, m_values, item, ClozePaperID(n));
    return ReadingItemInsertSql(m_settings.ItemTable, m_values, item);
}

bool TPassageModifyForm::InsertQuestion() {
    return ExecTransaction([this](TSQLiteDatabase& db) {
        // The topic row goes first, so its new ID exists before the items that link to it are
        // inserted.
        db.ExecSQL(PassageInsertSql(m_settings.TopicTable, m_values));
        // Read inside the transaction, so it is this insert's own ID.
        m_values.TopicLink = NewestId(db, m_settings.TopicTable);
        for (int i = 0; i < m_values.Items.size(); ++i)
            db.ExecSQL(ItemInsertSql(m_values.Items.at(i), i + 1));
    });
}

bool TPassageModifyForm::UpdateQuestion() {
    // New item IDs are collected here and shown only after the commit; an empty entry means that
    // item was updated, not inserted.
    QVector<QString> newIds(m_values.Items.size());
    bool ok = ExecTransaction([this, &newIds](TSQLiteDatabase& db) {
        // Items added to a passage that is gone would belong to nothing.
        RequireCurrentRow(db, m_settings.TopicTable);
        db.ExecSQL(PassageUpdateSql(m_settings.TopicTable, m_values, CurrentID));
        // New items inserted below link to this passage.
        m_values.TopicLink = CurrentID;
        for (int i = 0; i < m_values.Items.size(); ++i) {
            const PassageItemValues& item = m_values.Items.at(i);
            // An empty or "0" ID means the tab had no stored row, so the item is inserted.
            if (item.ItemID.isEmpty() || item.ItemID == QLatin1String("0")) {
                db.ExecSQL(ItemInsertSql(item, i + 1));
                // Read right after the insert inside the transaction, so it is the ID of that
                // insert.
                newIds[i] = NewestId(db, m_settings.ItemTable);
            } else {
                db.ExecSQL(PassageItemUpdateSql(m_settings.ItemTable, m_values, item, CurrentID, !m_settings.Cloze));
            }
        }
    });
    // Labels change only after a commit, so the next change updates these rows instead of
    // inserting them again; a failed transaction leaves them at "0".
    if (ok)
        for (int i = 0; i < newIds.size(); ++i)
            if (!newIds.at(i).isEmpty())
                m_tabs.at(i).lblQuestionID->setText(newIds.at(i));
    return ok;
}

bool TPassageModifyForm::DeleteQuestion() {
    return ExecTransaction([this](TSQLiteDatabase& db) {
        // The topic row and its items are deleted in one transaction, so either both go or neither
        // does.
        db.ExecSQL(DeleteByIdSql(m_settings.TopicTable, CurrentID));
        db.ExecSQL(ItemsDeleteSql(m_settings.ItemTable, CurrentID));
    });
}
