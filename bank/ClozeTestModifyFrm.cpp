/*
 * Cloze Test passage editor, set up with the topic and item tables and further settings for the
 * passage editor base. It registers itself in FrmClozeTestModify, and its refresh hook reloads
 * FrmClozeTest while that window exists.
 */
#include "ClozeTestModifyFrm.h"

#include "ClozeTestFrm.h"

TFrmClozeTestModify* FrmClozeTestModify = nullptr;

TFrmClozeTestModify::TFrmClozeTestModify(QWidget* parent)
    : TPassageModifyForm(
          {QStringLiteral("tb_ClozeTestTopic"), QStringLiteral("tb_ClozeTestItem"), 10, true, QStringLiteral("1")},
          parent) {
    setObjectName(QStringLiteral("FrmClozeTestModify"));
    setWindowTitle(QStringLiteral("修改完形填空 - Cloze Test"));
    FrmClozeTestModify = this;
}

TFrmClozeTestModify::~TFrmClozeTestModify() {
    if (FrmClozeTestModify == this)
        FrmClozeTestModify = nullptr;
}

void TFrmClozeTestModify::RefreshListWindow() {
    if (FrmClozeTest)
        FrmClozeTest->RefreshList();
}
