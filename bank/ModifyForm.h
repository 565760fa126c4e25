#pragma once

#include "Form.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TSQLiteDatabase;

/// What the five question editors share: the editor state, the controls every editor has, and the
/// show, close, add, change, delete and step sequences. Each editor supplies its own controls,
/// capture, checks, load and statements.
class TModifyForm : public TForm {
    Q_OBJECT
    Q_DISABLE_COPY(TModifyForm)
public:
    explicit TModifyForm(QWidget* parent = nullptr);

    int EditorMode = 0; ///< 0 add, 1 modify; set by the list window
    QString CurrentID;  ///< the question or passage worked on

    /// Hands a request from the list window: mode 0 adds, mode 1 modifies question `id`. The window
    /// is shown; when it is already on screen the request replaces what it shows, so the shown
    /// question, the mode, the buttons and the current ID always agree.
    void OpenEditor(int mode, const QString& id);

    void sbtnAddClick();
    void sbtnModifyClick();
    void sbtnDeleteClick();
    void sbtnPreviouClick();
    void sbtnNextClick();

    /// Empties every memo and edit and unchecks every radio button; labels, combos and check boxes stay.
    virtual void ClearEditor();
    virtual void CaptureEditor() = 0;
    /// true when a check failed; its message is then in the status line.
    virtual bool ValidateEditor() = 0;
    virtual void LoadEditor() = 0;

    QLabel* lblExamID = nullptr;
    QComboBox* cbExamTime = nullptr;
    QCheckBox* cbAutoClear = nullptr;
    QCheckBox* cbUnAutoClose = nullptr;
    QComboBox* cbScore = nullptr;
    QPlainTextEdit* memTopic = nullptr;
    QPlainTextEdit* memAnalysis = nullptr;
    QLabel* lblMsg = nullptr;
    QPushButton* sbtnPreviou = nullptr;
    QPushButton* sbtnNext = nullptr;
    QPushButton* sbtnDelete = nullptr;
    QPushButton* sbtnModify = nullptr;
    QPushButton* sbtnAdd = nullptr;

protected:
    void FormShow() override;
    void FormClose() override;

    /// Runs the add statements; true when all of them succeeded.
    virtual bool InsertQuestion() = 0;
    virtual bool UpdateQuestion() = 0;
    virtual bool DeleteQuestion() = 0;
    /// The table whose IDs previous and next step over.
    virtual QString NavigationTable() const = 0;
    /// RefreshList of the editor's list window.
    virtual void RefreshListWindow() = 0;
    virtual QString ModifySuccessMessage() const;
    /// Called when a load could not finish, before the error goes on: nothing of the previous
    /// question may stay under the new ID.
    virtual void LoadFailed();

    // Layout helpers for the editors.
    QLabel* MakeLabel(const QString& text, const QString& name = QString());
    QPlainTextEdit* MakeMemo(const QString& name);
    QLineEdit* MakeEdit(const QString& name);
    /// The paper combo with its label and the two check boxes in one row.
    QHBoxLayout* PaperRow();
    /// The score combo, with `preset` selected, and the note "每题 <preset> 分" beside it.
    QHBoxLayout* ScoreRow(const QString& preset);
    /// The status line and the five buttons.
    QHBoxLayout* ButtonRow();
    /// Tab moves through `widgets` in this order, then on to the five buttons.
    void SetTabChain(const QList<QWidget*>& widgets);
    /// Runs `sql`, an update of row CurrentID of `table`, in one transaction that fails when the row
    /// is gone: a change of a deleted question must not report success while storing nothing.
    bool UpdateExistingRow(const QString& table, const QString& sql);
    /// Inside a transaction: raises the not-found error when row CurrentID of `table` is gone.
    void RequireCurrentRow(TSQLiteDatabase& db, const QString& table) const;

private:
    void ApplyMode();
    void LoadGuarded();
};
