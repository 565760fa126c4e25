#pragma once

#include "Form.h"

class TFrmDialogueCompletionModify : public TForm {
    Q_OBJECT
    Q_DISABLE_COPY(TFrmDialogueCompletionModify)
public:
    explicit TFrmDialogueCompletionModify(QWidget* parent = nullptr);
    ~TFrmDialogueCompletionModify() override;
};

extern TFrmDialogueCompletionModify* FrmDialogueCompletionModify;
