#pragma once

#include "Form.h"

#include <QString>

class QComboBox;
class QLabel;
class QPushButton;
class StringGrid;
class TModifyForm;

/// A question list window: the questions (or passages) of one type, filtered by exam paper,
/// with their count, the practice buttons and, behind the editor lock, the way into the editor.
class TQuestionListForm : public TForm {
    Q_OBJECT
    Q_DISABLE_COPY(TQuestionListForm)
public:
    /// hasRandom: whether the window offers random practice.
    TQuestionListForm(const QString& listTable, const QString& practiceTable, bool hasRandom,
                      QWidget* parent = nullptr);

    /// Lists the rows of the selected paper again and shows their number.
    void RefreshList();

    void cbExamTimeSelect();
    void sbtnAddClick();
    void sbtnRandomClick();
    void sbtnSequenceClick();
    void sgDblClick();

    /// The upper-cased Who value read at the last show.
    QString StoredWho() const { return m_who; }

    QComboBox* cbExamTime = nullptr;
    QLabel* lblTotal = nullptr;
    StringGrid* sg = nullptr;
    QPushButton* sbtnAdd = nullptr;
    QPushButton* sbtnRandom = nullptr; ///< null where the window has no random practice
    QPushButton* sbtnSequence = nullptr;

protected:
    void FormShow() override;
    /// The editor of this window's question type.
    virtual TModifyForm* Editor() const = 0;

private:
    bool EditingAllowed() const;
    void ApplyEditorLock();

    QString m_listTable;
    QString m_practiceTable;
    QString m_who;
};
