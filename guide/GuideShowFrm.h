#pragma once

#include "Form.h"

class TFrmGuideShow : public TForm {
    Q_OBJECT
    Q_DISABLE_COPY(TFrmGuideShow)
public:
    explicit TFrmGuideShow(QWidget* parent = nullptr);
    ~TFrmGuideShow() override;
};

extern TFrmGuideShow* FrmGuideShow;
