#pragma once

#include "Form.h"

class TFrmStatEXamResult2 : public TForm {
    Q_OBJECT
    Q_DISABLE_COPY(TFrmStatEXamResult2)
public:
    explicit TFrmStatEXamResult2(QWidget* parent = nullptr);
    ~TFrmStatEXamResult2() override;
};

extern TFrmStatEXamResult2* FrmStatEXamResult2;
