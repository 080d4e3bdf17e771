#include "u_ggt.h"

#include "application.h"
#include "frame.h"

#include <string>

Tf_ggt *f_ggt = nullptr;

Tf_ggt::Tf_ggt(QWidget *parent)
    : Designed(parent)
{
    onEvent(Berechnen, &QPushButton::clicked, this, &Tf_ggt::BerechnenClick);
}

std::int32_t ggT(std::int32_t m, std::int32_t n)
{
    if (m < n)
        return ggT(n, m);
    if (n == 0)
        throw DivisionByZero();
    const std::int32_t r = n == -1 ? 0 : m % n; // INT_MIN % -1 would trap
    if (r > 0 && n < 0) {
        // ggT(n, r) swaps to ggT(r, n), whose remainder is r again.
        const std::string a = std::to_string(r), b = std::to_string(n);
        throw std::runtime_error("Die Rekursion endet nie: ggT(" + b + ", " + a + ") und ggT(" + a
                                 + ", " + b + ") rufen einander immer wieder auf");
    }
    return r > 0 ? ggT(n, r) : n;
}

void Tf_ggt::BerechnenClick()
{
    const std::int32_t Zahl1 = fieldInteger(e_zahl1);
    const std::int32_t Zahl2 = fieldInteger(e_zahl2);
    setFieldDecimal(e_ggt, ggT(Zahl1, Zahl2));
}
