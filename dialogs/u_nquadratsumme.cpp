/*
 * Computes the sum of the first n squares when the button is clicked.
 */
#include "u_nquadratsumme.h"

#include "application.h"
#include "deep.h"
#include "frame.h"
#include "recursions.h"

Tf_nquadratsumme *f_nquadratsumme = nullptr;

Tf_nquadratsumme::Tf_nquadratsumme(QWidget *parent)
    : Designed(parent)
{
    onEvent(b_berechnen, &QPushButton::clicked, this, &Tf_nquadratsumme::b_berechnenClick);
}

void Tf_nquadratsumme::b_berechnenClick()
{
    // The static is built at the first click and then reused. Its probe runs the function itself,
    // one level per unit of depth.
    static const DeepRecursion stack([](std::int64_t depth) { keep(Quadratsumme(depth)); });

    const std::int64_t N = fieldInteger(e_eingabe);
    const std::int64_t S = stack.run(N, [N] { return Quadratsumme(N); });
    setFieldDecimal(e_ausgabe, S);
}
