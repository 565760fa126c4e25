#include "ExamListHelper.h"
