#include "PaneTree.h"
#include "Fonts.h"

#include "ImageList.h"

#include <QMouseEvent>
#include <QShortcut>

PaneTree::PaneTree(QWidget* parent) : QTreeWidget(parent) {
    setObjectName(QStringLiteral("sTreeView1"));
    setHeaderHidden(true);
    setColumnCount(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setRootIsDecorated(false);
    setIndentation(23);
    setIconSize(QSize(ImgList::Size, ImgList::Size));
    QFont font = TahomaFont(15);
    setFont(font);
    viewport()->installEventFilter(this);
    // Enter on the selected node does what a click does, for those who work from the keyboard.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* enter = new QShortcut(key, this);
        enter->setContext(Qt::WidgetShortcut);
        connect(enter, &QShortcut::activated, this, &PaneTree::Click);
    }
}

QIcon PaneTree::NodeIcon() {
    QIcon icon;
    icon.addPixmap(ImgList::Pixmap(10), QIcon::Normal);
    icon.addPixmap(ImgList::Pixmap(11), QIcon::Selected);
    return icon;
}

QTreeWidgetItem* PaneTree::AddNode(QTreeWidgetItem* parent, const QString& text) {
    auto* node = parent ? new QTreeWidgetItem(parent, QStringList(text)) : new QTreeWidgetItem(this, QStringList(text));
    node->setIcon(0, NodeIcon());
    return node;
}

bool PaneTree::eventFilter(QObject* watched, QEvent* event) {
    if (watched != viewport())
        return QTreeWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        m_doubleClick = true; // the second press of a double-click starts nothing more
        [[fallthrough]];
    case QEvent::MouseButtonPress:
        // A press beside the nodes would clear the selection; the node stays selected instead.
        if (!indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()).isValid())
            return true;
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !m_doubleClick)
            emit Click();
        m_doubleClick = false;
        break;
    default:
        break;
    }
    return QTreeWidget::eventFilter(watched, event);
}
