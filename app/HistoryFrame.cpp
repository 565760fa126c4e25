#include "HistoryFrame.h"

TFrameHistory::TFrameHistory(QWidget* parent) : QFrame(parent) { setObjectName(QStringLiteral("TFrameHistory")); }
