#include "ExamTypeFrame.h"

TFrameExamType::TFrameExamType(QWidget* parent) : QFrame(parent) { setObjectName(QStringLiteral("TFrameExamType")); }
