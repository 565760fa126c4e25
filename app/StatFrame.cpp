#include "StatFrame.h"

#include "ImageList.h"
#include "StatEXamResultFrm2.h"
#include "StatTopicFrm.h"

#include <QEvent>
#include <QMouseEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

TFrameStat::TFrameStat(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("TFrameStat"));
    resize(220, 79);
    sTreeView1 = new QTreeWidget(this);
    sTreeView1->setObjectName(QStringLiteral("sTreeView1"));
    sTreeView1->setHeaderHidden(true);
    sTreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sTreeView1->setIndentation(23);
    sTreeView1->setRootIsDecorated(false);
    sTreeView1->setIconSize(QSize(ImgList::Size, ImgList::Size));
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(15);
    sTreeView1->setFont(font);
    QIcon icon;
    icon.addPixmap(ImgList::Pixmap(10), QIcon::Normal);
    icon.addPixmap(ImgList::Pixmap(11), QIcon::Selected);
    for (const QString& caption : {QStringLiteral("01.成绩分析"), QStringLiteral("02.试题统计")})
        (new QTreeWidgetItem(sTreeView1, QStringList(caption)))->setIcon(0, icon);
    // The click runs on every click in the tree, also on its empty part (which keeps the selection).
    sTreeView1->viewport()->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sTreeView1);
}

bool TFrameStat::eventFilter(QObject* watched, QEvent* event) {
    if (watched != sTreeView1->viewport())
        return QFrame::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        m_doubleClick = true; // a double-click is one click, as the second release shows
        [[fallthrough]];
    case QEvent::MouseButtonPress:
        // A press on the empty part must not take the selection away from the node.
        if (!sTreeView1->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()).isValid())
            return true;
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !m_doubleClick)
            sTreeView1Click();
        m_doubleClick = false;
        break;
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}

void TFrameStat::sTreeView1Click() {
    QTreeWidgetItem* node = sTreeView1->currentItem();
    if (!node || !node->isSelected())
        return;
    switch (sTreeView1->indexOfTopLevelItem(node)) {
    case 0:
        if (FrmStatEXamResult2)
            FrmStatEXamResult2->ShowForm();
        break;
    case 1:
        if (FrmStatTopic)
            FrmStatTopic->ShowForm();
        break;
    default:
        break;
    }
}
