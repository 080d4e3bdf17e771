// The baseline for bench_startup.sh: a plain Qt Widgets window of the same
// size and kind of content as the main window, so the start-up time and
// memory of Torvex can be read against what Qt itself costs. Not a test.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.setGeometry(729, 287, 702, 469);

    // Same access keys as the main window, so the benchmark ends both
    // programs the same way (Alt+D, B).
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
    headline->setStyleSheet(QStringLiteral("font: bold 24px \"Arial\"; color: rgb(0, 0, 255);"));

    auto *left = new QPlainTextEdit(QStringLiteral("Anwendungsbeispiele:\nZeile zwei\nZeile drei"), central);
    left->setGeometry(16, 88, 337, 288);
    auto *right = new QPlainTextEdit(QStringLiteral("Quelle des Bildes"), central);
    right->setGeometry(368, 318, 315, 58);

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
