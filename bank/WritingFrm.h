#pragma once

#include "Form.h"

class TFrmWriting : public TForm {
    Q_OBJECT
    Q_DISABLE_COPY(TFrmWriting)
public:
    explicit TFrmWriting(QWidget* parent = nullptr);
    ~TFrmWriting() override;
};

extern TFrmWriting* FrmWriting;
