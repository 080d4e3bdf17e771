/*
 * Runs the main window: it turns the typed arguments into a Run, puts a Walk on it as the step
 * cursor, and shows that cursor in the call trees, outline, stack, counters and banner. For Fib a
 * second, memoised run is led along at the same step. Handlers move m_walk and then call
 * stepped(), which brings the memoised walk and the trees up to date and ends in refresh(), where
 * the other panels are worked out anew from the walk. The player's timer steps the same walk, and
 * m_asking marks a question about the next return value that holds up stepping on.
 */
#include "sichtwindow.h"

#include "ui_sichtwindow.h"

#include "application.h"
#include "export.h"
#include "inttext.h"
#include "outline.h"
#include "predict.h"
#include "quote.h"
#include "recursions.h"
#include "stockicon.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QShortcutEvent>

#include <cmath>

namespace {

QString qs(const std::string &s)
{
    return QString::fromStdString(s);
}

// What each example starts with: small enough to follow by hand.
struct Example {
    const char *a;
    const char *b;
};
// Indexed by the combo box's row, just as functions() is, so both need the same order and length.
constexpr Example examples[] = {{"5", ""}, {"10", ""}, {"5", ""}, {"5", ""}, {"2", "10"}, {"12", "18"}};

// Beyond this depth the outline is not unfolded down to the current call:
// a screenful of nesting says more than a hundred thousand levels.
constexpr std::uint64_t outlineDepth = 300;
// The limit handed to Walk::frames(); showStack() sums up the calls left out in one line.
constexpr std::uint64_t stackFrames = 60;
// The memo table shows its newest entries.
constexpr std::int64_t tableRows = 6;

// An access key clicks its button after a tenth of a second's animation,
// and Qt drops presses during it; a step key takes every press, the ones
// during the animation at once.
class EveryPress : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only a press that finds the button still down is handled here. The first press, and a
        // shortcut shared by several widgets, go on to Qt as usual.
        auto *button = qobject_cast<QAbstractButton *>(watched);
        if (event->type() != QEvent::Shortcut || !button || !button->isDown()
            || static_cast<QShortcutEvent *>(event)->isAmbiguous())
            return false;
        button->click();
        button->setDown(true); // the animation goes on, and ends in its own click
        return true;
    }
};

} // namespace

