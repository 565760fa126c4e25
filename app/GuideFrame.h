#pragma once

#include <QFrame>

class TFrameGuide : public QFrame {
    Q_OBJECT
    Q_DISABLE_COPY(TFrameGuide)
public:
    explicit TFrameGuide(QWidget* parent = nullptr);
};
