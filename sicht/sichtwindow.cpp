#include "sichtwindow.h"

#include "ui_sichtwindow.h"

#include "application.h"
#include "inttext.h"
#include "outline.h"
#include "recursions.h"

#include <QGuiApplication>
#include <QShortcut>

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
constexpr Example examples[] = {{"5", ""}, {"10", ""}, {"5", ""}, {"5", ""}, {"2", "10"}, {"12", "18"}};

// Beyond this depth the outline is not unfolded down to the current call:
// a screenful of nesting says more than a hundred thousand levels.
constexpr std::uint32_t outlineDepth = 300;
constexpr std::uint32_t stackFrames = 60;

} // namespace

SichtWindow::SichtWindow(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::SichtWindow)
    , m_outline(new Outline(this))
{
    ui->setupUi(this);
    for (const FunctionInfo &f : functions())
        ui->cbBeispiel->addItem(QString::fromUtf8(f.title));
    ui->cbBeispiel->setCurrentIndex(int(Function::Fib));
    ui->tvGliederung->setModel(m_outline);
    ui->splitter->setStretchFactor(0, 3);
    ui->splitter->setStretchFactor(1, 2);
    ui->splitter->setSizes({760, 500}); // the tree takes the larger part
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
    onEvent(ui->sTempo, &QSlider::valueChanged, this, &SichtWindow::tempoChanged);
    onEvent(ui->tvGliederung, &QTreeView::activated, this, &SichtWindow::outlineActivated);
    connect(ui->tree, &CallTree::callChosen, this, [this](std::uint32_t call) {
        invokeHandler([&] { goToCall(call); });
    });
    onEvent(&m_player, &QTimer::timeout, this, &SichtWindow::tick);
    const auto key = [this](QKeySequence keys, void (SichtWindow::*handler)()) {
        onEvent(new QShortcut(keys, this), &QShortcut::activated, this, handler);
    };
    key(QKeySequence(Qt::CTRL | Qt::Key_Right), &SichtWindow::forwardClick);
    key(QKeySequence(Qt::CTRL | Qt::Key_Left), &SichtWindow::backClick);
    key(QKeySequence(Qt::CTRL | Qt::Key_Home), &SichtWindow::startClick);
    key(QKeySequence(Qt::CTRL | Qt::Key_End), &SichtWindow::endClick);
    key(QKeySequence(Qt::Key_F5), &SichtWindow::playClick);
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
    showDefinition();
}

void SichtWindow::showClick()
{
    stop();
    const Function f = functions()[std::size_t(ui->cbBeispiel->currentIndex())].function;
    m_walk.reset();
    m_error.clear();
    m_shownRecording = nullptr;
    try {
        // The dialogs' own conversion, with their own message.
        const std::int32_t a = toInteger(ui->eA->text().toStdString());
        const std::int32_t b = info(f).arity == 2 ? toInteger(ui->eB->text().toStdString()) : 0;
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        try {
            m_walk = std::make_unique<Walk>(Input{f, a, b});
        } catch (...) {
            QGuiApplication::restoreOverrideCursor();
            throw;
        }
        QGuiApplication::restoreOverrideCursor();
    } catch (const ConversionError &e) {
        m_error = QString::fromUtf8(e.message().data(), qsizetype(e.message().size()));
    }
    refresh();
    if (m_walk)
        ui->bVor->setFocus(Qt::OtherFocusReason);
}

void SichtWindow::forwardClick()
{
    if (m_walk) {
        // At the end of what is recorded, the run is recorded further first.
        const bool further = m_walk->position() == m_walk->steps() && m_walk->canGoOn();
        if (further)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        m_walk->forward();
        if (further)
            QGuiApplication::restoreOverrideCursor();
    }
    refresh();
}

void SichtWindow::backClick()
{
    stop();
    if (m_walk)
        m_walk->back();
    refresh();
}

void SichtWindow::startClick()
{
    stop();
    if (m_walk)
        m_walk->toStart();
    refresh();
}

void SichtWindow::endClick()
{
    stop();
    if (m_walk) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        m_walk->toEnd();
        QGuiApplication::restoreOverrideCursor();
    }
    refresh();
}

void SichtWindow::playClick()
{
    if (m_player.isActive())
        return stop();
    if (!m_walk || m_walk->atEnd())
        return;
    m_player.start();
    ui->bAbspielen->setText(QStringLiteral("❚❚ &Anhalten"));
}

void SichtWindow::stop()
{
    m_player.stop();
    ui->bAbspielen->setText(QStringLiteral("▶ &Abspielen"));
}

