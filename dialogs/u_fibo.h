/*
 * Fibonacci dialog: a click on its button computes the number asked for.
 */
#pragma once

#include "form.h"
#include "ui_u_fibo.h"

class Tffibo : public Designed<Ui::Tffibo>
{
    Q_OBJECT

public:
    explicit Tffibo(QWidget *parent = nullptr);

private:
    void bberechnenClick();
};

extern Tffibo *ffibo;
