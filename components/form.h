#pragma once

// Window frames: the program's dialogs and its main window, both made from
// a layout description, and the modal showing of a dialog.

#include "focus.h"

#include <QMainWindow>
#include <QPointer>
#include <QWidget>

#include <type_traits>

class QEventLoop;

enum ModalResult { mrNone = 0, mrCancel = 2, mrClose = 11 };

// Sizes a dialog's labels to their texts; a label that wraps keeps its size.
void fitLabelsToText(QWidget *window);

// Gives every control whose layout sets a "pixelSize" its font at that size
// in pixels. Designer's font property knows only points, and a style sheet
// per control would put the style-sheet style over each of them.
void applyPixelSizes(QWidget *window);

// A dialog window. Never a QDialog: no button may become default, and
// Esc must not close it.
class Form : public QWidget
{
    Q_OBJECT

public:
    ~Form() override;

    // Shows the window modally until its modal result is set, then hides it;
    // returns the modal result.
    int showModal();

    int modalResult() const { return m_modalResult; }
    void setModalResult(int result);
    bool isShownModally() const { return m_loop != nullptr; }

protected:
    explicit Form(QWidget *parent = nullptr); // windows come from Designed
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    int m_modalResult = mrNone;
    bool m_fontsApplied = false;
    bool m_shownBefore = false;
    QEventLoop *m_loop = nullptr;
    QPointer<QWidget> m_lastFocus;
};

// The main window: closing it ends the program.
class MainForm : public QMainWindow
{
    Q_OBJECT

protected:
    explicit MainForm(QWidget *parent = nullptr); // windows come from Designed
    void closeEvent(QCloseEvent *event) override;
};

// A window class built from its layout description (uic's Ui class): the
// layout's controls become the window's fields. There is no other way to
// make a window, so none can exist without its layout.
template <class Layout, class Window = Form>
class Designed : public Window, protected Layout
{
public:
    explicit Designed(QWidget *parent = nullptr)
        : Window(parent)
    {
        this->setupUi(this);
        // A dialog takes its fonts when it is first shown.
        if constexpr (!std::is_base_of_v<Form, Window>)
            applyPixelSizes(this);
    }
};
