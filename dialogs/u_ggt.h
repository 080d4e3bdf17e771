/*
 * Dialog for the greatest common divisor, computed when its button is clicked.
 */
#pragma once

#include "form.h"
#include "ui_u_ggt.h"

class Tf_ggt : public Designed<Ui::Tf_ggt>
{
    Q_OBJECT

public:
    explicit Tf_ggt(QWidget *parent = nullptr);

private:
    void BerechnenClick();
};

extern Tf_ggt *f_ggt;
