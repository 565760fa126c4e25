#include "WritingFrm.h"

#include "SGridHelper.h"

TFrmWriting* FrmWriting = nullptr;

TFrmWriting::TFrmWriting(QWidget* parent) : TForm(parent) {
    InitFormStyle(this);
    setObjectName(QStringLiteral("FrmWriting"));
    setWindowTitle(QStringLiteral("短文写作 - Writing"));
    FrmWriting = this;
}

TFrmWriting::~TFrmWriting() {
    if (FrmWriting == this)
        FrmWriting = nullptr;
}
