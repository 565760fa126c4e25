#pragma once

#include <QFrame>

class QTreeWidget;

/// The skin pane: ten skins; a click stores the choice in Config.ini and applies it.
class TFrameSkin : public QFrame {
    Q_OBJECT
    Q_DISABLE_COPY(TFrameSkin)
public:
    explicit TFrameSkin(QWidget* parent = nullptr);

    QTreeWidget* tv = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tvClick();

    bool m_doubleClick = false;
};
