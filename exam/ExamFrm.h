#pragma once

#include "Form.h"

class TFrmExam : public TForm {
    Q_OBJECT
    Q_DISABLE_COPY(TFrmExam)
public:
    explicit TFrmExam(QWidget* parent = nullptr);
    ~TFrmExam() override;
};

extern TFrmExam* FrmExam;
