#pragma once

#include <QTreeWidget>

/// The tree of a navigation pane: fixed, read-only nodes drawn with the node icons, Tahoma 15 px.
/// Click fires once per left click anywhere in the tree. A press on the empty part keeps the
/// selection, so such a click repeats the selected node; a double-click counts as one click.
/// Enter on the selected node counts as a click too.
class PaneTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit PaneTree(QWidget* parent = nullptr);

    /// Adds a node under parent (a top-level node when parent is null).
    QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const QString& text);

    /// The normal and selected icons of every pane node.
    static QIcon NodeIcon();

signals:
    void Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_doubleClick = false;
};
