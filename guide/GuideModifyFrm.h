#pragma once

#include "Form.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TFrmGuideModify : public TForm {
    Q_OBJECT
    Q_DISABLE_COPY(TFrmGuideModify)
public:
    explicit TFrmGuideModify(QWidget* parent = nullptr);
    ~TFrmGuideModify() override;

    /// Hands the editor a request: mode 0 adds, mode 1 works on the article id. Shows the editor,
    /// or, when it is already open, reloads it for the request and brings it to the front.
    void EditArticle(quint8 mode, const QString& id);

    quint8 EditorMode() const { return m_editorMode; }
    QString CurrentID() const { return m_currentId; }

    QLabel* sLabel1 = nullptr;
    QLineEdit* edTitle = nullptr;
    QLabel* sLabel2 = nullptr;
    QPlainTextEdit* memContent = nullptr;
    QLabel* lblMsg = nullptr;
    QPushButton* sbtnDelete = nullptr;
    QPushButton* sbtnModify = nullptr;
    QPushButton* sbtnAdd = nullptr;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void sbtnAddClick();
    void sbtnModifyClick();
    void sbtnDeleteClick();

    void CaptureEditor();
    /// True when a check failed; the status line then names it.
    bool ValidateEditor();
    void ClearEditor();
    /// Loads the current article; false (inputs emptied, status line set) when it is gone.
    bool LoadEditor();
    /// Fills the inputs and sets the buttons for the current mode and ID.
    void PrepareEditor();

    quint8 m_editorMode = 0;
    QString m_currentId;
    QString m_title;
    QString m_content;
    QString m_createDate;
};

extern TFrmGuideModify* FrmGuideModify;
