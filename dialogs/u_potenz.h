/*
 * Power dialog: a click on its button computes x to the n.
 */
#pragma once

#include "form.h"
#include "ui_u_potenz.h"

class Tf_potenz : public Designed<Ui::Tf_potenz>
{
    Q_OBJECT

public:
    explicit Tf_potenz(QWidget *parent = nullptr);

private:
    void b_berechnenClick();
};

extern Tf_potenz *f_potenz;
