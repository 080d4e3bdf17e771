/*
 * Dialog for the sum of squares, computed when its button is clicked.
 */
#pragma once

#include "form.h"
#include "ui_u_nquadratsumme.h"

class Tf_nquadratsumme : public Designed<Ui::Tf_nquadratsumme>
{
    Q_OBJECT

public:
    explicit Tf_nquadratsumme(QWidget *parent = nullptr);

private:
    void b_berechnenClick();
};

extern Tf_nquadratsumme *f_nquadratsumme;
