#pragma once

// The help inside the program: the notation of own definitions and lesson
// files, and the keys, in the viewer's language. The pages are the
// program's own resources, never the user's text.

#include <QWidget>

#include <memory>

namespace Ui {
class HilfeWindow;
}

class HilfeWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HilfeWindow(QWidget *parent = nullptr);
    ~HilfeWindow() override;

    // Shows the window at a part of the help: "schreibweise" or "tasten".
    void showPart(const QString &part);

private:
    std::unique_ptr<Ui::HilfeWindow> ui;
};
