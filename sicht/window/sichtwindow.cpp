// The window put together: its panes, menu and keys, the large view, and
// the six's examples, typed numbers and runs.

#include "sichtwindow.h"

#include "ui_sichtwindow.h"

#include "application.h"
#include "barspane.h"
#include "calls.h" // the six: the examples offered, and their runs made here
#include "dropper.h"
#include "editor.h"
#include "examples.h"
#include "gif.h"
#include "hilfe.h"
#include "inttext.h"
#include "lesson.h"
#include "outline.h"
#include "palette.h"
#include "picture.h"
#include "recursions.h"
#include "stockicon.h"
#include "windowshared.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QShortcutEvent>
#include <QStyleOptionComboBox>

using namespace windowshared;

namespace {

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

} // namespace

SichtWindow::SichtWindow(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::SichtWindow)
    , m_outline(new Outline(this))
{
    ui->setupUi(this);
    QPalette own = palette();
    colours::applyTo(own);
    setPalette(own);
    m_longTitles = {ui->gbStapel->title(), ui->gbGliederung->title(), ui->lbAufrufe->text(),
                    ui->lbInsgesamt->text()};
    // As wide as the six's titles: the longer examples' show in the open list.
    for (const FunctionInfo &f : functions()) {
        ui->cbBeispiel->addItem(QString::fromUtf8(f.title));
        m_examplesWidth = std::max(m_examplesWidth, int(QString::fromUtf8(f.title).size()));
    }
    ui->cbBeispiel->setMinimumContentsLength(m_examplesWidth);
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
    ui->bars->hide();
    ui->ptAusgabe->hide();
    ui->ptAusgabe->setLineWrapMode(QPlainTextEdit::NoWrap);
    ui->cbSchreibweise->addItems({tr("Tafel"), QStringLiteral("Python"), QStringLiteral("Java")});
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
    ui->gbDefinition->installEventFilter(this);
    ui->cbAufruf->view()->installEventFilter(this);
    ui->wVorhersage->hide();
    ui->bWerkzeuge->hide();
    fitScreen();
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
    onEvent(ui->editor, &QPlainTextEdit::textChanged, this, &SichtWindow::definitionsEdited);
    onEvent(ui->cbRechnen, &QComboBox::currentIndexChanged, this, &SichtWindow::lessonEdited);
    onEvent(ui->cbSchreibweise, &QComboBox::currentIndexChanged, this, &SichtWindow::notationChanged);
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
    onEvent(ui->bWerkzeuge, &QPushButton::toggled, this, &SichtWindow::placeTools);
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
    key(QKeySequence(Qt::Key_F8), &SichtWindow::toolsKey);
    // From the editor, where the Enter key starts a new line.
    key(QKeySequence(Qt::CTRL | Qt::Key_Return), &SichtWindow::showClick);
    // Fields would take the step keys for their cursor: they step instead.
    for (QLineEdit *field : findChildren<QLineEdit *>())
        field->installEventFilter(this);
    tempoChanged();
    refresh();
    ui->bGross->setChecked(QSettings().value(largeSetting, false).toBool());
    // Started in the large view, the window fits the screen in it.
    if (ui->bGross->isChecked())
        fitScreen();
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
    add(tr("&Drucken …"), QKeySequence::Print, &SichtWindow::printClick);
    add(tr("Druck&vorschau …"), QKeySequence::UnknownKey, &SichtWindow::previewClick);
    add(tr("Baum oder Bild &kopieren"), QKeySequence::Copy, &SichtWindow::copyClick);
    add(tr("Ablauf als &GIF speichern …"), QKeySequence::UnknownKey, &SichtWindow::gifClick);
    file->addSeparator();
    add(tr("&Beenden"), QKeySequence::Quit, &QWidget::close);
    // No access key of its own: every letter of it is taken in the window.
    QMenu *help = bar->addMenu(tr("Hilfe"));
    QAction *notation = help->addAction(tr("&Schreibweise"));
    notation->setShortcut(QKeySequence::HelpContents);
    connect(notation, &QAction::triggered, this, [this] { invokeHandler([&] { helpClick(QStringLiteral("schreibweise")); }); });
    connect(help->addAction(tr("&Tasten")), &QAction::triggered, this,
            [this] { invokeHandler([&] { helpClick(QStringLiteral("tasten")); }); });
}