SichtWindow::SichtWindow(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::SichtWindow)
    , m_outline(new Outline(this))
{
    ui->setupUi(this);
    for (const FunctionInfo &f : functions())
        ui->cbBeispiel->addItem(QString::fromUtf8(f.title));
    // The rows were added in the order of functions(), so this counts on Fib's enum value being
    // its place there.
    ui->cbBeispiel->setCurrentIndex(int(Function::Fib));
    ui->tvGliederung->setModel(m_outline);
    ui->splitter->setStretchFactor(0, 3);
    ui->splitter->setStretchFactor(1, 2);
    ui->splitter->setStretchFactor(2, 2);
    ui->wGedaechtnis->hide();
    ui->wVorhersage->hide();
    // A small screen gets a window that fits it.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // Leaves a margin for the window's frame: with 1024 × 768 available, the window gets at
        // most 984 × 708.
        const QSize room = screen->availableGeometry().size() - QSize(40, 60);
        resize(std::min(width(), room.width()), std::min(height(), room.height()));
    }
    // The middle pane starts without width, as the memo panel is hidden; refresh() shares the room
    // out anew when it appears.
    ui->splitter->setSizes({width() * 3 / 5, 0, width() * 2 / 5});
    // The player's keys show the style's own media icons: glyphs such as
    // "⏮" are missing from the fonts a school desktop may have.
    m_playIcon = stockIcon(QStyle::SP_MediaPlay, style());
    m_pauseIcon = stockIcon(QStyle::SP_MediaPause, style());
    ui->bAnfang->setIcon(stockIcon(QStyle::SP_MediaSkipBackward, style()));
    ui->bZurueck->setIcon(stockIcon(QStyle::SP_MediaSeekBackward, style()));
    ui->bAbspielen->setIcon(m_playIcon);
    ui->bVor->setIcon(stockIcon(QStyle::SP_MediaSeekForward, style()));
    ui->bEnde->setIcon(stockIcon(QStyle::SP_MediaSkipForward, style()));
    auto *everyPress = new EveryPress(this);
    for (QAbstractButton *key : {ui->bAnfang, ui->bZurueck, ui->bAbspielen, ui->bVor, ui->bEnde})
        key->installEventFilter(everyPress);
    // Called by hand, because the signal is connected only below and the index set above reached
    // no handler.
    exampleChanged();

    onEvent(ui->cbBeispiel, &QComboBox::currentIndexChanged, this, &SichtWindow::exampleChanged);
    onEvent(ui->bAnzeigen, &QPushButton::clicked, this, &SichtWindow::showClick);
    onEvent(ui->eA, &QLineEdit::returnPressed, this, &SichtWindow::showClick);
    onEvent(ui->eB, &QLineEdit::returnPressed, this, &SichtWindow::showClick);
    onEvent(ui->bVor, &QPushButton::clicked, this, &SichtWindow::forwardClick);
    onEvent(ui->bZurueck, &QPushButton::clicked, this, &SichtWindow::backClick);
    onEvent(ui->bAnfang, &QPushButton::clicked, this, &SichtWindow::startClick);
    onEvent(ui->bEnde, &QPushButton::clicked, this, &SichtWindow::endClick);
    onEvent(ui->bAbspielen, &QPushButton::clicked, this, &SichtWindow::playClick);
    onEvent(ui->bUeberlauf, &QPushButton::clicked, this, &SichtWindow::wrapClick);
    onEvent(ui->bSpringen, &QPushButton::clicked, this, &SichtWindow::jumpClick);
    onEvent(ui->eWeg, &QLineEdit::returnPressed, this, &SichtWindow::jumpClick);
    onEvent(ui->bSpeichern, &QPushButton::clicked, this, &SichtWindow::saveClick);
    onEvent(ui->eVorhersage, &QLineEdit::returnPressed, this, &SichtWindow::guessEntered);
    onEvent(ui->cbGedaechtnis, &QCheckBox::toggled, this, &SichtWindow::refresh);
    onEvent(ui->cbVorhersage, &QCheckBox::toggled, this, &SichtWindow::refresh);
    onEvent(ui->sTempo, &QSlider::valueChanged, this, &SichtWindow::tempoChanged);
    onEvent(ui->tvGliederung, &QTreeView::activated, this, &SichtWindow::outlineActivated);
    connect(ui->tree, &CallTree::callChosen, this, [this](const Path &path) {
        invokeHandler([&] { goToCall(path); });
    });
    onEvent(&m_player, &QTimer::timeout, this, &SichtWindow::tick);
    // The shortcuts call the handlers directly and do not look at whether the matching button is
    // enabled. So each handler has to cope by itself with a missing walk or one already at its
    // end.
    const auto key = [this](QKeySequence keys, void (SichtWindow::*handler)()) {
        onEvent(new QShortcut(keys, this), &QShortcut::activated, this, handler);
    };
    key(QKeySequence(Qt::CTRL | Qt::Key_Right), &SichtWindow::forwardClick);
    key(QKeySequence(Qt::CTRL | Qt::Key_Left), &SichtWindow::backClick);
    key(QKeySequence(Qt::CTRL | Qt::Key_Home), &SichtWindow::startClick);
    key(QKeySequence(Qt::CTRL | Qt::Key_End), &SichtWindow::endClick);
    key(QKeySequence(Qt::Key_F5), &SichtWindow::playClick);
    // Gives the timer its interval and m_perSecond its value before the first play.
    tempoChanged();
    refresh();
}

SichtWindow::~SichtWindow() = default;

void SichtWindow::exampleChanged()
{
    const auto index = std::size_t(ui->cbBeispiel->currentIndex());
    const FunctionInfo &f = functions()[index];
    const bool two = f.arity == 2;
    const QString first = two ? QString(QChar(f.parameters[0])) : QStringLiteral("n");
    ui->lbA->setText("&" + first + " =");
    ui->eA->setAccessibleName(first);
    ui->lbB->setText(QStringLiteral("&n ="));
    ui->eB->setAccessibleName(QStringLiteral("n"));
    ui->lbB->setVisible(two);
    ui->eB->setVisible(two);
    ui->eA->setText(QString::fromUtf8(examples[index].a));
    ui->eB->setText(QString::fromUtf8(examples[index].b));
    // Hiding the box does not untick it. refresh() therefore also asks for m_memoWalk, which
    // showClick() builds for Fib alone.
    ui->cbGedaechtnis->setVisible(f.function == Function::Fib);
    // As long as a run exists its own definition stays on show; the newly chosen one appears with
    // the next run.
    showDefinition();
}

