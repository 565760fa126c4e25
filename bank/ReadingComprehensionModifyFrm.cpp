#include "ReadingComprehensionModifyFrm.h"

#include "SGridHelper.h"

TFrmReadingComprehensionModify* FrmReadingComprehensionModify = nullptr;

TFrmReadingComprehensionModify::TFrmReadingComprehensionModify(QWidget* parent) : TForm(parent) {
    InitFormStyle(this);
    setObjectName(QStringLiteral("FrmReadingComprehensionModify"));
    setWindowTitle(QStringLiteral("修改阅读理解 - Reading Comprehension"));
    FrmReadingComprehensionModify = this;
}

TFrmReadingComprehensionModify::~TFrmReadingComprehensionModify() {
    if (FrmReadingComprehensionModify == this)
        FrmReadingComprehensionModify = nullptr;
}
