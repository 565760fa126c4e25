#pragma once

#include <QFrame>

class TFrameHistory : public QFrame {
    Q_OBJECT
    Q_DISABLE_COPY(TFrameHistory)
public:
    explicit TFrameHistory(QWidget* parent = nullptr);
};
