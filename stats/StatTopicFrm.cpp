#include "StatTopicFrm.h"

#include "SGridHelper.h"

TFrmStatTopic* FrmStatTopic = nullptr;

TFrmStatTopic::TFrmStatTopic(QWidget* parent) : TForm(parent) {
    InitFormStyle(this);
    setObjectName(QStringLiteral("FrmStatTopic"));
    setWindowTitle(QStringLiteral("试题统计"));
    FrmStatTopic = this;
}

TFrmStatTopic::~TFrmStatTopic() {
    if (FrmStatTopic == this)
        FrmStatTopic = nullptr;
}
