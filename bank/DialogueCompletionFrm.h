/*
 * Declares the Dialogue Completion list window, which overrides only the choice of editor, and the
 * global pointer through which other code reaches it.
 */
#pragma once

#include "QuestionListForm.h"

class TFrmDialogueCompletion : public TQuestionListForm {
    Q_OBJECT
    Q_DISABLE_COPY(TFrmDialogueCompletion)
public:
    explicit TFrmDialogueCompletion(QWidget* parent = nullptr);
    ~TFrmDialogueCompletion() override;

protected:
    TModifyForm* Editor() const override;
};

extern TFrmDialogueCompletion* FrmDialogueCompletion;
