#include "ClozeTestFrm.h"

#include "SGridHelper.h"

TFrmClozeTest* FrmClozeTest = nullptr;

TFrmClozeTest::TFrmClozeTest(QWidget* parent) : TForm(parent) {
    InitFormStyle(this);
    setObjectName(QStringLiteral("FrmClozeTest"));
    setWindowTitle(QStringLiteral("完形填空 - Cloze Test"));
    FrmClozeTest = this;
}

TFrmClozeTest::~TFrmClozeTest() {
    if (FrmClozeTest == this)
        FrmClozeTest = nullptr;
}
