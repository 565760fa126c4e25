#pragma once

#include "BankSql.h"
#include "EditorHelper.h"
#include "ModifyForm.h"

/// The editor of a question type that keeps one multiple-choice question per row.
class TSingleModifyForm : public TModifyForm {
    Q_OBJECT
    Q_DISABLE_COPY(TSingleModifyForm)
public:
    /// quoteScore: whether the insert writes the score quoted.
    TSingleModifyForm(const QString& table, const QString& presetScore, bool quoteScore, QWidget* parent = nullptr);

    void CaptureEditor() override;
    bool ValidateEditor() override;
    void LoadEditor() override;

    QRadioButton* rbtnA = nullptr;
    QRadioButton* rbtnB = nullptr;
    QRadioButton* rbtnC = nullptr;
    QRadioButton* rbtnD = nullptr;
    QLineEdit* edA = nullptr;
    QLineEdit* edB = nullptr;
    QLineEdit* edC = nullptr;
    QLineEdit* edD = nullptr;

protected:
    bool InsertQuestion() override;
    bool UpdateQuestion() override;
    bool DeleteQuestion() override;
    QString NavigationTable() const override { return m_table; }

private:
    OptionControls Options() const;

    QString m_table;
    bool m_quoteScore;
    SingleQuestionValues m_values;
};
