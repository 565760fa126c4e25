/*
 * Defines the vocabulary and structure editor as a single-question editor over
 * tb_VocabularyAndStructure. Its score is preset to 0.5 and is not quoted on insert. It keeps a
 * global pointer to its live instance.
 */
#include "VocabularyAndStructureModifyFrm.h"

#include "VocabularyAndStructureFrm.h"

TFrmVocabularyAndStructureModify* FrmVocabularyAndStructureModify = nullptr;

TFrmVocabularyAndStructureModify::TFrmVocabularyAndStructureModify(QWidget* parent)
    : TSingleModifyForm(QStringLiteral("tb_VocabularyAndStructure"), QStringLiteral("0.5"), false, parent) {
    setObjectName(QStringLiteral("FrmVocabularyAndStructureModify"));
    setWindowTitle(QStringLiteral("修改词汇结构 - Vocabulary and Structure"));
    FrmVocabularyAndStructureModify = this;
}

TFrmVocabularyAndStructureModify::~TFrmVocabularyAndStructureModify() {
    if (FrmVocabularyAndStructureModify == this)
        FrmVocabularyAndStructureModify = nullptr;
}

// Refreshes the list window when one exists; nothing happens while FrmVocabularyAndStructure is
// null.
void TFrmVocabularyAndStructureModify::RefreshListWindow() {
    if (FrmVocabularyAndStructure)
        FrmVocabularyAndStructure->RefreshList();
}
