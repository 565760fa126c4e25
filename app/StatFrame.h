#pragma once

#include <QFrame>

class QTreeWidget;

/// The statistics pane: a menu of the result history and the question counts.
class TFrameStat : public QFrame {
    Q_OBJECT
    Q_DISABLE_COPY(TFrameStat)
public:
    explicit TFrameStat(QWidget* parent = nullptr);

    QTreeWidget* sTreeView1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sTreeView1Click();

    bool m_doubleClick = false;
};
