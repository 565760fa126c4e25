#include "ExamFrm.h"

#include "SGridHelper.h"

TFrmExam* FrmExam = nullptr;

TFrmExam::TFrmExam(QWidget* parent) : TForm(parent) {
    InitFormStyle(this);
    setObjectName(QStringLiteral("FrmExam"));
    FrmExam = this;
}

TFrmExam::~TFrmExam() {
    if (FrmExam == this)
        FrmExam = nullptr;
}
