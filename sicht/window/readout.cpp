// The texts beside the tree, all of the same step: the banner, the definition,
// the stack, the counters and the memo table, fitted in; the outline follows.

#include "sichtwindow.h"

#include "ui_sichtwindow.h"

#include "calls.h"
#include "outline.h"
#include "palette.h"
#include "windowshared.h"

#include <QAccessible>
#include <QScrollArea>
#include <QScrollBar>

using namespace windowshared;

namespace {

// A colour for rich text.
QString colour(QRgb rgb)
{
    // In the form "#rrggbb", as the style attributes in showDefinition() need it.
    return QColor(rgb).name();
}

// What the mathematical value of a call is called, for a sentence.
QString mathematicalName(const Input &in)
{
    // Completes the banner's sentence "%3 ist aber %4" in showBanner(). Functions without a case
    // of their own share the last answer.
    switch (in.function) {
    case Function::ggT:
        return SichtWindow::tr("der größte gemeinsame Teiler");
    case Function::Potenz:
        return SichtWindow::tr("%1 hoch %2").arg(QString::number(in.a), QString::number(in.b));
    case Function::NFR:
        return "(" + QString::number(in.a) + ")!";
    default:
        return SichtWindow::tr("die Summe ohne Summanden");
    }
}

// Beyond this depth the outline is not unfolded down to the current call:
// a screenful of nesting says more than a hundred thousand levels.
constexpr std::uint64_t outlineDepth = 300;
// The most frames showStack() asks the walk for; the calls left out are given as a number in the
// list.
constexpr std::uint64_t stackFrames = 60;
// The memo table shows its newest entries.
constexpr std::int64_t tableRows = 6;

} // namespace

// Shows what has been printed up to the current step. It is called at each refresh(), so a hidden
// pane returns early and unchanged text is not set again.
void SichtWindow::showOutput()
{
    const PictureModel *model = m_output ? m_output.get() : m_picture.get();
    if (ui->ptAusgabe->isHidden())
        return;
    // A model with a problem is still shown if it has printed something. Otherwise the pane says
    // why it is empty: too many different calls, or a run that does not end. A run that ends and
    // has no such reason leaves it blank.
    if (!model || !m_walk || (!model->problem().empty() && model->totalPrints() == 0)) {
        const bool many = m_shownJob && m_shownJob->interpreter
                          && m_shownJob->interpreter->distinctCalls() > mostOutputCalls;
        ui->ptAusgabe->setPlainText(
            many ? tr("Die Ausgabe zeigt Torvex für Läufe mit bis zu %1 verschiedenen Aufrufen.")
                       .arg(number(std::int64_t(mostOutputCalls)))
            : m_walk && m_walk->ends() ? QString()
                                       : tr("Ausgabe gibt es nur für einen Aufruf, der endet."));
        return;
    }
    // The last lines up to the step: what a console would still show.
    const auto done = std::size_t(std::min<std::uint64_t>(model->printsDone(*m_walk), model->prints().size()));
    // With 1000 prints done the text starts at the 701st, with 120 at the first. The comparison
    // comes before the subtraction because the numbers are unsigned and would wrap below zero.
    constexpr std::size_t shown = 300;
    QString text;
    for (std::size_t i = done > shown ? done - shown : 0; i < done; ++i)
        text += qs(model->prints()[i]);
    // done was held to the prints the model keeps, so a larger count means that some were made and
    // not kept.
    if (done < model->printsDone(*m_walk))
        text += tr("… (nur die ersten %1 Ausgaben sind gezeigt)").arg(number(std::int64_t(model->prints().size())));
    // Setting the text anew would throw away the reader's selection and scroll position, so it
    // happens only when the text differs.
    if (text != ui->ptAusgabe->toPlainText()) {
        ui->ptAusgabe->setPlainText(text);
        ui->ptAusgabe->moveCursor(QTextCursor::End);
        ui->ptAusgabe->ensureCursorVisible();
    }
}

