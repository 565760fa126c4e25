/*
 * Defines the reading comprehension list window. It lists from the topic table, practises from the
 * item table and offers no random practice. It records itself in a global pointer, which its
 * editor uses to refresh the list.
 */
#include "ReadingComprehensionFrm.h"

#include "ReadingComprehensionModifyFrm.h"

TFrmReadingComprehension* FrmReadingComprehension = nullptr;

TFrmReadingComprehension::TFrmReadingComprehension(QWidget* parent)
    : TQuestionListForm(QStringLiteral("tb_ReadingComprehensionTopic"), QStringLiteral("tb_ReadingComprehensionItem"),
                        false, parent) {
    setObjectName(QStringLiteral("FrmReadingComprehension"));
    setWindowTitle(QStringLiteral("阅读理解 - Reading Comprehension"));
    FrmReadingComprehension = this;
}

TFrmReadingComprehension::~TFrmReadingComprehension() {
    // The pointer is cleared only if it still refers to this instance, so a later window that has
    // registered is not dropped.
    if (FrmReadingComprehension == this)
        FrmReadingComprehension = nullptr;
}

TModifyForm* TFrmReadingComprehension::Editor() const {
    return FrmReadingComprehensionModify;
}
