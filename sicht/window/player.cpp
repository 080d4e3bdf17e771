// The player: a step on or back, to the start or the end, played at a tempo,
// a jump along a way or to a call, and the guess asked before a return.

#include "sichtwindow.h"

#include "ui_sichtwindow.h"

#include "barspane.h"
#include "outline.h"
#include "palette.h"
#include "picture.h"
#include "predict.h"
#include "windowshared.h"

#include <cmath>

using namespace windowshared;

std::optional<Place> SichtWindow::nextReturn() const
{
    Walk next = *m_walk;
    if (!next.forward() || next.phase() != Walk::Phase::Returned)
        return std::nullopt;
    return next.place();
}

bool SichtWindow::stepOn()
{
    if (ui->cbVorhersage->isChecked() && nextReturn()) {
        // The value stays hidden until the student has said what it is.
        m_asking = true;
        stop();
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
    // A list or word is compared whole, though shown cut.
    const std::string shown = m_run->valueText(next->call).value_or("0");
    const Verdict verdict = judge(ui->eVorhersage->text().toStdString(), call, shown,
                                  m_run->wholeValue(next->call).value_or(shown));
    showText(ui->lUrteil, tr("Urteil"), qs(verdict.text));
    mark(ui->lUrteil, verdict.kind == Verdict::Right ? colours::right : colours::wrong, std::nullopt, true);
    if (verdict.kind == Verdict::NotANumber)
        return;
    m_asking = false;
    ui->eVorhersage->clear();
    m_walk->forward();
    stepped();
    ui->bVor->setFocus(Qt::OtherFocusReason);
}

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
    if (m_player.isActive())
        return stop();
    if (!m_walk || m_walk->atEnd())
        return;
    m_played.start();
    m_stepsPlayed = 0;
    m_player.start();
    ui->bAbspielen->setText(tr("&Anhalten"));
    ui->bAbspielen->setIcon(m_pauseIcon);
}

void SichtWindow::stop()
{
    m_player.stop();
    ui->bAbspielen->setText(tr("&Abspielen"));
    ui->bAbspielen->setIcon(m_playIcon);
}

void SichtWindow::tick()
{
    if (!m_walk)
        return stop();
    // The views catch up once a tick, not once a step: at the fastest tempo
    // a tick holds forty steps. A quarter of a second's steps at most, so a
    // stall is not made up in one jump. Rounded, as a tick may come early.
    const qint64 target = std::llround(m_perSecond * double(m_played.elapsed()) / 1000);
    const qint64 most = std::max<qint64>(1, qint64(m_perSecond / 4));
    if (target - m_stepsPlayed > most)
        m_stepsPlayed = target - most;
    bool moved = false;
    for (; m_stepsPlayed < target; ++m_stepsPlayed) {
        if (ui->cbVorhersage->isChecked() && nextReturn()) {
            if (moved)
                stepped();
            stepOn(); // asks, and stops the player
            return;
        }
        if (!m_walk->forward())
            break;
        moved = true;
    }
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
    m_played.start();
    m_stepsPlayed = 0;
    ui->lTempo->setText(perSecond < 1    ? tr("1 Schritt in 2 s")
                        : perSecond == 1 ? tr("1 Schritt/s")
                                         : tr("%1 Schritte/s").arg(number(std::int64_t(perSecond))));
}

void SichtWindow::wrapClick()
{
    const auto path = m_walk ? m_walk->run().firstWrapping() : std::nullopt;
    if (!path)
        return stop();
    // Its return shows both values.
    moveWalk([&](Walk &w) { w.moveToReturn(*path); });
}

void SichtWindow::jumpClick()
{
    if (!m_run)
        return;
    std::string why;
    const auto path = m_run->parseWay(ui->eWeg->text().toStdString(), &why);
    m_error = qs(why);
    if (!path) {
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

void SichtWindow::stepped()
{
    if (m_memoWalk && m_walk) {
        // One step cursor for both: the memoised run at the same step, or
        // at its end, long reached.
        const auto at = m_walk->position().small();
        if (const auto end = m_memoWalk->steps().small())
            m_memoWalk->moveToStep(at ? std::min(*at, *end) : *end);
    }
    ui->tree->stepped();
    if (m_picture)
        ui->picture->stepped();
    if (!ui->bars->isHidden())
        ui->bars->stepped();
    if (ui->cbGedaechtnis->isChecked())
        ui->treeGedaechtnis->stepped();
    refresh();
}
