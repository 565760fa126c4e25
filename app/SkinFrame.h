#pragma once

#include <QFrame>

class PaneTree;

/// The skin pane: ten skins; a click stores the choice in Config.ini and applies it.
class TFrameSkin : public QFrame {
    Q_OBJECT
    Q_DISABLE_COPY(TFrameSkin)
public:
    explicit TFrameSkin(QWidget* parent = nullptr);

    PaneTree* tv = nullptr;

private:
    void tvClick();
};
