#pragma once

#include <QFrame>

class TFrameStat : public QFrame {
    Q_OBJECT
    Q_DISABLE_COPY(TFrameStat)
public:
    explicit TFrameStat(QWidget* parent = nullptr);
};
