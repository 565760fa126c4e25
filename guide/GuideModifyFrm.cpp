#include "GuideModifyFrm.h"

#include "SGridHelper.h"

TFrmGuideModify* FrmGuideModify = nullptr;

TFrmGuideModify::TFrmGuideModify(QWidget* parent) : TForm(parent) {
    InitFormStyle(this);
    setObjectName(QStringLiteral("FrmGuideModify"));
    setWindowTitle(QStringLiteral("修改考试指南"));
    FrmGuideModify = this;
}

TFrmGuideModify::~TFrmGuideModify() {
    if (FrmGuideModify == this)
        FrmGuideModify = nullptr;
}
