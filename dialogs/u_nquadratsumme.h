#pragma once

#include "form.h"
#include "ui_u_nquadratsumme.h"

#include <cstdint>

// 1² + 2² + ... + n², wrapping past 2^63 - 1; every n <= 1 gives 1.
std::int64_t Quadratsumme(std::int64_t n);

class Tf_nquadratsumme : public Designed<Ui::Tf_nquadratsumme>
{
    Q_OBJECT

public:
    explicit Tf_nquadratsumme(QWidget *parent = nullptr);

private:
    void b_berechnenClick();
};

extern Tf_nquadratsumme *f_nquadratsumme;
