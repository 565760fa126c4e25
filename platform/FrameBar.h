#pragma once

#include <QIcon>
#include <QList>
#include <QWidget>

#include <functional>

class QPropertyAnimation;
class QToolButton;
class QVBoxLayout;

/// A collapsible navigation bar: a column of title buttons, each opening a pane below it. A pane
/// is created by its item's factory the first time the item opens and lives until the bar dies.
class FrameBar : public QWidget {
    Q_OBJECT
public:
    using PaneFactory = std::function<QWidget*()>;

    explicit FrameBar(QWidget* parent = nullptr);

    /// Adds an item; returns its index. spacing is the gap between icon and caption.
    int AddItem(const QString& caption, const QIcon& icon, PaneFactory factory, int spacing = 10);

    int ItemCount() const { return m_items.size(); }
    QToolButton* TitleButton(int index) const { return m_items.value(index).button; }
    QWidget* Pane(int index) const { return m_items.value(index).pane; }
    bool IsOpen(int index) const { return m_items.value(index).open; }
    int OpenIndex() const; ///< -1 when all items are closed

    /// Same as a click on the item's title.
    void ToggleItem(int index);
    void OpenItem(int index);
    void CloseItem(int index);

    void SetAllowAllClose(bool allow) { m_allowAllClose = allow; }
    void SetAllowAllOpen(bool allow) { m_allowAllOpen = allow; }
    bool AllowAllClose() const { return m_allowAllClose; }
    bool AllowAllOpen() const { return m_allowAllOpen; }

    /// Switches the open and close animation off (tests) or on.
    void SetAnimated(bool animated) { m_animated = animated; }

signals:
    void ItemOpened(int index);
    void ItemClosed(int index);

private:
    struct Item {
        QToolButton* button = nullptr;
        QWidget* holder = nullptr;
        QWidget* pane = nullptr;
        PaneFactory factory;
        bool open = false;
    };
    void Animate(int index, bool opening);

    QVBoxLayout* m_layout;
    QList<Item> m_items;
    bool m_allowAllClose = true;
    bool m_allowAllOpen = false;
    bool m_animated = true;
};
