#include "u_potenz.h"

Tf_potenz *f_potenz = nullptr;

Tf_potenz::Tf_potenz(QWidget *parent)
    : Designed(parent)
{
}