// Starts a new run from the fields. If a number cannot be read, run and walk stay null, the views
// are empty and the banner carries the message.
void SichtWindow::showClick()
{
    stop();
    const Function f = functions()[std::size_t(ui->cbBeispiel->currentIndex())].function;
    // The views forget the old run before it goes.
    ui->tree->setWalk(nullptr);
    ui->treeGedaechtnis->setWalk(nullptr);
    m_outline->setWalk(nullptr);
    // The walks go before the runs, since each was built on its run.
    m_walk.reset();
    m_memoWalk.reset();
    m_run.reset();
    m_memoRun.reset();
    m_error.clear();
    m_asking = false;
    try {
        // The dialogs' own conversion, with their own message.
        const std::int32_t a = toInteger(ui->eA->text().toStdString());
        // With one parameter the hidden second field is not read, so a leftover text there cannot
        // cause an error.
        const std::int32_t b = info(f).arity == 2 ? toInteger(ui->eB->text().toStdString()) : 0;
        m_run = std::make_unique<Run>(Input{f, a, b});
        m_walk = std::make_unique<Walk>(*m_run);
        if (f == Function::Fib) {
            m_memoRun = std::make_unique<Run>(Input{f, a, b}, true);
            m_memoWalk = std::make_unique<Walk>(*m_memoRun);
        }
    } catch (const ConversionError &e) {
        m_error = QString::fromUtf8(e.message().data(), qsizetype(e.message().size()));
        // The message quotes all that was typed; a short piece says enough.
        for (const QLineEdit *field : {ui->eA, ui->eB})
            m_error.replace('"' + field->text() + '"', '"' + qs(quoteTyped(field->text().toStdString())) + '"');
    }
    ui->tree->setWalk(m_walk.get());
    ui->treeGedaechtnis->setWalk(m_memoWalk.get());
    m_outline->setWalk(m_walk.get());
    ui->eWeg->clear();
    ui->eWeg->setPlaceholderText(m_run ? qs(m_run->text(m_run->root())) + QStringLiteral(" → …")
                                       : QStringLiteral("Fib(40) → Fib(39) → Fib(37)"));
    refresh();
    // With the focus on this key, the space bar steps on at once.
    if (m_walk)
        ui->bVor->setFocus(Qt::OtherFocusReason);
}

// Looks one step ahead on a copy, so m_walk itself stays where it is. Empty at the end of the run
// and when the next step is not a return. Needs a walk.
std::optional<Place> SichtWindow::nextReturn() const
{
    Walk next = *m_walk;
    if (!next.forward() || next.phase() != Walk::Phase::Returned)
        return std::nullopt;
    return next.place();
}

// Makes one step, or asks for the value if that step would be a return and predicting is on. True
// only if the walk moved.
bool SichtWindow::stepOn()
{
    if (ui->cbVorhersage->isChecked() && nextReturn()) {
        // The value stays hidden until the student has said what it is.
        m_asking = true;
        stop();
        // refresh() enables the answer field, and a disabled field cannot take the focus; hence
        // this order.
        refresh();
        ui->eVorhersage->setFocus(Qt::OtherFocusReason);
        ui->eVorhersage->selectAll();
        return false;
    }
    const bool moved = m_walk->forward();
    stepped();
    return moved;
}

void SichtWindow::forwardClick()
{
    if (!m_walk)
        return;
    // While a question is open, stepping on only leads back to the answer field; the answer moves
    // the walk.
    if (m_asking)
        return ui->eVorhersage->setFocus(Qt::OtherFocusReason);
    stepOn();
}

