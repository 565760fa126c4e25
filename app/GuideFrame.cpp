#include "GuideFrame.h"

#include "AppSettings.h"
#include "Browser.h"
#include "GuideListFrm.h"
#include "GuideShowFrm.h"
#include "PaneTree.h"

#include <QHeaderView>
#include <QVBoxLayout>

namespace {
const QString kListNode = QStringLiteral("01.指南列表");
const QString kOfficeNode = QStringLiteral("05.广东省学位委员会办公室");

// The article nodes in article ID order: entry i shows article i + 1.
const char* const kArticleNodes[] = {
    "01.报名流程",
    "02.考试介绍",
    "03.报考条件",
    "04.自考特点",
    "05.免考政策",
    "06.转考指南",
    "07.毕业手续",
    "08.常见问题",
    "09.学位申请",
    "10.违纪处理",
    "01.中山大学",
    "02.暨南大学",
    "03.深圳大学",
    "04.惠州学院",
    "05.广州大学",
    "06.北京大学",
    "07.广东商学院",
    "08.广东药学院",
    "09.华南理工大学",
    "10.华南农业大学",
    "11.华南师范大学",
    "12.广东外语外贸大学",
    "01.广东省（非英语专业）",
};
constexpr int kArticleCount = sizeof(kArticleNodes) / sizeof(kArticleNodes[0]);

struct Group {
    const char* caption;
    int first; // article ID of the first child
    int count;
};
// Display order of the tree; article 23 sits in the third group although it is the last ID.
const Group kGroups[] = {
    {"02.自考报考指南", 1, 10},
    {"03.学位英语考纲", 23, 1},
    {"04.学位申请条件", 11, 12},
};
} // namespace

TFrameGuide::TFrameGuide(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("TFrameGuide"));
    resize(237, 570);
    sTreeView1 = new PaneTree(this);
    sTreeView1->setRootIsDecorated(true);
    // Long topics scroll sideways instead of being cut off in a narrow bar.
    sTreeView1->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    sTreeView1->header()->setStretchLastSection(false);
    sTreeView1->AddNode(nullptr, kListNode);
    for (const Group& g : kGroups) {
        QTreeWidgetItem* group = sTreeView1->AddNode(nullptr, QString::fromUtf8(g.caption));
        for (int id = g.first; id < g.first + g.count; ++id)
            sTreeView1->AddNode(group, QString::fromUtf8(kArticleNodes[id - 1]));
    }
    sTreeView1->AddNode(nullptr, kOfficeNode);
    connect(sTreeView1, &PaneTree::Click, this, &TFrameGuide::sTreeView1Click);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sTreeView1);
}

void TFrameGuide::sTreeView1Click() {
    QTreeWidgetItem* node = sTreeView1->currentItem();
    if (!node || !node->isSelected())
        return;
    const QString text = node->text(0);
    if (text == kListNode) {
        if (FrmGuideList) {
            FrmGuideList->setWindowTitle(text);
            FrmGuideList->ShowForm();
        }
        return;
    }
    if (text == kOfficeNode) {
        OpenInBrowser(AppSettings::OfficeUrl());
        return;
    }
    for (int i = 0; i < kArticleCount; ++i) {
        if (text != QString::fromUtf8(kArticleNodes[i]))
            continue;
        if (!FrmGuideShow)
            return;
        FrmGuideShow->ShowGuide(QString::number(i + 1));
        // Group nodes share no text with articles; only a child node brings up the viewer.
        if (node->parent())
            FrmGuideShow->ShowForm();
        return;
    }
}
