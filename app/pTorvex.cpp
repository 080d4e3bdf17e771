// Torvex: a teaching program about recursive functions.

#include "application.h"
#include "session.h"
#include "uTorvex.h"
#include "u_fibo.h"
#include "u_ggt.h"
#include "u_nfakult.h"
#include "u_nquadratsumme.h"
#include "u_nsumme.h"
#include "u_potenz.h"

int main(int argc, char *argv[])
{
    if (!windowSystemNamed(argc, argv))
        return noGraphicalSession(argv[0]);
    Application app(argc, argv);
    // The menu handlers of the main window call showModal() on these global form pointers without
    // a null test, so each form is created here, before run() starts handling events.
    app.createForm(fTorvex);
    app.createForm(f_nfakult);
    app.createForm(f_nsumme);
    app.createForm(f_nquadratsumme);
    app.createForm(ffibo);
    app.createForm(f_potenz);
    app.createForm(f_ggt);
    return app.run();
}
