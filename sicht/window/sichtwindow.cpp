#include "sichtwindow.h"

#include "ui_sichtwindow.h"

#include "application.h"
#include "arbeitsblatt.h"
#include "aufwand.h"
#include "calls.h" // the six: the examples offered, and their runs made here
#include "editor.h"
#include "examples.h"
#include "export.h"
#include "interpreter.h"
#include "inttext.h"
#include "lesson.h"
#include "owncosts.h"
#include "outline.h"
#include "palette.h"
#include "picture.h"
#include "predict.h"
#include "quote.h"
#include "recursions.h"
#include "stockicon.h"
#include "worksheet.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QThread>
#include <QGuiApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QShortcutEvent>
#include <QStyleOptionComboBox>

#include <cmath>

namespace {

QString qs(const std::string &s)
{
    return QString::fromStdString(s);
}

QString number(std::int64_t v)
{
    return qs(groupedValue(v));
}

// Typed text quoted in a sentence: plain, cut short, invisible characters
// written out.
QString quoted(const QString &text, std::size_t most = 40)
{
    return SichtWindow::tr("„%1“").arg(qs(quoteTyped(text.toStdString(), most)));
}

// A count in a sentence: "≈ 2,93 · 10^897.595.079 Aufrufe (eine Zahl mit
// 897.595.080 Stellen)" where only its size is known. The phrase holds the
// count as %1, with its noun where it has one.
QString callsPhrase(const Count &count, const QString &phrase = QStringLiteral("%1"))
{
    if (count.isExact() || count.isInfinite())
        return phrase.arg(qs(count.text()));
    return SichtWindow::tr("%1 (eine Zahl mit %2 Stellen)")
        .arg(phrase.arg(CallTree::shortCount(count)), qs(grouped(std::uint64_t(std::floor(count.log10())) + 1)));
}

// A colour for rich text.
QString colour(QRgb rgb)
{
    return QColor(rgb).name();
}

// A label's own ink, ground and weight, or the window's: in its palette and
// font, since a style sheet would hold its font at the size it had then.
void mark(QLabel *label, std::optional<QRgb> ink, std::optional<QRgb> ground = std::nullopt, bool bold = false)
{
    QPalette own;
    if (ink)
        own.setColor(QPalette::WindowText, *ink);
    if (ground)
        own.setColor(QPalette::Window, *ground);
    label->setPalette(own);
    label->setAutoFillBackground(ground.has_value());
    QFont weight;
    if (bold)
        weight.setBold(true);
    label->setFont(weight);
}

// What the mathematical value of a call is called, for a sentence.
QString mathematicalName(const Input &in)
{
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

// A text that changes, for the eye and the ear: a screen reader reads the
// caption with the text as the label's name and hears it change.
void showText(QLabel *label, const QString &caption, const QString &text)
{
    const QString name = text.isEmpty()            ? SichtWindow::tr("%1: –").arg(caption)
                         : text.startsWith(caption) ? text
                                                    : SichtWindow::tr("%1: %2").arg(caption, text);
    label->setText(text);
    if (label->accessibleName() == name)
        return;
    label->setAccessibleName(name);
    QAccessibleEvent changed(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

// The step keys; a field that needs one of them for its own text keeps it.
bool isStepKey(const QKeyEvent *key)
{
    if (key->modifiers() != Qt::ControlModifier)
        return false;
    const int k = key->key();
    return k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Home || k == Qt::Key_End;
}

// What each example starts with: small enough to follow by hand.
struct Start {
    const char *a;
    const char *b;
};
constexpr Start starts[] = {{"5", ""}, {"10", ""}, {"5", ""}, {"5", ""}, {"2", "10"}, {"12", "18"}};

// Where the large view is remembered.
const QString largeSetting = QStringLiteral("grossansicht");

// Beyond this depth the outline is not unfolded down to the current call:
// a screenful of nesting says more than a hundred thousand levels.
constexpr std::uint64_t outlineDepth = 300;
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
        auto *button = qobject_cast<QAbstractButton *>(watched);
        if (event->type() != QEvent::Shortcut || !button || !button->isDown()
            || static_cast<QShortcutEvent *>(event)->isAmbiguous())
            return false;
        button->click();
        button->setDown(true); // the animation goes on, and ends in its own click
        return true;
    }
};

// The list of examples: the six, then own definitions, blank or from the
// examples' table.
constexpr int ownIndex = 7, firstOwnExample = 8;

QString programTitle()
{
    return SichtWindow::tr("Torvex – Rekursion sichtbar");
}
const QString recentSetting = QStringLiteral("zuletzt");
constexpr int recentFiles = 8;
QString lessonFilter()
{
    return SichtWindow::tr("Torvex-Lektion (*.torvex)");
}

Arithmetic arithmeticAt(int index)
{
    return index == 1 ? Arithmetic::Bits32 : index == 2 ? Arithmetic::Bits64 : Arithmetic::Exact;
}

} // namespace

// Own definitions computed in a thread of their own; the window watches the
// progress and may cancel. Shared, so a job outlives a window that stops
// waiting for it.
struct OwnJob {
    Progress progress;
    std::unique_ptr<Interpreter> interpreter;
    CallRequest call;
    std::atomic<bool> outOfMemory{false};
};

SichtWindow::SichtWindow(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::SichtWindow)
    , m_outline(new Outline(this))
{
    ui->setupUi(this);
    QPalette own = palette();
    colours::applyTo(own);
    setPalette(own);
    m_longTitles = {ui->gbStapel->title(), ui->gbGliederung->title()};
    // As wide as the six's titles: the longer examples' show in the open list.
    qsizetype widest = 0;
    for (const FunctionInfo &f : functions()) {
        ui->cbBeispiel->addItem(QString::fromUtf8(f.title));
        widest = std::max(widest, QString::fromUtf8(f.title).size());
    }
    ui->cbBeispiel->setMinimumContentsLength(int(widest));
    ui->cbBeispiel->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ui->cbBeispiel->insertSeparator(ownIndex - 1);
    ui->cbBeispiel->addItem(tr("Eigene Definition"));
    for (const Example &e : examples())
        ui->cbBeispiel->addItem(e.six ? tr("%1 – zum Ändern").arg(QString::fromUtf8(e.title))
                                      : QString::fromUtf8(e.title));
    ui->cbBeispiel->setCurrentIndex(int(Function::Fib));
    // As arithmeticName writes them into lesson files, in the language in use.
    ui->cbRechnen->addItems({tr("exakt"), tr("32 Bit"), tr("64 Bit")});
    // In the notation, which stays German.
    ui->editor->setPlaceholderText(QStringLiteral("fak(n) = 1            falls n = 0\n"
                                                  "       = n · fak(n − 1) sonst"));
    ui->wRechnet->hide();
    ui->picture->hide();
    m_progressTimer.setInterval(100);
    buildMenu();
    ui->tvGliederung->setModel(m_outline);
    ui->splitter->setStretchFactor(0, 3);
    ui->splitter->setStretchFactor(1, 2);
    ui->splitter->setStretchFactor(2, 2);
    ui->splitterLinks->setStretchFactor(1, 1);
    ui->wGedaechtnis->hide();
    ui->wGedaechtnis->installEventFilter(this);
    ui->saBanner->installEventFilter(this);
    ui->wVorhersage->hide();
    // A small screen gets a window that fits it.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize room = screen->availableGeometry().size() - QSize(40, 60);
        resize(std::min(width(), room.width()), std::min(height(), room.height()));
    }
    placePanes();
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
    exampleChanged();

