/*
 * Holds a fixed table of example definitions, each with a title, its text and a first call, and
 * finds the rows that stand for one of the built-in functions. The table is built once and
 * afterwards only read; the titles are put into the display language on the way out, while
 * definitions and calls stay as written. The lookup by function goes through the same access, so
 * it returns a row from the table that examples() hands out, title included. The rows hold plain
 * pointers to characters, so whatever a title points to has to live as long as the table does.
 */
#include "examples.h"

#include "texts.h"

// The German table is a static local: the first call builds it, later calls reuse it, and C++
// guarantees that two threads arriving together build it only once. What goes out is the result of
// inLanguage, passed on by reference, so that result has to outlive this call; a temporary would
// leave callers with a dangling reference. Callers may rely on two things: the table is not empty,
// and its rows come in the order written here, with the six built-in functions at the end.
const std::vector<Example> &examples()
{
    // A newline inside a definition ends a case, so a literal split only for width, as in
    // Quicksort, carries no \n at the split. Each call has to name a function of its own text and
    // match its parameters: suche gets 0 and 12 because its list has 13 elements; it looks at
    // place 6 (17 < 29), then at place 9, finds 29 and returns 9. Exact does not stop a Java int
    // from wrapping at its own width: fak(15) is 1307674368000, beyond 2147483647, and comes out
    // as 2004310016. The first row doubles as the fallback of definitionOf.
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
        // Words and lists, taken apart and put together again.
        {TRANSLATABLE("Examples", "Palindrom"),
         "# Ein Wort ist ein Palindrom, wenn erstes und letztes Zeichen gleich sind und das Innere eines ist\n"
         "palindrom(w) = wahr falls länge(w) ≤ 1\n"
         "             = falsch falls erstes(w) ≠ letztes(w)\n"
         "             = palindrom(teil(w, 1, länge(w) − 1)) sonst\n",
         "palindrom(\"reliefpfeiler\")", Arithmetic::Exact, std::nullopt},
        {TRANSLATABLE("Examples", "Wort umkehren"),
         "# Der Rest umgekehrt, das erste Zeichen dahinter\n"
         "umkehren(w) = w falls länge(w) ≤ 1; umkehren(rest(w)) + erstes(w) sonst\n",
         "umkehren(\"rekursion\")", Arithmetic::Exact, std::nullopt},
        {TRANSLATABLE("Examples", "Binärdarstellung"),
         "# Die Ziffern von n div 2, die letzte Ziffer n mod 2 dahinter\n"
         "binär(n) = text(n) falls n < 2; binär(n div 2) + text(n mod 2) sonst\n",
         "binär(2026)", Arithmetic::Exact, std::nullopt},
        {TRANSLATABLE("Examples", "Summe einer Liste"),
         "# Das erste Element plus die Summe des Rests\n"
         "summe(l) = 0 falls l = []; erstes(l) + summe(rest(l)) sonst\n",
         "summe([3, 1, 4, 1, 5, 9, 2, 6])", Arithmetic::Exact, std::nullopt},
        {TRANSLATABLE("Examples", "Binäre Suche"),
         "# In einer sortierten Liste: die Mitte ansehen, dann nur noch in einer Hälfte suchen; −1 fehlt\n"
         "suche(l, x, links, rechts) = −1 falls links > rechts\n"
         "    = (links + rechts) div 2 falls l[(links + rechts) div 2] = x\n"
         "    = suche(l, x, (links + rechts) div 2 + 1, rechts) falls l[(links + rechts) div 2] < x\n"
         "    = suche(l, x, links, (links + rechts) div 2 − 1) sonst\n",
         "suche([2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41], 29, 0, 12)", Arithmetic::Exact, std::nullopt},
        {TRANSLATABLE("Examples", "Mergesort"),
         "# Teilen, beide Hälften sortieren, die sortierten Hälften mischen\n"
         "mische(a, b) = b falls a = []; a falls b = []\n"
         "    = [erstes(a)] + mische(rest(a), b) falls erstes(a) ≤ erstes(b)\n"
         "    = [erstes(b)] + mische(a, rest(b)) sonst\n"
         "sortiere(l) = l falls länge(l) ≤ 1\n"
         "    = mische(sortiere(teil(l, 0, länge(l) div 2)), sortiere(teil(l, länge(l) div 2, länge(l)))) sonst\n",
         "sortiere([38, 27, 43, 3, 9, 82, 10, 3])", Arithmetic::Exact, std::nullopt},
        {TRANSLATABLE("Examples", "Quicksort"),
         "# Die kleineren vor das erste Element, die anderen dahinter, beide Teile sortiert\n"
         "quicksort(l) = l falls länge(l) ≤ 1\n"
         "    = quicksort([x für x in rest(l) falls x < erstes(l)]) + [erstes(l)] "
         "+ quicksort([x für x in rest(l) falls x ≥ erstes(l)]) sonst\n",
         "quicksort([38, 27, 43, 3, 9, 82, 10, 3])", Arithmetic::Exact, std::nullopt},
        {TRANSLATABLE("Examples", "Permutationen"),
         "# Das erste Element an jede Stelle jeder Anordnung des Rests\n"
         "permutationen(l) = [[]] falls l = []; alle(erstes(l), permutationen(rest(l))) sonst\n"
         "alle(x, ps) = [] falls ps = []; überall(x, erstes(ps), 0) + alle(x, rest(ps)) sonst\n"
         "überall(x, p, i) = [] falls i > länge(p); [teil(p, 0, i) + [x] + teil(p, i, länge(p))] "
         "+ überall(x, p, i + 1) sonst\n",
         "permutationen([1, 2, 3])", Arithmetic::Exact, std::nullopt},
        {TRANSLATABLE("Examples", "Teilmengen"),
         "# Die Teilmengen des Rests, einmal ohne und einmal mit dem ersten Element\n"
         "teilmengen(l) = [[]] falls l = []\n"
         "    = teilmengen(rest(l)) + [[erstes(l)] + t für t in teilmengen(rest(l))] sonst\n",
         "teilmengen([\"a\", \"b\", \"c\"])", Arithmetic::Exact, std::nullopt},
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
    // Only titles are exchanged; text and call must stay, because words such as falls and sonst
    // belong to the notation and the call has to match the names in the text. The context passed
    // to kept must be the one the row was marked with in TRANSLATABLE: "Calls" for rows with six
    // set, "Examples" for the rest. A new row that mixes the two would be looked up under the
    // wrong context. The test e.six asks whether the optional is filled, not which function it
    // holds, so an enumerator with the value 0 counts as well. Since all is const, the titles are
    // written into the table passed to the lambda.
    return texts::inLanguage(all, [](std::vector<Example> &table) {
        for (Example &e : table)
            e.title = texts::kept(e.six ? "Calls" : "Examples", e.title);
    });
}