void SichtWindow::guessEntered()
{
    if (!m_walk || !m_asking)
        return;
    const auto next = nextReturn();
    if (!next)
        return;
    const std::string call = m_run->text(next->call);
    const Verdict verdict = judge(ui->eVorhersage->text().toStdString(), call, m_run->value(next->call).value_or(0));
    ui->lUrteil->setText(qs(verdict.text));
    ui->lUrteil->setStyleSheet(verdict.kind == Verdict::Right ? QStringLiteral("color: #006000; font-weight: bold")
                                                              : QStringLiteral("color: #a00000; font-weight: bold"));
    // Something that is no number leaves the question open for another try. A wrong number counts
    // as an answer, and the walk goes on to show the true value.
    if (verdict.kind == Verdict::NotANumber)
        return;
    m_asking = false;
    ui->eVorhersage->clear();
    // Moves the walk directly, because stepOn() would meet the same return and ask again.
    m_walk->forward();
    stepped();
    ui->bVor->setFocus(Qt::OtherFocusReason);
}

// The common way for moves other than a single step on: the player stops, an open question is
// dropped, the walk moves, and the views follow.
void SichtWindow::moveWalk(const std::function<void(Walk &)> &move)
{
    stop();
    if (!m_walk)
        return;
    // Going anywhere but on drops the question asked.
    m_asking = false;
    move(*m_walk);
    stepped();
}

void SichtWindow::backClick()
{
    moveWalk([](Walk &w) { w.back(); });
}

void SichtWindow::startClick()
{
    moveWalk([](Walk &w) { w.toStart(); });
}

void SichtWindow::endClick()
{
    moveWalk([](Walk &w) { w.toEnd(); });
}

void SichtWindow::playClick()
{
    // The same key starts and stops; stop() puts its text and icon back.
    if (m_player.isActive())
        return stop();
    if (!m_walk || m_walk->atEnd())
        return;
    // Clock and step count start together, as tick() works out the steps due from the time since
    // this moment.
    m_played.start();
    m_stepsPlayed = 0;
    m_player.start();
    ui->bAbspielen->setText(QStringLiteral("&Anhalten"));
    ui->bAbspielen->setIcon(m_pauseIcon);
}

void SichtWindow::stop()
{
    m_player.stop();
    ui->bAbspielen->setText(QStringLiteral("&Abspielen"));
    ui->bAbspielen->setIcon(m_playIcon);
}

// Plays the steps that elapsed time calls for, less those already played, so an irregular timer
// does not change the tempo.
void SichtWindow::tick()
{
    if (!m_walk)
        return stop();
    // The views catch up once a tick, not once a step: at the fastest tempo
    // a tick holds forty steps. A quarter of a second's steps at most, so a
    // stall is not made up in one jump. Rounded, as a tick may come early.
    const qint64 target = std::llround(m_perSecond * double(m_played.elapsed()) / 1000);
    // At 8 steps a second the limit is 2. After a stall of 3 seconds target is 24, so with nothing
    // played yet the count jumps to 22 and two steps follow. Below 4 a second the quarter rounds
    // down to 0, so the limit is held at 1.
    const qint64 most = std::max<qint64>(1, qint64(m_perSecond / 4));
    if (target - m_stepsPlayed > most)
        m_stepsPlayed = target - most;
    bool moved = false;
    for (; m_stepsPlayed < target; ++m_stepsPlayed) {
        if (ui->cbVorhersage->isChecked() && nextReturn()) {
            // Asking refreshes the panels but not the trees, so steps already made in this tick
            // are shown first.
            if (moved)
                stepped();
            stepOn(); // asks, and stops the player
            return;
        }
        if (!m_walk->forward())
            break;
        moved = true;
    }
    // Stopped before the views catch up: refresh() keeps the play key enabled while the timer is
    // active, even at the end.
    if (m_walk->atEnd())
        stop();
    if (moved)
        stepped();
}

void SichtWindow::tempoChanged()
{
    // From one step in two seconds to two thousand a second, doubling.
    const double perSecond = std::ldexp(1.0, ui->sTempo->value() - 1);
    m_player.setInterval(std::max(20, int(std::lround(1000 / perSecond))));
    m_perSecond = perSecond;
    // Time spent at the old tempo must not count at the new one: 10 seconds at 1 a second, read at
    // 8 a second, would call for 80 steps instead of 10.
    m_played.start();
    m_stepsPlayed = 0;
    ui->lTempo->setText(perSecond < 1 ? QStringLiteral("1 Schritt in 2 s")
                                      : QString::number(perSecond) + QStringLiteral(" Schritte/s"));
}