    onEvent(ui->cbBeispiel, &QComboBox::currentIndexChanged, this, &SichtWindow::exampleChanged);
    onEvent(ui->bAnzeigen, &QPushButton::clicked, this, &SichtWindow::showClick);
    onEvent(ui->eA, &QLineEdit::returnPressed, this, &SichtWindow::showClick);
    onEvent(ui->eB, &QLineEdit::returnPressed, this, &SichtWindow::showClick);
    onEvent(ui->cbAufruf->lineEdit(), &QLineEdit::returnPressed, this, &SichtWindow::showClick);
    onEvent(ui->bAbbrechen, &QPushButton::clicked, this, &SichtWindow::cancelClick);
    onEvent(&m_progressTimer, &QTimer::timeout, this, &SichtWindow::showProgress);
    onEvent(ui->editor, &QPlainTextEdit::textChanged, this, &SichtWindow::lessonEdited);
    onEvent(ui->cbRechnen, &QComboBox::currentIndexChanged, this, &SichtWindow::lessonEdited);
    onEvent(ui->bVor, &QPushButton::clicked, this, &SichtWindow::forwardClick);
    onEvent(ui->bZurueck, &QPushButton::clicked, this, &SichtWindow::backClick);
    onEvent(ui->bAnfang, &QPushButton::clicked, this, &SichtWindow::startClick);
    onEvent(ui->bEnde, &QPushButton::clicked, this, &SichtWindow::endClick);
    onEvent(ui->bAbspielen, &QPushButton::clicked, this, &SichtWindow::playClick);
    onEvent(ui->bUeberlauf, &QPushButton::clicked, this, &SichtWindow::wrapClick);
    onEvent(ui->bSpringen, &QPushButton::clicked, this, &SichtWindow::jumpClick);
    onEvent(ui->eWeg, &QLineEdit::returnPressed, this, &SichtWindow::jumpClick);
    onEvent(ui->bSpeichern, &QPushButton::clicked, this, &SichtWindow::saveClick);
    onEvent(ui->bAufwand, &QPushButton::clicked, this, &SichtWindow::costClick);
    onEvent(ui->bArbeitsblatt, &QPushButton::clicked, this, &SichtWindow::sheetClick);
    onEvent(ui->bGross, &QPushButton::toggled, this, &SichtWindow::largeChanged);
    onEvent(ui->eVorhersage, &QLineEdit::returnPressed, this, &SichtWindow::guessEntered);
    onEvent(ui->cbGedaechtnis, &QCheckBox::toggled, this, &SichtWindow::refresh);
    onEvent(ui->cbVorhersage, &QCheckBox::toggled, this, &SichtWindow::refresh);
    onEvent(ui->sTempo, &QSlider::valueChanged, this, &SichtWindow::tempoChanged);
    onEvent(ui->tvGliederung, &QTreeView::activated, this, &SichtWindow::outlineActivated);
    // A click on a box of the tree, or on a stroke or disc of the picture.
    const auto chosen = [this](const Path &path) { invokeHandler([&] { goToCall(path); }); };
    connect(ui->tree, &CallTree::callChosen, this, chosen);
    connect(ui->picture, &PicturePane::callChosen, this, chosen);
    onEvent(&m_player, &QTimer::timeout, this, &SichtWindow::tick);
    onEvent(ui->saRechts->verticalScrollBar(), &QScrollBar::rangeChanged, this, &SichtWindow::fitSidePanels);
    // The column widens after a deep row comes: then it can be brought in sight.
    onEvent(ui->tvGliederung->horizontalScrollBar(), &QScrollBar::rangeChanged, this, &SichtWindow::outlineRowInSight);
    const auto key = [this](QKeySequence keys, void (SichtWindow::*handler)()) {
        onEvent(new QShortcut(keys, this), &QShortcut::activated, this, handler);
    };
    key(QKeySequence(Qt::CTRL | Qt::Key_Right), &SichtWindow::forwardClick);
    key(QKeySequence(Qt::CTRL | Qt::Key_Left), &SichtWindow::backClick);
    key(QKeySequence(Qt::CTRL | Qt::Key_Home), &SichtWindow::startClick);
    key(QKeySequence(Qt::CTRL | Qt::Key_End), &SichtWindow::endClick);
    key(QKeySequence(Qt::Key_F5), &SichtWindow::playClick);
    key(QKeySequence(Qt::Key_F9), &SichtWindow::largeKey);
    // From the editor, where the Enter key starts a new line.
    key(QKeySequence(Qt::CTRL | Qt::Key_Return), &SichtWindow::showClick);
    // Fields would take the step keys for their cursor: they step instead.
    for (QLineEdit *field : findChildren<QLineEdit *>())
        field->installEventFilter(this);
    tempoChanged();
    refresh();
    ui->bGross->setChecked(QSettings().value(largeSetting, false).toBool());
}

