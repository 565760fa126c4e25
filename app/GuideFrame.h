#pragma once

#include <QFrame>

class QTreeWidget;

/// The guide pane: a fixed tree of topics opening the article list, single articles or the
/// degree office's web site.
class TFrameGuide : public QFrame {
    Q_OBJECT
    Q_DISABLE_COPY(TFrameGuide)
public:
    explicit TFrameGuide(QWidget* parent = nullptr);

    QTreeWidget* sTreeView1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sTreeView1Click();

    bool m_doubleClick = false;
};
