#pragma once

#include <QFrame>

class PaneTree;

/// The guide pane: a fixed tree of topics opening the article list, single articles or the
/// degree office's web site.
class TFrameGuide : public QFrame {
    Q_OBJECT
    Q_DISABLE_COPY(TFrameGuide)
public:
    explicit TFrameGuide(QWidget* parent = nullptr);

    PaneTree* sTreeView1 = nullptr;

private:
    void sTreeView1Click();
};
