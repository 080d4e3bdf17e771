// Worksheets on paper and from the viewer: both files written as A4 PDF,
// long sheets going on to further pages, a folder that is not there; the
// dialog opened from "Arbeitsblatt …", its number kept or drawn anew, and
// both files in the folder chosen.

#include "arbeitsblatt.h"
#include "sichtwindow.h"
#include "support.h"
#include "worksheet.h"
#include "worksheetpdf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cerrno>
#include <csignal>

namespace {

QByteArray contents(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each page of a PDF names its size.
QStringList pageSizes(const QByteArray &pdf)
{
    static const QRegularExpression box(QStringLiteral("/MediaBox\\s*\\[([^\\]]*)\\]"));
    QStringList sizes;
    for (auto it = box.globalMatch(QString::fromLatin1(pdf)); it.hasNext();) {
        QStringList numbers = it.next().captured(1).split(u' ', Qt::SkipEmptyParts);
        for (QString &n : numbers)
            n = QString::number(qRound(n.toDouble()));
        sizes << numbers.join(u' ');
    }
    return sizes;
}

const QString a4 = QStringLiteral("0 0 595 842"); // in points

Worksheet sheet(Function f, int tasks, std::uint64_t seed = 3)
{
    SheetRequest r;
    r.title = "Test";
    r.seed = seed;
    r.tasks = tasks;
    r.kinds = {SheetTask::Value, SheetTask::Tree, SheetTask::Count, SheetTask::Wrap, SheetTask::Definition};
    return makeWorksheet(sheetSource(f), r);
}

// Acts on the modal window of type T once it is up.
template <class T>
class WhenModal : public QObject
{
public:
    explicit WhenModal(std::function<void(T *)> act)
        : m_act(std::move(act))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (auto *w = qobject_cast<T *>(QApplication::activeModalWidget()); w && w->isVisible()) {
                m_timer.stop();
                seen = true;
                m_act(w);
            }
        });
        m_timer.start(10);
    }
    bool seen = false;

private:
    std::function<void(T *)> m_act;
    QTimer m_timer;
};

} // namespace

