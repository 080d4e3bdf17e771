/*
 * Checks the free function windowSystemNamed against a table of environment values and command
 * lines. For each row the test sets three variables, builds an argv from the row's arguments and
 * compares the answer with the expected one. The environment belongs to the whole process, so each
 * run puts it back before the next row starts.
 */
#include "session.h"

#include <QScopeGuard>
#include <QTest>

#include <vector>

// Whether a program goes on to Qt or says it has no graphical session: the
// display variables and the -platform option decide.
class TestSession : public QObject
{
    Q_OBJECT

private slots:
    void windowSystemNamed_data();
    void windowSystemNamed();
};

void TestSession::windowSystemNamed_data()
{
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<bool>("named");

    const QByteArray unset; // a null array unsets the variable
    QTest::newRow("nothing") << unset << unset << unset << QByteArrayList{} << false;
    // Empty but not null, so these variables do exist during the call, with no content.
    QTest::newRow("empty variables are unset") << QByteArray("") << QByteArray("") << QByteArray("")
                                               << QByteArrayList{} << false;
    QTest::newRow("X server") << unset << QByteArray(":0") << unset << QByteArrayList{} << true;
    QTest::newRow("Wayland session") << unset << unset << QByteArray("wayland-0") << QByteArrayList{}
                                     << true;
    QTest::newRow("platform in the environment") << QByteArray("offscreen") << unset << unset
                                                 << QByteArrayList{} << true;
    QTest::newRow("-platform") << unset << unset << unset
                               << QByteArrayList{"-style", "Fusion", "-platform", "offscreen"} << true;
    QTest::newRow("--platform") << unset << unset << unset << QByteArrayList{"--platform", "offscreen"}
                                << true;
    // argc is 2 here, so the option is the last argument and no name follows it.
    QTest::newRow("-platform without a name") << unset << unset << unset << QByteArrayList{"-platform"}
                                              << false;
    QTest::newRow("other options only") << unset << unset << unset << QByteArrayList{"-style", "Fusion"}
                                        << false;
    QTest::newRow("platform as a plain argument") << unset << unset << unset
                                                  << QByteArrayList{"platform", "offscreen"} << false;
}

void TestSession::windowSystemNamed()
{
    QFETCH(QByteArray, platform);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArrayList, arguments);
    QFETCH(bool, named);

    const char *names[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
    const QByteArray values[] = {platform, display, wayland};
    QByteArray saved[3];
    bool wasSet[3];
    for (int i = 0; i < 3; ++i) {
        // Kept apart from the value, so that a variable set to nothing is restored as set, not
        // removed.
        wasSet[i] = qEnvironmentVariableIsSet(names[i]);
        saved[i] = qgetenv(names[i]);
    }
    // A failing QCOMPARE returns from the function at once; the guard restores the variables on
    // that way out too.
    const auto restore = qScopeGuard([&] {
        for (int i = 0; i < 3; ++i)
            wasSet[i] ? qputenv(names[i], saved[i]) : qunsetenv(names[i]);
    });
    for (int i = 0; i < 3; ++i)
        values[i].isNull() ? qunsetenv(names[i]) : qputenv(names[i], values[i]);

    QByteArray program("pTorvex");
    // argv points into program and arguments, so both must outlive the call unchanged.
    std::vector<char *> argv{program.data()};
    for (QByteArray &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    // The closing null is not counted: "--platform offscreen" makes four entries and argc 3.
    // Without the ::, the name would mean this slot.
    QCOMPARE(::windowSystemNamed(int(argv.size()) - 1, argv.data()), named);
}

// Creates no application object, so the test itself needs no display.
QTEST_APPLESS_MAIN(TestSession)
#include "tst_session.moc"
