#include "VocabularyAndStructureModifyFrm.h"

#include "SGridHelper.h"

TFrmVocabularyAndStructureModify* FrmVocabularyAndStructureModify = nullptr;

TFrmVocabularyAndStructureModify::TFrmVocabularyAndStructureModify(QWidget* parent) : TForm(parent) {
    InitFormStyle(this);
    setObjectName(QStringLiteral("FrmVocabularyAndStructureModify"));
    setWindowTitle(QStringLiteral("修改词汇结构 - Vocabulary and Structure"));
    FrmVocabularyAndStructureModify = this;
}

TFrmVocabularyAndStructureModify::~TFrmVocabularyAndStructureModify() {
    if (FrmVocabularyAndStructureModify == this)
        FrmVocabularyAndStructureModify = nullptr;
}
