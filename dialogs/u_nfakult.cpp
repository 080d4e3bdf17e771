/*
 * Computes n! when the button is clicked, after turning away text that is no number and values out
 * of range.
 */
#include "u_nfakult.h"

#include "application.h"
#include "frame.h"
#include "messagebox.h"
#include "recursions.h"

Tf_nfakult *f_nfakult = nullptr;

Tf_nfakult::Tf_nfakult(QWidget *parent)
    : Designed(parent)
{
    onEvent(b_Berechne_nFakult, &QPushButton::clicked, this, &Tf_nfakult::b_Berechne_nFakultClick);
}

void Tf_nfakult::b_Berechne_nFakultClick()
{
    std::int64_t N;
    try {
        N = fieldInteger(e_n);
    } catch (...) {
        rejectInput(QStringLiteral("Der Eingabewert ist keine Zahl"));
        return;
    }
    // 20! = 2432902008176640000 still fits 64 signed bits, 21! does not; the check must come
    // before NFR, which would wrap silently.
    if (N < 0 || N > 20) {
        rejectInput(QStringLiteral("Der Zahlenwert liegt nicht im Intervall [0,20]"));
        return;
    }
    const std::int64_t Fakult = NFR(N);
    setFieldDecimal(e_ausgabe, Fakult);
}

void Tf_nfakult::rejectInput(const QString &message)
{
    showMessage(message);
    e_n->clear();
    giveFocus(e_n);
}
