// Torvex – Rekursion sichtbar: the calls of the six recursive functions,
// one step at a time, and own definitions from lesson files.

#include "application.h"
#include "language.h"
#include "session.h"
#include "sichtwindow.h"

#include <QIcon>

int main(int argc, char *argv[])
{
    if (!windowSystemNamed(argc, argv))
        return noGraphicalSession(argv[0]);
    Application app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/torvex-sicht.png")));
    useLanguage(systemLanguage());
    // Where the settings are kept, the large view among them.
    app.setOrganizationName(QStringLiteral("Torvex"));
    app.setApplicationName(QStringLiteral("torvex-sicht"));
    // This program has one window: closing it ends the program.
    app.setQuitOnLastWindowClosed(true);
    SichtWindow window;
    window.show();
    // A lesson named on the command line, as a double click on it names it.
    const QStringList arguments = app.arguments();
    if (arguments.size() > 1)
        window.openLesson(arguments.at(1));
    return app.exec();
}
