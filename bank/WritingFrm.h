/*
 * Declares the writing list window and the global pointer to its live instance.
 */
#pragma once

#include "QuestionListForm.h"

class TFrmWriting : public TQuestionListForm {
    Q_OBJECT
    Q_DISABLE_COPY(TFrmWriting)
public:
    explicit TFrmWriting(QWidget* parent = nullptr);
    ~TFrmWriting() override;

protected:
    TModifyForm* Editor() const override;
};

extern TFrmWriting* FrmWriting;