void SichtWindow::wrapClick()
{
    if (!m_run || !m_run->wrapThreshold() || m_run->root().n < *m_run->wrapThreshold())
        return stop();
    // The first wrapping call lies on the way down by first calls; its
    // return shows both values.
    Path path;
    // Each first call lowers n by one. With a threshold of 47 and a root of n = 50, the path is
    // three first calls: 50, 49, 48, 47.
    path.push(0, std::uint64_t(m_run->root().n - *m_run->wrapThreshold()));
    moveWalk([&](Walk &w) { w.moveToReturn(path); });
}

void SichtWindow::jumpClick()
{
    if (!m_run)
        return;
    std::string why;
    const auto path = parsePath(*m_run, ui->eWeg->text().toStdString(), &why);
    // Overwritten on each attempt, so a message from the last one does not linger.
    m_error = qs(why);
    if (!path) {
        // The walk stays where it was; stepped() is called for the banner, which shows m_error.
        stop();
        return stepped();
    }
    // Written back as the program writes ways, unless that is longer than
    // the field holds: what was typed leads to the same call.
    if (const QString way = qs(pathText(*m_run, *path)); way.size() <= ui->eWeg->maxLength())
        ui->eWeg->setText(way);
    moveWalk([&](Walk &w) { w.moveTo(*path); });
}

void SichtWindow::goToCall(const Path &path)
{
    moveWalk([&](Walk &w) { w.moveTo(path); });
}

void SichtWindow::outlineActivated()
{
    if (const auto path = m_outline->pathAt(ui->tvGliederung->currentIndex()))
        goToCall(*path);
}

// Writes the tree's view to a file, in the format its suffix names. Returns an empty text on
// success and otherwise the message to show.
QString SichtWindow::saveTo(const QString &fileName) const
{
    const auto format = formatOf(fileName);
    if (!format)
        return "Die Datei „" + fileName + "“ hat keine der Endungen .png, .svg, .pdf oder .txt.";
    if (*format == ExportFormat::Text)
        return exportText(ui->tree->visibleText(), fileName);
    QString title = windowTitle();
    if (m_walk)
        title = qs(m_run->text(m_run->root())) + " – Schritt " + qs(m_walk->position().text()) + " von "
                + qs(m_walk->steps().text());
    const CallTree *tree = ui->tree;
    return exportPicture([tree](QPainter &p, QSizeF size) { tree->paintView(p, size); }, tree->size(), *format,
                         fileName, title);
}

void SichtWindow::saveClick()
{
    stop();
    QString filter = QStringLiteral("PNG-Bild (*.png)");
    const QString fileName = QFileDialog::getSaveFileName(
        this, QStringLiteral("Ansicht speichern"), QStringLiteral("aufrufe.png"),
        QStringLiteral("PNG-Bild (*.png);;SVG-Grafik (*.svg);;PDF-Dokument, A4 (*.pdf);;Sichtbare Aufrufe als Text (*.txt)"),
        &filter);
    // Empty when the dialog was cancelled.
    if (fileName.isEmpty())
        return;
    QString name = fileName;
    if (!formatOf(name)) // the suffix of the filter chosen
        name += filter.mid(filter.indexOf("*.") + 1).chopped(1);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const QString failure = saveTo(name);
    // Restored before the message box opens, which would otherwise sit under the wait cursor.
    QGuiApplication::restoreOverrideCursor();
    if (!failure.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, windowTitle(), failure, QMessageBox::Ok, this);
        // The message may hold a file name, and plain text keeps Qt from reading markup in it.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
}

// To be called after m_walk has moved. The memoised walk is set first, because its tree and
// showMemo() read it.
void SichtWindow::stepped()
{
    if (m_memoWalk && m_walk) {
        // One step cursor for both: the memoised run at the same step, or
        // at its end, long reached.
        const auto at = m_walk->position().small();
        // Read without a check, so the memoised run's step count must fit what small() can give.
        // If the main position does not fit, the memoised walk goes to its end. With 30 memoised
        // steps, main step 12 gives 12 and main step 100 gives 30.
        const std::uint64_t end = *m_memoWalk->steps().small();
        m_memoWalk->moveToStep(at ? std::min(*at, end) : end);
    }
    ui->tree->stepped();
    // A hidden memo tree is not kept up to date; refresh() catches it up when its panel is shown.
    if (ui->cbGedaechtnis->isChecked())
        ui->treeGedaechtnis->stepped();
    refresh();
}

