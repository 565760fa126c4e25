/*
 * Single-question editor over tb_DialogueCompletion; it registers itself in
 * FrmDialogueCompletionModify, and its refresh hook reloads FrmDialogueCompletion while that
 * window exists.
 */
#include "DialogueCompletionModifyFrm.h"

#include "DialogueCompletionFrm.h"

TFrmDialogueCompletionModify* FrmDialogueCompletionModify = nullptr;

TFrmDialogueCompletionModify::TFrmDialogueCompletionModify(QWidget* parent)
    : TSingleModifyForm(QStringLiteral("tb_DialogueCompletion"), QStringLiteral("1"), true, parent) {
    setObjectName(QStringLiteral("FrmDialogueCompletionModify"));
    setWindowTitle(QStringLiteral("修改会话技能 - Dialogue Completion"));
    FrmDialogueCompletionModify = this;
}

// The pointer is cleared only while it still names this instance, so a newer editor stays
// registered.
TFrmDialogueCompletionModify::~TFrmDialogueCompletionModify() {
    if (FrmDialogueCompletionModify == this)
        FrmDialogueCompletionModify = nullptr;
}

void TFrmDialogueCompletionModify::RefreshListWindow() {
    if (FrmDialogueCompletion)
        FrmDialogueCompletion->RefreshList();
}
