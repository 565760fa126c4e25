/*
 * Defines the vocabulary and structure list window. It lists and practises from the same table and
 * offers random practice. It records itself in a global pointer, which is cleared on destruction
 * only if it still points here.
 */
#include "VocabularyAndStructureFrm.h"

#include "VocabularyAndStructureModifyFrm.h"

TFrmVocabularyAndStructure* FrmVocabularyAndStructure = nullptr;

TFrmVocabularyAndStructure::TFrmVocabularyAndStructure(QWidget* parent)
    : TQuestionListForm(QStringLiteral("tb_VocabularyAndStructure"), QStringLiteral("tb_VocabularyAndStructure"), true,
                        parent) {
    setObjectName(QStringLiteral("FrmVocabularyAndStructure"));
    setWindowTitle(QStringLiteral("词汇语法 - Vocabulary and Structure"));
    FrmVocabularyAndStructure = this;
}

TFrmVocabularyAndStructure::~TFrmVocabularyAndStructure() {
    if (FrmVocabularyAndStructure == this)
        FrmVocabularyAndStructure = nullptr;
}

TModifyForm* TFrmVocabularyAndStructure::Editor() const {
    return FrmVocabularyAndStructureModify;
}