// Draws everything but the trees from the present state and moves no walk, so it may be called at
// any time, also without a run.
void SichtWindow::refresh()
{
    // First, since followInOutline() at the end looks for the current call's row, which has to
    // exist by then.
    m_outline->follow();
    const Walk *w = m_walk.get();
    const bool any = w != nullptr;
    ui->bAnfang->setEnabled(any && !w->atStart());
    ui->bZurueck->setEnabled(any && !w->atStart());
    ui->bVor->setEnabled(any && !w->atEnd());
    // A run that does not end has no last step to go to, so this key stays off while single steps
    // remain possible.
    ui->bEnde->setEnabled(any && w->ends() && !w->atEnd());
    ui->bAbspielen->setEnabled(any && (!w->atEnd() || m_player.isActive()));
    ui->bSpringen->setEnabled(any);
    ui->bSpeichern->setEnabled(any);
    QString step;
    if (any)
        step = "Schritt " + qs(w->position().text()) + " von " + qs(w->steps().text());
    ui->lSchritt->setText(step);
    ui->wVorhersage->setVisible(ui->cbVorhersage->isChecked() && any);
    if (m_asking && any) {
        if (const auto next = nextReturn())
            ui->lbVorhersage->setText("Was gibt " + qs(m_run->text(next->call)) + " zurück?");
    } else
        ui->lbVorhersage->setText(QStringLiteral("Vor der nächsten Rückkehr fragt das Programm hier nach dem Wert."));
    ui->eVorhersage->setEnabled(m_asking);
    const bool memo = ui->cbGedaechtnis->isChecked() && m_memoWalk;
    // Acts only when the panel comes or goes. Setting the sizes on each step would undo a splitter
    // the user has moved.
    if (memo != ui->wGedaechtnis->isVisible()) {
        ui->wGedaechtnis->setVisible(memo);
        if (memo) {
            ui->splitter->setSizes({width() * 2 / 5, width() * 2 / 5, width() / 5});
            ui->treeGedaechtnis->setWalk(m_memoWalk.get());
            ui->treeGedaechtnis->stepped();
        }
    }
    showBanner();
    showDefinition();
    showStack();
    showCounters();
    showMemo();
    followInOutline();
}

void SichtWindow::showBanner()
{
    QStringList parts;
    bool alarm = false;
    // Several messages may apply at once, each on its own line. An input error or a call that
    // failed turns the whole banner red.
    if (!m_error.isEmpty()) {
        parts << m_error;
        alarm = true;
    }
    const Walk *w = m_walk.get();
    if (w) {
        const Run &run = *m_run;
        const QString why = qs(run.neverEnds());
        if (!why.isEmpty() && !w->ends() && !w->failedHere()) {
            // ggT's message says so itself.
            parts << why + ". Schritt für Schritt lässt sie sich trotzdem beliebig weit verfolgen.";
        } else if (!why.isEmpty()) {
            // Fib below 1: in 32 bits the argument wraps round to the top.
            parts << why + ". In 32 Bit läuft das Argument aber über: Auf Fib(-2147483648) folgt Fib(2147483647). "
                             "So endet die Rekursion doch, nach "
                         + qs(run.calls(run.root()).text()) + " Aufrufen.";
        }
        if (w->failedHere()) {
            parts << qs(run.text(w->place().call)) + ": " + qs(run.failure());
            alarm = true;
        }
        if (const auto threshold = run.wrapThreshold(); threshold && run.root().n >= *threshold) {
            // The same call that wrapClick() leads to, found by the same count of first calls from
            // the root.
            const Call at = run.descend(run.root(), 0, std::uint64_t(run.root().n - *threshold));
            parts << "Überlauf: " + qs(run.text(at)) + " liefert " + QString::number(*run.value(at))
                         + ", der wahre Wert " + qs(run.trueValue(at)) + " passt nicht in "
                         + QString::number(info(run.input().function).bits) + " Bit. Dort geschieht es zum ersten Mal.";
        }
    }
    ui->lBanner->setText(parts.join(QStringLiteral("\n")));
    ui->lBanner->setVisible(!parts.isEmpty());
    ui->lBanner->setStyleSheet(alarm ? QStringLiteral("QLabel { background: #f9d0d0; color: #600; padding: 6px; }")
                                     : QStringLiteral("QLabel { background: #fff4c2; color: #332; padding: 6px; }"));
    // The same condition as in wrapClick(), so the key appears only when there is an overflow to
    // go to.
    ui->bUeberlauf->setVisible(w && m_run->wrapThreshold() && m_run->root().n >= *m_run->wrapThreshold());
}

