/*
 * Factorial dialog: a click checks the input, then either computes or rejects it.
 */
#pragma once

#include "form.h"
#include "ui_u_nfakult.h"

class Tf_nfakult : public Designed<Ui::Tf_nfakult>
{
    Q_OBJECT

public:
    explicit Tf_nfakult(QWidget *parent = nullptr);

private:
    void b_Berechne_nFakultClick();
    void rejectInput(const QString &message);
};

extern Tf_nfakult *f_nfakult;
