// The reference for bench_startup.sh: the smallest Qt Widgets program that
// shows what Torvex's main window shows. A 702 x 469 main window with a
// two-menu menu bar, a headline, a few labels and line edits, a close
// button and the same 891 x 606 JPEG scaled into a 315 x 225 label; Qt's
// default font, nothing else. Not a test.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.setGeometry(729, 287, 702, 469);

    // Same access keys as Torvex, so the benchmark ends both programs the
    // same way (Alt+D, B).
    QMenu *datei = window.menuBar()->addMenu(QStringLiteral("&Datei"));
    datei->addAction(QStringLiteral("&Beenden"), &window, &QWidget::close);
    QMenu *beispiele = window.menuBar()->addMenu(QStringLiteral("Beis&piele"));
    beispiele->addAction(QStringLiteral("n-&Fakultät"));
    beispiele->addAction(QStringLiteral("Fib&onacci"));
    beispiele->addAction(QStringLiteral("n-&Summe"));

    auto *central = new QWidget(&window);
    window.setCentralWidget(central);

    auto *headline = new QLabel(QStringLiteral("Minimal"), central);
    headline->setGeometry(232, 24, 251, 29);
    QFont bold = headline->font();
    bold.setBold(true);
    headline->setFont(bold);

    const char *names[] = {"n =", "x =", "Ergebnis ="};
    for (int i = 0; i < 3; ++i) {
        auto *label = new QLabel(QString::fromUtf8(names[i]), central);
        label->setGeometry(16, 88 + 40 * i, 80, 24);
        auto *edit = new QLineEdit(QStringLiteral("0"), central);
        edit->setGeometry(100, 88 + 40 * i, 200, 24);
    }

    auto *picture = new QLabel(central);
    picture->setGeometry(368, 88, 315, 225);
    picture->setScaledContents(true);
    picture->setPixmap(QPixmap(QStringLiteral(":/picture.jpg")));

    auto *button = new QPushButton(QStringLiteral("Schließen"), central);
    button->setGeometry(517, 391, 166, 32);
    QObject::connect(button, &QPushButton::clicked, &window, &QWidget::close);

    window.show();
    return app.exec();
}
