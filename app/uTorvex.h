#pragma once

#include "form.h"
#include "ui_uTorvex.h"

// The main window: its menu opens the calculation dialogs.
class TfTorvex : public Designed<Ui::TfTorvex, MainForm>
{
    Q_OBJECT

public:
    explicit TfTorvex(QWidget *parent = nullptr);

private:
    void menBeendenClick();
    void men_nfakClick();
    void men_FiboClick();
    void men_nSummeClick();
    void men_potClick();
    void men_nquadratsummeClick();
    void men_ggTClick();
};

extern TfTorvex *fTorvex;
