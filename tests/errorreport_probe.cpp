// Runs a failing handler inside a modal dialog and answers the error report
// with "Abort". Prints every box it saw and every window destroyed.

#include "probe.h"
#include "support.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    Application app(argc, argv);
    ProbeMain *mainWindow = nullptr;
    ProbeForm *dialog = nullptr;
    app.createForm(mainWindow);
    app.createForm(dialog);
    for (QWidget *window : {static_cast<QWidget *>(mainWindow), static_cast<QWidget *>(dialog)}) {
        const QByteArray line = "destroyed " + QByteArray(window->metaObject()->className());
        QObject::connect(window, &QObject::destroyed, [line] { std::puts(line.constData()); });
    }

    BoxWatch watch(BoxWatch::press(QStringLiteral("Abort")));
    QTimer::singleShot(0, dialog, [&] {
        QTimer::singleShot(50, dialog, [&] {
            // Two failures: after "Abort" the second must not bring a box.
            dialog->findChild<QPushButton *>("b_fail")->click();
            dialog->findChild<QPushButton *>("b_fail")->click();
        });
        dialog->showModal();
    });
    const int code = app.run();
    for (const SeenBox &box : watch.boxes)
        std::printf("box: %s\n", qPrintable(box.text.section(u'\n', 0, 0)));
    std::fflush(stdout);
    return code;
}