SichtWindow::~SichtWindow()
{
    forgetRun();
}

void SichtWindow::buildMenu()
{
    auto *bar = new QMenuBar(this);
    ui->lyFenster->setMenuBar(bar);
    QMenu *file = bar->addMenu(tr("&Datei"));
    const auto add = [this, file](const QString &text, QKeySequence::StandardKey keys, auto handler) {
        QAction *action = file->addAction(text);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, [this, handler] { invokeHandler([&] { (this->*handler)(); }); });
    };
    add(tr("&Neu"), QKeySequence::New, &SichtWindow::newClick);
    add(tr("Ö&ffnen …"), QKeySequence::Open, &SichtWindow::openClick);
    m_recent = file->addMenu(tr("&Zuletzt geöffnet"));
    onEvent(m_recent, &QMenu::aboutToShow, this, &SichtWindow::fillRecent);
    file->addSeparator();
    add(tr("&Speichern"), QKeySequence::Save, &SichtWindow::saveLesson);
    add(tr("Speichern &unter …"), QKeySequence::SaveAs, &SichtWindow::saveLessonAs);
    file->addSeparator();
    add(tr("&Beenden"), QKeySequence::Quit, &QWidget::close);
}

std::optional<Function> SichtWindow::six() const
{
    const int index = ui->cbBeispiel->currentIndex();
    if (index < 0 || index >= int(functions().size()))
        return std::nullopt;
    return functions()[std::size_t(index)].function;
}

void SichtWindow::closeEvent(QCloseEvent *event)
{
    if (!mayDropLesson())
        return event->ignore();
    forgetRun();
    event->accept();
}

bool SichtWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->wGedaechtnis && event->type() == QEvent::Resize)
        fitMemoText();
    if (watched == ui->saBanner && event->type() == QEvent::Resize)
        fitText(ui->saBanner, ui->lBanner, height() / 5);
    // A field asks to keep a key before the shortcuts see it. Only "Weg"
    // keeps Strg+Links and Strg+Rechts, for moving by word through a way;
    // Alt+Z and Alt+V step there.
    if (event->type() != QEvent::ShortcutOverride || !isStepKey(static_cast<QKeyEvent *>(event)))
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (watched == ui->eWeg && (key == Qt::Key_Left || key == Qt::Key_Right))
        return false;
    event->ignore();
    return true;
}

void SichtWindow::largeKey()
{
    ui->bGross->toggle();
}

void SichtWindow::largeChanged()
{
    const bool large = ui->bGross->isChecked();
    QSettings().setValue(largeSetting, large);
    // In points, so the text is as large on a projector of any resolution.
    QFont font = QApplication::font();
    font.setPointSize(24);
    setFont(large ? font : QFont());
    // The call field's combination box leaves its line too little height
    // in large text: as high as the line needs.
    QStyleOptionComboBox box;
    box.initFrom(ui->cbAufruf);
    box.editable = true;
    box.rect = QRect(0, 0, 100, 100);
    const int around = 100 - ui->cbAufruf->style()->subControlRect(QStyle::CC_ComboBox, &box,
                                                                   QStyle::SC_ComboBoxEditField, ui->cbAufruf).height();
    ui->cbAufruf->setMinimumHeight(large ? ui->cbAufruf->lineEdit()->minimumSizeHint().height() + around : 0);
    // Texts that grow wrap rather than widen the window.
    ui->lbVorhersage->setWordWrap(large);
    ui->lTiefe->setWordWrap(large);
    ui->lSchritt->setWordWrap(large);
    // Rows too long for the large text fold onto a second line.
    const auto move = [](QWidget *widget, QBoxLayout *from, QBoxLayout *to, int stretch = 0) {
        from->removeWidget(widget);
        to->addWidget(widget, stretch);
    };
    for (QWidget *widget : {static_cast<QWidget *>(ui->cbGedaechtnis), static_cast<QWidget *>(ui->cbVorhersage),
                            static_cast<QWidget *>(ui->bSpeichern)})
        large ? move(widget, ui->lyWeg, ui->lyWeg2) : move(widget, ui->lyWeg2, ui->lyWeg);
    for (QWidget *widget : {static_cast<QWidget *>(ui->lbTempo), static_cast<QWidget *>(ui->sTempo),
                            static_cast<QWidget *>(ui->lTempo), static_cast<QWidget *>(ui->lSchritt)}) {
        const int stretch = widget == ui->lSchritt ? 1 : 0;
        large ? move(widget, ui->lySchritte, ui->lySchritte2, stretch)
              : move(widget, ui->lySchritte2, ui->lySchritte, stretch);
    }
    // The worksheet's and the cost window's keys stay beside the way, for
    // which the second row has no room, and come back last in their row.
    if (!large) {
        move(ui->bArbeitsblatt, ui->lyWeg, ui->lyWeg);
        move(ui->bAufwand, ui->lyWeg, ui->lyWeg);
    }
    // The key itself makes room for the numbers in the top row.
    large ? move(ui->bGross, ui->lyEingabe, ui->lySchritte2) : move(ui->bGross, ui->lySchritte2, ui->lyEingabe);
    // Long group titles would widen the panels past the screen: short
    // ones, the long ones as tooltips.
    ui->gbStapel->setTitle(large ? tr("Aufrufstapel") : m_longTitles[0]);
    ui->gbStapel->setToolTip(large ? m_longTitles[0] : QString());
    ui->gbGliederung->setTitle(large ? tr("Gliederung") : m_longTitles[1]);
    ui->gbGliederung->setToolTip(large ? m_longTitles[1] : QString());
    // Counters under their captions where they do not fit beside them.
    ui->lyZaehler->setRowWrapPolicy(large ? QFormLayout::WrapLongRows : QFormLayout::DontWrapRows);
    placePanes();
    if (m_walk)
        followInOutline();
}

