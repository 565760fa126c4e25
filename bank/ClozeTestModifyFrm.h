#pragma once

#include "Form.h"

class TFrmClozeTestModify : public TForm {
    Q_OBJECT
    Q_DISABLE_COPY(TFrmClozeTestModify)
public:
    explicit TFrmClozeTestModify(QWidget* parent = nullptr);
    ~TFrmClozeTestModify() override;
};

extern TFrmClozeTestModify* FrmClozeTestModify;
