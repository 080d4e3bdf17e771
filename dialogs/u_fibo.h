#pragma once

#include "form.h"
#include "ui_u_fibo.h"

#include <cstdint>

// The n-th Fibonacci number for n >= 1, in wrapping 32-bit arithmetic.
// Without memory of earlier calls it takes 2·Fib(n) - 1 calls.
std::int32_t Fib(std::int32_t n);

class Tffibo : public Designed<Ui::Tffibo>
{
    Q_OBJECT

public:
    explicit Tffibo(QWidget *parent = nullptr);

    // The largest n computed: Fib(50) takes 25 billion calls, some seconds.
    static constexpr std::int32_t largestN = 50;

private:
    void bberechnenClick();
};

extern Tffibo *ffibo;
