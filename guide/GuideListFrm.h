#pragma once

#include "Form.h"

class TFrmGuideList : public TForm {
    Q_OBJECT
    Q_DISABLE_COPY(TFrmGuideList)
public:
    explicit TFrmGuideList(QWidget* parent = nullptr);
    ~TFrmGuideList() override;
};

extern TFrmGuideList* FrmGuideList;
