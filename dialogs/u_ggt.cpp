/*
 * Computes the greatest common divisor of two fields when the button is clicked.
 */
#include "u_ggt.h"

#include "application.h"
#include "frame.h"
#include "recursions.h"

Tf_ggt *f_ggt = nullptr;

Tf_ggt::Tf_ggt(QWidget *parent)
    : Designed(parent)
{
    onEvent(Berechnen, &QPushButton::clicked, this, &Tf_ggt::BerechnenClick);
}

void Tf_ggt::BerechnenClick()
{
    const std::int32_t Zahl1 = fieldInteger(e_zahl1);
    const std::int32_t Zahl2 = fieldInteger(e_zahl2);
    // ggT(5, 0) throws DivisionByZero before the result is written.
    setFieldDecimal(e_ggt, ggT(Zahl1, Zahl2));
}
