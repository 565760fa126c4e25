#pragma once

#include "Form.h"

class TFrmVocabularyAndStructureModify : public TForm {
    Q_OBJECT
    Q_DISABLE_COPY(TFrmVocabularyAndStructureModify)
public:
    explicit TFrmVocabularyAndStructureModify(QWidget* parent = nullptr);
    ~TFrmVocabularyAndStructureModify() override;
};

extern TFrmVocabularyAndStructureModify* FrmVocabularyAndStructureModify;