// Brings everything beside the tree to the walk's current step. It works with no run as well, when
// the show methods empty their fields, so it can be called after any change of run, step or mode.
void SichtWindow::refresh()
{
    // A prediction's answer may stand in the arguments of a call not yet begun.
    for (Walk *walk : {m_walk.get(), m_memoWalk.get()})
        if (walk)
            walk->hideCallsNotBegun(ui->cbVorhersage->isChecked());
    // The outline has to catch up with the walk first: followInOutline() at the end asks it for
    // the current call's row.
    m_outline->follow();
    placeTools();
    const Walk *w = m_walk.get();
    const bool any = w != nullptr;
    ui->bAnfang->setEnabled(any && !w->atStart());
    ui->bZurueck->setEnabled(any && !w->atStart());
    ui->bVor->setEnabled(any && !w->atEnd());
    // Needs a run that ends, while stepping forward is possible in an endless one too.
    ui->bEnde->setEnabled(any && w->ends() && !w->atEnd());
    // Stays enabled at the last step while the player is still active, so that it can be stopped.
    ui->bAbspielen->setEnabled(any && (!w->atEnd() || m_player.isActive()));
    ui->bSpringen->setEnabled(any);
    ui->bSpeichern->setEnabled(any);
    ui->bAufwand->setEnabled(six() || m_shownJob);
    QString step;
    if (any)
        step = tr("Schritt %1 von %2").arg(callsPhrase(w->position()), callsPhrase(w->steps()));
    showText(ui->lSchritt, tr("Schritt"), step);
    showOutput();
    ui->wVorhersage->setVisible(ui->cbVorhersage->isChecked() && any);
    // If no return is left to ask about, the label keeps the text it has.
    if (m_asking && any) {
        if (const auto next = nextReturn())
            ui->lbVorhersage->setText(tr("Was gibt %1 zurück?").arg(qs(m_run->text(next->call))));
    } else
        ui->lbVorhersage->setText(tr("Vor der nächsten Rückkehr fragt das Programm hier nach dem Wert."));
    ui->eVorhersage->setEnabled(m_asking);
    const bool memo = ui->cbGedaechtnis->isChecked() && m_memoWalk;
    // Only on a change: placePanes() sets the splitters' sizes, and doing so at each step would
    // undo what the user has dragged.
    if (memo != ui->wGedaechtnis->isVisible()) {
        ui->wGedaechtnis->setVisible(memo);
        if (memo) {
            placePanes();
            // The pane may have been hidden while the run moved on, so its tree is given the walk
            // and told of the step when it appears.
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

// Collects the notes that apply, one to a line, in a fixed order: error, input, run, then what the
// run itself shows. An error, a note on the run or a division by zero turns the banner to the
// alarm colours; an overflow or an input note alone does not.
void SichtWindow::showBanner()
{
    QStringList parts;
    bool alarm = false;
    if (!m_error.isEmpty()) {
        parts << m_error;
        alarm = true;
    }
    // A list of its own, added entry by entry; when empty it adds no blank line.
    parts << m_inputNote;
    if (!m_runNote.isEmpty()) {
        parts << m_runNote;
        alarm = true;
    }
    const Walk *w = m_walk.get();
    if (w) {
        const Engine &run = *m_run;
        // The six's own lessons, where the run is one of theirs.
        const Input *six = m_input.get();
        // Here six is the run's input and hides the method of that name. It is null for a run
        // without such an input, so each use tests it first.
        if (six && six->function == Function::Fib && six->a < 1) {
            // What a student must learn first, the 32-bit curiosity last.
            QString text = tr("Fib(%1) erreicht keinen Basisfall: Die Fibonacci-Zahlen sind erst ab n = 1 definiert, "
                              "und jeder Aufruf ruft Fib(n − 1) mit noch kleinerem n auf.")
                               .arg(QString::number(six->a));
            if (const auto depth = fibStackDepth())
                text += tr(" Ein echter Rechner bricht lange vorher ab, wenn der Stapel voll ist: Der größte "
                           "Stapel, den Torvex einer Rekursion gibt, fasst hier etwa %1 geschachtelte Aufrufe.")
                            .arg(number(*depth));
            // The arguments run from a down to -2147483648, which makes a + 2147483649 calls: for
            // Fib(0) 2147483649, for Fib(-5) 2147483644. The sum is made in 64 bits, as it may not
            // fit in 32.
            text += tr(" Nur in diesem Modell geht es weiter: In 32 Bit läuft das Argument nach %1 geschachtelten "
                       "Aufrufen über (auf Fib(-2147483648) folgt Fib(2147483647)), und die Rekursion endet nach %2. "
                       "Jeder Wert, den ein Aufruf mit n < 1 zurückgibt, ist aus übergelaufenen Summen gebaut (⚠).")
                        .arg(number(std::int64_t(six->a) + 2147483649LL),
                             callsPhrase(run.calls(run.root()), tr("%1 Aufrufen")));
            parts << text;
        } else if (const QString why = qs(run.neverEnds()); !why.isEmpty() && !w->failedHere()) {
            // ggT's message says so itself.
            parts << tr("%1. Schritt für Schritt lässt sie sich trotzdem beliebig weit verfolgen.").arg(why);
        }
        if (w->failedHere() && six) {
            parts << tr("%1 teilt durch 0 und bricht ab. Torvex meldet dazu: „%2“.")
                         .arg(qs(run.text(w->place().call)), qs(run.failure(w->place().call)));
            alarm = true;
        }
        // An empty text means there is nothing to set against the definition's value, and no note
        // is made.
        if (const QString math = qs(run.mathematicalValue(run.root())); six && !math.isEmpty()) {
            parts << tr("Achtung: Nach dieser Definition gibt %1 den Wert %2 zurück, %3 ist aber %4.")
                         .arg(qs(run.text(run.root())), qs(*run.valueText(run.root())), mathematicalName(*six), math);
        }
        // What comes back is the way to the call, which callAt() turns into the call itself.
        if (const auto way = run.firstWrapping()) {
            const Call at = callAt(run, *way);
            const auto *own = dynamic_cast<const InterpretedRun *>(&run);
            const auto wrap = own ? own->interpreter().firstWrap() : std::nullopt;
            // The width comes from the function's own entry for the six, else from the first
            // overflow the interpreter noted, and is 64 where neither gives one.
            const int bits = six ? info(six->function).bits : wrap ? wrap->bits : 64;
            parts << tr("Überlauf: %1 ist der erste Aufruf, dessen Wert nicht in %2 Bit passt. Er liefert %3, der "
                        "wahre Wert ist %4.")
                         .arg(qs(run.text(at)), QString::number(bits), qs(*run.valueText(at)), qs(run.trueValue(at)));
        }
    }
    // Shown first: a hidden text is not announced.
    ui->lBanner->setVisible(!parts.isEmpty());
    ui->saBanner->setVisible(!parts.isEmpty());
    showText(ui->lBanner, tr("Hinweis"), parts.join(QStringLiteral("\n")));
    mark(ui->lBanner, alarm ? colours::alarmBannerInk : colours::bannerInk,
         alarm ? colours::alarmGround : colours::bannerGround);
    // At most a fifth of the window: 160 pixels of 800. eventFilter() uses the same share when the
    // banner's area is resized, so the two have to agree.
    fitText(ui->saBanner, ui->lBanner, height() / 5);
    ui->bUeberlauf->setVisible(w && w->run().firstWrapping());
}

// Shows the definition with the case the current call takes marked. Without a run it shows the
// chosen example's; with neither, the label is emptied.
void SichtWindow::showDefinition()
{
    std::optional<std::size_t> taken;
    QString head;
    std::vector<DefinitionLine> lines;
    if (m_walk) {
        const Engine &run = m_walk->run();
        // Before the first step no call has begun, so the root's definition is shown and taken
        // stays empty: no line is marked.
        const Call at = m_walk->atStart() ? run.root() : m_walk->place().call;
        lines = run.definition(at);
        if (!m_walk->atStart()) {
            taken = run.branch(at);
            head = qs(run.text(at));
        }
    } else if (const auto f = six())
        lines = definition(*f);
    // Escaped, as typed definitions reach this rich text.
    QString html;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const bool on = taken && *taken == k;
        // Text, style, kind and call go in below with a single arg() call: a "%1" in a typed
        // definition is then left as it is, where chained calls would replace it.
        const bool code = lines[k].kind == DefinitionLine::Code;
        const QString kind = lines[k].kind == DefinitionLine::Base        ? tr("Basisfall")
                             : lines[k].kind == DefinitionLine::Recursive ? tr("rekursiver Fall")
                                                                          : tr("Abbruch");
        // Code keeps its indentation and has no cases to name.
        html += QStringLiteral("<p style='margin:2px; padding:3px; %1'>%2%3%4</p>")
                    .arg((on ? "background:" + colour(colours::current) + "; font-weight:bold; " : QString())
                             + (code ? QStringLiteral("white-space:pre") : QString()),
                         qs(lines[k].text).toHtmlEscaped(),
                         code ? QString()
                              : QStringLiteral(" <span style='color:%1'>(%2)</span>").arg(colour(colours::hint), kind),
                         on ? QStringLiteral(" ← ") + head.toHtmlEscaped() : QString());
    }
    ui->lDefinition->setText(html);
    // After the text, since in the large view the box's height follows from how its lines wrap.
    fitDefinition();
    // The rich text reads badly aloud: the case taken in words.
    QString spoken = taken ? tr("Definition, gewählter Fall: %1 für %2").arg(qs(lines[*taken].text), head)
                           : tr("Definition");
    // Sent only when the name differs, or a screen reader could be told the same case at each
    // refresh().
    if (ui->lDefinition->accessibleName() != spoken) {
        ui->lDefinition->setAccessibleName(spoken);
        QAccessibleEvent changed(ui->lDefinition, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

// Rebuilds the list at each step, the outermost call first and the running one last, in bold and
// scrolled into sight.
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
        // As a paragraph, so a long list wraps.
        ui->lwStapel->item(ui->lwStapel->count() - 1)
            ->setToolTip(QStringLiteral("<p>%1</p>").arg(qs(frames[k].call).toHtmlEscaped()));
        // The gap lies right after the first frame, so the call that began it all and those
        // nearest the current step both stay in the list.
        if (k == 0 && leftOut > 0)
            ui->lwStapel->addItem(tr("  … %1 weitere Aufrufe dazwischen …").arg(qs(grouped(leftOut))));
    }
    // No open call means the run has not begun or is over. The return keeps this line from being
    // marked as the running call.
    if (frames.empty()) {
        const QString text = w->atStart() ? tr("Noch kein Aufruf.")
                                          : tr("Fertig: %1.").arg(qs(w->label({}, m_run->root())));
        ui->lwStapel->addItem(text);
        return;
    }
    QListWidgetItem *top = ui->lwStapel->item(ui->lwStapel->count() - 1);
    QFont bold = top->font();
    bold.setBold(true);
    top->setFont(bold);
    top->setBackground(QColor(colours::current));
    ui->lwStapel->scrollToBottom();
}

void SichtWindow::showCounters()
{
    const Walk *w = m_walk.get();
    ui->eAufrufe->setText(w ? qs(w->callsSoFar().text()) : QString());
    // Setting the text leaves the cursor at its end; moved to the front, a number too long for the
    // field shows its leading digits.
    ui->eAufrufe->setCursorPosition(0);
    QString total;
    if (w) {
        total = qs(w->totalCalls().text());
        // The formula holds from n = 1 on: Fib(5) makes 2·5 − 1 = 9 calls.
        if (m_input && m_input->function == Function::Fib && m_input->a >= 1)
            total += " = 2·F(" + QString::number(m_input->a) + ") − 1";
    }
    ui->eInsgesamt->setText(total);
    ui->eInsgesamt->setCursorPosition(0);
    showText(ui->lTiefe, tr("Tiefe"),
             w ? tr("jetzt %1, am tiefsten bisher %2").arg(qs(grouped(w->depth())), qs(grouped(w->deepestSoFar())))
               : QString());
    // The empty path is the root. Its value is read only once it has returned.
    ui->eErgebnis->setText(w && w->hasReturned({}) ? qs(*m_run->valueText(m_run->root())) : QString());
    QString now;
    bool alarm = false;
    if (w && !w->atStart()) {
        const Call &c = w->place().call;
        const QString call = qs(m_run->text(c));
        // Asked before the phase, because a call that failed has no value for the last branch to
        // read.
        if (w->failedHere()) {
            now = m_input
                      ? tr("%1 teilt durch 0 und bricht ab. Torvex meldet dazu: „%2“.").arg(call, qs(m_run->failure(c)))
                      : tr("%1.").arg(qs(m_run->failure(c)));
            alarm = true;
        } else if (w->phase() == Walk::Phase::Entered)
            now = tr("Aufruf %1 beginnt, Tiefe %2.").arg(call, qs(grouped(c.depth + 1)));
        else {
            // Ends in one of three ways: an overflow with its true value, an overflow built on
            // others that has no true value, or, where nothing overflowed, a remark if mathematics
            // gives another value.
            now = (m_run->isBaseCase(c) ? tr("%1 gibt %2 zurück (Basisfall).") : tr("%1 gibt %2 zurück."))
                      .arg(call, qs(*m_run->valueText(c)));
            if (m_run->wraps(c)) {
                const QString truth = qs(m_run->trueValue(c));
                now += truth.isEmpty()
                           ? tr(" Überlauf! Der Wert ist aus übergelaufenen Summen gebaut; einen wahren Wert hat %1 "
                                "nicht.")
                                 .arg(call)
                           : tr(" Überlauf! Der wahre Wert ist %1.").arg(truth);
                alarm = true;
            } else if (const QString math = qs(m_run->mathematicalValue(c)); !math.isEmpty())
                now += tr(" So will es die Definition; mathematisch ist der Wert %1.").arg(math);
        }
    }
    showText(ui->lAktuell, tr("Aktueller Schritt"), now);
    // Without an alarm the mark is taken off again, or the red of an earlier step would stay.
    if (alarm)
        mark(ui->lAktuell, colours::wrong, std::nullopt, true);
    else
        mark(ui->lAktuell, std::nullopt);
}

// Compares the calls with and without memory and lists the table's newest entries. A run without
// m_input is searched backwards for them; for one of the six they follow from the numbers alone.
void SichtWindow::showMemo()
{
    if (!m_memoWalk || !ui->wGedaechtnis->isVisible())
        return;
    const Walk &w = *m_memoWalk;
    const Engine &run = *m_memoRun;
    QString text = tr("Mit Gedächtnis: Schritt %1 von %2, %3; ohne Gedächtnis %4.\nTabelle: ")
                       .arg(callsPhrase(w.position()), callsPhrase(w.steps()),
                            callsPhrase(w.totalCalls(), tr("%1 Aufrufe")),
                            callsPhrase(m_walk->totalCalls(), tr("%1 Aufrufe")));
    if (!m_input) {
        // The newest entries: the last calls computed, found going back
        // from the step; a remembered call is read, not entered.
        QStringList newest;
        // A copy, so that going back does not move the walk the pane shows.
        Walk back = w;
        // Ends at six entries, 200 steps or the start of the run, whichever comes first, which
        // keeps a refresh() short in a long run.
        for (int k = 0; k < 200 && newest.size() < tableRows && !back.atStart(); ++k, back.back()) {
            if (back.phase() == Walk::Phase::Returned && !back.place().call.remembered)
                if (const auto value = run.valueText(back.place().call))
                    newest.prepend(qs(run.text(back.place().call)) + " = " + qs(*value));
        }
        // If the search stopped before the start there may be older entries, and the dots say so.
        // Prepending has put the entries found in the order they were computed.
        text += newest.isEmpty() ? tr("noch leer")
                                 : (back.atStart() ? QString() : QStringLiteral("… ")) + newest.join(QStringLiteral(", "));
        showText(ui->lGedaechtnis, tr("Mit Gedächtnis"), text);
        return fitMemoText();
    }
    const std::int64_t n = run.root().n;
    // The table holds F(1) … F(known): every memoised call below the one
    // running has returned.
    std::int64_t known = 0;
    const auto &legs = w.place().path.legs();
    const std::int64_t down = legs.empty() || legs[0].child != 0 ? 0 : std::int64_t(legs[0].times);
    if (w.atEnd())
        known = n;
    else if (legs.size() > 1)
        known = n - down - 1;
    else if (w.phase() == Walk::Phase::Returned)
        known = n - down;
    QStringList table;
    // The last six at most: with nine known, F(4) to F(9) behind the dots; with three known, F(1)
    // to F(3) and no dots.
    for (std::int64_t k = std::max<std::int64_t>(1, known - tableRows + 1); k <= known; ++k)
        table << "F(" + QString::number(k) + ") = " + qs(*run.valueText({k, 0, false}));
    text += known == 0 ? tr("noch leer")
                       : (known > tableRows ? QStringLiteral("… ") : QString()) + table.join(QStringLiteral(", "));
    showText(ui->lGedaechtnis, tr("Mit Gedächtnis"), text);
    fitMemoText();
}

void SichtWindow::fitMemoText()
{
    // Half the pane at most, and never the tree's least room.
    const QWidget *pane = ui->wGedaechtnis;
    // In a pane 600 high, with 200 for the tree and 6 of spacing, 394 are left and half the pane,
    // 300, decides; in one 300 high only 94 are left, and they decide. In a very low pane this
    // goes below zero, which fitText() turns into no height.
    const int room = pane->height() - ui->treeGedaechtnis->minimumHeight() - pane->layout()->spacing();
    fitText(ui->saGedaechtnis, ui->lGedaechtnis, std::min(pane->height() / 2, room));
}

void SichtWindow::fitText(QScrollArea *area, QLabel *label, int most)
{
    // A long text as high as it needs, up to a part of the window: past
    // that it scrolls, and the trees keep their room.
    const int needed = label->heightForWidth(area->viewport()->width());
    // A text needing 90 pixels with 160 allowed gets 90, one needing 300 gets 160 and scrolls.
    area->setFixedHeight(std::max(0, std::min(needed, most)));
}

// Scrolls the outline sideways to the current row if its start or end is out of sight. It runs
// after the column is resized and again whenever the scroll bar's range changes, since a position
// beyond the old range could not be reached.
void SichtWindow::outlineRowInSight()
{
    QTreeView *view = ui->tvGliederung;
    const QModelIndex index = view->currentIndex();
    if (!index.isValid())
        return;
    const int room = view->viewport()->width(), at = view->visualRect(index).left();
    // A quarter more than the text's own width, as a margin: 200 pixels count as 250.
    const int end = at + view->fontMetrics().horizontalAdvance(index.data().toString()) * 5 / 4;
    // Puts the row's start a quarter of the way in: with 400 pixels of room and a row at 900, the
    // bar moves on by 800 and the row stands at 100.
    if (at < 0 || end > room)
        view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->value() + at - room / 4);
}

void SichtWindow::followInOutline()
{
    const Walk *w = m_walk.get();
    // Before the first step there is no current call, and past the depth limit the outline stays
    // as it was.
    if (!w || w->atStart() || w->place().path.depth() > outlineDepth)
        return;
    const QModelIndex index = m_outline->indexOf(w->place().path);
    // Each caller up to the top is opened, as a row under a closed one cannot be shown.
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
        ui->tvGliederung->expand(up);
    // Deep rows are indented far: the column is as wide as its rows in
    // sight, and the view scrolls sideways to the current one.
    QTreeView *view = ui->tvGliederung;
    view->setCurrentIndex(index);
    view->scrollTo(index);
    // One pending call is enough for several quick steps, because it looks up the current row only
    // when it runs.
    if (m_sidewaysPending)
        return;
    // Once the view has laid out the new rows: scrollTo keeps to the
    // column's start, however deep the row is indented.
    m_sidewaysPending = true;
    QTimer::singleShot(0, this, [this, view] {
        m_sidewaysPending = false;
        // Widened first, as the scroll bar reaches only as far as the column is wide.
        view->resizeColumnToContents(0);
        outlineRowInSight();
    });
}
