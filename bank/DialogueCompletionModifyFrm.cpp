#include "DialogueCompletionModifyFrm.h"

#include "SGridHelper.h"

TFrmDialogueCompletionModify* FrmDialogueCompletionModify = nullptr;

TFrmDialogueCompletionModify::TFrmDialogueCompletionModify(QWidget* parent) : TForm(parent) {
    InitFormStyle(this);
    setObjectName(QStringLiteral("FrmDialogueCompletionModify"));
    setWindowTitle(QStringLiteral("修改会话技能 - Dialogue Completion"));
    FrmDialogueCompletionModify = this;
}

TFrmDialogueCompletionModify::~TFrmDialogueCompletionModify() {
    if (FrmDialogueCompletionModify == this)
        FrmDialogueCompletionModify = nullptr;
}
