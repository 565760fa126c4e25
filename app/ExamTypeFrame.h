#pragma once

#include <QFrame>

class PaneTree;

/// The practice pane: one node per question type, each showing that type's question list window.
class TFrameExamType : public QFrame {
    Q_OBJECT
    Q_DISABLE_COPY(TFrameExamType)
public:
    explicit TFrameExamType(QWidget* parent = nullptr);

    /// Shows the list window of the selected node; no selection does nothing.
    void sTreeView1Click();

    PaneTree* sTreeView1 = nullptr;
};
