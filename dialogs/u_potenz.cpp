/*
 * Computes x to the n when the button is clicked.
 */
#include "u_potenz.h"

#include "application.h"
#include "deep.h"
#include "frame.h"
#include "recursions.h"

Tf_potenz *f_potenz = nullptr;

Tf_potenz::Tf_potenz(QWidget *parent)
    : Designed(parent)
{
    onEvent(b_berechnen, &QPushButton::clicked, this, &Tf_potenz::b_berechnenClick);
}

void Tf_potenz::b_berechnenClick()
{
    static const DeepRecursion stack([](std::int64_t depth) { keep(Potenz(3, std::int32_t(depth))); });

    const std::int32_t X = fieldInteger(e_x);
    const std::int32_t N = fieldInteger(e_n);
    // Only N sets the depth: Potenz(2, 10) goes through n = 10 down to 0, whatever X is.
    setFieldDecimal(e_potenz, stack.run(N, [X, N] { return Potenz(X, N); }));
}
