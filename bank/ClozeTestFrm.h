/*
 * Declares the Cloze Test list window, whose only override supplies its editor, and its global
 * pointer.
 */
#pragma once

#include "QuestionListForm.h"

class TFrmClozeTest : public TQuestionListForm {
    Q_OBJECT
    Q_DISABLE_COPY(TFrmClozeTest)
public:
    explicit TFrmClozeTest(QWidget* parent = nullptr);
    ~TFrmClozeTest() override;

protected:
    TModifyForm* Editor() const override;
};

extern TFrmClozeTest* FrmClozeTest;
