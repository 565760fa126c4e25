/*
 * A single-question modify form that overrides only the list-window refresh, reachable through the
 * global FrmDialogueCompletionModify pointer.
 */
#pragma once

#include "SingleModifyForm.h"

class TFrmDialogueCompletionModify : public TSingleModifyForm {
    Q_OBJECT
    Q_DISABLE_COPY(TFrmDialogueCompletionModify)
public:
    explicit TFrmDialogueCompletionModify(QWidget* parent = nullptr);
    ~TFrmDialogueCompletionModify() override;

protected:
    void RefreshListWindow() override;
};

extern TFrmDialogueCompletionModify* FrmDialogueCompletionModify;
