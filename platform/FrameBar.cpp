/*
 * Lays the items out in one vertical layout as title-button and holder pairs above a trailing
 * stretch. A click on a title runs ToggleItem, which opens or closes the item. Opening closes the
 * other items unless all may be open, builds the pane on first use, gives the holder the spare
 * height and may animate its growth. The trailing stretch takes the spare height only while no
 * item is open, which keeps the titles packed at the top.
 */
#include "FrameBar.h"

#include <QPropertyAnimation>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int kTitleHeight = 28;
constexpr int kAnimationMs = 160;
} // namespace

FrameBar::FrameBar(QWidget* parent) : QWidget(parent), m_layout(new QVBoxLayout(this)) {
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(1);
    m_layout->addStretch(1);
}

int FrameBar::AddItem(const QString& caption, const QIcon& icon, PaneFactory factory, int spacing) {
    Item item;
    int index = m_items.size();
    item.button = new QToolButton(this);
    item.button->setObjectName(QStringLiteral("FrameBarTitle%1").arg(index));
    item.button->setProperty("frameBarTitle", true);
    // Each 5 units of spacing become one leading space: the default 10 gives two spaces, and 0 or
    // less adds none.
    item.button->setText(spacing > 0 ? QString(spacing / 5, QLatin1Char(' ')) + caption : caption);
    item.button->setIcon(icon);
    item.button->setIconSize(QSize(20, 20));
    item.button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    item.button->setCheckable(true);
    item.button->setFixedHeight(kTitleHeight);
    item.button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    item.button->setStyleSheet(QStringLiteral("QToolButton { text-align: left; padding-left: 10px; }"));
    // index is captured by value; it stays valid because items are only ever appended.
    connect(item.button, &QToolButton::clicked, this, [this, index] { ToggleItem(index); });
    item.holder = new QWidget(this);
    item.holder->setObjectName(QStringLiteral("FrameBarPane%1").arg(index));
    auto* holderLayout = new QVBoxLayout(item.holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    item.holder->hide();
    item.factory = std::move(factory);
    // Insert before the trailing stretch.
    m_layout->insertWidget(m_layout->count() - 1, item.button);
    m_layout->insertWidget(m_layout->count() - 1, item.holder, 0);
    m_items.append(item);
    return index;
}

int FrameBar::OpenIndex() const {
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items[i].open)
            return i;
    return -1;
}

void FrameBar::ToggleItem(int index) {
    if (index < 0 || index >= m_items.size())
        return;
    if (m_items[index].open) {
        // A click has already unchecked the button, so when the last open item may not close, it
        // is re-checked and the title still shows it open. The test uses the first open item,
        // which may be a different one when several are open.
        if (m_allowAllClose || OpenIndex() != index)
            CloseItem(index);
        else
            m_items[index].button->setChecked(true);
    } else {
        OpenItem(index);
    }
}

void FrameBar::OpenItem(int index) {
    if (index < 0 || index >= m_items.size() || m_items[index].open)
        return;
    if (!m_allowAllOpen)
        for (int i = 0; i < m_items.size(); ++i)
            if (i != index && m_items[i].open)
                CloseItem(i);
    Item& item = m_items[index];
    // A factory that returns null leaves the holder empty and is called again on the next opening.
    if (!item.pane && item.factory) {
        item.pane = item.factory();
        if (item.pane) {
            item.pane->setParent(item.holder);
            item.holder->layout()->addWidget(item.pane);
            item.pane->show();
        }
    }
    item.open = true;
    item.button->setChecked(true);
    item.holder->show();
    // The open pane takes the height the titles leave over.
    m_layout->setStretchFactor(item.holder, 1);
    // The open holder now takes the spare height instead of the trailing stretch.
    m_layout->setStretch(m_layout->count() - 1, 0);
    Animate(index, true);
    emit ItemOpened(index);
}

void FrameBar::CloseItem(int index) {
    if (index < 0 || index >= m_items.size() || !m_items[index].open)
        return;
    Item& item = m_items[index];
    item.open = false;
    item.button->setChecked(false);
    item.holder->hide();
    // Lifts any height cap left by an animation that this close cut short.
    item.holder->setMaximumHeight(QWIDGETSIZE_MAX);
    m_layout->setStretchFactor(item.holder, 0);
    // With nothing open, the trailing stretch takes the spare height again so the titles stay at
    // the top.
    if (OpenIndex() < 0)
        m_layout->setStretch(m_layout->count() - 1, 1);
    emit ItemClosed(index);
}

void FrameBar::Animate(int index, bool opening) {
    QWidget* holder = m_items[index].holder;
    // Only openings of a visible, animated bar are animated; otherwise the holder appears at full
    // height at once.
    if (!m_animated || !opening || !isVisible())
        return;
    // The target is the bar's height minus every title and its 1-pixel gap, at least 40: a
    // 400-pixel bar with 5 items gives 400 − 5 × 29 = 255.
    int target = qMax(height() - m_items.size() * (kTitleHeight + 1), 40);
    auto* animation = new QPropertyAnimation(holder, "maximumHeight", holder);
    animation->setDuration(kAnimationMs);
    animation->setStartValue(0);
    animation->setEndValue(target);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    // When the run ends the cap is lifted so the pane follows later resizes. The animation is a
    // child of the holder and deletes itself when stopped.
    connect(animation, &QPropertyAnimation::finished, holder, [holder] { holder->setMaximumHeight(QWIDGETSIZE_MAX); });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}
