#include "GuideListFrm.h"

#include "SGridHelper.h"

TFrmGuideList* FrmGuideList = nullptr;

TFrmGuideList::TFrmGuideList(QWidget* parent) : TForm(parent) {
    InitFormStyle(this);
    setObjectName(QStringLiteral("FrmGuideList"));
    setWindowTitle(QStringLiteral("指南列表"));
    FrmGuideList = this;
}

TFrmGuideList::~TFrmGuideList() {
    if (FrmGuideList == this)
        FrmGuideList = nullptr;
}
