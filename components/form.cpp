#include "form.h"

#include "application.h"
#include "windowing.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QLabel>

#include <utility>

namespace {

constexpr Qt::WindowFlags frameHints = Qt::WindowTitleHint | Qt::WindowSystemMenuHint
    | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;

} // namespace

void fitLabelsToText(QWidget *window)
{
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->wordWrap())
            label->resize(label->sizeHint());
    }
}

void applyPixelSizes(QWidget *window)
{
    for (QWidget *control : window->findChildren<QWidget *>()) {
        const QVariant size = control->property("pixelSize");
        if (!size.isValid())
            continue;
        QFont font = control->font();
        font.setPixelSize(size.toInt());
        control->setFont(font);
    }
}

Form::Form(QWidget *parent)
    : QWidget(parent, Qt::Dialog | frameHints)
{
}

Form::~Form() = default;

int Form::showModal()
{
    auto *app = Application::instance();
    if (app->terminating())
        return mrNone;

    QPointer<QWidget> previousWindow = QApplication::activeWindow();
    QPointer<QWidget> previousFocus = QApplication::focusWidget();
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();

    setWindowModality(Qt::ApplicationModal);
    if (!std::exchange(m_shownBefore, true)) {
        QWidget *owner = app->mainForm() != this ? app->mainForm() : nullptr;
        placeAtDesignedPosition(this, owner);
        if (owner)
            setOwner(this, owner);
        frameAsNormalWindow(this);
    }
    m_modalResult = mrNone;
    show();
    raise();
    activateWindow();
    if (QWidget *target = m_lastFocus ? m_lastFocus.data() : firstInTabOrder(this))
        giveFocus(target);

    QEventLoop loop;
    m_loop = &loop;
    if (m_modalResult == mrNone)
        loop.exec(); // also ends when the program is told to terminate
    m_loop = nullptr;

    m_lastFocus = focusWidget();
    hide();
    if (previousWindow)
        previousWindow->activateWindow();
    restoreFocus(previousFocus);
    return m_modalResult;
}

void Form::setModalResult(int result)
{
    m_modalResult = result;
    if (result != mrNone && m_loop)
        m_loop->quit();
}

bool Form::event(QEvent *event)
{
    // Dialogs are made at start-up but stay hidden; each font size a dialog
    // alone uses costs a few milliseconds to load, so its controls take
    // their sizes, and its labels are fitted, as it is first shown, before
    // it is painted. (Polishing comes too early: Qt polishes every new
    // window as soon as the event loop runs.)
    if (event->type() == QEvent::Show && !m_fontsApplied) {
        m_fontsApplied = true;
        applyPixelSizes(this);
        fitLabelsToText(this);
    }
    return QWidget::event(event);
}

void Form::closeEvent(QCloseEvent *event)
{
    if (isShownModally()) {
        // The close box ends the modal showing; showModal() hides the window.
        event->ignore();
        setModalResult(mrCancel);
    } else {
        event->accept();
    }
}

MainForm::MainForm(QWidget *parent)
    : QMainWindow(parent, Qt::Window | frameHints)
{
}

void MainForm::closeEvent(QCloseEvent *event)
{
    event->accept();
    QCoreApplication::quit();
}