void SichtWindow::fitSidePanels()
{
    // The side panels scroll down, never sideways: as wide as they need,
    // and their scroll bar where it shows.
    const QScrollBar *bar = ui->saRechts->verticalScrollBar();
    ui->saRechts->setMinimumWidth(ui->wRechts->minimumSizeHint().width()
                                  + (bar->maximum() > 0 ? bar->sizeHint().width() : 0));
}

void SichtWindow::placePanes()
{
    fitSidePanels();
    // Large text needs a wider side panel.
    const int w = width();
    const bool large = ui->bGross->isChecked();
    if (ui->wGedaechtnis->isVisible())
        ui->splitter->setSizes(large ? QList<int>{w / 3, w / 3, w / 3} : QList<int>{w * 2 / 5, w * 2 / 5, w / 5});
    else
        ui->splitter->setSizes(large ? QList<int>{w / 2, 0, w / 2} : QList<int>{w * 3 / 5, 0, w * 2 / 5});
    // The editor as high as a board's definition, the tree the rest.
    const int h = ui->splitterLinks->height();
    const int lines = std::clamp(int(ui->editor->document()->blockCount()), 4, 12);
    const int around = ui->wEigene->minimumSizeHint().height() - ui->editor->minimumSizeHint().height();
    const int editor = std::min(h / 2, around + (lines + 1) * ui->editor->fontMetrics().lineSpacing()
                                           + 2 * ui->editor->frameWidth());
    const int rest = h - editor;
    ui->splitterLinks->setSizes(ui->picture->isHidden() ? QList<int>{editor, rest, 0}
                                                        : QList<int>{editor, rest / 2, rest - rest / 2});
}

void SichtWindow::exampleChanged()
{
    const int chosen = ui->cbBeispiel->currentIndex();
    const bool own = !six();
    ui->lbA->setVisible(!own);
    ui->eA->setVisible(!own);
    if (own == ui->wEigene->isHidden()) {
        ui->wEigene->setVisible(own);
        placePanes();
    }
    if (own) {
        // An example replaces the editor's text: changes are asked about first.
        if (chosen >= firstOwnExample && chosen != m_shownExample) {
            if (!mayDropLesson()) {
                const QSignalBlocker quiet(ui->cbBeispiel);
                ui->cbBeispiel->setCurrentIndex(m_lastIndex);
                return exampleChanged();
            }
            const Example &e = examples()[std::size_t(chosen - firstOwnExample)];
            setLesson(Lesson{e.text, {e.call}, e.arithmetic});
            m_file.clear();
            m_shownExample = chosen;
            lessonEdited();
        }
        m_lastIndex = chosen;
        ui->lbB->hide();
        ui->eB->hide();
        ui->cbGedaechtnis->show();
        ui->tree->setPrompt(tr("Schreibe eine Definition, gib den Aufruf ein und drücke „Anzeigen“."));
        lessonEdited();
        return showDefinition();
    }
    m_lastIndex = chosen;
    lessonEdited(); // the title without the lesson
    const auto index = std::size_t(chosen);
    const FunctionInfo &f = functions()[index];
    const bool two = f.arity == 2;
    const QString first = two ? QString(QChar(f.parameters[0])) : QStringLiteral("n");
    ui->lbA->setText("&" + first + " =");
    ui->eA->setAccessibleName(first);
    ui->lbB->setText(QStringLiteral("&n ="));
    ui->eB->setAccessibleName(QStringLiteral("n"));
    ui->lbB->setVisible(two);
    ui->eB->setVisible(two);
    ui->eA->setText(QString::fromUtf8(starts[index].a));
    ui->eB->setText(QString::fromUtf8(starts[index].b));
    ui->cbGedaechtnis->setVisible(f.function == Function::Fib);
    ui->tree->setPrompt(two ? tr("Wähle ein Beispiel, gib %1 und n ein und drücke „Anzeigen“.").arg(first)
                            : tr("Wähle ein Beispiel, gib n ein und drücke „Anzeigen“."));
    showDefinition();
}

void SichtWindow::forgetRun()
{
    stop();
    if (m_worker) {
        m_job->progress.cancel = true;
        endWorker();
        m_job.reset();
    }
    // The views forget the old run before it goes.
    ui->picture->setPicture(nullptr, nullptr);
    ui->picture->hide();
    m_picture.reset();
    ui->tree->setWalk(nullptr);
    ui->treeGedaechtnis->setWalk(nullptr);
    m_outline->setWalk(nullptr);
    m_walk.reset();
    m_memoWalk.reset();
    m_run.reset();
    m_memoRun.reset();
    m_input.reset();
    m_shownJob.reset();
    m_error.clear();
    m_inputNote.clear();
    m_runNote.clear();
    m_asking = false;
}

