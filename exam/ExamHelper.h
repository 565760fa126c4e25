#pragma once

#include "ExamListHelper.h"

#include <QString>

class QComboBox;

/// Starts a practice run over one question table in the exam window. mode 0 is practice,
/// random 1 draws the questions in random order; paperCombo is the list window's exam-paper combo
/// ("全部", its last item, means every paper).
void StartPractice(int mode, int random, QComboBox* paperCombo, const QString& runName, const QString& tableName);

/// Starts a timed mock exam (mode 1) over one exam paper.
void StartExam(int mode, const QString& paperID, const QString& runName);