void SichtWindow::tick()
{
    for (int i = 0; m_walk && i < m_stepsPerTick; ++i) {
        if (!m_walk->forward()) {
            stop();
            break;
        }
    }
    refresh();
}

void SichtWindow::tempoChanged()
{
    // From one step in two seconds to two thousand a second, doubling.
    const double perSecond = std::ldexp(1.0, ui->sTempo->value() - 1);
    const int interval = std::max(20, int(std::lround(1000 / perSecond)));
    m_stepsPerTick = std::max(1, int(std::lround(perSecond * interval / 1000)));
    m_player.setInterval(interval);
    ui->lTempo->setText(perSecond < 1 ? QStringLiteral("1 Schritt in 2 s")
                                      : QString::number(perSecond) + QStringLiteral(" Schritte/s"));
}

void SichtWindow::wrapClick()
{
    stop();
    if (!m_walk || !m_walk->wrap() || m_walk->wrap()->callNumber == Recording::none)
        return;
    const std::uint32_t call = m_walk->wrap()->callNumber;
    const Recording &r = m_walk->recording();
    if (r.returned(call))
        m_walk->moveTo(r.leaveStep(call) + 1);
    else
        m_walk->moveToCall(call);
    refresh();
}

void SichtWindow::outlineActivated()
{
    goToCall(m_outline->callAt(ui->tvGliederung->currentIndex()));
}

void SichtWindow::goToCall(std::uint32_t call)
{
    if (!m_walk || call == Recording::none)
        return;
    stop();
    m_walk->moveToCall(call);
    refresh();
}

void SichtWindow::refresh()
{
    const Walk *w = m_walk.get();
    if (!w || &w->recording() != m_shownRecording || w->steps() != m_shownSteps) {
        // A new run, or the same recorded further: the calls keep their
        // numbers, but the layout and the rows are made afresh.
        const bool further = w && &w->recording() == m_shownRecording;
        m_shownRecording = w ? &w->recording() : nullptr;
        m_shownSteps = w ? w->steps() : 0;
        ui->tree->setWalk(w, further);
        m_outline->setWalk(w);
    }
    m_outline->follow();
    ui->tree->stepped();

    const bool any = w != nullptr;
    ui->bAnfang->setEnabled(any && w->position() > 0);
    ui->bZurueck->setEnabled(any && w->position() > 0);
    ui->bVor->setEnabled(any && !w->atEnd());
    ui->bEnde->setEnabled(any && !w->atEnd());
    ui->bAbspielen->setEnabled(any && (!w->atEnd() || m_player.isActive()));
    QString step;
    if (any) {
        step = "Schritt " + qs(grouped(w->position())) + " von " + qs(grouped(w->steps()));
        if (w->canGoOn())
            step += QStringLiteral(" (und weiter)");
    }
    ui->lSchritt->setText(step);
    showBanner();
    showDefinition();
    showStack();
    showCounters();
    followInOutline();
}

void SichtWindow::showBanner()
{
    QStringList parts;
    bool alarm = false;
    const Walk *w = m_walk.get();
    if (!m_error.isEmpty()) {
        parts << m_error;
        alarm = true;
    } else if (w) {
        if (const QString why = qs(w->neverEnds()); !why.isEmpty()) {
            // ggT's message says so itself; Fib's names the missing base case.
            const QString never = QStringLiteral("Die Rekursion endet nie");
            parts << (why.startsWith(never) ? QString() : never + ". ") + why
                         + ". Schritt für Schritt lässt sie sich trotzdem beliebig weit verfolgen.";
        }
        if (w->failedHere()) {
            parts << qs(callText(w->recording().call(w->recording().failedCall()))) + ": "
                         + qs(w->recording().failure());
            alarm = true;
        }
        if (const auto &wrap = w->wrap()) {
            const int bits = info(w->input().function).bits;
            QString text = "Überlauf: " + qs(callText(wrap->call)) + " liefert " + QString::number(wrap->fixed)
                           + ", der wahre Wert " + qs(exactText(wrap->exact)) + " passt nicht in "
                           + QString::number(bits) + " Bit. Dort geschieht es zum ersten Mal.";
            const Recording &r = w->recording();
            if (wrap->callNumber == Recording::none || !r.returned(wrap->callNumber))
                text += " Dieser Aufruf kehrt erst nach den hier aufgezählten Schritten zurück; sein Wert ist "
                        "der wahre Wert, auf " + QString::number(bits) + " Bit gekürzt.";
            parts << text;
        }
        if (const std::string limit = w->limitText(); !limit.empty())
            parts << qs(limit);
    }
    ui->lBanner->setText(parts.join(QStringLiteral("\n")));
    ui->lBanner->setVisible(!parts.isEmpty());
    ui->lBanner->setStyleSheet(alarm ? QStringLiteral("QLabel { background: #f9d0d0; color: #600; padding: 6px; }")
                                     : QStringLiteral("QLabel { background: #fff4c2; color: #332; padding: 6px; }"));
    const bool canJump = w && w->wrap() && w->wrap()->callNumber != Recording::none;
    ui->bUeberlauf->setVisible(canJump);
}

