#pragma once

#include "form.h"
#include "ui_u_ggt.h"

#include <cstdint>
#include <stdexcept>

class DivisionByZero : public std::runtime_error
{
public:
    DivisionByZero()
        : std::runtime_error("Division by zero")
    {
    }
};

// Greatest common divisor by Euclid's remainders, the larger argument first.
// A zero divisor throws DivisionByZero; a pair that would swap back and forth
// forever, such as (2, -4), throws too.
std::int32_t ggT(std::int32_t m, std::int32_t n);

class Tf_ggt : public Designed<Ui::Tf_ggt>
{
    Q_OBJECT

public:
    explicit Tf_ggt(QWidget *parent = nullptr);

private:
    void BerechnenClick();
};

extern Tf_ggt *f_ggt;