void SichtWindow::helpClick(const QString &part)
{
    if (!m_help)
        m_help = new HilfeWindow(this);
    m_help->showPart(part);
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

// In the list of prepared calls, Entf takes a call out of the lesson, and
// Strg+Up and Strg+Down move it: the first is the one shown on opening.
bool SichtWindow::preparedCallKey(const QKeyEvent *event)
{
    const int row = ui->cbAufruf->view()->currentIndex().row();
    const bool moving = event->modifiers() == Qt::ControlModifier
                        && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down);
    if (event->key() != Qt::Key_Delete && !moving)
        return false;
    if (row < 0)
        return true;
    if (event->key() == Qt::Key_Delete) {
        ui->cbAufruf->removeItem(row);
    } else {
        const int to = row + (event->key() == Qt::Key_Up ? -1 : 1);
        QComboBox *calls = ui->cbAufruf;
        if (to < 0 || to >= calls->count())
            return true;
        // Swapped as texts: the call field keeps what it holds.
        const QString typed = calls->currentText(), moved = calls->itemText(row);
        calls->setItemText(row, calls->itemText(to));
        calls->setItemText(to, moved);
        calls->setEditText(typed);
        calls->view()->setCurrentIndex(calls->model()->index(to, 0));
    }
    lessonEdited();
    return true;
}

bool SichtWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->cbAufruf->view() && event->type() == QEvent::KeyPress
        && preparedCallKey(static_cast<QKeyEvent *>(event)))
        return true;
    if (watched == ui->wGedaechtnis && event->type() == QEvent::Resize)
        fitMemoText();
    if (watched == ui->gbDefinition && event->type() == QEvent::Resize)
        fitDefinition();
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

void SichtWindow::fitScreen()
{
    // A small screen gets a window that fits it.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize room = screen->availableGeometry().size() - QSize(40, 60);
        if (width() > room.width() || height() > room.height())
            resize(std::min(width(), room.width()), std::min(height(), room.height()));
    }
    placePanes();
}

void SichtWindow::largeKey()
{
    ui->bGross->toggle();
}

void SichtWindow::toolsKey()
{
    if (ui->bGross->isChecked())
        ui->bWerkzeuge->toggle();
}

void SichtWindow::placeTools()
{
    // Shown to a class, the run is what counts: the rest steps aside while
    // one is shown, and the tools key brings it back. With nothing shown
    // yet the editor and the way are what is needed.
    const bool large = ui->bGross->isChecked();
    const bool aside = large && m_walk && !ui->bWerkzeuge->isChecked();
    // The tools, the editor most, may have grown the window past the
    // screen: once they step aside it fits again, when the layout has settled.
    if (aside && ui->cbBeispiel->isVisible())
        QTimer::singleShot(0, this, &SichtWindow::fitScreen);
    ui->bWerkzeuge->setVisible(large);
    // The large view's keys keep the top row while the rest of it steps
    // aside; else the tools' key goes beside the modes and the large view's
    // beside the tempo, where there is room for them.
    QBoxLayout *tools = aside ? ui->lyEingabe : ui->lyWeg2;
    QBoxLayout *view = !large || aside ? ui->lyEingabe : ui->lySchritte2;
    if (tools->indexOf(ui->bWerkzeuge) < 0 || view->indexOf(ui->bGross) < 0) {
        for (QBoxLayout *row : {ui->lyEingabe, ui->lyWeg2, ui->lySchritte2}) {
            row->removeWidget(ui->bWerkzeuge);
            row->removeWidget(ui->bGross);
        }
        tools->addWidget(ui->bWerkzeuge);
        view->addWidget(ui->bGross);
    }
    for (QWidget *tool : std::initializer_list<QWidget *>{
             ui->lbBeispiel, ui->cbBeispiel, ui->bAnzeigen, ui->lbWeg, ui->eWeg, ui->bSpringen, ui->bSpeichern,
             ui->bArbeitsblatt, ui->bAufwand, ui->cbVorhersage, ui->lbTempo, ui->sTempo, ui->lTempo,
             ui->gbGliederung})
        tool->setVisible(!aside);
    // The numbers each example takes; Fib alone has the memo beside.
    const auto f = six();
    const bool two = f && info(*f).arity == 2;
    ui->lbA->setVisible(f && !aside);
    ui->eA->setVisible(f && !aside);
    ui->lbB->setVisible(two && !aside);
    ui->eB->setVisible(two && !aside);
    ui->cbGedaechtnis->setVisible((!f || *f == Function::Fib) && !aside);
    // Across the large window the definition gives way to the editor, which holds it.
    const bool editor = !f && !aside;
    ui->gbDefinition->setVisible(!large || !editor);
    if (editor == ui->wEigene->isHidden()) {
        ui->wEigene->setVisible(editor);
        placePanes();
    }
}

