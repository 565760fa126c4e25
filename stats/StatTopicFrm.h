#pragma once

#include "Form.h"

class TFrmStatTopic : public TForm {
    Q_OBJECT
    Q_DISABLE_COPY(TFrmStatTopic)
public:
    explicit TFrmStatTopic(QWidget* parent = nullptr);
    ~TFrmStatTopic() override;
};

extern TFrmStatTopic* FrmStatTopic;
