#pragma once

#include <QFrame>

class TFrameExamType : public QFrame {
    Q_OBJECT
    Q_DISABLE_COPY(TFrameExamType)
public:
    explicit TFrameExamType(QWidget* parent = nullptr);
};
