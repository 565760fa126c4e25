#include "ClozeTestModifyFrm.h"

#include "SGridHelper.h"

TFrmClozeTestModify* FrmClozeTestModify = nullptr;

TFrmClozeTestModify::TFrmClozeTestModify(QWidget* parent) : TForm(parent) {
    InitFormStyle(this);
    setObjectName(QStringLiteral("FrmClozeTestModify"));
    setWindowTitle(QStringLiteral("修改完形填空 - Cloze Test"));
    FrmClozeTestModify = this;
}

TFrmClozeTestModify::~TFrmClozeTestModify() {
    if (FrmClozeTestModify == this)
        FrmClozeTestModify = nullptr;
}
