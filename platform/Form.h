#pragma once

#include <QWidget>

/// A top-level window of the program. It is created once and lives until the program ends:
/// closing it only hides it. Subclasses put their refresh work in FormShow, which runs each time
/// the hidden window becomes visible, never when it is merely brought to the front.
class TForm : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY(TForm)
public:
    explicit TForm(QWidget* parent = nullptr);

    /// Shows the window, or brings it to the front when it is already visible.
    void ShowForm();

    /// Centres the window on the desktop the next time it is shown (set by InitFormStyle).
    void SetCentreOnShow(bool centre) { m_centreOnShow = centre; }

protected:
    virtual void FormShow() {}
    virtual void FormCloseQuery(bool& canClose) { Q_UNUSED(canClose); }
    virtual void FormClose() {}
    virtual void FormResize() {}

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_centreOnShow = false;
};
