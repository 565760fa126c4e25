#pragma once

#include "Form.h"

class TFrmReadingComprehension : public TForm {
    Q_OBJECT
    Q_DISABLE_COPY(TFrmReadingComprehension)
public:
    explicit TFrmReadingComprehension(QWidget* parent = nullptr);
    ~TFrmReadingComprehension() override;
};

extern TFrmReadingComprehension* FrmReadingComprehension;
