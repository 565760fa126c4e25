/*
 * Defines the reading comprehension editor as a passage editor over the topic and item tables. It
 * keeps a global pointer to its live instance, and the list window's Editor() returns that
 * pointer.
 */
#include "ReadingComprehensionModifyFrm.h"

#include "ReadingComprehensionFrm.h"

TFrmReadingComprehensionModify* FrmReadingComprehensionModify = nullptr;

TFrmReadingComprehensionModify::TFrmReadingComprehensionModify(QWidget* parent)
    : TPassageModifyForm({QStringLiteral("tb_ReadingComprehensionTopic"), QStringLiteral("tb_ReadingComprehensionItem"),
                          5, false, QStringLiteral("2")},
                         parent) {
    setObjectName(QStringLiteral("FrmReadingComprehensionModify"));
    setWindowTitle(QStringLiteral("修改阅读理解 - Reading Comprehension"));
    FrmReadingComprehensionModify = this;
}

TFrmReadingComprehensionModify::~TFrmReadingComprehensionModify() {
    if (FrmReadingComprehensionModify == this)
        FrmReadingComprehensionModify = nullptr;
}

// Refreshes the list window only when one exists, because its global pointer is null before it is
// created and after it is destroyed.
void TFrmReadingComprehensionModify::RefreshListWindow() {
    if (FrmReadingComprehension)
        FrmReadingComprehension->RefreshList();
}
