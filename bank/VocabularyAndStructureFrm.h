#pragma once

#include "Form.h"

class TFrmVocabularyAndStructure : public TForm {
    Q_OBJECT
    Q_DISABLE_COPY(TFrmVocabularyAndStructure)
public:
    explicit TFrmVocabularyAndStructure(QWidget* parent = nullptr);
    ~TFrmVocabularyAndStructure() override;
};

extern TFrmVocabularyAndStructure* FrmVocabularyAndStructure;
