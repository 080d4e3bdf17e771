#pragma once

// A small window for testing the component layer: its "Fail" button's
// handler throws with the text of e_text as the message.

#include "application.h"
#include "form.h"
#include "ui_probe.h"

#include <stdexcept>

template <class Window>
class ProbeWindow : public Designed<Ui::Probe, Window>
{
public:
    ProbeWindow()
    {
        onEvent(this->b_fail, &QPushButton::clicked, this, &ProbeWindow::b_failClick);
    }

private:
    void b_failClick() { throw std::runtime_error(this->e_text->text().toStdString()); }
};

using ProbeForm = ProbeWindow<Form>;
using ProbeMain = ProbeWindow<MainForm>;
