#include "ReadingComprehensionFrm.h"

#include "SGridHelper.h"

TFrmReadingComprehension* FrmReadingComprehension = nullptr;

TFrmReadingComprehension::TFrmReadingComprehension(QWidget* parent) : TForm(parent) {
    InitFormStyle(this);
    setObjectName(QStringLiteral("FrmReadingComprehension"));
    setWindowTitle(QStringLiteral("阅读理解 - Reading Comprehension"));
    FrmReadingComprehension = this;
}

TFrmReadingComprehension::~TFrmReadingComprehension() {
    if (FrmReadingComprehension == this)
        FrmReadingComprehension = nullptr;
}
