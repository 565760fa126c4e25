#pragma once

#include "ExamListHelper.h"

#include <QString>

class QComboBox;

/// Starts a practice run over one question table in the exam window. mode 0 is practice,
/// random 1 draws the questions in random order; paperCombo is the list window's exam-paper combo
/// ("全部", its last item, means every paper). While an unsubmitted run is on screen the user is
/// asked first; on No nothing changes.
void StartPractice(int mode, int random, QComboBox* paperCombo, const QString& runName, const QString& tableName);

/// Starts a timed mock exam (mode 1) over one exam paper, asking first as StartPractice does.
void StartExam(int mode, const QString& paperID, const QString& runName);

/// Stores the summary of one marked question type of a submitted run in tb_ExamResult. A failed
/// insert is reported by the access layer.
void SaveExamResult(int topicTypeId, int topicCount, int answerRight, int answerWrong, double stuScore,
                    double accuracyRate);
