#include "WritingModifyFrm.h"

#include "SGridHelper.h"

TFrmWritingModify* FrmWritingModify = nullptr;

TFrmWritingModify::TFrmWritingModify(QWidget* parent) : TForm(parent) {
    InitFormStyle(this);
    setObjectName(QStringLiteral("FrmWritingModify"));
    setWindowTitle(QStringLiteral("修改短文写作 - Writing"));
    FrmWritingModify = this;
}

TFrmWritingModify::~TFrmWritingModify() {
    if (FrmWritingModify == this)
        FrmWritingModify = nullptr;
}
