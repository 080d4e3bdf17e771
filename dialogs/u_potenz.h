#pragma once

#include "form.h"
#include "ui_u_potenz.h"

#include <cstdint>

// x to the n in wrapping 32-bit arithmetic; every n <= 0 gives 1.
std::int32_t Potenz(std::int32_t x, std::int32_t n);

class Tf_potenz : public Designed<Ui::Tf_potenz>
{
    Q_OBJECT

public:
    explicit Tf_potenz(QWidget *parent = nullptr);

private:
    void b_berechnenClick();
};

extern Tf_potenz *f_potenz;
