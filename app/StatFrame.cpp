#include "StatFrame.h"

TFrameStat::TFrameStat(QWidget* parent) : QFrame(parent) { setObjectName(QStringLiteral("TFrameStat")); }
