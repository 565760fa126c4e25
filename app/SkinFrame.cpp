#include "SkinFrame.h"

TFrameSkin::TFrameSkin(QWidget* parent) : QFrame(parent) { setObjectName(QStringLiteral("TFrameSkin")); }
