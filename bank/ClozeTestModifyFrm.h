/*
 * Declares the Cloze Test passage editor, which overrides only the list refresh, and its global
 * pointer.
 */
#pragma once

#include "PassageModifyForm.h"

class TFrmClozeTestModify : public TPassageModifyForm {
    Q_OBJECT
    Q_DISABLE_COPY(TFrmClozeTestModify)
public:
    explicit TFrmClozeTestModify(QWidget* parent = nullptr);
    ~TFrmClozeTestModify() override;

protected:
    void RefreshListWindow() override;
};

extern TFrmClozeTestModify* FrmClozeTestModify;
