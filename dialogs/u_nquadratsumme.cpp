#include "u_nquadratsumme.h"

Tf_nquadratsumme *f_nquadratsumme = nullptr;

Tf_nquadratsumme::Tf_nquadratsumme(QWidget *parent)
    : Designed(parent)
{
}
