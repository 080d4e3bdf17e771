#include "session.h"

#include <QtGlobal>

#include <cstdio>
#include <cstring>

bool windowSystemNamed(int argc, char **argv)
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    // The desktop is always there.
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return true;
#else
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    // Qt takes the option with one dash or two, and only with a value after it.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    }
    return false;
#endif
}

int noGraphicalSession(const char *program)
{
    const char *name = program && *program ? program : "Torvex";
    if (const char *slash = std::strrchr(name, '/'); slash && slash[1])
        name = slash + 1;
    std::fprintf(stderr,
                 "%s: Keine grafische Sitzung gefunden (weder DISPLAY noch WAYLAND_DISPLAY gesetzt). "
                 "Das Programm braucht eine grafische Oberfläche.\n",
                 name);
    return 1;
}
