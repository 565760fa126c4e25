/*
 * Declares a form that lists stored exam results in a grid, with a label for the mean accuracy, a
 * clear button and five radio buttons that pick a type filter. FormShow and the private click
 * handlers drive it, and a global pointer gives other code access to it.
 */
#pragma once

#include "Form.h"

class QLabel;
class QPushButton;
class QRadioButton;
class StringGrid;

class TFrmStatEXamResult2 : public TForm {
    Q_OBJECT
    Q_DISABLE_COPY(TFrmStatEXamResult2)
public:
    explicit TFrmStatEXamResult2(QWidget* parent = nullptr);
    ~TFrmStatEXamResult2() override;

    /// Rebuilds the grid and the mean accuracy from the stored results and the type filter.
    void LoadResultGrid();

    QLabel* sLabel1 = nullptr;
    QLabel* lblAllAccuracyRate = nullptr;
    QPushButton* sbtnClear = nullptr;
    QRadioButton* rbtnAll = nullptr;
    QRadioButton* rbtn1 = nullptr;
    QRadioButton* rbtn2 = nullptr;
    QRadioButton* rbtn3 = nullptr;
    QRadioButton* rbtn4 = nullptr;
    StringGrid* sg = nullptr;

protected:
    void FormShow() override;

private:
    void rbtnAllClick();
    void sbtnClearClick();
    int CheckedType() const;
};

extern TFrmStatEXamResult2* FrmStatEXamResult2;
