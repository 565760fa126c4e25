#pragma once

#include "Form.h"

class TFrmGuideModify : public TForm {
    Q_OBJECT
    Q_DISABLE_COPY(TFrmGuideModify)
public:
    explicit TFrmGuideModify(QWidget* parent = nullptr);
    ~TFrmGuideModify() override;
};

extern TFrmGuideModify* FrmGuideModify;
