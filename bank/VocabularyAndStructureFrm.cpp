#include "VocabularyAndStructureFrm.h"

#include "SGridHelper.h"

TFrmVocabularyAndStructure* FrmVocabularyAndStructure = nullptr;

TFrmVocabularyAndStructure::TFrmVocabularyAndStructure(QWidget* parent) : TForm(parent) {
    InitFormStyle(this);
    setObjectName(QStringLiteral("FrmVocabularyAndStructure"));
    setWindowTitle(QStringLiteral("词汇语法 - Vocabulary and Structure"));
    FrmVocabularyAndStructure = this;
}

TFrmVocabularyAndStructure::~TFrmVocabularyAndStructure() {
    if (FrmVocabularyAndStructure == this)
        FrmVocabularyAndStructure = nullptr;
}
