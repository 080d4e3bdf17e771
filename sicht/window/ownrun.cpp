// Own definitions computed off the GUI thread, so the window stays usable:
// the job started, its progress shown, cancelled, and its run taken over.

#include "sichtwindow.h"

#include "ui_sichtwindow.h"

#include "application.h"
#include "editor.h"
#include "interpreter.h"
#include "picture.h"
#include "windowshared.h"

#include <QThread>

using namespace windowshared;

void SichtWindow::showOwn()
{
    forgetRun();
    TextError error;
    auto program = parseProgram(ui->editor->toPlainText().toStdString(), &error);
    if (!program) {
        m_error = qs(error.message);
        ui->editor->markError(error.position);
        ui->editor->setFocus(Qt::OtherFocusReason);
        return runReady();
    }
    const QString typed = ui->cbAufruf->currentText().trimmed();
    const auto call = parseCall(*program, typed.toStdString(), &error);
    if (!call) {
        m_error = tr("Aufruf %1: %2").arg(quoted(typed), qs(error.message));
        ui->editor->markError(std::nullopt);
        ui->cbAufruf->setFocus(Qt::OtherFocusReason);
        return runReady();
    }
    ui->editor->markError(std::nullopt);
    // A new call joins the lesson's prepared ones.
    if (ui->cbAufruf->findText(typed) < 0) {
        ui->cbAufruf->addItem(typed);
        ui->cbAufruf->setCurrentIndex(ui->cbAufruf->count() - 1);
        lessonEdited();
    }
    m_job = std::make_shared<OwnJob>();
    m_job->interpreter = std::make_shared<Interpreter>(std::move(*program), arithmeticAt(ui->cbRechnen->currentIndex()),
                                                       Limits{}, &m_job->progress);
    m_job->call = *call;
    // Nothing may unwind out of the thread: a failed allocation is told.
    m_worker = QThread::create([job = m_job] {
        try {
            const Interpreter &interpreter = *job->interpreter;
            job->interpreter->run(job->call);
            if (interpreter.program().picture != Program::Picture::None && interpreter.distinctCalls() > 0) {
                job->run = std::make_unique<InterpretedRun>(job->interpreter);
                job->preparing = true;
                job->picture = std::make_unique<PictureModel>(*job->run, 4'000'000, &job->progress);
            }
        } catch (...) {
            job->picture.reset();
            job->outOfMemory = true;
        }
    });
    const quint64 number = ++m_jobs;
    connect(m_worker, &QThread::finished, this, [this, number] { invokeHandler([&] { computed(number); }); });
    m_computed.start();
    m_progressTimer.start();
    m_worker->start();
    refresh();
}

void SichtWindow::showProgress()
{
    // Short runs come and go without a flicker.
    if (!m_worker || m_computed.elapsed() < 150)
        return;
    const Progress &p = m_job->progress;
    if (!m_job->preparing)
        ui->lRechnet->setText(tr("Rechne … %1 verschiedene Aufrufe bisher").arg(number(std::int64_t(p.calls.load()))));
    else if (const auto strokes = std::int64_t(p.strokes.load()); strokes > 0)
        ui->lRechnet->setText(tr("Bereite das Bild vor … %1 Schritte vor bisher").arg(number(strokes)));
    else
        ui->lRechnet->setText(tr("Bereite das Bild vor …"));
    if (!ui->wRechnet->isVisible()) {
        ui->wRechnet->show();
        ui->bAbbrechen->setFocus(Qt::OtherFocusReason);
    }
}

void SichtWindow::cancelClick()
{
    if (m_worker)
        m_job->progress.cancel = true;
}

void SichtWindow::endWorker()
{
    m_worker->wait();
    delete m_worker;
    m_worker = nullptr;
    m_progressTimer.stop();
    ui->wRechnet->hide();
}

void SichtWindow::computed(quint64 job)
{
    // A job dropped for a newer one may still report.
    if (job != m_jobs || !m_worker)
        return;
    const bool hadFocus = ui->wRechnet->isAncestorOf(focusWidget());
    endWorker();
    const std::shared_ptr<OwnJob> done = std::move(m_job);
    m_shownJob = done;
    const std::shared_ptr<const Interpreter> interpreter = done->interpreter;
    const Outcome &outcome = interpreter->outcome();
    if (done->outOfMemory)
        m_error = tr("Für diese Rechnung reicht der Speicher nicht.");
    else if (interpreter->distinctCalls() == 0)
        m_error = qs(outcome.message);
    else {
        if (outcome.kind == Outcome::Failed || outcome.kind == Outcome::Stopped)
            m_runNote = tr("%1.").arg(qs(outcome.message));
        auto run = done->run ? std::move(done->run) : std::make_unique<InterpretedRun>(interpreter);
        m_walk = std::make_unique<Walk>(*run);
        // Beside a run that ends: the table has nothing to say of one that does not.
        if (m_walk->ends()) {
            m_memoRun = std::make_unique<InterpretedRun>(interpreter, true);
            m_memoWalk = std::make_unique<Walk>(*m_memoRun);
        }
        // Towers or a drawing beside the tree, in step with it.
        if (done->picture) {
            m_picture = std::move(done->picture);
            ui->picture->setPicture(m_picture.get(), m_walk.get());
            ui->picture->show();
            placePanes();
        }
        m_run = std::move(run);
    }
    if (outcome.position)
        ui->editor->markError(outcome.position);
    runReady();
    if (hadFocus && !m_walk)
        ui->bAnzeigen->setFocus(Qt::OtherFocusReason);
}
