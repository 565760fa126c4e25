#include "StatEXamResultFrm2.h"

#include "SGridHelper.h"

TFrmStatEXamResult2* FrmStatEXamResult2 = nullptr;

TFrmStatEXamResult2::TFrmStatEXamResult2(QWidget* parent) : TForm(parent) {
    InitFormStyle(this);
    setObjectName(QStringLiteral("FrmStatEXamResult2"));
    setWindowTitle(QStringLiteral("学习成绩分析"));
    FrmStatEXamResult2 = this;
}

TFrmStatEXamResult2::~TFrmStatEXamResult2() {
    if (FrmStatEXamResult2 == this)
        FrmStatEXamResult2 = nullptr;
}
