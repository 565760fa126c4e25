/*
 * Declares the reading comprehension list window and the global pointer to its live instance,
 * which is null when none exists.
 */
#pragma once

#include "QuestionListForm.h"

class TFrmReadingComprehension : public TQuestionListForm {
    Q_OBJECT
    Q_DISABLE_COPY(TFrmReadingComprehension)
public:
    explicit TFrmReadingComprehension(QWidget* parent = nullptr);
    ~TFrmReadingComprehension() override;

protected:
    TModifyForm* Editor() const override;
};

extern TFrmReadingComprehension* FrmReadingComprehension;
