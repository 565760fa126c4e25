#pragma once

#include <QFrame>

class PaneTree;

/// The statistics pane: a menu of the result history and the question counts.
class TFrameStat : public QFrame {
    Q_OBJECT
    Q_DISABLE_COPY(TFrameStat)
public:
    explicit TFrameStat(QWidget* parent = nullptr);

    PaneTree* sTreeView1 = nullptr;

private:
    void sTreeView1Click();
};
