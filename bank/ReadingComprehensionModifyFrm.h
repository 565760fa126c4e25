/*
 * Declares the reading comprehension editor, which overrides only the list-window refresh, and the
 * global pointer to its instance.
 */
#pragma once

#include "PassageModifyForm.h"

class TFrmReadingComprehensionModify : public TPassageModifyForm {
    Q_OBJECT
    Q_DISABLE_COPY(TFrmReadingComprehensionModify)
public:
    explicit TFrmReadingComprehensionModify(QWidget* parent = nullptr);
    ~TFrmReadingComprehensionModify() override;

protected:
    void RefreshListWindow() override;
};

extern TFrmReadingComprehensionModify* FrmReadingComprehensionModify;
