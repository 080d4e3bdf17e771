#pragma once

#include "form.h"
#include "ui_u_nfakult.h"

#include <cstdint>

// n! for 0 <= n <= 20, the range the dialog admits: 20! is the largest
// factorial of a signed 64-bit integer.
std::int64_t NFR(std::int64_t n);

class Tf_nfakult : public Designed<Ui::Tf_nfakult>
{
    Q_OBJECT

public:
    explicit Tf_nfakult(QWidget *parent = nullptr);

private:
    void b_Berechne_nFakultClick();
    void rejectInput(const QString &message);
};

extern Tf_nfakult *f_nfakult;
