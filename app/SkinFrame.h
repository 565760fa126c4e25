#pragma once

#include <QFrame>

class TFrameSkin : public QFrame {
    Q_OBJECT
    Q_DISABLE_COPY(TFrameSkin)
public:
    explicit TFrameSkin(QWidget* parent = nullptr);
};
