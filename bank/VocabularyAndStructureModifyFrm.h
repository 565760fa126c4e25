/*
 * Declares the vocabulary and structure editor, which adds only the list-window refresh, and the
 * global pointer to its instance.
 */
#pragma once

#include "SingleModifyForm.h"

class TFrmVocabularyAndStructureModify : public TSingleModifyForm {
    Q_OBJECT
    Q_DISABLE_COPY(TFrmVocabularyAndStructureModify)
public:
    explicit TFrmVocabularyAndStructureModify(QWidget* parent = nullptr);
    ~TFrmVocabularyAndStructureModify() override;

protected:
    void RefreshListWindow() override;
};

extern TFrmVocabularyAndStructureModify* FrmVocabularyAndStructureModify;
