/*
 * Dialogue Completion list window; it passes one table as both tables to the list base, registers
 * itself in FrmDialogueCompletion and names FrmDialogueCompletionModify as its editor.
 */
#include "DialogueCompletionFrm.h"

#include "DialogueCompletionModifyFrm.h"

TFrmDialogueCompletion* FrmDialogueCompletion = nullptr;

TFrmDialogueCompletion::TFrmDialogueCompletion(QWidget* parent)
    : TQuestionListForm(QStringLiteral("tb_DialogueCompletion"), QStringLiteral("tb_DialogueCompletion"), true,
                        parent) {
    setObjectName(QStringLiteral("FrmDialogueCompletion"));
    setWindowTitle(QStringLiteral("会话技能 - Dialogue Completion"));
    FrmDialogueCompletion = this;
}

// Clearing only while the pointer still names this instance keeps any newer instance registered.
TFrmDialogueCompletion::~TFrmDialogueCompletion() {
    if (FrmDialogueCompletion == this)
        FrmDialogueCompletion = nullptr;
}

TModifyForm* TFrmDialogueCompletion::Editor() const {
    return FrmDialogueCompletionModify;
}
