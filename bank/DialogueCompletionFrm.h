#pragma once

#include "Form.h"

class TFrmDialogueCompletion : public TForm {
    Q_OBJECT
    Q_DISABLE_COPY(TFrmDialogueCompletion)
public:
    explicit TFrmDialogueCompletion(QWidget* parent = nullptr);
    ~TFrmDialogueCompletion() override;
};

extern TFrmDialogueCompletion* FrmDialogueCompletion;
