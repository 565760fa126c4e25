#pragma once

#include "Form.h"

class TFrmClozeTest : public TForm {
    Q_OBJECT
    Q_DISABLE_COPY(TFrmClozeTest)
public:
    explicit TFrmClozeTest(QWidget* parent = nullptr);
    ~TFrmClozeTest() override;
};

extern TFrmClozeTest* FrmClozeTest;
