/*
 * Declares the writing editor. It adds a sample-answer memo to the base editor and keeps its
 * captured values in a WritingValues between capture and the write methods.
 */
#pragma once

#include "BankSql.h"
#include "ModifyForm.h"

class TFrmWritingModify : public TModifyForm {
    Q_OBJECT
    Q_DISABLE_COPY(TFrmWritingModify)
public:
    explicit TFrmWritingModify(QWidget* parent = nullptr);
    ~TFrmWritingModify() override;

    void CaptureEditor() override;
    bool ValidateEditor() override;
    void LoadEditor() override;

    QPlainTextEdit* memAnswer = nullptr;

protected:
    bool InsertQuestion() override;
    bool UpdateQuestion() override;
    bool DeleteQuestion() override;
    /* This table name repeats kTable in WritingModifyFrm.cpp, so the two must change together. */
    QString NavigationTable() const override { return QStringLiteral("tb_Writing"); }
    void RefreshListWindow() override;

private:
    /* Holds the values between CaptureEditor and the validate, insert and update calls. */
    WritingValues m_values;
};

extern TFrmWritingModify* FrmWritingModify;
