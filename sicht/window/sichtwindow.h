#pragma once

// The viewer's window: pick an example, type its numbers, and step through
// its calls in the tree, the stack, the definition, the counters and the
// outline, all showing the same step. Beside the tree the same Fib with a
// memo table can run in step; a mode asks for each value before it shows;
// the view saves as a picture or as text. Own definitions are written in an
// editor, computed off the GUI thread, and kept in lesson files.

#include "walk.h"

#include <QElapsedTimer>
#include <QIcon>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "notation.h"

#include <functional>
#include <memory>

namespace Ui {
class SichtWindow;
}
class Outline;
class AufwandWindow;
class GifRecording;
class HilfeWindow;
class QPrinter;
struct OwnJob;
class PictureModel;
class QLabel;
class QMenu;
class QScrollArea;
class QThread;
struct Input;
struct Lesson;
enum class Function;

class SichtWindow : public QWidget
{
    Q_OBJECT

public:
    explicit SichtWindow(QWidget *parent = nullptr);
    ~SichtWindow() override;

    const Walk *walk() const { return m_walk.get(); }
    // Own definitions are being computed.
    bool computing() const { return m_worker != nullptr; }
    // Opens a lesson file and shows its first call; false where it could
    // not be read at all (the reason in a box).
    bool openLesson(const QString &fileName);
    QString lessonFile() const { return m_file; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

public:
    const Walk *memoWalk() const { return m_memoWalk.get(); }
    // What of the tree is saved: the part in view, or the whole tree.
    enum class TreePart { View, Whole };
    // Saves the tree in the format the name's suffix asks for; the message
    // of a failure, empty on success.
    QString saveTo(const QString &fileName, TreePart part = TreePart::View) const;
    // The whole tree on a page, and the picture on the next where one is
    // shown; the message of a failure, empty on success.
    QString printTo(QPrinter &printer) const;
    // The calls in the order they begin, indented by depth, each as the
    // tree labels it; at most `most`, then a line saying how many there are.
    QStringList callLines(std::size_t most) const;
    // The run from its first step to its last as GIF, beside the window;
    // of the picture instead of the tree where asked.
    void saveGif(const QString &fileName, bool picture);
    // Lines of calls copied beside the image.
    static constexpr std::size_t mostCopiedLines = 2000;

private:
    void buildMenu();
    // One of the six, or none for own definitions.
    std::optional<Function> six() const;
    void exampleChanged();
    void showClick();
    void showOwn();
    // The views take the run made.
    void runReady();
    void computed(quint64 job);
    // The finished or cancelled worker goes, and its progress line.
    void endWorker();
    void cancelClick();
    void showProgress();
    // Forgets the run shown, the views first.
    void forgetRun();
    QStringList dropCallsThatDoNotFit();
    bool preparedCallKey(const QKeyEvent *event);
    void forgetOtherRun(int chosen);
    void openClick();
    void newClick();
    bool saveLesson();
    bool saveLessonAs();
    bool writeLesson(const QString &fileName);
    void fillRecent();
    void rememberFile(const QString &fileName);
    // The lesson as the editor and the fields hold it.
    Lesson currentLesson() const;
    void setLesson(const Lesson &lesson);
    void lessonEdited();
    void definitionsEdited();
    // The notation chosen, or recognised in text pasted.
    Notation notation() const;
    void notationChanged();
    // What the functions printed up to the step, below the tree.
    void showOutput();
    // Unsaved changes saved, dropped or kept: false where the user keeps them.
    bool mayDropLesson();
    void forwardClick();
    void backClick();
    void startClick();
    void endClick();
    void playClick();
    void tick();
    void tempoChanged();
    void wrapClick();
    void jumpClick();
    void saveClick();
    void costClick();
    void sheetClick();
    void printClick();
    void previewClick();
    void printOrPreview(bool preview);
    void copyClick();
    void gifClick();
    void helpClick(const QString &part);
    QString viewTitle() const;
    QString pictureTitle() const;
    void largeKey();
    void largeChanged();
    void fitScreen();
    void toolsKey();
    void placeTools();
    void placePanes();
    void fitSidePanels();
    void fitDefinition();
    void fitText(QScrollArea *area, QLabel *label, int most);
    void fitMemoText();
    void guessEntered();
    void outlineActivated();
    void goToCall(const Path &path);

    // Moves the walk elsewhere than one step on, and shows where.
    void moveWalk(const std::function<void(Walk &)> &move);
    // One step on, unless the mode wants a guess first: false then.
    bool stepOn();
    // The call whose value the next step shows, where it is a return.
    std::optional<Place> nextReturn() const;
    void stop();
    void stepped();
    void refresh();
    void showBanner();
    void showDefinition();
    void showStack();
    void showCounters();
    void showMemo();
    void followInOutline();
    void outlineRowInSight();

    std::unique_ptr<Ui::SichtWindow> ui;
    Outline *m_outline;
    std::unique_ptr<Engine> m_run, m_memoRun;
    std::unique_ptr<Input> m_input; // what the run was made for, where it is one of the six's
    // Own definitions: the run in the making, and the lesson file.
    std::shared_ptr<OwnJob> m_job;
    std::shared_ptr<const OwnJob> m_shownJob; // the own run shown, for its cost
    std::unique_ptr<PictureModel> m_picture;  // where its definitions move discs or draw
    std::unique_ptr<PictureModel> m_output;   // where they print without a picture
    QStringList m_codeCalls; // the calls the code makes itself: not written as "zeige" lines
    QThread *m_worker = nullptr;
    quint64 m_jobs = 0; // a finished job is known by its number
    QElapsedTimer m_computed; // since the job began
    QTimer m_progressTimer;
    QString m_runNote; // how an own run ended where it did not return
    QString m_file;
    std::unique_ptr<Lesson> m_saved; // as last read or written
    QByteArray m_fileBytes;          // its bytes then, where they are the file's
    QMenu *m_recent = nullptr;
    int m_shownExample = -1; // the list's entry the editor's text came from
    int m_lastIndex = -1;    // the list's entry before the last choice
    std::unique_ptr<Walk> m_walk, m_memoWalk;
    QString m_error;          // the last input's or way's failure
    QStringList m_inputNote;  // typed numbers that kept only their low 32 bits
    QTimer m_player;
    QIcon m_playIcon, m_pauseIcon; // the player key's two faces, looked up once
    // The player keeps to the clock: the steps due since it started at
    // this tempo, however long each tick took.
    double m_perSecond = 1;
    QElapsedTimer m_played;
    qint64 m_stepsPlayed = 0;
    bool m_asking = false; // a guess is awaited before the next step
    bool m_sidewaysPending = false; // the outline is yet to scroll to a deep row
    AufwandWindow *m_cost = nullptr; // opened once, then shown again
    HilfeWindow *m_help = nullptr;   // the same
    QPointer<GifRecording> m_recording; // stopped before the run it shows goes
    QStringList m_longTitles; // the stack's, the outline's and two counters', shortened in the large view
    int m_examplesWidth = 0;  // the six's longest title, in characters
};