void SichtWindow::largeChanged()
{
    const bool large = ui->bGross->isChecked();
    QSettings().setValue(largeSetting, large);
    // The list of examples as wide as its room: the six's long titles
    // would widen the window past a projector's screen, before the
    // text grows.
    ui->cbBeispiel->setMinimumContentsLength(large ? 6 : m_examplesWidth);
    ui->cbBeispiel->setSizePolicy(large ? QSizePolicy::Expanding : QSizePolicy::Preferred,
                                  ui->cbBeispiel->sizePolicy().verticalPolicy());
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
    // The way's row holds the tools, which step aside together, the modes
    // a second row.
    for (QWidget *widget : {static_cast<QWidget *>(ui->cbGedaechtnis), static_cast<QWidget *>(ui->cbVorhersage)})
        large ? move(widget, ui->lyWeg, ui->lyWeg2) : move(widget, ui->lyWeg2, ui->lyWeg);
    // Back in its place before the worksheet's key.
    if (!large)
        move(ui->bSpeichern, ui->lyWeg, ui->lyWeg);
    // The tempo, a tool, on a row of its own; the step's count stays
    // beside the steps, last in their row.
    for (QWidget *widget : {static_cast<QWidget *>(ui->lbTempo), static_cast<QWidget *>(ui->sTempo),
                            static_cast<QWidget *>(ui->lTempo)})
        large ? move(widget, ui->lySchritte, ui->lySchritte2) : move(widget, ui->lySchritte2, ui->lySchritte);
    move(ui->lSchritt, ui->lySchritte, ui->lySchritte, 1);
    // The worksheet's and the cost window's keys come back last in their row.
    if (!large) {
        move(ui->bArbeitsblatt, ui->lyWeg, ui->lyWeg);
        move(ui->bAufwand, ui->lyWeg, ui->lyWeg);
    }
    // The definition across the window, where its cases take a line each
    // and leave the side panel to the stack and the counters.
    if (large) {
        ui->lyRechts->removeWidget(ui->gbDefinition);
        ui->lyFenster->insertWidget(ui->lyFenster->indexOf(ui->splitter), ui->gbDefinition);
    } else {
        ui->lyFenster->removeWidget(ui->gbDefinition);
        ui->lyRechts->insertWidget(0, ui->gbDefinition);
    }
    // Titles the large view can do without: the cases and the captioned
    // counters say what they are.
    ui->gbDefinition->setTitle(large ? QString() : tr("Definition"));
    ui->gbZaehler->setTitle(large ? QString() : tr("Zähler"));
    fitDefinition();
    // Long group titles would widen the panels past the screen: short
    // ones, the long ones as tooltips.
    ui->gbStapel->setTitle(large ? tr("Aufrufstapel") : m_longTitles[0]);
    ui->gbStapel->setToolTip(large ? m_longTitles[0] : QString());
    ui->gbGliederung->setTitle(large ? tr("Gliederung") : m_longTitles[1]);
    ui->gbGliederung->setToolTip(large ? m_longTitles[1] : QString());
    // The counters' captions short enough for their numbers beside them.
    ui->lbAufrufe->setText(large ? tr("bi&sher:") : m_longTitles[2]);
    ui->lbInsgesamt->setText(large ? tr("&insgesamt:") : m_longTitles[3]);
    ui->tree->setPresenting(large);
    ui->treeGedaechtnis->setPresenting(large);
    placeTools();
    placePanes();
    if (m_walk)
        followInOutline();
}

