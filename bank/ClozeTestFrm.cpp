/*
 * Cloze Test list window over the passage and item tables; it registers itself in FrmClozeTest and
 * names FrmClozeTestModify as its editor.
 */
#include "ClozeTestFrm.h"

#include "ClozeTestModifyFrm.h"

TFrmClozeTest* FrmClozeTest = nullptr;

TFrmClozeTest::TFrmClozeTest(QWidget* parent)
    : TQuestionListForm(QStringLiteral("tb_ClozeTestTopic"), QStringLiteral("tb_ClozeTestItem"), false, parent) {
    setObjectName(QStringLiteral("FrmClozeTest"));
    setWindowTitle(QStringLiteral("完形填空 - Cloze Test"));
    FrmClozeTest = this;
}

TFrmClozeTest::~TFrmClozeTest() {
    if (FrmClozeTest == this)
        FrmClozeTest = nullptr;
}

TModifyForm* TFrmClozeTest::Editor() const {
    return FrmClozeTestModify;
}
