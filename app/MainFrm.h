#pragma once

#include "Form.h"

class FrameBar;
class QSplitter;
class SkinManager;

class TFrmMain : public TForm {
    Q_OBJECT
    Q_DISABLE_COPY(TFrmMain)
public:
    explicit TFrmMain(QWidget* parent = nullptr);
    ~TFrmMain() override;

    /// Restores the skin stored in Config.ini; a number outside 1 to 10 changes nothing.
    void ApplySkin();

    FrameBar* sFrameBar1 = nullptr;
    QSplitter* sSplitter1 = nullptr;
    SkinManager* sSkinManager1 = nullptr;

protected:
    void FormShow() override;
    void closeEvent(QCloseEvent* event) override;
};

extern TFrmMain* FrmMain;

/// The skin name stored under a skin number 1 to 10; empty for any other number.
QString SkinNameForNumber(int number);