void SichtWindow::fitDefinition()
{
    // Across the window, the definition as high as its lines wrap to: the
    // window's layout would give it only its least height.
    const bool across = ui->bGross->isChecked();
    ui->gbDefinition->setMinimumHeight(across ? ui->gbDefinition->heightForWidth(ui->gbDefinition->width()) : 0);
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
    // Shown to a class the tree takes most of the room, the side panel
    // what its large text needs and no more.
    const int w = width();
    const bool large = ui->bGross->isChecked();
    if (ui->wGedaechtnis->isVisible())
        ui->splitter->setSizes(large ? QList<int>{w * 11 / 40, w * 11 / 40, w * 9 / 20}
                                     : QList<int>{w * 2 / 5, w * 2 / 5, w / 5});
    else
        ui->splitter->setSizes(large ? QList<int>{w * 11 / 20, 0, w * 9 / 20} : QList<int>{w * 3 / 5, 0, w * 2 / 5});
    // The editor as high as a board's definition, the tree the rest.
    const int h = ui->splitterLinks->height();
    const int lines = std::clamp(int(ui->editor->document()->blockCount()), 4, 12);
    const int around = ui->wEigene->minimumSizeHint().height() - ui->editor->minimumSizeHint().height();
    // None where the editor is put away (the large view keeps it with the tools).
    const int editor = ui->wEigene->isHidden()
                           ? 0
                           : std::min(h / 2, around + (lines + 1) * ui->editor->fontMetrics().lineSpacing()
                                                 + 2 * ui->editor->frameWidth());
    const int rest = h - editor;
    // The output, where the functions print, below the tree and the picture
    // or the bars: a run has one of them at most.
    const bool beside = !ui->picture->isHidden() || !ui->bars->isHidden();
    const int output = ui->ptAusgabe->isHidden() ? 0 : rest / (beside ? 4 : 3);
    const int tree = beside ? (rest - output) / 2 : rest - output;
    const int pane = rest - output - tree;
    ui->splitterLinks->setSizes({editor, tree, ui->picture->isHidden() ? 0 : pane, ui->bars->isHidden() ? 0 : pane,
                                 output});
}

void SichtWindow::exampleChanged()
{
    const int chosen = ui->cbBeispiel->currentIndex();
    const bool own = !six();
    if (own) {
        // An example replaces the editor's text: changes are asked about first.
        if (chosen >= firstOwnExample && chosen != m_shownExample) {
            if (!mayDropLesson()) {
                const QSignalBlocker quiet(ui->cbBeispiel);
                ui->cbBeispiel->setCurrentIndex(m_lastIndex);
                return exampleChanged();
            }
            const Example &e = examples()[std::size_t(chosen - firstOwnExample)];
            setLesson(Lesson{e.text, {e.call}, e.arithmetic, std::nullopt});
            m_file.clear();
            m_shownExample = chosen;
            lessonEdited();
        }
        forgetOtherRun(chosen);
        m_lastIndex = chosen;
        placeTools();
        ui->tree->setPrompt(tr("Schreibe eine Definition, gib den Aufruf ein und drücke „Anzeigen“."));
        lessonEdited();
        return showDefinition();
    }
    forgetOtherRun(chosen);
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
    ui->eA->setText(QString::fromUtf8(starts[index].a));
    ui->eB->setText(QString::fromUtf8(starts[index].b));
    placeTools();
    ui->tree->setPrompt(two ? tr("Wähle ein Beispiel, gib %1 und n ein und drücke „Anzeigen“.").arg(first)
                            : tr("Wähle ein Beispiel, gib n ein und drücke „Anzeigen“."));
    showDefinition();
}

// The tree, stack and definition of another example's run do not stay
// under the example chosen now.
void SichtWindow::forgetOtherRun(int chosen)
{
    if (chosen == m_lastIndex || (!m_walk && !m_worker && m_error.isEmpty()))
        return;
    forgetRun();
    runReady();
}

void SichtWindow::forgetRun()
{
    stop();
    // A GIF being made follows the run: no frame more once it goes.
    if (m_recording)
        m_recording->stop();
    // Freed elsewhere once nothing here uses it.
    std::shared_ptr<const void> old = m_shownJob;
    if (m_worker) {
        m_job->progress.cancel = true;
        endWorker();
        dropLater(std::move(m_job));
    }
    // The views forget the old run before it goes.
    ui->picture->setPicture(nullptr, nullptr);
    ui->picture->hide();
    ui->bars->setRun(nullptr, nullptr);
    ui->bars->hide();
    m_picture.reset();
    m_output.reset();
    ui->ptAusgabe->clear();
    ui->ptAusgabe->hide();
    ui->tree->setWalk(nullptr);
    ui->treeGedaechtnis->setWalk(nullptr);
    m_outline->setWalk(nullptr);
    m_walk.reset();
    m_memoWalk.reset();
    m_run.reset();
    m_memoRun.reset();
    m_input.reset();
    m_shownJob.reset();
    dropLater(std::move(old));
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