void SichtWindow::showDefinition()
{
    // The run's own function goes before the combo box, which may already show another example.
    const Function f = m_run ? m_run->input().function
                             : functions()[std::size_t(ui->cbBeispiel->currentIndex())].function;
    std::optional<std::size_t> taken;
    QString head;
    if (m_walk && !m_walk->atStart()) {
        // The branch number is compared with the line's index below, so definition() must list its
        // lines in the order branch() counts them. Before the first step no call is running and no
        // line is marked.
        taken = m_run->branch(m_walk->place().call);
        head = qs(m_run->text(m_walk->place().call));
    }
    // Fixed texts and numbers only: nothing typed reaches this rich text.
    QString html;
    const auto &lines = definition(f);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const bool on = taken && *taken == k;
        const QString kind = lines[k].kind == DefinitionLine::Base        ? QStringLiteral("Basisfall")
                             : lines[k].kind == DefinitionLine::Recursive ? QStringLiteral("rekursiver Fall")
                                                                          : QStringLiteral("Abbruch");
        // The texts are escaped because a condition with "<" would be read as a tag. Passing the
        // four texts to one arg() call fills the places in a single pass, so a percent sign inside
        // a text is not taken for a place.
        html += QStringLiteral("<p style='margin:2px; padding:3px; %1'>%2 <span style='color:#666'>(%3)</span>%4</p>")
                    .arg(on ? QStringLiteral("background:#fff0a8; font-weight:bold") : QString(),
                         qs(lines[k].text).toHtmlEscaped(), kind,
                         on ? QStringLiteral(" ← ") + head.toHtmlEscaped() : QString());
    }
    ui->lDefinition->setText(html);
}

void SichtWindow::showStack()
{
    ui->lwStapel->clear();
    const Walk *w = m_walk.get();
    if (!w)
        return;
    std::uint64_t leftOut = 0;
    const std::vector<Frame> frames = w->frames(stackFrames, &leftOut);
    for (std::size_t k = 0; k < frames.size(); ++k) {
        ui->lwStapel->addItem(qs(frames[k].text));
        // The first frame is followed by the line for those left out, then come the frames nearest
        // the running call.
        if (k == 0 && leftOut > 0)
            ui->lwStapel->addItem("  … " + qs(grouped(leftOut)) + " weitere Aufrufe dazwischen …");
    }
    // No open frame means either that nothing has been called yet or that the root has returned;
    // atStart() tells the two apart.
    if (frames.empty()) {
        const QString text = w->atStart() ? QStringLiteral("Noch kein Aufruf.")
                                          : "Fertig: " + qs(w->label({}, m_run->root())) + ".";
        ui->lwStapel->addItem(text);
        return;
    }
    // Taken from the list's count, not from frames.size(), as the line for calls left out shifts
    // the items by one.
    QListWidgetItem *top = ui->lwStapel->item(ui->lwStapel->count() - 1);
    QFont bold = top->font();
    bold.setBold(true);
    top->setFont(bold);
    top->setBackground(QColor(0xFF, 0xF0, 0xA8));
    ui->lwStapel->scrollToBottom();
}

