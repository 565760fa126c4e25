#include "SkinFrame.h"

#include "ImageList.h"
#include "IniHelper.h"
#include "MainFrm.h"

#include <QEvent>
#include <QMouseEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Captions in skin-number order: entry i stores skin number i + 1.
const char* const kSkinCaptions[] = {
    "01.清新绿意", "02.石榴红", "03.典雅木板", "04.水下世界",  "05.雪花飞舞",
    "06.蓝宝石",   "07.Vista",  "08.Windows8", "09.AndroidOS", "10.Cold",
};
} // namespace

TFrameSkin::TFrameSkin(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("TFrameSkin"));
    resize(200, 263);
    tv = new QTreeWidget(this);
    tv->setObjectName(QStringLiteral("tv"));
    tv->setHeaderHidden(true);
    tv->setFrameShape(QFrame::NoFrame);
    tv->setStyleSheet(QStringLiteral("QTreeWidget { border: none; }"));
    tv->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tv->setIndentation(27);
    tv->setRootIsDecorated(false);
    tv->setIconSize(QSize(ImgList::Size, ImgList::Size));
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(15);
    tv->setFont(font);
    QIcon icon;
    icon.addPixmap(ImgList::Pixmap(10), QIcon::Normal);
    icon.addPixmap(ImgList::Pixmap(11), QIcon::Selected);
    for (const char* caption : kSkinCaptions)
        (new QTreeWidgetItem(tv, QStringList(QString::fromUtf8(caption))))->setIcon(0, icon);
    // The click runs on every click in the tree, also on its empty part (which keeps the selection).
    tv->viewport()->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tv);
}

bool TFrameSkin::eventFilter(QObject* watched, QEvent* event) {
    if (watched != tv->viewport())
        return QFrame::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        m_doubleClick = true; // a double-click is one click, as the second release shows
        [[fallthrough]];
    case QEvent::MouseButtonPress:
        // A press on the empty part must not take the selection away from the node.
        if (!tv->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()).isValid())
            return true;
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !m_doubleClick)
            tvClick();
        m_doubleClick = false;
        break;
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}

void TFrameSkin::tvClick() {
    QTreeWidgetItem* node = tv->currentItem();
    if (!node || !node->isSelected())
        return;
    const QString caption = node->text(0);
    for (int i = 0; i < 10; ++i) {
        if (caption != QString::fromUtf8(kSkinCaptions[i]))
            continue;
        // A choice that cannot be stored is read back as the old number, so the look stays.
        WriteIniString(QStringLiteral("Main"), QStringLiteral("Skin"), QString::number(i + 1));
        if (FrmMain)
            FrmMain->ApplySkin();
        return;
    }
}
