#include "ExamHelper.h"

#include "ExamFrm.h"

void StartPractice(int, int, QComboBox*, const QString&, const QString&) {}

void StartExam(int, const QString&, const QString&) {}
