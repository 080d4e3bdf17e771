// Torvex – Rekursion sichtbar: the calls of the six recursive functions,
// one step at a time.

#include "application.h"
#include "german.h"
#include "sichtwindow.h"

#include <QIcon>

int main(int argc, char *argv[])
{
    Application app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/torvex-sicht.png")));
    loadQtGerman(app);
    // This program has one window: closing it ends the program.
    app.setQuitOnLastWindowClosed(true);
    SichtWindow window;
    window.show();
    return app.exec();
}
