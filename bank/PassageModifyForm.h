#pragma once

#include "BankSql.h"
#include "EditorHelper.h"
#include "ModifyForm.h"

#include <QVector>

class QTabWidget;

/// The editor of a passage type: a passage row with a fixed number of item rows, one tab per item.
/// A passage and its items are written in one transaction, all of them or none.
class TPassageModifyForm : public TModifyForm {
    Q_OBJECT
    Q_DISABLE_COPY(TPassageModifyForm)
public:
    struct Settings {
        QString TopicTable;
        QString ItemTable;
        int Items = 0;
        bool Cloze = false; ///< Cloze Test: no question edits, PaperID written on insert
        QString PresetScore;
    };

    /// The controls of one tab; Question is null for Cloze Test.
    struct ItemTab {
        QWidget* Page = nullptr;
        QLabel* NumberLabel = nullptr;
        QLabel* lblQuestionID = nullptr;
        QLineEdit* edQuestion = nullptr;
        OptionControls Options;
        QPlainTextEdit* memAnalysis = nullptr;
    };

    explicit TPassageModifyForm(const Settings& settings, QWidget* parent = nullptr);

    void CaptureEditor() override;
    bool ValidateEditor() override;
    void LoadEditor() override;

    /// Tab n, 1-based.
    const ItemTab& Tab(int n) const { return m_tabs.at(n - 1); }
    int ItemCount() const { return m_tabs.size(); }

    QTabWidget* sPageControl1 = nullptr;

protected:
    bool InsertQuestion() override;
    bool UpdateQuestion() override;
    bool DeleteQuestion() override;
    QString NavigationTable() const override { return m_settings.TopicTable; }
    QString ModifySuccessMessage() const override { return QStringLiteral("修改成功！"); }
    void LoadFailed() override;

private:
    QString TabCaption(int n) const;
    QString NumberCaption(int n) const;
    QString ItemInsertSql(const PassageItemValues& item, int n) const;
    void ClearTab(const ItemTab& tab);

    Settings m_settings;
    QVector<ItemTab> m_tabs;
    PassageValues m_values;
};
