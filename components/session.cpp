#include "session.h"

#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

const char *programName(const char *program)
{
    const char *name = program && *program ? program : "Torvex";
    if (const char *slash = std::strrchr(name, '/'); slash && slash[1])
        name = slash + 1;
    return name;
}

struct HeldMessage {
    QtMsgType type;
    const char *category; // a logging category's name lives as long as the program
    QString text;
};

const char *startingProgram = nullptr;
std::string startingSession; // as the environment named it, before the program chose a platform
QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> held;

// A variable as the line names it, cut to what a line can show.
std::string named(const char *variable)
{
    std::string value = qEnvironmentVariable(variable).toStdString();
    if (value.size() > 40)
        value = value.substr(0, 40) + "…";
    return std::string(variable) + "=" + value;
}

// The session the environment names: the variables that are set.
std::string sessionNamed()
{
    std::string session;
    for (const char *variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        if (qEnvironmentVariableIsEmpty(variable))
            continue;
        session += (session.empty() ? "" : ", ") + named(variable);
    }
    return session;
}

// The platform plugin Qt did not find, if that is what failed last.
std::string missingPlugin()
{
    const QString notFound = QStringLiteral("Could not find the Qt platform plugin \"");
    for (auto m = held.rbegin(); m != held.rend(); ++m) {
        const qsizetype at = m->text.indexOf(notFound);
        if (at < 0)
            continue;
        const qsizetype start = at + notFound.size();
        const qsizetype end = m->text.indexOf(QLatin1Char('"'), start);
        return m->text.mid(start, end < 0 ? 40 : std::min<qsizetype>(end - start, 40)).toStdString();
    }
    return {};
}

void onStartMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        held.push_back({type, context.category, text});
        return;
    }
    const std::string &session = startingSession, plugin = missingPlugin();
    if (!plugin.empty())
        std::fprintf(stderr,
                     "%s: Die grafische Sitzung (%s) ist nicht nutzbar: Qt fehlt das Plugin „%s“. "
                     "Das Programm braucht eine grafische Oberfläche.\n",
                     programName(startingProgram), session.c_str(), plugin.c_str());
    else
        std::fprintf(stderr,
                     "%s: Die grafische Sitzung (%s) ist nicht erreichbar. "
                     "Das Programm braucht eine grafische Oberfläche.\n",
                     programName(startingProgram), session.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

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
    const char *name = programName(program);
    std::fprintf(stderr,
                 "%s: Keine grafische Sitzung gefunden (weder DISPLAY noch WAYLAND_DISPLAY gesetzt). "
                 "Das Programm braucht eine grafische Oberfläche.\n",
                 name);
    return 1;
}

void watchPlatformStart(const char *program)
{
    startingProgram = program;
    startingSession = sessionNamed();
    held.clear();
    previousHandler = qInstallMessageHandler(onStartMessage);
}

void platformStarted()
{
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage &m : std::exchange(held, {}))
        previousHandler(m.type, QMessageLogContext(nullptr, 0, nullptr, m.category), m.text);
}
