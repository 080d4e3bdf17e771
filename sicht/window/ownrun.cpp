// Own definitions computed off the GUI thread, so the window stays usable:
// the job started, its progress shown, cancelled, and its run taken over.

#include "sichtwindow.h"

#include "ui_sichtwindow.h"

#include "application.h"
#include "barspane.h"
#include "editor.h"
#include "interpreter.h"
#include "picture.h"
#include "windowshared.h"

#include <QThread>

using namespace windowshared;

void SichtWindow::showOwn()
{
    forgetRun();
    m_job = std::make_shared<OwnJob>();
    m_job->text = ui->editor->toPlainText().toStdString();
    m_job->typed = ui->cbAufruf->currentText().trimmed().toStdString();
    m_job->arithmetic = arithmeticAt(ui->cbRechnen->currentIndex());
    m_job->notation = notation();
    // Reading a long text takes a while too. Nothing may unwind out of the
    // thread: a failed allocation is told.
    m_worker = QThread::create([job = m_job] {
        try {
            TextError error;
            auto program = parseProgram(job->text, job->notation, &error);
            if (!program)
                return void(job->textError = error);
            job->prepared = program->calls;
            // Pasted code shows the first call it makes itself.
            if (job->typed.empty() && !program->calls.empty())
                job->typed = program->calls.front();
            const auto call = parseCall(*program, job->typed, &error);
            if (!call)
                return void(job->callError = error);
            job->call = *call;
            job->interpreter = std::make_shared<Interpreter>(std::move(*program), job->arithmetic, Limits{},
                                                             &job->progress);
            const Interpreter &interpreter = *job->interpreter;
            job->interpreter->run(job->call);
            // Output is listed call by call: a run of millions of calls
            // that only prints is shown without it.
            const bool output = interpreter.program().prints && interpreter.distinctCalls() <= mostOutputCalls;
            if ((interpreter.program().picture != Program::Picture::None || output)
                && interpreter.distinctCalls() > 0) {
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
    if (done->textError) {
        m_error = qs(done->textError->message);
        ui->editor->markError(done->textError->position);
        ui->editor->setFocus(Qt::OtherFocusReason);
        return runReady();
    }
    const QString typed = qs(done->typed);
    if (done->callError) {
        m_error = tr("Aufruf %1: %2").arg(quoted(typed), qs(done->callError->message));
        ui->editor->markError(std::nullopt);
        ui->cbAufruf->setFocus(Qt::OtherFocusReason);
        return runReady();
    }
    ui->editor->markError(std::nullopt);
    if (!done->interpreter) {
        m_error = tr("Für diese Rechnung reicht der Speicher nicht.");
        return runReady();
    }
    // A call that could be read joins the lesson's prepared ones, as do
    // those the code makes itself.
    m_codeCalls.clear();
    for (const std::string &call : done->prepared)
        if (m_codeCalls << qs(call); ui->cbAufruf->findText(qs(call)) < 0)
            ui->cbAufruf->addItem(qs(call));
    if (ui->cbAufruf->findText(typed) < 0)
        ui->cbAufruf->addItem(typed);
    ui->cbAufruf->setCurrentIndex(ui->cbAufruf->findText(typed));
    lessonEdited();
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
        // Where Python or Java themselves would have given up.
        if (const auto limit = interpreter->languageLimit())
            m_runNote += (m_runNote.isEmpty() ? QString() : QStringLiteral(" ")) + qs(limit->message);
        auto run = done->run ? std::move(done->run) : std::make_unique<InterpretedRun>(interpreter);
        m_walk = std::make_unique<Walk>(*run);
        // Beside a run that ends: the table has nothing to say of one that does not.
        if (m_walk->ends()) {
            m_memoRun = std::make_unique<InterpretedRun>(interpreter, true);
            m_memoWalk = std::make_unique<Walk>(*m_memoRun);
        }
        // Towers or a drawing beside the tree, in step with it; none for a
        // call that neither moves nor draws, though its text may.
        const Program &program = interpreter->program();
        if (done->picture && program.picture != Program::Picture::None
            && (done->picture->total() > 0 || !done->picture->problem().empty())) {
            m_picture = std::move(done->picture);
            ui->picture->setPicture(m_picture.get(), m_walk.get());
            ui->picture->show();
        } else if (run->hasBars()) {
            // Lists of numbers as bars where there is no picture.
            ui->bars->setRun(run.get(), m_walk.get());
            ui->bars->show();
        }
        if (done->picture && program.prints)
            m_output = std::move(done->picture);
        ui->ptAusgabe->setVisible(program.prints);
        placePanes();
        m_run = std::move(run);
    }
    if (outcome.position)
        ui->editor->markError(outcome.position);
    runReady();
    if (hadFocus && !m_walk)
        ui->bAnzeigen->setFocus(Qt::OtherFocusReason);
}
