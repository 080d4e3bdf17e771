#include "u_fibo.h"

Tffibo *ffibo = nullptr;

Tffibo::Tffibo(QWidget *parent)
    : Designed(parent)
{
}
