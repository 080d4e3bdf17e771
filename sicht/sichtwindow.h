#pragma once

// The viewer's window: pick an example, type its numbers, and step through
// its calls in the tree, the stack, the definition, the counters and the
// outline, all showing the same step.

#include "walk.h"

#include <QTimer>
#include <QWidget>

#include <memory>

namespace Ui {
class SichtWindow;
}
class Outline;

class SichtWindow : public QWidget
{
    Q_OBJECT

public:
    explicit SichtWindow(QWidget *parent = nullptr);
    ~SichtWindow() override;

    const Walk *walk() const { return m_walk.get(); }

private:
    void exampleChanged();
    void showClick();
    void forwardClick();
    void backClick();
    void startClick();
    void endClick();
    void playClick();
    void tick();
    void tempoChanged();
    void wrapClick();
    void outlineActivated();
    void goToCall(std::uint32_t call);

    void stop();
    void refresh();
    void showBanner();
    void showDefinition();
    void showStack();
    void showCounters();
    void followInOutline();

    std::unique_ptr<Ui::SichtWindow> ui;
    Outline *m_outline;
    std::unique_ptr<Walk> m_walk;
    const Recording *m_shownRecording = nullptr; // the run laid out; none after a new one
    std::uint32_t m_shownSteps = 0;
    QString m_error; // the last input's conversion failure
    QTimer m_player;
    int m_stepsPerTick = 1;
};
