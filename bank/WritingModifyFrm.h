#pragma once

#include "Form.h"

class TFrmWritingModify : public TForm {
    Q_OBJECT
    Q_DISABLE_COPY(TFrmWritingModify)
public:
    explicit TFrmWritingModify(QWidget* parent = nullptr);
    ~TFrmWritingModify() override;
};

extern TFrmWritingModify* FrmWritingModify;
