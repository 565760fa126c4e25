#pragma once

#include "Form.h"

class TFrmReadingComprehensionModify : public TForm {
    Q_OBJECT
    Q_DISABLE_COPY(TFrmReadingComprehensionModify)
public:
    explicit TFrmReadingComprehensionModify(QWidget* parent = nullptr);
    ~TFrmReadingComprehensionModify() override;
};

extern TFrmReadingComprehensionModify* FrmReadingComprehensionModify;
