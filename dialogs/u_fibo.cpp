#include "u_fibo.h"

#include "application.h"
#include "frame.h"
#include "recursions.h"

Tffibo *ffibo = nullptr;

Tffibo::Tffibo(QWidget *parent)
    : Designed(parent)
{
    onEvent(bberechnen, &QPushButton::clicked, this, &Tffibo::bberechnenClick);
}

void Tffibo::bberechnenClick()
{
    const std::int32_t N = fieldInteger(e_eingabe);
    checkFibInput(N); // no base case below 1, and a bound on the calls
    const std::int32_t Fibo = Fib(N);
    setFieldDecimal(e_ausgabe, Fibo);
}
