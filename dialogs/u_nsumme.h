/*
 * Dialog for the sum 1 to n, computed on a click.
 */
#pragma once

#include "form.h"
#include "ui_u_nsumme.h"

class Tf_nsumme : public Designed<Ui::Tf_nsumme>
{
    Q_OBJECT

public:
    explicit Tf_nsumme(QWidget *parent = nullptr);

private:
    void b_berechnenClick();
};

extern Tf_nsumme *f_nsumme;
