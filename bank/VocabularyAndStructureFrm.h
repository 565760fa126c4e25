/*
 * Declares the vocabulary and structure list window and the global pointer its editor uses to
 * refresh it.
 */
#pragma once

#include "QuestionListForm.h"

class TFrmVocabularyAndStructure : public TQuestionListForm {
    Q_OBJECT
    Q_DISABLE_COPY(TFrmVocabularyAndStructure)
public:
    explicit TFrmVocabularyAndStructure(QWidget* parent = nullptr);
    ~TFrmVocabularyAndStructure() override;

protected:
    TModifyForm* Editor() const override;
};

extern TFrmVocabularyAndStructure* FrmVocabularyAndStructure;
