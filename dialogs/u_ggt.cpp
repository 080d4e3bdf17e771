#include "u_ggt.h"

Tf_ggt *f_ggt = nullptr;

Tf_ggt::Tf_ggt(QWidget *parent)
    : Designed(parent)
{
}
