#include "u_nsumme.h"

Tf_nsumme *f_nsumme = nullptr;

Tf_nsumme::Tf_nsumme(QWidget *parent)
    : Designed(parent)
{
}
