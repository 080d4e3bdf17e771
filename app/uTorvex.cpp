/*
 * Connects the menu actions of the main window to their handlers: one closes the window, the
 * others each open a calculation dialog modally. The handlers reach the dialogs through global
 * pointers and dereference them unchecked, so the forms have to exist before a menu action fires.
 */
#include "uTorvex.h"

#include "application.h"
#include "u_fibo.h"
#include "u_ggt.h"
#include "u_nfakult.h"
#include "u_nquadratsumme.h"
#include "u_nsumme.h"
#include "u_potenz.h"

// Starts out null; main passes it to createForm before the event loop runs.
TfTorvex *fTorvex = nullptr;

TfTorvex::TfTorvex(QWidget *parent)
    : Designed(parent)
{
    onEvent(menBeenden, &QAction::triggered, this, &TfTorvex::menBeendenClick);
    onEvent(men_nfak, &QAction::triggered, this, &TfTorvex::men_nfakClick);
    onEvent(men_Fibo, &QAction::triggered, this, &TfTorvex::men_FiboClick);
    onEvent(men_nSumme, &QAction::triggered, this, &TfTorvex::men_nSummeClick);
    onEvent(men_pot, &QAction::triggered, this, &TfTorvex::men_potClick);
    onEvent(men_nquadratsumme, &QAction::triggered, this, &TfTorvex::men_nquadratsummeClick);
    onEvent(men_ggT, &QAction::triggered, this, &TfTorvex::men_ggTClick);
}

void TfTorvex::menBeendenClick()
{
    close();
}

// The dialogs' modal results are of no interest here.

void TfTorvex::men_nfakClick()
{
    f_nfakult->showModal();
}

void TfTorvex::men_FiboClick()
{
    ffibo->showModal();
}

void TfTorvex::men_nSummeClick()
{
    f_nsumme->showModal();
}

void TfTorvex::men_potClick()
{
    f_potenz->showModal();
}

void TfTorvex::men_nquadratsummeClick()
{
    f_nquadratsumme->showModal();
}

void TfTorvex::men_ggTClick()
{
    f_ggt->showModal();
}