void SichtWindow::showDefinition()
{
    const Function f = m_walk ? m_walk->input().function
                              : functions()[std::size_t(ui->cbBeispiel->currentIndex())].function;
    std::optional<std::size_t> taken;
    QString head;
    if (m_walk && m_walk->position() > 0) {
        const auto step = m_walk->recording().step(m_walk->position() - 1);
        taken = m_walk->branch(step.call);
        head = qs(callText(m_walk->recording().call(step.call)));
    }
    // Fixed texts and numbers only: nothing typed reaches this rich text.
    QString html;
    const auto &lines = definition(f);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const bool on = taken && *taken == k;
        const QString kind = lines[k].kind == DefinitionLine::Base        ? QStringLiteral("Basisfall")
                             : lines[k].kind == DefinitionLine::Recursive ? QStringLiteral("rekursiver Fall")
                                                                          : QStringLiteral("Abbruch");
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
    std::uint32_t leftOut = 0;
    const std::vector<Frame> frames = w->frames(stackFrames, &leftOut);
    for (std::size_t k = 0; k < frames.size(); ++k) {
        ui->lwStapel->addItem(qs(frames[k].text));
        if (k == 0 && leftOut > 0)
            ui->lwStapel->addItem("  … " + qs(grouped(leftOut)) + " weitere Aufrufe dazwischen …");
    }
    if (frames.empty()) {
        const QString text = w->position() == 0 ? QStringLiteral("Noch kein Aufruf.")
                                                 : "Fertig: " + qs(w->label(0)) + ".";
        ui->lwStapel->addItem(text);
        return;
    }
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
    ui->eAufrufe->setText(w ? qs(grouped(w->callsSoFar())) : QString());
    QString total;
    if (w) {
        total = qs(w->totalCallsText());
        if (w->input().function == Function::Fib && w->input().a >= 1)
            total += " = 2·F(" + QString::number(w->input().a) + ") − 1";
    }
    ui->lInsgesamt->setText(total);
    ui->lTiefe->setText(w ? "jetzt " + qs(grouped(w->depth())) + ", am tiefsten bisher " + qs(grouped(w->deepestSoFar()))
                          : QString());
    ui->eErgebnis->setText(w && w->steps() > 0 && w->hasReturned(0) ? QString::number(w->recording().result(0))
                                                                     : QString());
    QString now;
    if (w && w->position() > 0) {
        const Recording &r = w->recording();
        const auto step = r.step(w->position() - 1);
        const QString call = qs(callText(r.call(step.call)));
        if (!step.leaving && w->failedHere())
            now = call + " teilt durch 0: " + qs(r.failure()) + ".";
        else if (!step.leaving)
            now = "Aufruf " + call + " beginnt, Tiefe " + QString::number(r.depth(step.call) + 1) + ".";
        else {
            now = call + " gibt " + QString::number(r.result(step.call)) + " zurück";
            now += w->isBaseCase(step.call) ? QStringLiteral(" (Basisfall).") : QStringLiteral(".");
            if (w->wraps(step.call))
                now += " Überlauf! Der wahre Wert ist " + qs(exactText(exactValue(r.call(step.call)))) + ".";
        }
    }
    ui->lAktuell->setText(now);
    ui->lAktuell->setStyleSheet(now.contains(QStringLiteral("Überlauf")) || (w && w->failedHere())
                                    ? QStringLiteral("color: #a00000; font-weight: bold")
                                    : QString());
}

void SichtWindow::followInOutline()
{
    const Walk *w = m_walk.get();
    if (!w)
        return;
    std::uint32_t call = w->current() != Recording::none ? w->current() : w->justReturned();
    if (w->position() == w->steps() && w->steps() > 0 && call == Recording::none)
        call = 0;
    if (call == Recording::none || w->recording().depth(call) > outlineDepth)
        return;
    const QModelIndex index = m_outline->indexOf(call);
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
        ui->tvGliederung->expand(up);
    ui->tvGliederung->setCurrentIndex(index);
    ui->tvGliederung->scrollTo(index);
}
