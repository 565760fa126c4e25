#include "ReadingComprehensionModifyFrm.h"

#include "ReadingComprehensionFrm.h"

TFrmReadingComprehensionModify* FrmReadingComprehensionModify = nullptr;

namespace {
TPassageModifyForm::Settings EditorSettings() {
    TPassageModifyForm::Settings s;
    s.TopicTable = QStringLiteral("tb_ReadingComprehensionTopic");
    s.ItemTable = QStringLiteral("tb_ReadingComprehensionItem");
    s.Items = 5;
    s.Cloze = false;
    s.PresetScore = QStringLiteral("2");
    s.ScoreNote = QStringLiteral("每题 2 分");
    return s;
}
} // namespace

TFrmReadingComprehensionModify::TFrmReadingComprehensionModify(QWidget* parent)
    : TPassageModifyForm(EditorSettings(), parent) {
    setObjectName(QStringLiteral("FrmReadingComprehensionModify"));
    setWindowTitle(QStringLiteral("修改阅读理解 - Reading Comprehension"));
    FrmReadingComprehensionModify = this;
}

TFrmReadingComprehensionModify::~TFrmReadingComprehensionModify() {
    if (FrmReadingComprehensionModify == this)
        FrmReadingComprehensionModify = nullptr;
}

void TFrmReadingComprehensionModify::RefreshListWindow() {
    if (FrmReadingComprehension)
        FrmReadingComprehension->RefreshList();
}
