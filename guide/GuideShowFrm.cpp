#include "GuideShowFrm.h"

#include "SGridHelper.h"

TFrmGuideShow* FrmGuideShow = nullptr;

TFrmGuideShow::TFrmGuideShow(QWidget* parent) : TForm(parent) {
    InitFormStyle(this);
    setObjectName(QStringLiteral("FrmGuideShow"));
    setWindowTitle(QStringLiteral("自考指南"));
    FrmGuideShow = this;
}

TFrmGuideShow::~TFrmGuideShow() {
    if (FrmGuideShow == this)
        FrmGuideShow = nullptr;
}
