#include "examples.h"

#include "texts.h"

const std::vector<Example> &examples()
{
    static const std::vector<Example> all{
        {TRANSLATABLE("Examples", "Ackermann-Funktion"),
         "ack(m, n) = n + 1                       falls m = 0\n"
         "          = ack(m − 1, 1)               falls n = 0\n"
         "          = ack(m − 1, ack(m, n − 1))   sonst\n",
         "ack(2, 3)", Arithmetic::Exact, std::nullopt},
        {TRANSLATABLE("Examples", "McCarthys 91-Funktion"), "m(n) = n − 10 falls n > 100; m(m(n + 11)) sonst\n",
         "m(87)", Arithmetic::Exact, std::nullopt},
        {TRANSLATABLE("Examples", "Binomialkoeffizient"),
         "binom(n, k) = 1                                    falls k = 0 oder k = n\n"
         "            = binom(n − 1, k − 1) + binom(n − 1, k) sonst\n",
         "binom(6, 3)", Arithmetic::Exact, std::nullopt},
        {TRANSLATABLE("Examples", "Türme von Hanoi: Anzahl der Züge"),
         "# n Scheiben: die oberen n − 1 weg, die unterste, die n − 1 darauf\n"
         "hanoi(n) = 0                               falls n = 0\n"
         "         = hanoi(n − 1) + 1 + hanoi(n − 1) sonst\n",
         "hanoi(4)", Arithmetic::Exact, std::nullopt},
        {TRANSLATABLE("Examples", "Gerade und ungerade (wechselseitig)"),
         "gerade(n)   = wahr   falls n = 0\n"
         "            = ungerade(n − 1) sonst\n"
         "ungerade(n) = falsch falls n = 0\n"
         "            = gerade(n − 1) sonst\n",
         "gerade(7)", Arithmetic::Exact, std::nullopt},
        {TRANSLATABLE("Examples", "ggT durch Subtraktion"),
         "ggT(a, b) = a              falls a = b\n"
         "          = ggT(a − b, b)  falls a > b\n"
         "          = ggT(a, b − a)  sonst\n",
         "ggT(12, 18)", Arithmetic::Exact, std::nullopt},
        {TRANSLATABLE("Examples", "Collatz-Schritte bis 1"),
         "collatz(n) = 0                      falls n = 1\n"
         "           = 1 + collatz(n div 2)   falls n mod 2 = 0\n"
         "           = 1 + collatz(3 · n + 1) sonst\n",
         "collatz(27)", Arithmetic::Exact, std::nullopt},
        {TRANSLATABLE("Examples", "Schnelle Potenz"),
         "potenz(x, n) = 1                      falls n = 0\n"
         "             = potenz(x · x, n div 2) falls n mod 2 = 0\n"
         "             = x · potenz(x, n − 1)   sonst\n",
         "potenz(3, 13)", Arithmetic::Exact, std::nullopt},
        {TRANSLATABLE("Examples", "Quersumme"), "quersumme(n) = n falls n < 10; n mod 10 + quersumme(n div 10) sonst\n",
         "quersumme(98765)", Arithmetic::Exact, std::nullopt},
        {TRANSLATABLE("Examples", "Fibonacci-Zahlen"), "fib(n) = 1 falls n ≤ 2; fib(n − 1) + fib(n − 2) sonst\n",
         "fib(10)", Arithmetic::Exact, std::nullopt},
        {TRANSLATABLE("Examples", "Eine lange Kette: 1 + 2 + … + n"), "s(n) = 0 falls n = 0; n + s(n − 1) sonst\n",
         "s(1000)", Arithmetic::Exact, std::nullopt},
        // Pictures that move with the calls: each case's parts in order.
        {TRANSLATABLE("Examples", "Türme von Hanoi: die Züge"),
         "# n Scheiben von „von“ nach „nach“, „über“ hilft; der Wert zählt die Züge\n"
         "hanoi(n, von, nach, über) = 0 falls n = 0\n"
         "    = hanoi(n − 1, von, über, nach) dann ziehe(von, nach) dann hanoi(n − 1, über, nach, von) sonst\n",
         "hanoi(4, 1, 3, 2)", Arithmetic::Exact, std::nullopt},
        {TRANSLATABLE("Examples", "Koch-Kurve"),
         "# Jede Strecke wird zu vier Dritteln mit einer Spitze; der Wert zählt die Striche\n"
         "koch(n, l) = vor(l) falls n = 0\n"
         "    = koch(n − 1, l / 3) dann drehe(60) dann koch(n − 1, l / 3) dann drehe(−120) dann koch(n − 1, l / 3) "
         "dann drehe(60) dann koch(n − 1, l / 3) sonst\n",
         "koch(3, 270)", Arithmetic::Exact, std::nullopt},
        {TRANSLATABLE("Examples", "Kochsche Schneeflocke"),
         "# Drei Koch-Kurven im Dreieck, nach außen gezackt\n"
         "flocke(n, l) = koch(n, l) dann drehe(−120) dann koch(n, l) dann drehe(−120) dann koch(n, l) dann drehe(−120)\n"
         "koch(n, l) = vor(l) falls n = 0\n"
         "    = koch(n − 1, l / 3) dann drehe(60) dann koch(n − 1, l / 3) dann drehe(−120) dann koch(n − 1, l / 3) "
         "dann drehe(60) dann koch(n − 1, l / 3) sonst\n",
         "flocke(3, 270)", Arithmetic::Exact, std::nullopt},
        {TRANSLATABLE("Examples", "Sierpinski-Dreieck"),
         "# Drei halb so große Dreiecke: links, rechts, oben; dazwischen mit gehobenem Stift\n"
         "sierpinski(n, l) = vor(l) dann drehe(120) dann vor(l) dann drehe(120) dann vor(l) dann drehe(120) falls n = 0\n"
         "    = sierpinski(n − 1, l / 2) dann hebe dann vor(l / 2) dann senke dann sierpinski(n − 1, l / 2) "
         "dann hebe dann drehe(120) dann vor(l / 2) dann drehe(−120) dann senke dann sierpinski(n − 1, l / 2) "
         "dann hebe dann drehe(−120) dann vor(l / 2) dann drehe(120) dann senke sonst\n",
         "sierpinski(3, 256)", Arithmetic::Exact, std::nullopt},
        {TRANSLATABLE("Examples", "Baum"),
         "# Ein Stamm, zwei kleinere Bäume, zurück zum Fuß\n"
         "bild(n) = drehe(90) dann baum(n, 100)\n"
         "baum(n, l) = 0 falls n = 0\n"
         "    = vor(l) dann drehe(25) dann baum(n − 1, l · 0.7) dann drehe(−50) dann baum(n − 1, l · 0.7) "
         "dann drehe(25) dann hebe dann vor(−l) dann senke sonst\n",
         "bild(6)", Arithmetic::Exact, std::nullopt},
        {TRANSLATABLE("Examples", "Drachenkurve"),
         "# Ein Papierstreifen n-mal gefaltet: s gibt die Richtung der Falte\n"
         "drache(n, s) = vor(10) falls n = 0\n"
         "    = drache(n − 1, 1) dann drehe(90 · s) dann drache(n − 1, −1) sonst\n",
         "drache(8, 1)", Arithmetic::Exact, std::nullopt},
        {TRANSLATABLE("Examples", "Hilbert-Kurve"),
         "# Vier Kurven eine Stufe kleiner, zwei davon gespiegelt (−w)\n"
         "hilbert(n, w) = 0 falls n = 0\n"
         "    = drehe(−w) dann hilbert(n − 1, −w) dann vor(10) dann drehe(w) dann hilbert(n − 1, w) dann vor(10) "
         "dann hilbert(n − 1, w) dann drehe(w) dann vor(10) dann hilbert(n − 1, −w) dann drehe(−w) sonst\n",
         "hilbert(4, 90)", Arithmetic::Exact, std::nullopt},
        // Code from class, as students write it.
        {TRANSLATABLE("Examples", "Python: Fakultät"),
         "def fak(n):\n"
         "    if n == 0:\n"
         "        return 1\n"
         "    return n * fak(n - 1)\n"
         "\n"
         "print(fak(5))\n",
         "fak(5)", Arithmetic::Exact, std::nullopt},
        {TRANSLATABLE("Examples", "Python: Türme von Hanoi mit Ausgabe"),
         "def hanoi(n, von, nach, ueber):\n"
         "    if n == 0:\n"
         "        return\n"
         "    hanoi(n - 1, von, ueber, nach)\n"
         "    print(\"Scheibe\", n, \"von\", von, \"nach\", nach)\n"
         "    hanoi(n - 1, ueber, nach, von)\n"
         "\n"
         "hanoi(3, 1, 3, 2)\n",
         "hanoi(3, 1, 3, 2)", Arithmetic::Exact, std::nullopt},
        {TRANSLATABLE("Examples", "Python: Quersumme mit // und %"),
         "def quersumme(n):\n"
         "    if n < 10:\n"
         "        return n\n"
         "    return n % 10 + quersumme(n // 10)\n"
         "\n"
         "print(quersumme(98765))\n",
         "quersumme(98765)", Arithmetic::Exact, std::nullopt},
        {TRANSLATABLE("Examples", "Python: Koch-Kurve mit turtle"),
         "from turtle import *\n"
         "\n"
         "def koch(n, laenge):\n"
         "    if n == 0:\n"
         "        forward(laenge)\n"
         "    else:\n"
         "        koch(n - 1, laenge / 3)\n"
         "        left(60)\n"
         "        koch(n - 1, laenge / 3)\n"
         "        right(120)\n"
         "        koch(n - 1, laenge / 3)\n"
         "        left(60)\n"
         "        koch(n - 1, laenge / 3)\n"
         "\n"
         "koch(3, 270)\n",
         "koch(3, 270)", Arithmetic::Exact, std::nullopt},
        {TRANSLATABLE("Examples", "Java: Fakultät in int (läuft über)"),
         "public class Rekursion {\n"
         "    static int fak(int n) {\n"
         "        if (n == 0) {\n"
         "            return 1;\n"
         "        }\n"
         "        return n * fak(n - 1);\n"
         "    }\n"
         "\n"
         "    public static void main(String[] args) {\n"
         "        System.out.println(fak(15));\n"
         "    }\n"
         "}\n",
         "fak(15)", Arithmetic::Exact, std::nullopt},
        {TRANSLATABLE("Examples", "Java: Fakultät mit BigInteger"),
         "import java.math.BigInteger;\n"
         "\n"
         "public class Rekursion {\n"
         "    static BigInteger fak(int n) {\n"
         "        if (n == 0) {\n"
         "            return BigInteger.ONE;\n"
         "        }\n"
         "        return BigInteger.valueOf(n).multiply(fak(n - 1));\n"
         "    }\n"
         "\n"
         "    public static void main(String[] args) {\n"
         "        System.out.println(fak(30));\n"
         "    }\n"
         "}\n",
         "fak(30)", Arithmetic::Exact, std::nullopt},
        {TRANSLATABLE("Examples", "Java: Türme von Hanoi mit Ausgabe"),
         "public class Hanoi {\n"
         "    static void hanoi(int n, int von, int nach, int ueber) {\n"
         "        if (n == 0) {\n"
         "            return;\n"
         "        }\n"
         "        hanoi(n - 1, von, ueber, nach);\n"
         "        System.out.println(\"Scheibe \" + n + \" von \" + von + \" nach \" + nach);\n"
         "        hanoi(n - 1, ueber, nach, von);\n"
         "    }\n"
         "\n"
         "    public static void main(String[] args) {\n"
         "        hanoi(3, 1, 3, 2);\n"
         "    }\n"
         "}\n",
         "hanoi(3, 1, 3, 2)", Arithmetic::Exact, std::nullopt},
        {TRANSLATABLE("Examples", "Java: Fibonacci"),
         "public class Fibonacci {\n"
         "    static long fib(int n) {\n"
         "        if (n <= 1) {\n"
         "            return n;\n"
         "        }\n"
         "        return fib(n - 1) + fib(n - 2);\n"
         "    }\n"
         "\n"
         "    public static void main(String[] args) {\n"
         "        System.out.println(fib(10));\n"
         "    }\n"
         "}\n",
         "fib(10)", Arithmetic::Exact, std::nullopt},
        // The six, as the dialogs compute them, each in its width.
        {TRANSLATABLE("Calls", "Fakultät: NFR(n) = n!"),
         "NFR(n) = 1              falls n ≤ 1\n"
         "       = NFR(n − 1) · n sonst\n",
         "NFR(5)", Arithmetic::Bits64, Function::NFR},
        {TRANSLATABLE("Calls", "Summe: 1 + 2 + … + n"),
         "Summe(n) = 1                falls n ≤ 1\n"
         "         = Summe(n − 1) + n sonst\n",
         "Summe(10)", Arithmetic::Bits64, Function::Summe},
        {TRANSLATABLE("Calls", "Quadratsumme: 1² + 2² + … + n²"),
         "Quadratsumme(n) = 1                           falls n ≤ 1\n"
         "                = n · n + Quadratsumme(n − 1) sonst\n",
         "Quadratsumme(10)", Arithmetic::Bits64, Function::Quadratsumme},
        {TRANSLATABLE("Calls", "Fibonacci-Zahlen: Fib(n)"),
         "Fib(n) = 1                     falls n = 1 oder n = 2\n"
         "       = Fib(n − 1) + Fib(n − 2) sonst\n",
         "Fib(10)", Arithmetic::Bits32, Function::Fib},
        {TRANSLATABLE("Calls", "Potenz: x hoch n"),
         "Potenz(x, n) = 1                  falls n ≤ 0\n"
         "             = Potenz(x, n − 1) · x sonst\n",
         "Potenz(2, 10)", Arithmetic::Bits32, Function::Potenz},
        {TRANSLATABLE("Calls", "Größter gemeinsamer Teiler: ggT(m, n)"),
         "# Ein Rest mit 0 teilt durch null, wie in den Dialogen.\n"
         "ggT(m, n) = ggT(n, m)       falls m < n\n"
         "          = n               falls m mod n = 0\n"
         "          = ggT(n, m mod n) sonst\n",
         "ggT(48, 18)", Arithmetic::Bits32, Function::ggT},
    };
    return texts::inLanguage(all, [](std::vector<Example> &table) {
        for (Example &e : table)
            e.title = texts::kept(e.six ? "Calls" : "Examples", e.title);
    });
}

const Example &definitionOf(Function f)
{
    for (const Example &e : examples())
        if (e.six == f)
            return e;
    return examples().front();
}