// Walks the table from the front and returns the first row whose six equals f, by reference and
// without copying. The row brings its arithmetic along, which a comparison with the built-in
// function needs: NFR, Summe and Quadratsumme are entered with Bits64, while Fib, Potenz and ggT
// have Bits32. A function added to the enumeration needs a row of its own with six set, otherwise
// the caller silently gets the fallback below. The search is linear, which is no matter for a few
// dozen rows.
const Example &definitionOf(Function f)
{
    // Comparing an optional with a plain value is false when the optional is empty, so rows with
    // nullopt are passed over without a check of their own. For Function::Fib the loop skips all
    // the classics, then NFR, Summe and Quadratsumme, and stops at the row called with Fib(10).
    // The classic "Fibonacci-Zahlen" with the lower-case fib is not taken, although it computes
    // similar numbers, because its six is empty. Should two rows carry the same function, the
    // earlier one wins. The loop calls examples() once and keeps that one table to its end.
    for (const Example &e : examples())
        if (e.six == f)
            return e;
    // Reached when no row carries f. The return type is a reference, so there has to be some row
    // to give, and front() is defined only because the table above is never empty. The row is then
    // the Ackermann function with exact arithmetic; its six is empty, so a caller can tell the
    // fallback from a hit by comparing six with the function it asked for. Moving another example
    // to the top changes what is returned here.
    return examples().front();
}
