/*
 * Declares the question count window: a form with one grid that is refilled on each show.
 */
#pragma once

#include "Form.h"

class StringGrid;

class TFrmStatTopic : public TForm {
    Q_OBJECT
    Q_DISABLE_COPY(TFrmStatTopic)
public:
    explicit TFrmStatTopic(QWidget* parent = nullptr);
    ~TFrmStatTopic() override;

    StringGrid* sg = nullptr;

protected:
    void FormShow() override;
};

extern TFrmStatTopic* FrmStatTopic;