void SichtWindow::showCounters()
{
    const Walk *w = m_walk.get();
    ui->eAufrufe->setText(w ? qs(w->callsSoFar().text()) : QString());
    QString total;
    if (w) {
        total = qs(w->totalCalls().text());
        // For Fib(5) that is 2·5 − 1 = 9 calls. The formula is shown from 1 upwards only, as it
        // does not hold below.
        if (m_run->input().function == Function::Fib && m_run->input().a >= 1)
            total += " = 2·F(" + QString::number(m_run->input().a) + ") − 1";
    }
    ui->eInsgesamt->setText(total);
    // A long number then shows its leading digits instead of its last ones.
    ui->eInsgesamt->setCursorPosition(0);
    ui->lTiefe->setText(w ? "jetzt " + qs(grouped(w->depth())) + ", am tiefsten bisher " + qs(grouped(w->deepestSoFar()))
                          : QString());
    // The empty path stands for the root, so the result appears only when the whole run has
    // returned.
    ui->eErgebnis->setText(w && w->hasReturned({}) ? QString::number(*m_run->value(m_run->root())) : QString());
    QString now;
    bool alarm = false;
    if (w && !w->atStart()) {
        const Call &c = w->place().call;
        const QString call = qs(m_run->text(c));
        // Asked first, so that a call that broke off is not reported as begun, nor its missing
        // value read as a return.
        if (w->failedHere()) {
            now = call + " teilt durch 0: " + qs(m_run->failure()) + ".";
            alarm = true;
        } else if (w->phase() == Walk::Phase::Entered)
            now = "Aufruf " + call + " beginnt, Tiefe " + qs(grouped(c.depth + 1)) + ".";
        else {
            now = call + " gibt " + QString::number(*m_run->value(c)) + " zurück";
            now += m_run->isBaseCase(c) ? QStringLiteral(" (Basisfall).") : QStringLiteral(".");
            if (m_run->wraps(c)) {
                now += " Überlauf! Der wahre Wert ist " + qs(m_run->trueValue(c)) + ".";
                alarm = true;
            }
        }
    }
    ui->lAktuell->setText(now);
    ui->lAktuell->setStyleSheet(alarm ? QStringLiteral("color: #a00000; font-weight: bold") : QString());
}

// Describes the memoised run. refresh() settles whether the panel is visible before it calls this;
// m_walk can be used here because showClick() makes it before m_memoWalk.
void SichtWindow::showMemo()
{
    if (!m_memoWalk || !ui->wGedaechtnis->isVisible())
        return;
    const Walk &w = *m_memoWalk;
    const Run &run = *m_memoRun;
    const std::int64_t n = run.root().n;
    // The table holds F(1) … F(known): every memoised call below the one
    // running has returned.
    std::int64_t known = 0;
    const auto &legs = w.place().path.legs();
    // The count of first calls at the head of the path: three of them lead from Fib(10) to Fib(7),
    // so down is 3.
    const std::int64_t down = legs.empty() || legs[0].child != 0 ? 0 : std::int64_t(legs[0].times);
    if (w.atEnd())
        known = n;
    else if (legs.size() > 1)
        known = n - down - 1;
    else if (w.phase() == Walk::Phase::Returned)
        known = n - down;
    QStringList table;
    // With known = 10 this lists F(5) to F(10), and with known = 4 it starts at F(1). The dots
    // further down appear only when entries were left out.
    for (std::int64_t k = std::max<std::int64_t>(1, known - tableRows + 1); k <= known; ++k)
        table << "F(" + QString::number(k) + ") = " + QString::number(*run.value({k, 0, false}));
    QString text = "Mit Gedächtnis: Schritt " + qs(w.position().text()) + " von " + qs(w.steps().text()) + ", "
                   + qs(w.totalCalls().text()) + " Aufrufe, ohne " + qs(m_walk->totalCalls().text()) + ".\nTabelle: ";
    text += known == 0 ? QStringLiteral("noch leer")
                       : (known > tableRows ? QStringLiteral("… ") : QString()) + table.join(QStringLiteral(", "));
    ui->lGedaechtnis->setText(text);
}

void SichtWindow::followInOutline()
{
    const Walk *w = m_walk.get();
    // Past the depth limit the outline keeps its selection and its unfolded rows as they were.
    if (!w || w->atStart() || w->place().path.depth() > outlineDepth)
        return;
    const QModelIndex index = m_outline->indexOf(w->place().path);
    // Unfolds the callers only; the current call's own row is left as it is.
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
        ui->tvGliederung->expand(up);
    // Setting the current row does not emit activated(), so this does not come back through
    // outlineActivated() and move the walk.
    ui->tvGliederung->setCurrentIndex(index);
    ui->tvGliederung->scrollTo(index);
}
