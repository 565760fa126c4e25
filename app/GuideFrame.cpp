#include "GuideFrame.h"

TFrameGuide::TFrameGuide(QWidget* parent) : QFrame(parent) { setObjectName(QStringLiteral("TFrameGuide")); }
