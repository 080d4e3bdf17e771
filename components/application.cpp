#include "application.h"

#include "failure.h"
#include "focus.h"
#include "fonts.h"
#include "messagebox.h"
#include "session.h"
#include "windowing.h"
#include "x11.h"

#include <QFont>
#include <QIcon>
#include <QWidget>

namespace {

int &withPlatformChosen(int &argc, char **argv)
{
    watchPlatformStart(argc > 0 ? argv[0] : nullptr);
    choosePlatform();
    return argc;
}

} // namespace

Application::Application(int &argc, char **argv)
    : QApplication(withPlatformChosen(argc, argv), argv)
{
    platformStarted();
    setWindowIcon(QIcon(QStringLiteral(":/MAINICON.png")));
    // The windows' texts are laid out for a 12-pixel Arial; Liberation Sans
    // stands in for it with the same metrics.
    QFont font(installedFamily(QStringLiteral("Arial")));
    font.setPixelSize(12);
    setFont(font);
    // The menu bar stays in the main window's top 20 pixels, also on
    // desktops whose panel would take it.
    setAttribute(Qt::AA_DontUseNativeMenuBar);
    // Only closing the main window ends the program; a dialog never does.
    setQuitOnLastWindowClosed(false);
    keepModalWindowsActive();
}

Application::~Application()
{
    // Windows go before the QApplication they live in.
    while (!m_forms.empty()) {
        m_forms.back().forget();
        m_forms.pop_back();
    }
}

Application *Application::instance()
{
    return static_cast<Application *>(QCoreApplication::instance());
}

int Application::run()
{
    if (m_mainForm) {
        placeAtDesignedPosition(m_mainForm);
        m_mainForm->show();
        if (QWidget *first = firstInTabOrder(m_mainForm))
            giveFocus(first);
        exec();
    }
    return 0;
}

void Application::reportFailure(std::exception_ptr failure)
{
    QString message;
    try {
        std::rethrow_exception(failure);
    } catch (const Failure &f) {
        message = QString::fromUtf8(f.message().data(), qsizetype(f.message().size()));
    } catch (const std::exception &e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
    }
    QMetaObject::invokeMethod(
        this, [this, message] { showErrorReport(message); }, Qt::QueuedConnection);
}

QString Application::errorReportText(const QString &message)
{
    QString text = message;
    if (!text.isEmpty() && !text.endsWith(u'.'))
        text += u'.';
    return text + QStringLiteral("\n\nPress OK to ignore and risk data corruption.\n"
                                 "Press Abort to kill the program.");
}

void Application::showErrorReport(const QString &message)
{
    if (m_terminating)
        return;
    if (showErrorBox(errorReportText(message))) {
        m_terminating = true;
        exit(0); // ends every event loop, the modal ones too
    }
}
