/*
 * Defines the writing list window over tb_Writing for both listing and practice, with random
 * practice. It also defines the global pointer through which its editor refreshes it.
 */
#include "WritingFrm.h"

#include "WritingModifyFrm.h"

TFrmWriting* FrmWriting = nullptr;

TFrmWriting::TFrmWriting(QWidget* parent)
    : TQuestionListForm(QStringLiteral("tb_Writing"), QStringLiteral("tb_Writing"), true, parent) {
    setObjectName(QStringLiteral("FrmWriting"));
    setWindowTitle(QStringLiteral("短文写作 - Writing"));
    FrmWriting = this;
}

TFrmWriting::~TFrmWriting() {
    if (FrmWriting == this)
        FrmWriting = nullptr;
}

TModifyForm* TFrmWriting::Editor() const {
    return FrmWritingModify;
}
