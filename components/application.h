#pragma once

// The application object: owns every window, runs the event loop and shows
// the error report for failures that leave an event handler.

#include <QApplication>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int &argc, char **argv);
    ~Application() override;

    static Application *instance();

    // Creates a window from its layout and stores it in its unit's global.
    // The first window created is the main window.
    template <class Window>
    void createForm(Window *&instance)
    {
        auto window = std::make_unique<Window>();
        instance = window.get();
        if (!m_mainForm)
            m_mainForm = window.get();
        m_forms.push_back({std::move(window), [&instance] { instance = nullptr; }});
    }

    QWidget *mainForm() const { return m_mainForm; }

    // Shows the main window and runs the event loop; the exit code is always 0.
    int run();

    // Queues the error report for a failure caught where a handler was
    // invoked; the box comes up once Qt's event dispatch has unwound.
    void reportFailure(std::exception_ptr failure);

    // After "Abort" the program only winds down: no further box, no dialog.
    bool terminating() const { return m_terminating; }

    static QString errorReportText(const QString &message);

private:
    void showErrorReport(const QString &message);

    struct OwnedForm {
        std::unique_ptr<QWidget> window;
        std::function<void()> forget;
    };
    std::vector<OwnedForm> m_forms;
    QWidget *m_mainForm = nullptr;
    bool m_terminating = false;
};

// Runs an event handler; a failure that leaves it goes to the error report,
// so no exception ever unwinds through Qt.
template <class Handler>
void invokeHandler(Handler &&handler) noexcept
{
    try {
        handler();
    } catch (...) {
        Application::instance()->reportFailure(std::current_exception());
    }
}

// Connects a control's signal to a window's handler through invokeHandler.
template <class Sender, class Signal, class Window>
void onEvent(Sender *sender, Signal signal, Window *window, void (Window::*handler)())
{
    QObject::connect(sender, signal, window, [window, handler] {
        invokeHandler([&] { (window->*handler)(); });
    });
}
