#pragma once

#include "form.h"
#include "ui_u_nsumme.h"

#include <cstdint>

// 1 + 2 + ... + n; every n <= 1 gives 1, 0 and the negatives too.
std::int64_t Summe(std::int64_t n);

class Tf_nsumme : public Designed<Ui::Tf_nsumme>
{
    Q_OBJECT

public:
    explicit Tf_nsumme(QWidget *parent = nullptr);

private:
    void b_berechnenClick();
};

extern Tf_nsumme *f_nsumme;
