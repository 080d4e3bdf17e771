/*
 * Computes 1 + 2 + ... + n when the button is clicked.
 */
#include "u_nsumme.h"

#include "application.h"
#include "deep.h"
#include "frame.h"
#include "recursions.h"

Tf_nsumme *f_nsumme = nullptr;

Tf_nsumme::Tf_nsumme(QWidget *parent)
    : Designed(parent)
{
    onEvent(b_berechnen, &QPushButton::clicked, this, &Tf_nsumme::b_berechnenClick);
}

void Tf_nsumme::b_berechnenClick()
{
    static const DeepRecursion stack([](std::int64_t depth) { keep(Summe(depth)); });

    const std::int64_t N = fieldInteger(e_n);
    // Summe goes N levels deep, one for each number down to 1, so N is the depth asked for.
    const std::int64_t S = stack.run(N, [N] { return Summe(N); });
    setFieldDecimal(e_ausgabe, S);
}
