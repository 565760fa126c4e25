#pragma once

#include "Form.h"

class QLabel;
class QPushButton;
class StringGrid;

class TFrmGuideList : public TForm {
    Q_OBJECT
    Q_DISABLE_COPY(TFrmGuideList)
public:
    explicit TFrmGuideList(QWidget* parent = nullptr);
    ~TFrmGuideList() override;

    /// Refills the grid and the count from tb_Guide; the editor calls it after every write.
    void RefreshList();

    QLabel* sLabel1 = nullptr;
    QLabel* lblTotal = nullptr;
    QPushButton* sbtnAdd = nullptr;
    StringGrid* sg = nullptr;

protected:
    void FormShow() override;
    void FormResize() override;

private:
    void sbtnAddClick();
    void sgDblClick();
};

extern TFrmGuideList* FrmGuideList;
