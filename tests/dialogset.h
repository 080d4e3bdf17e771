#pragma once

// The six calculation dialogs, created as the program creates them, and
// their controls for compute().

#include "support.h"
#include "u_fibo.h"
#include "u_ggt.h"
#include "u_nfakult.h"
#include "u_nquadratsumme.h"
#include "u_nsumme.h"
#include "u_potenz.h"

#include <QMap>

inline void createDialogs(Application *app)
{
    app->createForm(f_nfakult);
    app->createForm(f_nsumme);
    app->createForm(f_nquadratsumme);
    app->createForm(ffibo);
    app->createForm(f_potenz);
    app->createForm(f_ggt);
}

// By the name of each dialog's recursive function.
inline QMap<QString, Controls> dialogControls()
{
    return {
        {"NFR", {f_nfakult, {"e_n"}, "b_Berechne_nFakult", "e_ausgabe"}},
        {"Summe", {f_nsumme, {"e_n"}, "b_berechnen", "e_ausgabe"}},
        {"Quadratsumme", {f_nquadratsumme, {"e_eingabe"}, "b_berechnen", "e_ausgabe"}},
        {"Fib", {ffibo, {"e_eingabe"}, "bberechnen", "e_ausgabe"}},
        {"Potenz", {f_potenz, {"e_x", "e_n"}, "b_berechnen", "e_potenz"}},
        {"ggT", {f_ggt, {"e_zahl1", "e_zahl2"}, "Berechnen", "e_ggt"}},
    };
}
