#pragma once

#include <QFrame>

class PaneTree;

/// The mock-exam pane: one tree node per past paper; a click starts a timed exam over the paper of
/// the selected node.
class TFrameHistory : public QFrame {
    Q_OBJECT
    Q_DISABLE_COPY(TFrameHistory)
public:
    explicit TFrameHistory(QWidget* parent = nullptr);

    PaneTree* sTreeView1 = nullptr;

    /// Runs the action of the selected node; nothing when no node is selected.
    void sTreeView1Click();
};
