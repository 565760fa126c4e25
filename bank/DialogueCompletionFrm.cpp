#include "DialogueCompletionFrm.h"

#include "SGridHelper.h"

TFrmDialogueCompletion* FrmDialogueCompletion = nullptr;

TFrmDialogueCompletion::TFrmDialogueCompletion(QWidget* parent) : TForm(parent) {
    InitFormStyle(this);
    setObjectName(QStringLiteral("FrmDialogueCompletion"));
    setWindowTitle(QStringLiteral("会话技能 - Dialogue Completion"));
    FrmDialogueCompletion = this;
}

TFrmDialogueCompletion::~TFrmDialogueCompletion() {
    if (FrmDialogueCompletion == this)
        FrmDialogueCompletion = nullptr;
}