class TestSichtSheet : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
    }

    void solutionBesideTheSheet_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("solution");
        QTest::newRow("pdf") << "/a/Blatt 7.pdf" << "/a/Blatt 7 Lösung.pdf";
        QTest::newRow("dots in the name") << "/a/Klasse 9.b.PDF" << "/a/Klasse 9.b Lösung.PDF";
        QTest::newRow("no suffix") << "/a/Blatt" << "/a/Blatt Lösung.pdf";
    }
    void solutionBesideTheSheet()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, solution);
        QCOMPARE(solutionFileName(sheet), solution);
    }

    void bothFilesOnA4_data()
    {
        QTest::addColumn<int>("tasks");
        QTest::addColumn<bool>("severalPages");
        QTest::newRow("one task, one page") << 1 << false;
        QTest::newRow("twelve tasks go on") << 12 << true;
    }
    void bothFilesOnA4()
    {
        QFETCH(int, tasks);
        QFETCH(bool, severalPages);
        const Worksheet w = sheet(Function::Fib, tasks);
        // Twelve asked: as many as find calls whose answers stand nowhere else.
        QVERIFY2(int(w.tasks.size()) == tasks || (tasks > 8 && w.tasks.size() >= 8), qPrintable(QString::number(w.tasks.size())));
        const QString name = m_dir.filePath(QStringLiteral("Fib %1.pdf").arg(tasks));
        QCOMPARE(saveWorksheet(w, name, solutionFileName(name)), QString());
        const QByteArray student = contents(name), solution = contents(solutionFileName(name));
        for (const QByteArray &pdf : {student, solution}) {
            QVERIFY(pdf.startsWith("%PDF-"));
            const QStringList sizes = pageSizes(pdf);
            QVERIFY(!sizes.isEmpty());
            QCOMPARE(sizes.size() > 1, severalPages);
            for (const QString &size : sizes)
                QCOMPARE(size, a4);
        }
        // The solution is written on, the sheet is not.
        QVERIFY(solution != student);
    }

    // A folder that is not there: a message naming the file, and no file.
    void folderNotThere()
    {
        const QString name = m_dir.filePath(QStringLiteral("fehlt/Blatt.pdf"));
        const QString failure = saveWorksheet(sheet(Function::NFR, 3), name, solutionFileName(name));
        QVERIFY2(failure.contains(QDir::toNativeSeparators(name)), qPrintable(failure));
        QVERIFY(!QFile::exists(name));
        QVERIFY(!QFile::exists(solutionFileName(name)));
    }

    // A disk that takes the new sheet but not its larger solution: neither
    // file changes, so the pair on disk still belongs together.
    void sheetAndSolutionTogether()
    {
        const QString name = m_dir.filePath(QStringLiteral("blatt.pdf"));
        QCOMPARE(saveWorksheet(sheet(Function::Fib, 3), name, solutionFileName(name)), QString());
        const QByteArray oldSheet = contents(name), oldSolution = contents(solutionFileName(name));
        const Worksheet larger = sheet(Function::Fib, 12, 4);
        const qsizetype sheetBytes = worksheetPdf(larger, false).size(), solutionBytes = worksheetPdf(larger, true).size();
        QVERIFY(solutionBytes > sheetBytes);
        // Past this size a write fails, as on a full disk.
        rlimit was{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &was) == 0);
        rlimit small = was;
        small.rlim_cur = rlim_t(sheetBytes + (solutionBytes - sheetBytes) / 2);
        const auto ignored = std::signal(SIGXFSZ, SIG_IGN);
        QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
        const QString failure = saveWorksheet(larger, name, solutionFileName(name));
        setrlimit(RLIMIT_FSIZE, &was);
        std::signal(SIGXFSZ, ignored);
        QVERIFY2(failure.contains(QDir::toNativeSeparators(solutionFileName(name))), qPrintable(failure));
        QVERIFY2(failure.contains(qt_error_string(EFBIG)), qPrintable(failure)); // not "unknown error"
        QCOMPARE(contents(name), oldSheet);
        QCOMPARE(contents(solutionFileName(name)), oldSolution);
    }

    // Before any run the viewer says what to do first; after one the dialog
    // writes both files where it is told, with the number chosen.
    void fromTheViewer()
    {
        SichtWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *key = window.findChild<QPushButton *>(QStringLiteral("bArbeitsblatt"));
        QVERIFY(key);
        {
            BoxWatch boxes;
            QTest::mouseClick(key, Qt::LeftButton);
            QTRY_COMPARE(boxes.boxes.size(), 1);
            const QString said = boxes.boxes.front().text;
            QVERIFY2(said.contains(QStringLiteral("„Anzeigen“")), qPrintable(said));
        }

        window.findChild<QComboBox *>(QStringLiteral("cbBeispiel"))->setCurrentIndex(int(Function::NFR));
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("bAnzeigen")), Qt::LeftButton);
        const QString name = m_dir.filePath(QStringLiteral("aus dem Fenster.pdf"));
        int seed = 0;
        WhenModal<ArbeitsblattDialog> fill([&](ArbeitsblattDialog *dialog) {
            auto *number = dialog->findChild<QSpinBox *>(QStringLiteral("sbNummer"));
            seed = number->value();
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("bWuerfeln")), Qt::LeftButton);
            if (number->value() == seed)
                seed = -1; // drawn anew: another number
            number->setValue(77);
            auto *file = dialog->findChild<QLineEdit *>(QStringLiteral("eDatei"));
            file->setText(name);
            // The solution's name is shown before anything is written.
            if (!dialog->findChild<QLabel *>(QStringLiteral("lLoesung"))->text().contains(
                    QDir::toNativeSeparators(solutionFileName(name))))
                seed = -2;
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("bOk")), Qt::LeftButton);
        });
        BoxWatch none;
        QTest::mouseClick(key, Qt::LeftButton);
        QTRY_VERIFY(fill.seen);
        QVERIFY(seed > 0);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QCOMPARE(none.boxes.size(), 0);
        QVERIFY(contents(name).startsWith("%PDF-"));
        QVERIFY(contents(solutionFileName(name)).startsWith("%PDF-"));
    }

    // ggT's values never outgrow 32 bits: the kind is offered disabled;
    // Abbrechen writes nothing.
    void kindThatDoesNotApplyIsOff()
    {
        SichtWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.findChild<QComboBox *>(QStringLiteral("cbBeispiel"))->setCurrentIndex(int(Function::ggT));
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("bAnzeigen")), Qt::LeftButton);
        const QString name = m_dir.filePath(QStringLiteral("abgebrochen.pdf"));
        bool off = false;
        WhenModal<ArbeitsblattDialog> cancel([&](ArbeitsblattDialog *dialog) {
            auto *wrap = dialog->findChild<QCheckBox *>(QStringLiteral("cbUeberlauf"));
            off = !wrap->isEnabled() && !wrap->isChecked();
            dialog->findChild<QLineEdit *>(QStringLiteral("eDatei"))->setText(name);
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("bAbbrechen")), Qt::LeftButton);
        });
        QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("bArbeitsblatt")), Qt::LeftButton);
        QTRY_VERIFY(cancel.seen);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(off);
        QVERIFY(!QFile::exists(name));
    }

    // Each access key of the viewer's window belongs to one control.
    void accessKeysOnce()
    {
        SichtWindow window;
        QStringList keys;
        for (const QAbstractButton *b : window.findChildren<QAbstractButton *>())
            if (b->isVisibleTo(&window))
                keys << QKeySequence::mnemonic(b->text()).toString();
        for (const QLabel *l : window.findChildren<QLabel *>())
            if (l->buddy() && l->isVisibleTo(&window))
                keys << QKeySequence::mnemonic(l->text()).toString();
        keys.removeAll(QString());
        QVERIFY(keys.contains(QStringLiteral("Alt+L")));
        for (const QString &k : keys)
            QVERIFY2(keys.count(k) == 1, qPrintable(k));
    }
};

TORVEX_TEST_MAIN(TestSichtSheet)
#include "tst_sicht_sheet.moc"
