#include "ClozeTestModifyFrm.h"

#include "ClozeTestFrm.h"

TFrmClozeTestModify* FrmClozeTestModify = nullptr;

namespace {
TPassageModifyForm::Settings EditorSettings() {
    TPassageModifyForm::Settings s;
    s.TopicTable = QStringLiteral("tb_ClozeTestTopic");
    s.ItemTable = QStringLiteral("tb_ClozeTestItem");
    s.Items = 10;
    s.Cloze = true;
    s.PresetScore = QStringLiteral("1");
    s.ScoreNote = QStringLiteral("每题 1 分");
    return s;
}
} // namespace

TFrmClozeTestModify::TFrmClozeTestModify(QWidget* parent) : TPassageModifyForm(EditorSettings(), parent) {
    setObjectName(QStringLiteral("FrmClozeTestModify"));
    setWindowTitle(QStringLiteral("修改完形填空 - Cloze Test"));
    FrmClozeTestModify = this;
}

TFrmClozeTestModify::~TFrmClozeTestModify() {
    if (FrmClozeTestModify == this)
        FrmClozeTestModify = nullptr;
}

void TFrmClozeTestModify::RefreshListWindow() {
    if (FrmClozeTest)
        FrmClozeTest->RefreshList();
}