void SichtWindow::showClick()
{
    if (!six())
        return showOwn();
    forgetRun();
    const Function f = *six();
    const FunctionInfo &fi = info(f);
    QLineEdit *field = ui->eA;
    try {
        // The dialogs' own conversion, with their own message.
        const std::int32_t a = toInteger(ui->eA->text().toStdString());
        field = ui->eB;
        const std::int32_t b = fi.arity == 2 ? toInteger(ui->eB->text().toStdString()) : 0;
        const Input input{f, a, b};
        // A number past 32 bits keeps its low bits, as in the dialogs: said where it happens.
        for (QLineEdit *typed : {ui->eA, ui->eB}) {
            if (typed == ui->eB && fi.arity != 2)
                break;
            const auto account = inputWrapAccount(typed->text().toStdString(), typed == ui->eA ? a : b);
            if (account)
                m_inputNote << tr("%1 = %2 passt nicht in 32 Bit. Wie Torvex behält der Viewer beim Einlesen nur "
                                  "die unteren 32 Bit: %3. Gezeigt wird also %4.")
                                   .arg(typed->accessibleName(), quoted(typed->text().trimmed()), qs(*account),
                                        qs(callText(input)));
        }
        m_input = std::make_unique<Input>(input);
        m_run = std::make_unique<Run>(input);
        m_walk = std::make_unique<Walk>(*m_run);
        if (f == Function::Fib) {
            m_memoRun = std::make_unique<Run>(Input{f, a, b}, true);
            m_memoWalk = std::make_unique<Walk>(*m_memoRun);
        }
    } catch (const ConversionError &e) {
        const QString message = QString::fromUtf8(e.message().data(), qsizetype(e.message().size()));
        m_error = tr("%1 für %2 ist keine ganze Zahl. Torvex meldet dazu: %3.")
                      .arg(quoted(field->text()), field->accessibleName(), quoted(message, 60));
    }
    runReady();
}

