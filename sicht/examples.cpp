/*
 * Keeps a fixed table of ready-made recursive definitions, each with a title, its text, a call to
 * start with, the arithmetic to compute in and an optional tag saying which Function it spells
 * out. The table is built on first use and not changed afterwards, so references into it stay
 * valid. One function hands out the whole table, the other walks it for the entry tagged with a
 * given Function. Entries without a tag are computed in Exact arithmetic and cannot be reached by
 * that search.
 */
#include "examples.h"

const std::vector<Example> &examples()
{
    // Entries are filled by position. The starting call must use a function its own text defines,
    // with as many arguments, as ack(2, 3) does for ack(m, n). Two entries define ggT: the one by
    // subtraction has no tag, so a search for Function::ggT passes over it and finds the one with
    // remainders.
    static const std::vector<Example> all{
        {"Ackermann-Funktion",
         "ack(m, n) = n + 1                       falls m = 0\n"
         "          = ack(m − 1, 1)               falls n = 0\n"
         "          = ack(m − 1, ack(m, n − 1))   sonst\n",
         "ack(2, 3)", Arithmetic::Exact, std::nullopt},
        {"McCarthys 91-Funktion", "m(n) = n − 10 falls n > 100; m(m(n + 11)) sonst\n", "m(87)", Arithmetic::Exact,
         std::nullopt},
        {"Binomialkoeffizient",
         "binom(n, k) = 1                                    falls k = 0 oder k = n\n"
         "            = binom(n − 1, k − 1) + binom(n − 1, k) sonst\n",
         "binom(6, 3)", Arithmetic::Exact, std::nullopt},
        {"Türme von Hanoi: Anzahl der Züge",
         "# n Scheiben: die oberen n − 1 weg, die unterste, die n − 1 darauf\n"
         "hanoi(n) = 0                               falls n = 0\n"
         "         = hanoi(n − 1) + 1 + hanoi(n − 1) sonst\n",
         "hanoi(4)", Arithmetic::Exact, std::nullopt},
        {"Gerade und ungerade (wechselseitig)",
         "gerade(n)   = wahr   falls n = 0\n"
         "            = ungerade(n − 1) sonst\n"
         "ungerade(n) = falsch falls n = 0\n"
         "            = gerade(n − 1) sonst\n",
         "gerade(7)", Arithmetic::Exact, std::nullopt},
        {"ggT durch Subtraktion",
         "ggT(a, b) = a              falls a = b\n"
         "          = ggT(a − b, b)  falls a > b\n"
         "          = ggT(a, b − a)  sonst\n",
         "ggT(12, 18)", Arithmetic::Exact, std::nullopt},
        {"Collatz-Schritte bis 1",
         "collatz(n) = 0                      falls n = 1\n"
         "           = 1 + collatz(n div 2)   falls n mod 2 = 0\n"
         "           = 1 + collatz(3 · n + 1) sonst\n",
         "collatz(27)", Arithmetic::Exact, std::nullopt},
        {"Schnelle Potenz",
         "potenz(x, n) = 1                      falls n = 0\n"
         "             = potenz(x · x, n div 2) falls n mod 2 = 0\n"
         "             = x · potenz(x, n − 1)   sonst\n",
         "potenz(3, 13)", Arithmetic::Exact, std::nullopt},
        {"Quersumme", "quersumme(n) = n falls n < 10; n mod 10 + quersumme(n div 10) sonst\n", "quersumme(98765)",
         Arithmetic::Exact, std::nullopt},
        {"Fibonacci-Zahlen", "fib(n) = 1 falls n ≤ 2; fib(n − 1) + fib(n − 2) sonst\n", "fib(10)", Arithmetic::Exact,
         std::nullopt},
        {"Eine lange Kette: 1 + 2 + … + n", "s(n) = 0 falls n = 0; n + s(n − 1) sonst\n", "s(1000)",
         Arithmetic::Exact, std::nullopt},
        // The six, as the dialogs compute them, each in its width.
        {"Fakultät: NFR(n) = n!",
         "NFR(n) = 1              falls n ≤ 1\n"
         "       = NFR(n − 1) · n sonst\n",
         "NFR(5)", Arithmetic::Bits64, Function::NFR},
        {"Summe: 1 + 2 + … + n",
         "Summe(n) = 1                falls n ≤ 1\n"
         "         = Summe(n − 1) + n sonst\n",
         "Summe(10)", Arithmetic::Bits64, Function::Summe},
        {"Quadratsumme: 1² + 2² + … + n²",
         "Quadratsumme(n) = 1                           falls n ≤ 1\n"
         "                = n · n + Quadratsumme(n − 1) sonst\n",
         "Quadratsumme(10)", Arithmetic::Bits64, Function::Quadratsumme},
        {"Fibonacci-Zahlen: Fib(n)",
         "Fib(n) = 1                     falls n = 1 oder n = 2\n"
         "       = Fib(n − 1) + Fib(n − 2) sonst\n",
         "Fib(10)", Arithmetic::Bits32, Function::Fib},
        {"Potenz: x hoch n",
         "Potenz(x, n) = 1                  falls n ≤ 0\n"
         "             = Potenz(x, n − 1) · x sonst\n",
         "Potenz(2, 10)", Arithmetic::Bits32, Function::Potenz},
        {"Größter gemeinsamer Teiler: ggT(m, n)",
         "# Ein Rest mit 0 teilt durch null, wie in den Dialogen.\n"
         "ggT(m, n) = ggT(n, m)       falls m < n\n"
         "          = n               falls m mod n = 0\n"
         "          = ggT(n, m mod n) sonst\n",
         "ggT(48, 18)", Arithmetic::Bits32, Function::ggT},
    };
    return all;
}

const Example &definitionOf(Function f)
{
    // Taken by reference, since the result refers into the table; a copy would be gone once the
    // loop is left. An empty tag compares unequal to any Function, so untagged entries are
    // skipped.
    for (const Example &e : examples())
        if (e.six == f)
            return e;
    // Reached only by a Function that no entry is tagged with: the caller then gets the Ackermann
    // entry, the first in the table, rather than nothing.
    return examples().front();
}
