#pragma once

#include "Form.h"

class QPlainTextEdit;

class TFrmGuideShow : public TForm {
    Q_OBJECT
    Q_DISABLE_COPY(TFrmGuideShow)
public:
    explicit TFrmGuideShow(QWidget* parent = nullptr);
    ~TFrmGuideShow() override;

    /// Fills the viewer with article id (decimal text); a missing article is reported and the
    /// viewer keeps what it showed. The caller shows the window.
    void ShowGuide(const QString& id);

    QPlainTextEdit* memInfo = nullptr;

protected:
    void FormClose() override;
};

extern TFrmGuideShow* FrmGuideShow;