void SichtWindow::runReady()
{
    ui->tree->setWalk(m_walk.get());
    ui->treeGedaechtnis->setWalk(m_memoWalk.get());
    m_outline->setWalk(m_walk.get());
    ui->eWeg->clear();
    ui->eWeg->setPlaceholderText(m_run ? qs(m_run->text(m_run->root())) + QStringLiteral(" → …")
                                       : QStringLiteral("Fib(40) → Fib(39) → Fib(37)"));
    refresh();
    if (m_walk)
        ui->bVor->setFocus(Qt::OtherFocusReason);
}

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
    m_job->interpreter = std::make_unique<Interpreter>(std::move(*program), arithmeticAt(ui->cbRechnen->currentIndex()),
                                                       Limits{}, &m_job->progress);
    m_job->call = *call;
    // Nothing may unwind out of the thread: a failed allocation is told.
    m_worker = QThread::create([job = m_job] {
        try {
            job->interpreter->run(job->call);
        } catch (...) {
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
    ui->lRechnet->setText(
        tr("Rechne … %1 verschiedene Aufrufe bisher").arg(number(std::int64_t(m_job->progress.calls.load()))));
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
    std::shared_ptr<const Interpreter> interpreter(done, done->interpreter.get());
    const Outcome &outcome = interpreter->outcome();
    if (done->outOfMemory)
        m_error = tr("Für diese Rechnung reicht der Speicher nicht.");
    else if (interpreter->distinctCalls() == 0)
        m_error = qs(outcome.message);
    else {
        if (outcome.kind == Outcome::Failed || outcome.kind == Outcome::Stopped)
            m_runNote = tr("%1.").arg(qs(outcome.message));
        auto run = std::make_unique<InterpretedRun>(interpreter);
        m_walk = std::make_unique<Walk>(*run);
        // Beside a run that ends: the table has nothing to say of one that does not.
        if (m_walk->ends()) {
            m_memoRun = std::make_unique<InterpretedRun>(interpreter, true);
            m_memoWalk = std::make_unique<Walk>(*m_memoRun);
        }
        // Towers or a drawing beside the tree, in step with it.
        if (interpreter->program().picture != Program::Picture::None) {
            m_picture = std::make_unique<PictureModel>(*run);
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

Lesson SichtWindow::currentLesson() const
{
    Lesson lesson;
    lesson.definitions = ui->editor->toPlainText().toStdString();
    for (int k = 0; k < ui->cbAufruf->count(); ++k)
        lesson.calls.push_back(ui->cbAufruf->itemText(k).toStdString());
    const Arithmetic a = arithmeticAt(ui->cbRechnen->currentIndex());
    // A lesson that said nothing of its arithmetic and still computes exactly says nothing still.
    if (a != Arithmetic::Exact || (m_saved && m_saved->arithmetic))
        lesson.arithmetic = a;
    return lesson;
}

void SichtWindow::setLesson(const Lesson &lesson)
{
    const QSignalBlocker quietText(ui->editor), quietWidth(ui->cbRechnen);
    ui->editor->setPlainText(qs(lesson.definitions));
    ui->cbAufruf->clear();
    for (const std::string &call : lesson.calls)
        ui->cbAufruf->addItem(qs(call));
    ui->cbRechnen->setCurrentIndex(int(lesson.arithmetic.value_or(Arithmetic::Exact)));
    m_saved = std::make_unique<Lesson>(lesson);
}

void SichtWindow::lessonEdited()
{
    const QString name = m_file.isEmpty() ? tr("Unbenannt") : QFileInfo(m_file).fileName();
    setWindowTitle(six() ? programTitle() : tr("%1[*] – %2").arg(name, programTitle()));
    // Only a title naming the lesson has the mark to show it.
    setWindowModified(!six() && (m_saved ? currentLesson() != *m_saved : !ui->editor->document()->isEmpty()));
}

bool SichtWindow::mayDropLesson()
{
    const Lesson now = currentLesson();
    if (m_saved ? now == *m_saved : now.definitions.empty())
        return true;
    QMessageBox ask(QMessageBox::Question, programTitle(),
                    m_file.isEmpty() ? tr("Die eigene Definition ist nicht gespeichert. Vorher speichern?")
                                     : tr("Die Lektion „%1“ hat Änderungen. Vorher speichern?")
                                           .arg(QFileInfo(m_file).fileName()),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    ask.setTextFormat(Qt::PlainText);
    ask.button(QMessageBox::Save)->setText(tr("&Speichern"));
    ask.button(QMessageBox::Discard)->setText(tr("&Verwerfen"));
    ask.button(QMessageBox::Cancel)->setText(tr("Abbrechen"));
    ask.setDefaultButton(QMessageBox::Save);
    ask.setEscapeButton(QMessageBox::Cancel);
    const int answer = ask.exec();
    if (answer == QMessageBox::Save)
        return saveLesson();
    return answer == QMessageBox::Discard;
}

void SichtWindow::newClick()
{
    if (!mayDropLesson())
        return;
    forgetRun();
    m_file.clear();
    setLesson(Lesson{});
    m_shownExample = -1;
    {
        const QSignalBlocker quiet(ui->cbBeispiel);
        ui->cbBeispiel->setCurrentIndex(ownIndex);
    }
    exampleChanged();
    lessonEdited();
    runReady();
    ui->editor->setFocus(Qt::OtherFocusReason);
}

void SichtWindow::openClick()
{
    if (!mayDropLesson())
        return;
    const QString name = QFileDialog::getOpenFileName(
        this, tr("Lektion öffnen"), m_file.isEmpty() ? QString() : QFileInfo(m_file).absolutePath(),
        lessonFilter() + ";;" + tr("Alle Dateien (*)"));
    if (!name.isEmpty())
        openLesson(name);
}

bool SichtWindow::openLesson(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        showFailure(this, tr("Die Datei „%1“ lässt sich nicht öffnen: %2.")
                              .arg(QDir::toNativeSeparators(fileName), file.errorString()));
        return false;
    }
    // One byte past the largest lesson tells that the file is too large.
    const QByteArray bytes = file.read(qint64(largestLesson) + 1);
    const LessonFile read = readLesson(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    forgetRun();
    setLesson(read.lesson);
    // A file shown only in part is not written over with that part.
    m_file = bytes.size() > qsizetype(largestLesson) ? QString() : fileName;
    m_shownExample = -1;
    {
        const QSignalBlocker quiet(ui->cbBeispiel);
        ui->cbBeispiel->setCurrentIndex(ownIndex);
    }
    exampleChanged();
    lessonEdited();
    rememberFile(fileName);
    if (read.error) {
        m_error = tr("%1: %2").arg(QDir::toNativeSeparators(QFileInfo(fileName).fileName()), qs(read.error->message));
        ui->editor->markError(read.error->position);
        runReady();
        return true;
    }
    if (!read.lesson.calls.empty())
        showOwn();
    else
        runReady();
    return true;
}

bool SichtWindow::writeLesson(const QString &fileName)
{
    const std::string bytes = ::writeLesson(currentLesson());
    const QByteArray data(bytes.data(), qsizetype(bytes.size()));
    QString failure;
    saveShowingFailure(this, [&] { return failure = saveWhole(data, fileName); });
    if (!failure.isEmpty())
        return false;
    m_file = fileName;
    m_saved = std::make_unique<Lesson>(currentLesson());
    rememberFile(fileName);
    lessonEdited();
    return true;
}

bool SichtWindow::saveLesson()
{
    return m_file.isEmpty() ? saveLessonAs() : writeLesson(m_file);
}

bool SichtWindow::saveLessonAs()
{
    QString suggested = m_file.isEmpty() ? tr("lektion.torvex") : m_file;
    if (m_file.isEmpty() && m_shownExample >= firstOwnExample) {
        // The example's first definition names the file.
        const std::string text = examples()[std::size_t(m_shownExample - firstOwnExample)].call;
        suggested = qs(text.substr(0, text.find('('))) + QStringLiteral(".torvex");
    }
    const QString name = askSaveName(this, tr("Lektion speichern"), suggested, lessonFilter());
    return !name.isEmpty() && writeLesson(name);
}

void SichtWindow::rememberFile(const QString &fileName)
{
    QSettings settings;
    QStringList files = settings.value(recentSetting).toStringList();
    const QString path = QFileInfo(fileName).absoluteFilePath();
    files.removeAll(path);
    files.prepend(path);
    settings.setValue(recentSetting, files.mid(0, recentFiles));
}

void SichtWindow::fillRecent()
{
    m_recent->clear();
    const QStringList files = QSettings().value(recentSetting).toStringList();
    for (int k = 0; k < files.size(); ++k) {
        // A name is shown as it is: an "&" in it is no access key.
        QString shown = QFileInfo(files[k]).fileName();
        shown.replace(u'&', QStringLiteral("&&"));
        QAction *action = m_recent->addAction("&" + QString::number(k + 1) + " " + shown);
        action->setToolTip(QDir::toNativeSeparators(files[k]));
        action->setEnabled(QFileInfo::exists(files[k]));
        const QString file = files[k];
        connect(action, &QAction::triggered, this, [this, file] {
            invokeHandler([&] {
                if (mayDropLesson())
                    openLesson(file);
            });
        });
    }
    if (files.isEmpty())
        m_recent->addAction(tr("(noch keine)"))->setEnabled(false);
}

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
    const Verdict verdict = judge(ui->eVorhersage->text().toStdString(), call,
                                  m_run->valueText(next->call).value_or("0"));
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

QString SichtWindow::saveTo(const QString &fileName) const
{
    const auto format = formatOf(fileName);
    if (!format)
        return tr("Die Datei „%1“ hat keine der Endungen .png, .svg, .pdf oder .txt.").arg(fileName);
    if (*format == ExportFormat::Text)
        return exportText(ui->tree->visibleText(), fileName);
    QString title = windowTitle();
    if (m_walk)
        title = tr("%1 – Schritt %2 von %3")
                    .arg(qs(m_run->text(m_run->root())), callsPhrase(m_walk->position()), callsPhrase(m_walk->steps()));
    const CallTree *tree = ui->tree;
    return exportPicture([tree](QPainter &p, QSizeF size) { tree->paintView(p, size); }, tree->size(), *format,
                         fileName, title);
}

void SichtWindow::saveClick()
{
    stop();
    QStringList tree, picture;
    for (const auto format : {ExportFormat::Png, ExportFormat::Svg, ExportFormat::Pdf}) {
        tree << pictureFilter(format);
        // The towers or the drawing as far as the step has come, beside the tree.
        if (m_picture)
            picture << tr("Bild der Türme oder Zeichnung: %1").arg(pictureFilter(format));
    }
    tree << tr("Sichtbare Aufrufe als Text (*.txt)");
    QString chosen;
    const QString name = askSaveName(this, tr("Ansicht speichern"), tr("aufrufe.png"),
                                     (tree + picture).join(QStringLiteral(";;")), &chosen);
    if (name.isEmpty())
        return;
    if (picture.contains(chosen))
        saveShowingFailure(this, [this, &name] {
            return ui->picture->saveTo(name, tr("%1 – %2").arg(qs(m_run->text(m_run->root())), ui->lSchritt->text()));
        });
    else
        saveShowingFailure(this, [this, &name] { return saveTo(name); });
}

void SichtWindow::costClick()
{
    std::optional<CallCosts> costs;
    if (const auto f = six())
        costs = callCosts(*f);
    else if (m_shownJob)
        costs = callCosts(m_shownJob->interpreter->program(), m_shownJob->call, m_shownJob->interpreter->arithmetic());
    if (!costs) {
        m_error = tr("Für diesen Aufruf lässt sich der Aufwand über n nicht zählen: Sein letztes Argument "
                     "ist keine ganze Zahl, oder schon die Aufrufe um 0 enden nicht.");
        return refresh();
    }
    if (!m_cost)
        m_cost = new AufwandWindow(this);
    m_cost->setCosts(std::move(*costs));
    m_cost->show();
    m_cost->raise();
    m_cost->activateWindow();
}

void SichtWindow::sheetClick()
{
    stop();
    if (!m_input && !m_shownJob) {
        QMessageBox box(QMessageBox::Information, windowTitle(),
                        tr("Drücke erst „Anzeigen“: Das Arbeitsblatt gilt der Definition, die gezeigt wird."),
                        QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return;
    }
    const Interpreter *own = m_shownJob ? m_shownJob->interpreter.get() : nullptr;
    ArbeitsblattDialog dialog(own ? sheetSource(own->program(), m_shownJob->call.definition, own->arithmetic())
                                  : sheetSource(m_input->function),
                              this);
    dialog.exec();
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
    if (ui->cbGedaechtnis->isChecked())
        ui->treeGedaechtnis->stepped();
    refresh();
}

void SichtWindow::refresh()
{
    m_outline->follow();
    const Walk *w = m_walk.get();
    const bool any = w != nullptr;
    ui->bAnfang->setEnabled(any && !w->atStart());
    ui->bZurueck->setEnabled(any && !w->atStart());
    ui->bVor->setEnabled(any && !w->atEnd());
    ui->bEnde->setEnabled(any && w->ends() && !w->atEnd());
    ui->bAbspielen->setEnabled(any && (!w->atEnd() || m_player.isActive()));
    ui->bSpringen->setEnabled(any);
    ui->bSpeichern->setEnabled(any);
    ui->bAufwand->setEnabled(six() || m_shownJob);
    QString step;
    if (any)
        step = tr("Schritt %1 von %2").arg(callsPhrase(w->position()), callsPhrase(w->steps()));
    showText(ui->lSchritt, tr("Schritt"), step);
    ui->wVorhersage->setVisible(ui->cbVorhersage->isChecked() && any);
    if (m_asking && any) {
        if (const auto next = nextReturn())
            ui->lbVorhersage->setText(tr("Was gibt %1 zurück?").arg(qs(m_run->text(next->call))));
    } else
        ui->lbVorhersage->setText(tr("Vor der nächsten Rückkehr fragt das Programm hier nach dem Wert."));
    ui->eVorhersage->setEnabled(m_asking);
    const bool memo = ui->cbGedaechtnis->isChecked() && m_memoWalk;
    if (memo != ui->wGedaechtnis->isVisible()) {
        ui->wGedaechtnis->setVisible(memo);
        if (memo) {
            placePanes();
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
    if (!m_error.isEmpty()) {
        parts << m_error;
        alarm = true;
    }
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
        if (six && six->function == Function::Fib && six->a < 1) {
            // What a student must learn first, the 32-bit curiosity last.
            QString text = tr("Fib(%1) erreicht keinen Basisfall: Die Fibonacci-Zahlen sind erst ab n = 1 definiert, "
                              "und jeder Aufruf ruft Fib(n − 1) mit noch kleinerem n auf.")
                               .arg(QString::number(six->a));
            if (const auto depth = fibStackDepth())
                text += tr(" Ein echter Rechner bricht lange vorher ab, wenn der Stapel voll ist: Der größte "
                           "Stapel, den Torvex einer Rekursion gibt, fasst hier etwa %1 geschachtelte Aufrufe.")
                            .arg(number(*depth));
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
        if (const QString math = qs(run.mathematicalValue(run.root())); six && !math.isEmpty()) {
            parts << tr("Achtung: Nach dieser Definition gibt %1 den Wert %2 zurück, %3 ist aber %4.")
                         .arg(qs(run.text(run.root())), qs(*run.valueText(run.root())), mathematicalName(*six), math);
        }
        if (const auto way = run.firstWrapping()) {
            const Call at = callAt(run, *way);
            const auto *own = dynamic_cast<const InterpretedRun *>(&run);
            const int bits = six                                                     ? info(six->function).bits
                             : own && own->interpreter().arithmetic() == Arithmetic::Bits32 ? 32
                                                                                            : 64;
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
    fitText(ui->saBanner, ui->lBanner, height() / 5);
    ui->bUeberlauf->setVisible(w && w->run().firstWrapping());
}

void SichtWindow::showDefinition()
{
    std::optional<std::size_t> taken;
    QString head;
    std::vector<DefinitionLine> lines;
    if (m_walk) {
        const Engine &run = m_walk->run();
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
        const QString kind = lines[k].kind == DefinitionLine::Base        ? tr("Basisfall")
                             : lines[k].kind == DefinitionLine::Recursive ? tr("rekursiver Fall")
                                                                          : tr("Abbruch");
        html += QStringLiteral("<p style='margin:2px; padding:3px; %1'>%2 <span style='color:%5'>(%3)</span>%4</p>")
                    .arg(on ? "background:" + colour(colours::current) + "; font-weight:bold" : QString(),
                         qs(lines[k].text).toHtmlEscaped(), kind,
                         on ? QStringLiteral(" ← ") + head.toHtmlEscaped() : QString(), colour(colours::hint));
    }
    ui->lDefinition->setText(html);
    // The rich text reads badly aloud: the case taken in words.
    QString spoken = taken ? tr("Definition, gewählter Fall: %1 für %2").arg(qs(lines[*taken].text), head)
                           : tr("Definition");
    if (ui->lDefinition->accessibleName() != spoken) {
        ui->lDefinition->setAccessibleName(spoken);
        QAccessibleEvent changed(ui->lDefinition, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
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
        if (k == 0 && leftOut > 0)
            ui->lwStapel->addItem(tr("  … %1 weitere Aufrufe dazwischen …").arg(qs(grouped(leftOut))));
    }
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
    ui->eAufrufe->setCursorPosition(0);
    QString total;
    if (w) {
        total = qs(w->totalCalls().text());
        if (m_input && m_input->function == Function::Fib && m_input->a >= 1)
            total += " = 2·F(" + QString::number(m_input->a) + ") − 1";
    }
    ui->eInsgesamt->setText(total);
    ui->eInsgesamt->setCursorPosition(0);
    showText(ui->lTiefe, tr("Tiefe"),
             w ? tr("jetzt %1, am tiefsten bisher %2").arg(qs(grouped(w->depth())), qs(grouped(w->deepestSoFar())))
               : QString());
    ui->eErgebnis->setText(w && w->hasReturned({}) ? qs(*m_run->valueText(m_run->root())) : QString());
    QString now;
    bool alarm = false;
    if (w && !w->atStart()) {
        const Call &c = w->place().call;
        const QString call = qs(m_run->text(c));
        if (w->failedHere()) {
            now = m_input
                      ? tr("%1 teilt durch 0 und bricht ab. Torvex meldet dazu: „%2“.").arg(call, qs(m_run->failure(c)))
                      : tr("%1.").arg(qs(m_run->failure(c)));
            alarm = true;
        } else if (w->phase() == Walk::Phase::Entered)
            now = tr("Aufruf %1 beginnt, Tiefe %2.").arg(call, qs(grouped(c.depth + 1)));
        else {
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
    if (alarm)
        mark(ui->lAktuell, colours::wrong, std::nullopt, true);
    else
        mark(ui->lAktuell, std::nullopt);
}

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
        Walk back = w;
        for (int k = 0; k < 200 && newest.size() < tableRows && !back.atStart(); ++k, back.back()) {
            if (back.phase() == Walk::Phase::Returned && !back.place().call.remembered)
                if (const auto value = run.valueText(back.place().call))
                    newest.prepend(qs(run.text(back.place().call)) + " = " + qs(*value));
        }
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
    const int room = pane->height() - ui->treeGedaechtnis->minimumHeight() - pane->layout()->spacing();
    fitText(ui->saGedaechtnis, ui->lGedaechtnis, std::min(pane->height() / 2, room));
}

void SichtWindow::fitText(QScrollArea *area, QLabel *label, int most)
{
    // A long text as high as it needs, up to a part of the window: past
    // that it scrolls, and the trees keep their room.
    const int needed = label->heightForWidth(area->viewport()->width());
    area->setFixedHeight(std::max(0, std::min(needed, most)));
}

void SichtWindow::outlineRowInSight()
{
    QTreeView *view = ui->tvGliederung;
    const QModelIndex index = view->currentIndex();
    if (!index.isValid())
        return;
    const int room = view->viewport()->width(), at = view->visualRect(index).left();
    const int end = at + view->fontMetrics().horizontalAdvance(index.data().toString()) * 5 / 4;
    if (at < 0 || end > room)
        view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->value() + at - room / 4);
}

void SichtWindow::followInOutline()
{
    const Walk *w = m_walk.get();
    if (!w || w->atStart() || w->place().path.depth() > outlineDepth)
        return;
    const QModelIndex index = m_outline->indexOf(w->place().path);
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
        ui->tvGliederung->expand(up);
    // Deep rows are indented far: the column is as wide as its rows in
    // sight, and the view scrolls sideways to the current one.
    QTreeView *view = ui->tvGliederung;
    view->setCurrentIndex(index);
    view->scrollTo(index);
    if (m_sidewaysPending)
        return;
    // Once the view has laid out the new rows: scrollTo keeps to the
    // column's start, however deep the row is indented.
    m_sidewaysPending = true;
    QTimer::singleShot(0, this, [this, view] {
        m_sidewaysPending = false;
        view->resizeColumnToContents(0);
        outlineRowInSight();
    });
}
