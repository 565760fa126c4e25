/*
 * Lists the ten skins as top-level nodes; a click writes the skin's number to the Main/Skin key
 * and then asks the main window to reapply the stored skin, so the shown skin is always read back
 * from the stored number. The caption order here must match the order of SkinNameForNumber's list.
 */
#include "SkinFrame.h"

#include "IniHelper.h"
#include "MainFrm.h"
#include "PaneTree.h"

#include <QVBoxLayout>

#include <iterator>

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
    tv = new PaneTree(this);
    tv->setObjectName(QStringLiteral("tv"));
    tv->setFrameShape(QFrame::NoFrame);
    tv->setStyleSheet(QStringLiteral("QTreeWidget { border: none; }"));
    tv->setIndentation(27);
    for (const char* caption : kSkinCaptions)
        tv->AddNode(nullptr, QString::fromUtf8(caption));
    connect(tv, &PaneTree::Click, this, &TFrameSkin::tvClick);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tv);
}

void TFrameSkin::tvClick() {
    QTreeWidgetItem* node = tv->currentItem();
    if (!node || !node->isSelected())
        return;
    const QString caption = node->text(0);
    // Nodes are matched by caption text, not by row, and entry i stores number i + 1, so the third
    // caption writes "3".
    for (int i = 0; i < int(std::size(kSkinCaptions)); ++i) {
        if (caption != QString::fromUtf8(kSkinCaptions[i]))
            continue;
        // A choice that cannot be stored is read back as the old number, so the look stays.
        WriteIniString(QStringLiteral("Main"), QStringLiteral("Skin"), QString::number(i + 1));
        // FrmMain can be null while the main window does not exist; the choice is then only
        // stored.
        if (FrmMain)
            FrmMain->ApplySkin();
        return;
    }
}
