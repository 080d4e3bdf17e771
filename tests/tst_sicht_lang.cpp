// Own definitions without any window: the notation (what it accepts, and
// where and how it says what is wrong), the interpreter against the six's
// engine over whole ranges, the examples against values computed here
// independently, runs that never end or stop at a limit, what the window
// will ask of a call (children in order, pending operations, the memoised
// tree), and lesson files; and the sentences of all that in another language.

#include "calls.h"
#include "examples.h"
#include "exact.h"
#include "lesson.h"
#include "memory.h"
#include "owncosts.h"
#include "predict.h"
#include "recursions.h"
#include "texts.h"
#include "walk.h"
#include "wide.h"

#include <QStringEncoder>
#include <QTest>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <numeric>
#include <thread>

namespace {

// Library strings are UTF-8 in std::string. Decoding them to QString here lets the comparisons
// below count characters rather than bytes, and lets a failing QCOMPARE print umlauts and "□"
// legibly.
QString q(const std::string &s)
{
    return QString::fromStdString(s);
}

// The interpreter is null exactly when the text or the call could not be read, and then error says
// why. A run that fails, is stopped or never ends still has its interpreter and an empty error.
// Tests therefore check the pointer first and read the run's end from outcome().
struct Computed {
    std::shared_ptr<Interpreter> interpreter;
    std::string error; // of the text or the call
};

// Reads the definitions, reads the call against them, then runs it, and returns at the first stage
// that cannot be read. The defaults give exact arithmetic, the standard limits and no progress.
// Tests that need small limits or a cancel pass their own.
Computed compute(const std::string &text, const std::string &call, Arithmetic a = Arithmetic::Exact,
                 Limits limits = {}, Progress *progress = nullptr)
{
    TextError error;
    const auto program = parseProgram(text, &error);
    if (!program)
        return {nullptr, error.message};
    const auto request = parseCall(*program, call, &error);
    if (!request)
        return {nullptr, error.message};
    auto interpreter = std::make_shared<Interpreter>(*program, a, limits, progress);
    // How the run ended is not looked at here. It stays in the interpreter, so a test that expects
    // a failure gets the same kind of result as one that expects a value.
    interpreter->run(*request);
    return {interpreter, {}};
}

// The calls in the order they begin, each with its depth and mark; of
// either engine (the six's Run has the same members).
template <class Engine>
std::vector<std::string> preorder(const Engine &engine, std::size_t most = 100'000)
{
    // An explicit stack takes the place of recursion, so a long chain of calls costs heap and not
    // C++ stack. The loop also ends at `most` entries, which bounds the work on a large tree. A
    // cut list is returned without any mark.
    std::vector<std::string> out;
    std::vector<Call> todo{engine.root()};
    while (!todo.empty() && out.size() < most) {
        const Call c = todo.back();
        todo.pop_back();
        // The depth in front makes the flat list describe the tree fully: two trees with the same
        // texts in the same order but other parents differ in some depth. "(gemerkt)" keeps a
        // remembered leaf apart from the same call expanded.
        out.push_back(std::to_string(c.depth) + " " + engine.text(c) + (c.remembered ? " (gemerkt)" : ""));
        // Children go on the stack last to first, so that the first is popped next. For ack(1, 2)
        // this pushes ack(0, 3), then ack(1, 1), and the whole subtree of ack(1, 1) is listed
        // before ack(0, 3).
        for (int i = engine.children(c); i-- > 0;)
            todo.push_back(engine.child(c, i));
    }
    return out;
}

// Counts and heights add up over the children at every call.
bool consistent(const Engine &engine)
{
    // Walks the whole tree and recomputes both figures at each call from its direct children:
    // calls is 1 plus the children's calls, height is the largest child height plus 1, and a leaf
    // has 1 and 0. It visits each call of the tree, so it is meant for small ones.
    std::vector<Call> todo{engine.root()};
    while (!todo.empty()) {
        const Call c = todo.back();
        todo.pop_back();
        Count sum = 1;
        std::uint64_t height = 0;
        for (int i = 0; i < engine.children(c); ++i) {
            const Call k = engine.child(c, i);
            sum = sum + engine.calls(k);
            // The height is taken from its optional without a check. A call that never ends has
            // none, so this helper may be used only on runs that end.
            height = std::max(height, *engine.height(k) + 1);
            todo.push_back(k);
        }
        if (!(sum == engine.calls(c)) || height != *engine.height(c))
            return false;
    }
    return true;
}

// Plain recursions, counting their calls, to check the examples against.
struct Naive {
    // Counts over the life of the object and is not reset by a new first call. The tests make a
    // fresh Naive for each row, otherwise a row would expect the calls of the rows before it as
    // well.
    std::uint64_t calls = 0;
    // Makes the same calls as the definition, the inner one for the second argument included, so
    // that calls can be compared as well as the value. For ack(1, 0) that is ack(1, 0) and ack(0,
    // 1): two calls, value 2.
    std::int64_t ack(std::int64_t m, std::int64_t n)
    {
        ++calls;
        if (m == 0)
            return n + 1;
        if (n == 0)
            return ack(m - 1, 1);
        return ack(m - 1, ack(m, n - 1));
    }
    // The inner call is finished before the outer one begins. mc(99) goes through mc(110) = 100,
    // mc(100), mc(111) = 101 and mc(101) = 91, which makes five calls.
    std::int64_t mc(std::int64_t n)
    {
        ++calls;
        return n > 100 ? n - 10 : mc(mc(n + 11));
    }
};

// The list examples as plain recursions on vectors, counting their calls.
using Numbers = std::vector<std::int64_t>;
// The left list is taken by value, so appending changes a copy and the caller's list stays as it
// was. It also keeps the insertion valid where both operands are the same list, since b then no
// longer refers to the vector being grown.
template <typename T>
std::vector<T> operator+(std::vector<T> a, const std::vector<T> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// The elements from i up to but not including j, with j cut to the length, so that the default
// means "to the end". Only j is cut: i must not exceed the length. from({1, 2, 3}, 1) gives {2,
// 3}, and i equal to the length gives an empty list.
template <typename T>
std::vector<T> from(const std::vector<T> &l, std::size_t i, std::size_t j = SIZE_MAX)
{
    return {l.begin() + std::ptrdiff_t(i), l.begin() + std::ptrdiff_t(std::min(j, l.size()))};
}

// Each method counts itself once on entry and makes one call where the definition makes one. The
// counter is shared by the methods, because the tree under a first call mixes them: sorting counts
// its merges too. Merging two calls into one here would change the expected counts, though not the
// values.
struct NaiveLists {
    std::uint64_t calls = 0;
    Numbers merge(const Numbers &a, const Numbers &b)
    {
        ++calls;
        if (a.empty())
            return b;
        if (b.empty())
            return a;
        // On equal heads the element of a is taken, which fixes which of the two lists gets
        // shorter and so how many calls follow. Each call places one element until one list is
        // empty.
        return a[0] <= b[0] ? Numbers{a[0]} + merge(from(a, 1), b) : Numbers{b[0]} + merge(a, from(b, 1));
    }
    Numbers mergeSort(const Numbers &l)
    {
        ++calls;
        if (l.size() <= 1)
            return l;
        // The halves split at size / 2, so with an odd length the second is longer: three elements
        // become one and two. Merging runs after both halves are sorted and its calls count here
        // too.
        return merge(mergeSort(from(l, 0, l.size() / 2)), mergeSort(from(l, l.size() / 2)));
    }
    Numbers quicksort(const Numbers &l)
    {
        ++calls;
        if (l.size() <= 1)
            return l;
        Numbers smaller, rest;
        // The first element is the pivot, and elements equal to it go to `rest`, so duplicates are
        // kept. Empty parts are still sorted by a call of their own: {2, 1} makes three calls, for
        // the list itself, for {1} and for the empty rest.
        for (std::size_t i = 1; i < l.size(); ++i)
            (l[i] < l[0] ? smaller : rest).push_back(l[i]);
        return quicksort(smaller) + Numbers{l[0]} + quicksort(rest);
    }
    std::vector<Numbers> everywhere(std::int64_t x, const Numbers &p, std::size_t i)
    {
        ++calls;
        // The place i runs from 0 to the length inclusive, since x can also stand behind the last
        // element. One more call, with i past the length, ends the recursion. For a list of two,
        // starting at 0, that is three lists and four calls.
        if (i > p.size())
            return {};
        return std::vector<Numbers>{from(p, 0, i) + Numbers{x} + from(p, i)} + everywhere(x, p, i + 1);
    }
    std::vector<Numbers> all(std::int64_t x, const std::vector<Numbers> &ps)
    {
        ++calls;
        if (ps.empty())
            return {};
        // Works through the lists in ps one at a time and strings the results together in order.
        // The call for the empty ps at the end is counted as well.
        return everywhere(x, ps[0], 0) + all(x, from(ps, 1));
    }
    std::vector<Numbers> permutations(const Numbers &l)
    {
        ++calls;
        // An empty list has one permutation, the empty one, so the result is a list holding one
        // empty list. A result without any would leave nothing to insert into, and longer lists
        // would come out empty too.
        if (l.empty())
            return {{}};
        return all(l[0], permutations(from(l, 1)));
    }
    std::vector<std::vector<std::string>> subsets(const std::vector<std::string> &l)
    {
        ++calls;
        if (l.empty())
            return {{}};
        // The same subsets are computed twice on purpose: the count must be that of a plain
        // recursion with two calls, 2^(n + 1) − 1 for n elements. For "a", "b", "c" that is 15.
        // Reusing the first result would give the right value and a wrong count.
        auto without = subsets(from(l, 1)), with = subsets(from(l, 1));
        for (auto &t : with)
            t.insert(t.begin(), l[0]);
        // The subsets without the first element come before those with it, and the order matters,
        // as the result is compared as text.
        return without + with;
    }
};

// As the board writes a value whole.
std::string written(std::int64_t n)
{
    return std::to_string(n);
}
// Puts quotes round the word and escapes nothing, so it suits test words without a quote or
// backslash in them.
std::string written(const std::string &word)
{
    return '"' + word + '"';
}
// Writes nested lists by calling itself for each inner list. The versions for numbers and words
// have to be declared above: argument-dependent lookup searches the namespaces of the element
// types, and for integers and standard types it would not find this unnamed one.
template <typename T>
std::string written(const std::vector<T> &l)
{
    std::string s = "[";
    for (std::size_t i = 0; i < l.size(); ++i)
        s += (i ? ", " : "") + written(l[i]);
    return s + "]";
}

std::uint64_t gcdBySubtraction(std::int64_t a, std::int64_t b, std::uint64_t *calls)
{
    *calls = 1;
    // Each subtraction stands for one more call, on top of the 1 for the first. From 12 and 18 the
    // pairs are (12, 18), (12, 6), (6, 6): three calls and the result 6. Both numbers must be
    // positive, because with a zero the other never changes and the loop does not end.
    while (a != b) {
        (a > b ? a : b) -= a > b ? b : a;
        ++*calls;
    }
    return std::uint64_t(a);
}

// The exact power as plain decimal digits, without grouping, at any size. Callers turn it into an
// mpz_class again where they have to subtract from it.
std::string pow(unsigned long base, unsigned long exponent)
{
    mpz_class v;
    mpz_ui_pow_ui(v.get_mpz_t(), base, exponent);
    return v.get_str();
}

// Finds an example by its German title and gives back its text as held in the table, not a new
// string. A title that matches none gives an empty text and not a null pointer.
const char *textOf(const QString &title)
{
    for (const Example &e : examples())
        if (title == e.title)
            return e.text;
    return "";
}

// Taken while static objects are being initialised, before main runs, and it relies on the
// Ackermann example being the first. Reordering the examples would change the definitions under
// many tests below.
const char *ackermann = examples()[0].text;

// A few sentences as a translator would give them, one reordered; the rest
// stays German.
std::string english(const char *context, const char *german)
{
    // The key is the context together with the German sentence, so the same words in two contexts
    // can be translated differently. The table is built on the first call and then kept.
    static const std::map<std::pair<std::string, std::string>, std::string> table{
        {{"Walk", "%1 ruft %2 nicht auf, nur %3."}, "%1 calls only %3, not %2."},
        {{"Walk", "%1 und %2"}, "%1 and %2"},
        {{"Exact", "≈ %1 · 10^%2, %3 Stellen"}, "≈ %1 · 10^%2, %3 digits"},
        {{"Recursions", "etwa %1 · 10^%2"}, "about %1 · 10^%2"},
        {{"Calls", "Fibonacci-Zahlen: Fib(n)"}, "Fibonacci numbers: Fib(n)"},
        {{"Calls", "NFR(n) = 1, falls n ≤ 1"}, "NFR(n) = 1, if n ≤ 1"},
        {{"Examples", "Ackermann-Funktion"}, "Ackermann function"},
        {{"Notation", "Zeile %1, Spalte %2: %3"}, "Line %1, column %2: %3"},
        {{"Notation", "unbekannte Funktion „%1“"}, "unknown function “%1”"},
        {{"Predict", "Richtig: %1 gibt %2 zurück."}, "Right: %1 returns %2."},
        {{"Predict", "„%1“ ist keine ganze Zahl. %2"}, "“%1” is not a whole number. %2"},
        {{"Predict", "Tippe den Wert ein, den %1 zurückgibt."}, "Type the value %1 returns."},
    };
    // An empty result means there is no translation, and the German sentence is then used. The
    // test inEnglish relies on that for a sentence left out of the table on purpose.
    const auto it = table.find({context, german});
    return it == table.end() ? std::string() : it->second;
}

// English while it lives, also where a check returns early.
struct InEnglish {
    // The language is global state of the texts module, which is why it is tied to a scope. The
    // two characters are the separators for groups and for decimals: 6765 is shown as 6,765 and
    // 1.2345 with a point.
    InEnglish() { texts::setLanguage({english, ',', '.'}); }
    ~InEnglish() { texts::setLanguage({}); }
    // A copy would have a destructor of its own and would switch back to German while the original
    // is still in scope.
    InEnglish(const InEnglish &) = delete;
    InEnglish &operator=(const InEnglish &) = delete;
};

} // namespace

// Qt Test calls the private slots in the order they are declared. A slot whose name ends in _data
// is not a test: it fills the table for the slot named without that ending, which then runs once
// for each row. A slot without such a partner runs once.
class TestSichtLang : public QObject
{
    Q_OBJECT

private slots:
    void valuesOfTexts_data();
    void valuesOfTexts();
    void parseErrors_data();
    void parseErrors();
    void callField_data();
    void callField();
    void sameAsTheSix();
    void examples_data();
    void examples();
    void treeFollowsEvaluationOrder_data();
    void treeFollowsEvaluationOrder();
    void memoisedTree();
    void endsBadly_data();
    void endsBadly();
    void stoppedRunsCountWhatTheyBegan();
    void cancelledWithinABody();
    void walksAwayFromTheBaseCases_data();
    void walksAwayFromTheBaseCases();
    void costsHonourCancel();
    void costsSearchOtherDefinitionsWithinOneBudget();
    void neverEndingRunsCanBeFollowedForEver();
    void memoryLimitCountsNumbersAndCounts_data();
    void memoryLimitCountsNumbersAndCounts();
    void memoryRunsOutUnderAnAddressSpaceCap_data();
    void memoryRunsOutUnderAnAddressSpaceCap();
    void wrapping_data();
    void wrapping();
    void pending_data();
    void pending();
    void equalListsAreOneCall_data();
    void equalListsAreOneCall();
    void deepChain();
    void walkedLikeTheSix();
    void walkStopsAtTheFailingCall();
    void manyChildrenWalked_data();
    void manyChildrenWalked();
    void waysToManyChildren_data();
    void waysToManyChildren();
    void firstWrappingCallByItsWay();
    void typedWays_data();
    void typedWays();
    void definitionLines();
    void definitionLinesOfCasesOnOneLine();
    void lessonRoundTrip();
    void wideIntegers_data();
    void wideIntegers();
    void lessonEditedInPlace_data();
    void lessonEditedInPlace();
    void lessonFailures_data();
    void lessonFailures();
    void lessonInUtf16_data();
    void lessonInUtf16();
    void inEnglish();
};

void TestSichtLang::valuesOfTexts_data()
{
    // The expected value is the text the board shows: numbers in groups of three with dots, words
    // in quotes, long values cut. Each row is chosen so that a likely misreading of the notation
    // would end in a different text or in an error.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("value");
    // With 17 and 5 this is 12 · 2 + 3 − 2 = 25. The next row writes the same sum with ASCII signs
    // and has to agree.
    QTest::newRow("Unicode operators") << "f(a, b) = (a − b) · 2 + a div b − a mod b" << "f(17, 5)" << "25";
    QTest::newRow("ASCII operators") << "f(a, b) = (a - b) * 2 + a div b - a mod b" << "f(17, 5)" << "25";
    // −7 div 2 is −3 and the remainder −1, so −300 − 1 = −301. Rounding down would give −4 and 1,
    // and with them −399.
    QTest::newRow("div and mod truncate toward zero") << "f(a, b) = a div b · 100 + a mod b" << "f(-7, 2)" << "-301";
    // 2 ^ (3 ^ 2) = 2 ^ 9 = 512. Grouped from the left it would be 8 ^ 2 = 64.
    QTest::newRow("power groups from the right") << "f(n) = 2 ^ 3 ^ n" << "f(2)" << "512";
    QTest::newRow("minus before a power negates the power") << "f(n) = −n ^ 2" << "f(3)" << "-9";
    QTest::newRow("negative base in parentheses") << "f(n) = (−n) ^ 3" << "f(2)" << "-8";
    QTest::newRow("exponent with a sign") << "f(n) = 2 ^ −n" << "f(0)" << "1";
    QTest::newRow("ASCII comparisons") << "f(a, b) = a <= b und a <> b und nicht a >= b und a != b und b > a"
                                       << "f(1, 2)" << "wahr";
    QTest::newRow("Unicode comparisons") << "f(a, b) = a ≤ b und a ≠ b und nicht a ≥ b und a < b" << "f(1, 2)"
                                         << "wahr";
    // Read as wahr oder (falsch und falsch) this is wahr. If oder were grouped first, the und
    // after it would make it falsch.
    QTest::newRow("und binds tighter than oder") << "f(a) = wahr oder falsch und falsch" << "f(0)" << "wahr";
    // g calls itself with the same argument and can never return. That f returns at all shows that
    // the right side of oder is not evaluated once the left side is wahr.
    QTest::newRow("oder decided on the left makes no call") << "f(n) = wahr oder g(n)\ng(n) = g(n)" << "f(1)"
                                                            << "wahr";
    // For −4 and 7 this is 4 + (−4) · 7 = −24. min takes three arguments here, and the smallest of
    // them is the negative one.
    QTest::newRow("abs, min, max") << "f(a, b) = abs(a) + min(a, b, 3) · max(a, b)" << "f(-4, 7)" << "-24";
    QTest::newRow("cases on one line") << "fak(n) = 1 falls n = 0; n · fak(n − 1) sonst" << "fak(10)" << "3.628.800";
    QTest::newRow("a case after ; may start with =") << "f(n) = 1 falls n = 0; = 2 sonst" << "f(1)" << "2";
    QTest::newRow("continuation lines, comments, blank lines")
        << "# Ackermann\nack(m, n) = n + 1 falls m = 0   # Basisfall\n\n  = ack(m − 1, 1) falls n = 0\n"
           "# noch einer\n  = ack(m − 1, ack(m, n − 1)) sonst\n"
        << "ack(2, 3)" << "9";
    QTest::newRow("last case with a condition") << "f(n) = 1 falls n > 0" << "f(5)" << "1";
    QTest::newRow("umlauts in names") << "größe(länge, maß) = länge · maß" << "größe(3, 4)" << "12";
    QTest::newRow("names starting with a keyword") << "nicht_(b) = nicht b\nfallsweise(x) = x" << "nicht_(falsch)"
                                                   << "wahr";
    QTest::newRow("mutual recursion in any order")
        << "ungerade(n) = falsch falls n = 0; gerade(n − 1) sonst\ngerade(n) = wahr falls n = 0; ungerade(n − 1) sonst"
        << "gerade(10)" << "wahr";
    QTest::newRow("a call without arguments after a sign") << "f(a) = −g() · 2\ng() = 1" << "f(0)" << "-2";
    // Both spellings would be trouble if a leading zero meant octal: 09 has no octal reading, and
    // 010 would be 8. Read as decimal they add up to 9 + 10 = 19.
    QTest::newRow("leading zeros are decimal") << "f(n) = 09 + n" << "f(010)" << "19";
    QTest::newRow("numbers of any size") << "f(n) = 2 ^ n − 1" << "f(100)" << "1.267.650.600.228.229.401.496.703.205.375";
    // The sum 2 · (2^63 − 1) does not fit a signed 64-bit integer, but the halved result does
    // again. A value stored compactly while it is small has to survive the way out and back.
    QTest::newRow("past 64 bits and back") << "f(a) = (a + a) div 2" << "f(9223372036854775807)"
                                           << "9.223.372.036.854.775.807";
    QTest::newRow("Windows line ends") << "f(n) = 1 falls n = 0\r\n  = 2 sonst\r\n" << "f(1)" << "2";
    QTest::newRow("tabs and no-break spaces") << "f(n)\t=\u00A0n · 2" << "f(4)" << "8";
    // Runs of operators are read and computed at any length; only nesting has a limit.
    QTest::newRow("a run of 100.000 terms") << "f(n) = n" + QString("+n").repeated(99999) << "f(1)" << "100.000";
    QTest::newRow("a long run of + and −") << "f(n) = n" + QString(" + n − n").repeated(600) << "f(5)" << "5";
    QTest::newRow("a long run of ·") << "f(n) = n" + QString(" · 1").repeated(1200) << "f(7)" << "7";
    QTest::newRow("a long run of oder") << "f(n) = n = 0" + QString(" oder n = 1").repeated(1200) << "f(1)" << "wahr";
    // For 5 this is 4 − 4 − 1 = −1. Reading the second parenthesis as part of the run, without its
    // grouping, would compute 5 − 1 − 5 − 1 − 1 = −3.
    QTest::newRow("parentheses join a run as they group it") << "f(n) = (n − 1) − (n − 1) − 1" << "f(5)" << "-1";
    // Words and lists.
    QTest::newRow("a word's characters and parts") << "f(w) = w[0] + teil(w, 2, 4) + text(länge(w))" << "f(\"Tafel\")"
                                                   << "\"Tfe5\"";
    QTest::newRow("German quotes, escapes") << "f(w) = „Hallo “ + w + \"\\\"\"" << "f(\"Welt\")"
                                            << "\"Hallo Welt\\\"\"";
    QTest::newRow("a long list shown cut, with its length") << "f(l) = l" << "f([1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12])"
                                                            << "[1, 2, 3, 4, … 12 Werte]";
    // The joined word has 40 characters. What is shown are its first 12 and its last 12, with the
    // full length behind them.
    QTest::newRow("a long word cut in the middle") << "f(w) = w + w" << "f(\"abcdefghijklmnopqrst\")"
                                                   << "\"abcdefghijkl…ijklmnopqrst\" (40 Zeichen)";
    QTest::newRow("lists compared by content") << "f(a, b) = a = b und [a] ≠ [b, b] und [] ≠ a" << "f([1, [2]], [1, [2]])"
                                               << "wahr";
    QTest::newRow("words in order") << "f(a, b) = a < b und b > \"B\"" << "f(\"Apfel\", \"Birne\")" << "wahr";
    // On a list `in` looks for an element, on a word for a part of it: "ur" stands inside "Kurs".
    // Nothing is in the empty list, so the last term is negated to wahr.
    QTest::newRow("in, of lists and words") << "f(x) = x in [1, 2, 3] und \"ur\" in \"Kurs\" und nicht (5 in [])" << "f(2)"
                                            << "wahr";
    QTest::newRow("a list made from a list") << "f(n, l) = [n · x für x in l falls x > 1]" << "f(3, [1, 2, 3])" << "[6, 9]";
    QTest::newRow("places in nested lists") << "f(l) = l[1][0] + l[0][0]" << "f([[1], [2, 3]])" << "3";
    // A join at a list's free end writes into its buffer: no other list sharing it may change.
    QTest::newRow("joins in place leave other lists as they were")
        << "f(l) = [[0] + l, [1] + l, l + [2], l + [3], rest([7] + l) + [4], l]\ng(n) = [] falls n = 0; [n] + g(n − 1) sonst\n"
           "h(n) = [g(n), [9] + g(n − 1), g(n − 1) + [8], f(g(2))]"
        << "h(3)" << "[[3, 2, 1], [9, 2, 1], [2, 1, 8], [[0, 2, 1], [1, 2, 1], [2, 1, 2], [2, 1, 3], [2, 1, 4], [2, 1]]]";
    // A loop over 10^18 repetitions would not end in any useful time, so repeating something empty
    // has to be answered without one.
    QTest::newRow("repeated, and nothing repeated ever so often") << "f(w, n) = [w · 3, [] · n, \"\" · n]"
                                                                   << "f(\"ab\", 1000000000000000000)"
                                                                   << "[\"ababab\", [], \"\"]";
    QTest::newRow("a function of its own before the built-in")
        << "länge(l) = 0 falls l = []; 1 + länge(rest(l)) sonst" << "länge([5, 6, 7])" << "3";
}

void TestSichtLang::valuesOfTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, call);
    QFETCH(QString, value);
    const Computed c = compute(text.toStdString(), call.toStdString());
    QVERIFY2(c.interpreter, c.error.c_str());
    // An empty message is what a run that returned leaves behind. Comparing the whole message, and
    // not just the kind of end, makes a failing row print what went wrong.
    QCOMPARE(c.interpreter->outcome().message, std::string());
    const InterpretedRun run(c.interpreter);
    QCOMPARE(q(run.valueText(run.root()).value_or("keiner")), value);
}

void TestSichtLang::parseErrors_data()
{
    // Line and column count from 1 and in characters. The message is only a part that must occur,
    // so that a row need not repeat the list of everything that could have stood there.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    // The text has 13 characters, and the error stands at column 14, just past the last one. The
    // editor needs a place to mark there as well.
    QTest::newRow("missing parenthesis") << "f(n) = (n + 1" << "„)“ erwartet, gefunden: Textende" << 1 << 14;
    QTest::newRow("nothing after +") << "f(n) = n +\n" << "Ausdruck erwartet, gefunden: Zeilenende" << 1 << 11;
    QTest::newRow("on a continuation line") << "f(n) = 1 falls n = 0\n  = f(n − 1) +\n" << "Ausdruck erwartet" << 2
                                            << 15;
    QTest::newRow("unknown function") << "f(n) = g(n)" << "unbekannte Funktion „g“" << 1 << 8;
    QTest::newRow("unknown name") << "f(n) = m" << "unbekannter Name „m“" << 1 << 8;
    QTest::newRow("function used as a name") << "f(n) = f" << "„f“ ist eine Funktion" << 1 << 8;
    QTest::newRow("too many arguments") << "f(n) = 1 falls n = 0\n     = f(n, 1) sonst"
                                        << "„f“ erwartet 1 Argument, nicht 2" << 2 << 8;
    QTest::newRow("too few arguments") << "f(a, b) = f(a)" << "„f“ erwartet 2 Argumente, nicht 1" << 1 << 11;
    QTest::newRow("abs with two arguments") << "f(n) = abs(n, n)" << "„abs“ erwartet 1 Argument" << 1 << 8;
    QTest::newRow("abs without arguments, inside another") << "f(a) = abs(abs())" << "„abs“ erwartet 1 Argument" << 1
                                                           << 12;
    QTest::newRow("defined twice") << "f(n) = 1\nf(m) = 2" << "„f“ ist schon in Zeile 1 definiert" << 2 << 1;
    QTest::newRow("parameter twice") << "f(n, n) = 1" << "Parameter „n“ steht zweimal da" << 1 << 6;
    QTest::newRow("case after sonst") << "f(n) = 1 sonst; 2" << "nie erreicht" << 1 << 17;
    QTest::newRow("case after a case without condition") << "f(n) = 1\n  = 2 falls n = 0" << "nie erreicht" << 2 << 5;
    QTest::newRow("keyword as a name") << "falls(n) = 1" << "Definition erwartet" << 1 << 1;
    QTest::newRow("no equals sign") << "f(n) 1" << "„=“ erwartet" << 1 << 6;
    QTest::newRow("letters after a number") << "f(n) = 2n" << "Zeilenende, „falls“, „sonst“ oder „;“ erwartet" << 1
                                            << 9;
    QTest::newRow("two comparisons in a row") << "f(n) = 1 < n < 3" << "Zeilenende" << 1 << 14;
    QTest::newRow("falls without condition") << "f(n) = 1 falls" << "Ausdruck erwartet" << 1 << 15;
    // The first "·" takes two bytes but one column. The second one is at column 12, with eleven
    // characters and twelve bytes before it.
    QTest::newRow("columns count characters") << "f(n) = n · · 2" << "Ausdruck erwartet, gefunden: „·“" << 1 << 12;
    // Characters one cannot see are named by their code, not shown as „“.
    QTest::newRow("right-to-left override found") << "f(n) = n +\u202E1" << "Ausdruck erwartet, gefunden: „⟨U+202E⟩“"
                                                  << 1 << 11;
    QTest::newRow("zero-width space found") << "f(n) = n\u200B" << "gefunden: „⟨U+200B⟩“" << 1 << 9;
    QTest::newRow("byte-order mark found") << "f(n) = \uFEFFn" << "Ausdruck erwartet, gefunden: „⟨U+FEFF⟩“" << 1 << 8;
    QTest::newRow("control character found") << "f(n) = n \u0001" << "gefunden: „⟨U+0001⟩“" << 1 << 10;
    QTest::newRow("a long run of signs") << "f(n) = " + QString("−").repeated(1001) + "n"
                                         << "Ausdruck zu lang: zu viele Rechenzeichen hintereinander" << 1 << 9;
    // The parentheses begin at column 8, so column 72 is the 65th of them: 64 levels are accepted
    // and the next one is reported where it opens. The row with 70 brackets expects the same
    // place.
    QTest::newRow("nesting too deep") << "f(n) = " + QString(70, '(') + "n" + QString(70, ')') << "zu tief geschachtelt"
                                      << 1 << 72;
    QTest::newRow("empty text") << "  # nur ein Kommentar\n" << "Keine Definition" << 1 << 1;
    QTest::newRow("a word not closed") << "f(w) = \"abc" << "Das Wort endet nicht" << 1 << 12;
    QTest::newRow("an escape unknown") << "f(w) = \"a\\q\"" << "Nach „\\“ steht in einem Wort" << 1 << 11;
    QTest::newRow("a list not closed") << "f(n) = [1, 2" << "„]“ erwartet" << 1 << 13;
    QTest::newRow("a part without its end") << "f(w) = teil(w, 1)" << "„teil“ erwartet 3 Argumente, nicht 2" << 1 << 8;
    QTest::newRow("a comprehension's name taken") << "f(x) = [x für x in [1]]" << "„x“ ist schon ein Parameter" << 1 << 8;
    QTest::newRow("a comprehension without in") << "f(l) = [x für x aus l]" << "„in“ erwartet" << 1 << 17;
    QTest::newRow("brackets nested too deep") << "f(n) = " + QString(70, '[') + QString(70, ']') << "zu tief geschachtelt"
                                              << 1 << 72;
    QTest::newRow("stray line") << "f(n) = 1\n) 2" << "Definition erwartet" << 2 << 1;
    // Students' mistakes: the word they wrote, and what they meant.
    QTest::newRow("== for =") << "f(n) = 1 falls n == 0; 2 sonst" << "ein einzelnes „=“ vergleicht schon" << 1 << 19;
    QTest::newRow("if") << "f(n) = 1 if n = 0; 2 sonst" << "gefunden: „if“ – Fälle schreibt man mit „falls“" << 1
                        << 10;
    QTest::newRow("wenn") << "f(n) = 1 wenn n = 0; 2 sonst" << "gefunden: „wenn“ – Fälle" << 1 << 10;
    QTest::newRow("fals") << "f(n) = 1 fals n = 0; 2 sonst" << "gefunden: „fals“ – Fälle" << 1 << 10;
    QTest::newRow("n²") << "f(n) = n²" << "Potenzen schreibt man mit „^“" << 1 << 9;
    QTest::newRow("=<") << "f(n) = 1 falls n =< 0; 2 sonst" << "„≤“ oder „<=“" << 1 << 19;
    QTest::newRow("x for times") << "f(n) = n x f(n − 1)" << "gefunden: „x“ – malnehmen schreibt man mit „·“" << 1
                                 << 10;
    QTest::newRow("2n") << "f(n) = 2n" << "gefunden: „n“ – zwischen Zahl und Name steht ein Malzeichen" << 1 << 9;
    QTest::newRow("Python pasted") << "def fak(n):\n    return 1" << "nach Python oder Java aus" << 1 << 5;
    QTest::newRow("Java pasted") << "static int fak(int n) {" << "nach Python oder Java aus" << 1 << 8;
    QTest::newRow("a ) too many") << "f(n) = 1 falls n = 0; n · f(n − 1)) sonst" << "eine „)“ zu viel" << 1 << 35;
    QTest::newRow("a second line without =") << "fak(n) = 1 falls n = 0\n         n · fak(n − 1) sonst"
                                             << "gefunden: „·“ – eine weitere Zeile einer Definition beginnt mit „=“: „= n · fak(n − 1) sonst“"
                                             << 2 << 12;
    // The comma splits 0,7 into two arguments, so the count is what fails, and it is reported at
    // the function's name. The message then adds the likely cause from the two numbers around the
    // comma.
    QTest::newRow("a decimal comma") << "baum(n, l) = 0 falls n = 0; baum(n − 1, 0,7) sonst"
                                     << "„baum“ erwartet 2 Argumente, nicht 3 – „0,7“ sind hier zwei Zahlen; "
                                        "eine Dezimalzahl schreibt man mit Punkt: „0.7“"
                                     << 1 << 29;
    QTest::newRow("a name as defined, but for its case") << "Fak(n) = 1 falls n = 0; n · fak(n − 1) sonst"
                                                          << "unbekannte Funktion „fak“ – definiert ist „Fak“" << 1 << 29;
}

void TestSichtLang::parseErrors()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(int, line);
    QFETCH(int, column);
    TextError error;
    const std::string utf8 = text.toStdString();
    QVERIFY(!parseProgram(utf8, &error));
    QVERIFY2(q(error.message).contains(message), error.message.c_str());
    QCOMPARE(error.position.line, line);
    QCOMPARE(error.position.column, column);
    QVERIFY(q(error.message).startsWith(QString("Zeile %1, Spalte %2: ").arg(line).arg(column)));
    // The offsets point at the same place, in bytes and as an editor counts.
    const QStringList lines = text.split('\n');
    const qsizetype utf16 = lines.mid(0, line - 1).join('\n').size() + (line > 1 ? 1 : 0) + column - 1;
    QCOMPARE(qsizetype(error.position.utf16), utf16);
    // The text in front of the error, encoded again as UTF-8, gives the byte offset independently
    // of the parser. It is larger than the UTF-16 offset as soon as a sign such as "·" or "−"
    // comes before the error.
    QCOMPARE(error.position.byte, std::size_t(text.left(utf16).toUtf8().size()));
}

void TestSichtLang::callField_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::newRow("plain") << "ack(2, 3)" << "";
    QTest::newRow("signs and blanks") << "  ack( −2 ,-3 ) " << "";
    QTest::newRow("unknown function") << "akk(2, 3)" << "Zeile 1, Spalte 1: unbekannte Funktion „akk“";
    QTest::newRow("wrong number") << "ack(2)" << "Zeile 1, Spalte 1: „ack“ erwartet 2 Argumente, nicht 1";
    QTest::newRow("not a number") << "ack(2, x)" << "Zeile 1, Spalte 8: Zahl, Wort oder Liste erwartet, gefunden: „x“";
    QTest::newRow("an expression is not a call's argument") << "ack(2, 1 + 1)" << "Spalte 10: „)“ erwartet";
    QTest::newRow("empty") << "" << "Aufruf erwartet";
    QTest::newRow("a semicolon after it") << "ack(2, 3);" << "Spalte 10: Nach dem Aufruf steht nichts mehr, gefunden: „;“";
    QTest::newRow("no closing parenthesis") << "ack(2, 3" << "Spalte 9: „)“ erwartet, gefunden: Textende";
    QTest::newRow("a decimal comma") << "ack(2, 1,5)" << "„ack“ erwartet 2 Argumente, nicht 3 – „1,5“ sind hier zwei Zahlen";
}

void TestSichtLang::callField()
{
    QFETCH(QString, call);
    QFETCH(QString, message);
    // Both test functions that pass a null error do so because only success matters there. The
    // definitions are fixed, so the rows vary nothing but the call typed.
    const auto program = parseProgram(ackermann, nullptr);
    QVERIFY(program);
    TextError error;
    const auto request = parseCall(*program, call.toStdString(), &error);
    // Rows without a message are the accepted ones and end here, after a look at the number of
    // arguments. The others must be refused with the expected words.
    if (message.isEmpty()) {
        QVERIFY2(request, error.message.c_str());
        QCOMPARE(request->arguments.size(), std::size_t(2));
        return;
    }
    QVERIFY(!request);
    QVERIFY2(q(error.message).contains(message), error.message.c_str());
}

// The strongest oracle there is: the six's own engine, over whole ranges.
void TestSichtLang::sameAsTheSix()
{
    // The ranges start below the base cases and run past the points where 32 bits overflow, so
    // that base cases, ordinary values and wrapped values are all compared. Fib starts at 1, the
    // others at zero or below.
    std::vector<Input> inputs;
    for (std::int32_t n = -3; n <= 70; ++n)
        inputs.push_back({Function::NFR, n, 0});
    for (std::int32_t n = -3; n <= 300; ++n) {
        inputs.push_back({Function::Summe, n, 0});
        inputs.push_back({Function::Quadratsumme, n, 0});
    }
    for (std::int32_t n = 1; n <= 100; ++n)
        inputs.push_back({Function::Fib, n, 0});
    for (std::int32_t x = -5; x <= 5; ++x)
        for (std::int32_t n = -2; n <= 40; ++n)
            inputs.push_back({Function::Potenz, x, n});
    for (std::int32_t m = -12; m <= 40; ++m)
        for (std::int32_t n = m < 0 ? 0 : -6; n <= 30; ++n) // both negative runs for ever in the six
            inputs.push_back({Function::ggT, m, n});
    inputs.push_back({Function::ggT, 2147483647, 2147483646});
    // The smallest 32-bit integer is written as a subtraction because 2147483648 has no place in
    // an int, and the minus sign in front of a literal is applied only afterwards.
    inputs.push_back({Function::Potenz, -2147483647 - 1, 3});

    for (const Input &in : inputs) {
        const Example &e = definitionOf(in.function);
        const Run six(in);
        const Computed c = compute(e.text, callText(in), e.arithmetic);
        QVERIFY2(c.interpreter, c.error.c_str());
        const InterpretedRun run(c.interpreter);
        const Outcome &o = c.interpreter->outcome();
        const Call root = six.root();
        const std::string what = callText(in) + ": " + o.message;
        // Three kinds of end are told apart by the older engine: it never ends, it has no value
        // because of a zero divisor, or it returns. The interpreter must report the matching kind
        // before any figures are compared.
        if (!six.neverEnds().empty()) {
            QVERIFY2(o.kind == Outcome::NeverEnds, what.c_str());
            QVERIFY(run.calls(run.root()).isInfinite());
            continue;
        }
        if (!six.value(root)) { // a zero divisor
            QVERIFY2(o.kind == Outcome::Failed && q(o.message).contains("Division durch null"), what.c_str());
            // A failed run has a count too, of the calls begun up to the failure, and both engines
            // have to count them alike.
            QCOMPARE(run.calls(run.root()), six.calls(root));
            continue;
        }
        QVERIFY2(o.kind == Outcome::Returned, what.c_str());
        QCOMPARE(run.valueText(run.root()), six.valueText(root));
        QCOMPARE(run.calls(run.root()), six.calls(root));
        QCOMPARE(run.height(run.root()), six.height(root));
        // The first wrapping call is where the six's values stop fitting.
        const auto threshold = in.function == Function::ggT ? std::nullopt : firstWrappingArgument(in.function, in.a);
        // The argument that falls by one on the way down: the exponent for Potenz, the first
        // argument for the others. The wrapping threshold is measured along it.
        const std::int32_t size = in.function == Function::Potenz ? in.b : in.a;
        const auto wrap = c.interpreter->firstWrap();
        // A chain started at or above the threshold passes the threshold on its way down, and one
        // started below never meets it. So a first wrap is recorded exactly when the starting
        // argument reaches it.
        QVERIFY2(bool(wrap) == (threshold && size >= *threshold), what.c_str());
        if (wrap) {
            Input first = in;
            (in.function == Function::Potenz ? first.b : first.a) = *threshold;
            // The recorded wrap names an entry among the distinct calls and not a place in the
            // tree. The Call built here therefore has depth 0 and no remembered mark, which is
            // enough to ask for its text.
            QCOMPARE(run.text({std::int64_t(wrap->call), 0, false}), callText(first));
            // Following first children lowers the argument by one each time, so the difference is
            // the number of steps. From Fib(50), with the threshold at 47, three steps lead to
            // Fib(47).
            QCOMPARE(wrap->trueValue, six.trueValue(six.descend(root, 0, std::uint64_t(size - *threshold))));
        }
        // Small trees call by call, in the same order.
        if (*six.calls(root).small() <= 300) {
            QCOMPARE(preorder(run), preorder(six));
            // ggT's line for a zero divisor is no case of its own here.
            for (Call k = root; six.children(k) > 0 && in.function != Function::ggT; k = six.child(k, 0))
                QCOMPARE(run.branch(run.descend(run.root(), 0, k.depth)), six.branch(k));
        }
    }
}

void TestSichtLang::examples_data()
{
    // The four columns are the example's title, the call, the value written whole and the number
    // of calls. Expected values come from plain loops, recursions or closed forms in this
    // function, so an error in the interpreter cannot appear on both sides.
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("calls");
    for (std::int64_t m = 0; m <= 3; ++m)
        for (std::int64_t n = 0; n <= 4; ++n) {
            Naive naive;
            const std::int64_t v = naive.ack(m, n);
            QTest::addRow("ack(%d, %d)", int(m), int(n))
                << "Ackermann-Funktion" << QString("ack(%1, %2)").arg(m).arg(n) << QString::number(v)
                << QString::number(naive.calls);
        }
    // ack(3, n) = 2^(n + 3) − 3.
    QTest::newRow("ack(3, 10)") << "Ackermann-Funktion" << "ack(3, 10)" << "8189" << "44698325";
    // The numbers lie on both sides of the limit at 100 and on it. Above 100 a single call is
    // enough, and just below it the nested calls begin.
    for (const std::int64_t n : {-5, 0, 87, 99, 100, 101, 150}) {
        Naive naive;
        const std::int64_t v = naive.mc(n);
        // Checks the reference itself against the known closed form before its result is used as
        // an expectation.
        QVERIFY(v == (n > 100 ? n - 10 : 91));
        QTest::addRow("m(%d)", int(n)) << "McCarthys 91-Funktion" << QString("m(%1)").arg(n) << QString::number(v)
                                       << QString::number(naive.calls);
    }
    for (const auto &[n, k] : std::vector<std::pair<unsigned, unsigned>>{{0, 0}, {6, 3}, {10, 1}, {20, 10}, {60, 30}}) {
        // The tree of this recursion splits in two until each leaf gives 1, so it has as many
        // leaves as the value b and b − 1 calls above them. For binom(6, 3) = 20 that makes 39
        // calls, the 2 · b − 1 used below.
        mpz_class b;
        mpz_bin_uiui(b.get_mpz_t(), n, k);
        QTest::addRow("binom(%u, %u)", n, k) << "Binomialkoeffizient" << QString("binom(%1, %2)").arg(n).arg(k)
                                             << q(b.get_str()) << q(mpz_class(2 * b - 1).get_str());
    }
    for (const unsigned long n : {0ul, 1ul, 4ul, 20ul, 200ul}) {
        // The value is 2^n − 1 and the calls 2^(n + 1) − 1, so hanoi(4) gives 15 with 31 calls.
        // With 200 both are far past 64 bits, and a tree of that size can be counted but not
        // visited.
        QTest::addRow("hanoi(%lu)", n) << "Türme von Hanoi: Anzahl der Züge" << QString("hanoi(%1)").arg(n)
                                       << q(mpz_class(mpz_class(pow(2, n)) - 1).get_str())
                                       << q(mpz_class(mpz_class(pow(2, n + 1)) - 1).get_str());
    }
    for (const int n : {0, 1, 7, 10})
        QTest::addRow("gerade(%d)", n) << "Gerade und ungerade (wechselseitig)" << QString("gerade(%1)").arg(n)
                                       << (n % 2 ? "falsch" : "wahr") << QString::number(n + 1);
    for (const auto &[a, b] : std::vector<std::pair<int, int>>{{12, 18}, {7, 7}, {1, 100}, {1071, 462}}) {
        std::uint64_t calls = 0;
        const std::uint64_t g = gcdBySubtraction(a, b, &calls);
        // The number of subtractions is what is needed, but the result is compared with the
        // standard library first, to be sure the loop counted the right computation.
        QCOMPARE(g, std::uint64_t(std::gcd(a, b)));
        QTest::addRow("ggT(%d, %d)", a, b) << "ggT durch Subtraktion" << QString("ggT(%1, %2)").arg(a).arg(b)
                                           << QString::number(g) << QString::number(calls);
    }
    for (const std::uint64_t start : {1ull, 6ull, 27ull, 837799ull}) {
        // One call is made for each step and one more for the 1 at the end. From 6 the way is 3,
        // 10, 5, 16, 8, 4, 2, 1: eight steps and nine calls.
        std::uint64_t steps = 0;
        for (std::uint64_t n = start; n != 1; n = n % 2 ? 3 * n + 1 : n / 2)
            ++steps;
        QTest::addRow("collatz(%llu)", (unsigned long long)start)
            << "Collatz-Schritte bis 1" << QString("collatz(%1)").arg(start) << QString::number(steps)
            << QString::number(steps + 1);
    }
    for (const auto &[x, n] : std::vector<std::pair<unsigned long, unsigned long>>{{3, 0}, {3, 13}, {2, 100}, {7, 1000}}) {
        std::uint64_t calls = 1;
        // An odd exponent goes down by one, an even one is halved. From 13 the way is 12, 6, 3, 2,
        // 1, 0, which with the first call makes seven.
        for (unsigned long k = n; k > 0; k = k % 2 ? k - 1 : k / 2)
            ++calls;
        QTest::addRow("potenz(%lu, %lu)", x, n) << "Schnelle Potenz" << QString("potenz(%1, %2)").arg(x).arg(n)
                                                << q(pow(x, n)) << QString::number(calls);
    }
    for (const std::uint64_t n : {0ull, 9ull, 10ull, 98765ull, 18446744073709551615ull}) {
        std::uint64_t sum = 0, digits = 0;
        // The test for no digits yet lets 0 pass through the loop once, so that it has one digit
        // and needs one call. For 98765 the sum is 35 with five calls.
        for (std::uint64_t k = n; digits == 0 || k > 0; k /= 10)
            sum += k % 10, ++digits;
        QTest::addRow("quersumme(%llu)", (unsigned long long)n) << "Quersumme" << QString("quersumme(%1)").arg(n)
                                                                << QString::number(sum) << QString::number(digits);
    }
    for (const unsigned long n : {1ul, 2ul, 10ul, 32ul, 100ul}) {
        // GMP's own function supplies the number. Both base cases give 1, so the value is also the
        // number of leaves, and the whole tree has twice that less one: fib(10) = 55 takes 109
        // calls.
        mpz_class f;
        mpz_fib_ui(f.get_mpz_t(), n);
        QTest::addRow("fib(%lu)", n) << "Fibonacci-Zahlen" << QString("fib(%1)").arg(n) << q(f.get_str())
                                     << q(mpz_class(2 * f - 1).get_str());
    }
    QTest::newRow("fib(100)'s count as promised") << "Fibonacci-Zahlen" << "fib(100)"
                                                  << "354224848179261915075" << "708449696358523830149";
    // Words and lists.
    for (const std::string w : {"reliefpfeiler", "otto", "rekursion", "a", ""}) {
        // Compares the outermost pair of letters and moves inward, with one call for each pair
        // that matches and one for where it stops. "otto" matches two pairs and takes three calls.
        // "rekursion" differs at once, r against n, and takes one.
        std::size_t calls = 1;
        while (calls * 2 <= w.size() && w[calls - 1] == w[w.size() - calls])
            ++calls;
        const bool palindrome = std::equal(w.begin(), w.end(), w.rbegin());
        QTest::addRow("palindrom(%s)", w.c_str()) << "Palindrom" << q("palindrom(" + written(w) + ")")
                                                  << (palindrome ? "wahr" : "falsch") << QString::number(calls);
    }
    QTest::newRow("umkehren") << "Wort umkehren" << "umkehren(\"rekursion\")" << "\"noisruker\"" << "9";
    for (const std::uint64_t n : {0ull, 1ull, 2026ull, 1000000007ull}) {
        std::string digits;
        // The remainders come lowest digit first, so each goes in front of those before it. The
        // check for an empty word lets 0 become "0" and not nothing.
        for (std::uint64_t k = n; digits.empty() || k > 0; k /= 2)
            digits.insert(digits.begin(), char('0' + k % 2));
        QTest::addRow("binär(%llu)", (unsigned long long)n) << "Binärdarstellung" << QString("binär(%1)").arg(n)
                                                            << q(written(digits)) << QString::number(digits.size());
    }
    QTest::newRow("summe") << "Summe einer Liste" << "summe([3, 1, 4, 1, 5, 9, 2, 6, -5])" << "26" << "10";
    QTest::newRow("summe([])") << "Summe einer Liste" << "summe([])" << "0" << "1";
    const Numbers primes{2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41};
    // The first and the last element, one within, a number missing between two elements and one
    // beyond the end: hits as well as both ways of finding nothing.
    for (const std::int64_t x : {2, 29, 41, 4, 100}) {
        std::int64_t left = 0, right = 12, found = -1;
        std::uint64_t calls = 1;
        // The counter goes up only after a miss, since the break skips it. Searching 4 probes 17,
        // 5, 2 and 3, then left is 2 and right 1: four misses and the call that finds the range
        // empty make five, with the result −1.
        for (; left <= right; ++calls) {
            const std::int64_t m = (left + right) / 2;
            if (primes[std::size_t(m)] == x) {
                found = m;
                break;
            }
            (primes[std::size_t(m)] < x ? left : right) = primes[std::size_t(m)] < x ? m + 1 : m - 1;
        }
        QTest::addRow("suche(%d)", int(x)) << "Binäre Suche" << q("suche(" + written(primes) + ", " + written(x) + ", 0, 12)")
                                           << QString::number(found) << QString::number(calls);
    }
    for (const Numbers &l : {Numbers{38, 27, 43, 3, 9, 82, 10, 3}, Numbers{}, Numbers{5}, Numbers{-7, 0, -7, 12, 5, 1, 1}}) {
        // Two objects, because each holds its own count and the two ways of sorting need different
        // numbers of calls for the same list.
        NaiveLists merge, quick;
        const std::string sorted = written(merge.mergeSort(l));
        // The two references have to agree with each other before either is used, and the lists
        // include duplicates, negative numbers, a single element and none.
        QCOMPARE(written(quick.quicksort(l)), sorted);
        QTest::addRow("sortiere(%s)", written(l).c_str()) << "Mergesort" << q("sortiere(" + written(l) + ")")
                                                          << q(sorted) << QString::number(merge.calls);
        QTest::addRow("quicksort(%s)", written(l).c_str()) << "Quicksort" << q("quicksort(" + written(l) + ")")
                                                           << q(sorted) << QString::number(quick.calls);
    }
    for (const Numbers &l : {Numbers{}, Numbers{1, 2, 3}, Numbers{1, 2, 3, 4}}) {
        NaiveLists naive;
        const std::string all = written(naive.permutations(l));
        QTest::addRow("permutationen(%s)", written(l).c_str())
            << "Permutationen" << q("permutationen(" + written(l) + ")") << q(all) << QString::number(naive.calls);
    }
    for (const std::vector<std::string> &l : {std::vector<std::string>{}, std::vector<std::string>{"a", "b", "c"}}) {
        NaiveLists naive;
        const std::string all = written(naive.subsets(l));
        QTest::addRow("teilmengen(%s)", written(l).c_str())
            << "Teilmengen" << q("teilmengen(" + written(l) + ")") << q(all) << QString::number(naive.calls);
    }
    for (const unsigned long long n : {0ull, 1000ull, 100000ull})
        QTest::addRow("s(%llu)", n) << "Eine lange Kette: 1 + 2 + … + n" << QString("s(%1)").arg(n)
                                    << QString::number(n * (n + 1) / 2) << QString::number(n + 1);
}

void TestSichtLang::examples()
{
    QFETCH(QString, title);
    QFETCH(QString, call);
    QFETCH(QString, value);
    QFETCH(QString, calls);
    // The leading :: is needed because this test slot has the same name as the function that
    // returns the examples. Inside the class the plain name would mean the slot.
    const auto e = std::find_if(::examples().begin(), ::examples().end(),
                                [&](const Example &x) { return title == x.title; });
    QVERIFY(e != ::examples().end());
    const Computed c = compute(e->text, call.toStdString(), e->arithmetic);
    QVERIFY2(c.interpreter, c.error.c_str());
    QCOMPARE(c.interpreter->outcome().message, std::string());
    const InterpretedRun run(c.interpreter);
    // The exact value has no group separators and is not cut, so it can be compared digit by digit
    // with what GMP and the plain recursions produced.
    QCOMPARE(q(run.exactValue(run.root())), value);
    // The count goes through GMP because some rows expect more calls than 64 bits can hold,
    // hanoi(200) among them.
    QCOMPARE(run.calls(run.root()), Count::exactly(mpz_class(calls.toStdString())));
}

void TestSichtLang::treeFollowsEvaluationOrder_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("call");
    for (const char *call : {"ack(2, 2)", "ack(1, 0)"})
        QTest::newRow(call) << "Ackermann-Funktion" << call;
    QTest::newRow("m(95)") << "McCarthys 91-Funktion" << "m(95)";
}

// Inner calls before the call that uses them, as children of the caller:
// the tree is the order in which a plain recursion makes its calls.
void TestSichtLang::treeFollowsEvaluationOrder()
{
    QFETCH(QString, title);
    QFETCH(QString, call);
    std::vector<std::string> expected;
    // The lambda has to be held in a std::function with its type written out, because it calls
    // itself by that name through the captured reference.
    std::function<std::int64_t(std::int64_t, std::int64_t, std::uint64_t)> ack = [&](std::int64_t m, std::int64_t n,
                                                                                       std::uint64_t depth) {
        expected.push_back(std::to_string(depth) + " ack(" + std::to_string(m) + ", " + std::to_string(n) + ")");
        if (m == 0)
            return n + 1;
        if (n == 0)
            return ack(m - 1, 1, depth + 1);
        // The inner call is an argument, so C++ finishes it, and writes down its whole subtree,
        // before the outer call begins. Both get depth + 1: they are siblings under the caller,
        // and the inner one does not hang below the outer one.
        return ack(m - 1, ack(m, n - 1, depth + 1), depth + 1);
    };
    std::function<std::int64_t(std::int64_t, std::uint64_t)> mc = [&](std::int64_t n, std::uint64_t depth) {
        expected.push_back(std::to_string(depth) + " m(" + std::to_string(n) + ")");
        return n > 100 ? n - 10 : mc(mc(n + 11, depth + 1), depth + 1);
    };
    const auto e = std::find_if(::examples().begin(), ::examples().end(),
                                [&](const Example &x) { return title == x.title; });
    const Computed c = compute(e->text, call.toStdString());
    QVERIFY2(c.interpreter, c.error.c_str());
    const InterpretedRun run(c.interpreter);
    // Read once more only to get the arguments as numbers for the plain recursion. compute() has
    // accepted the same text just before.
    const auto request = parseCall(c.interpreter->program(), call.toStdString(), nullptr);
    if (title.startsWith("Ack"))
        ack(request->arguments[0].get_si(), request->arguments[1].get_si(), 0);
    else
        mc(request->arguments[0].get_si(), 0);
    QCOMPARE(preorder(run), expected);
    QVERIFY(consistent(run));
}

// Beside the plain tree, the same definitions with a table: each distinct
// call is expanded where it is first made, later ones are remembered leaves.
void TestSichtLang::memoisedTree()
{
    const Example &fib = definitionOf(Function::Fib);
    for (std::int32_t n = 1; n <= 12; ++n) {
        const Computed c = compute(fib.text, "Fib(" + std::to_string(n) + ")", fib.arithmetic);
        // The flag asks for the view with a table over the same finished run. The interpreter does
        // not run again for it.
        const InterpretedRun memo(c.interpreter, true);
        const Run six({Function::Fib, n, 0}, true);
        QCOMPARE(preorder(memo), preorder(six));
        QCOMPARE(memo.calls(memo.root()), six.calls(six.root()));
        QVERIFY(consistent(memo));
    }
    const Computed c = compute(ackermann, "ack(2, 3)");
    const InterpretedRun memo(c.interpreter, true);
    QVERIFY(consistent(memo));
    // Every distinct call is expanded exactly once.
    std::vector<std::string> expanded;
    for (const std::string &line : preorder(memo))
        if (!QString::fromStdString(line).endsWith("(gemerkt)"))
            expanded.push_back(line.substr(line.find(' ') + 1));
    std::sort(expanded.begin(), expanded.end());
    QVERIFY(std::adjacent_find(expanded.begin(), expanded.end()) == expanded.end());
    // No duplicates and the right total together mean that each distinct call is expanded once and
    // none is missing.
    QCOMPARE(expanded.size(), std::size_t(c.interpreter->distinctCalls()));
}

void TestSichtLang::endsBadly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("call");
    // The kind travels as an int, a type Qt Test can store in a table and print without further
    // registration. It is converted back only by comparing ints.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("line"); // of the place marked; 0 for none
    QTest::addColumn<int>("column");
    QTest::newRow("a call that calls itself") << "f(n) = f(n)" << "f(1)" << int(Outcome::NeverEnds)
                                              << "Endet nie: f(1) → f(1)" << 0 << 0;
    QTest::newRow("ggT by subtraction at zero") << textOf("ggT durch Subtraktion") << "ggT(0, 5)" << int(Outcome::NeverEnds)
                                                << "Endet nie: ggT(0, 5) → ggT(0, 5)" << 0 << 0;
    QTest::newRow("a cycle through two functions") << "a(n) = b(n + 1)\nb(n) = a(n − 1)" << "a(1)"
                                                   << int(Outcome::NeverEnds) << "a(1) → b(2) → a(1)" << 0 << 0;
    // The cycle has eleven calls, f(0) to f(10). Three are named, the seven from f(3) to f(9) are
    // only counted, and the last one is shown before the call that repeats.
    QTest::newRow("a long cycle named by its ends")
        << "f(n) = f(n + 1) falls n < 10; f(0) sonst" << "f(0)" << int(Outcome::NeverEnds)
        << "f(0) → f(1) → f(2) → … (7 Aufrufe) → f(10) → f(0)" << 0 << 0;
    // A condition that cannot hold, though nothing in the text says so.
    QTest::newRow("no base case") << "f(n) = 0 falls n mod 2 = 5; f(n + 1) sonst" << "f(0)" << int(Outcome::Stopped)
                                  << "Tiefe 1.000 erreicht, ohne dass ein Basisfall kam: abgebrochen bei f(999)" << 0
                                  << 0;
    // Halving the range keeps this only some seventeen calls deep, so the depth limit stays out of
    // reach. The distinct calls, nearly 200,000 in full, run into their own limit.
    QTest::newRow("too many distinct calls")
        << "f(a, b) = 1 falls a = b; f(a, (a + b) div 2) + f((a + b) div 2 + 1, b) sonst" << "f(1, 100000)"
        << int(Outcome::Stopped) << "Mehr als 5.000 verschiedene Aufrufe" << 0 << 0;
    // No single case is to blame, so the position is the start of the definition. Where an
    // operation fails, as in the next rows, the position is that of the operation.
    QTest::newRow("no case applies") << "f(n) = 1 falls n = 0\n  = f(n − 1) falls n > 0" << "f(-1)"
                                     << int(Outcome::Failed) << "Zeile 1, Spalte 1: Kein Fall trifft zu in f(-1)" << 1
                                     << 1;
    QTest::newRow("division by zero") << "f(n) = 10 div n" << "f(0)" << int(Outcome::Failed)
                                      << "Zeile 1, Spalte 11: Division durch null in f(0)" << 1 << 11;
    QTest::newRow("mod zero") << "f(n) = 10 mod n" << "f(0)" << int(Outcome::Failed) << "Division durch null" << 1
                              << 11;
    QTest::newRow("negative exponent") << "f(n) = 2 ^ n" << "f(-1)" << int(Outcome::Failed) << "negativer Exponent"
                                       << 1 << 10;
    QTest::newRow("negative exponent on a fraction") << "f(n) = 0.5 ^ n" << "f(-1)" << int(Outcome::Failed)
                                                     << "negativer Exponent" << 1 << 12;
    QTest::newRow("number too large") << "f(n) = 2 ^ n" << "f(100000000)" << int(Outcome::Stopped) << "Zahl zu groß"
                                      << 1 << 10;
    // Each call squares the argument, so its length doubles. 3^(2^15) has about 52,000 bits and
    // 3^(2^16) about 104,000, so the 16th squaring passes the limit of 100,000 bits, long before
    // the depth limit.
    QTest::newRow("squaring past the limit") << "f(n) = f(n · n)" << "f(3)" << int(Outcome::Stopped)
                                             << "Zahl zu groß" << 1 << 12;
    QTest::newRow("condition not a truth value") << "f(n) = 1 falls n" << "f(2)" << int(Outcome::Failed)
                                                 << "Die Bedingung ergibt 2, keinen Wahrheitswert" << 1 << 16;
    QTest::newRow("arithmetic on a truth value") << "f(n) = wahr + n" << "f(2)" << int(Outcome::Failed)
                                                 << "„+“ verlangt Zahlen, nicht „wahr“" << 1 << 13;
    QTest::newRow("a truth value compared with a number") << "f(n) = wahr = n" << "f(2)" << int(Outcome::Failed)
                                                          << "vergleicht eine Zahl mit einem Wahrheitswert" << 1 << 13;
    // The number comes from the call and not from the definitions, so there is no place in the
    // text to mark and line and column are 0.
    QTest::newRow("argument too wide for 32 bits") << "f(n) = n" << "f(2147483648)" << int(Outcome::Failed)
                                                   << "passt nicht in 32 Bit" << 0 << 0;
    QTest::newRow("number too wide for 32 bits") << "f(n) = n + 4294967296" << "f(1)" << int(Outcome::Failed)
                                                 << "Die Zahl 4294967296 passt nicht in 32 Bit" << 1 << 12;
    QTest::newRow("cancelled") << "s(n) = 0 falls n = 0; n + s(n − 1) sonst" << "s(5000)" << int(Outcome::Stopped)
                               << "Abgebrochen bei s(" << 0 << 0;
    QTest::newRow("a place out of range") << "f(w) = w[5]" << "f(\"abc\")" << int(Outcome::Failed)
                                          << "Stelle 5 gibt es nicht: erlaubt sind 0 bis 2 in f(\"abc\")" << 1 << 10;
    QTest::newRow("a negative place on the board") << "f(l) = l[−1]" << "f([1])" << int(Outcome::Failed)
                                                   << "Stelle -1 gibt es nicht" << 1 << 10;
    QTest::newRow("the first of nothing") << "f(l) = erstes(l)" << "f([])" << int(Outcome::Failed)
                                          << "„erstes“ von etwas Leerem gibt es nicht" << 1 << 8;
    // The end of a part lies behind its last character, so it may equal the length: 3 is allowed
    // for "abc", while a single place goes no further than 2, as in the row with w[5].
    QTest::newRow("a part past the end") << "f(w) = teil(w, 1, 9)" << "f(\"abc\")" << int(Outcome::Failed)
                                         << "Stelle 9 gibt es nicht: erlaubt sind 0 bis 3" << 1 << 19;
    QTest::newRow("a word and a number joined") << "f(w) = w + 1" << "f(\"a\")" << int(Outcome::Failed)
                                                << "„+“: ein Wort und eine Zahl passen nicht zusammen – text(n)" << 1 << 10;
    QTest::newRow("a word compared with a number") << "f(w) = w = 1" << "f(\"a\")" << int(Outcome::Failed)
                                                   << "„=“: ein Wort und eine Zahl lassen sich nicht vergleichen" << 1
                                                   << 10;
    QTest::newRow("lists nested too deep") << "f(n) = [] falls n = 0; [f(n − 1)] sonst" << "f(100)" << int(Outcome::Stopped)
                                           << "Listen mehr als 64 Stufen tief ineinander" << 1 << 25;
    QTest::newRow("a list too long for memory") << "f(n) = [0] · n" << "f(1000000000000000)" << int(Outcome::Stopped)
                                                << "Zu lang für den Speicher" << 1 << 12;
}

void TestSichtLang::endsBadly()
{
    QFETCH(QString, text);
    QFETCH(QString, call);
    QFETCH(int, kind);
    QFETCH(QString, message);
    QFETCH(int, line);
    QFETCH(int, column);
    // The limits are far below the defaults, so that each row reaches its end quickly and the
    // messages can name round figures. The row without a base case stops at f(999) because f(0) is
    // the first of its 1,000 calls.
    Limits limits;
    limits.depth = 1000;
    limits.distinctCalls = 5000;
    limits.numberBits = 100'000;
    Progress progress;
    // Cancel is set before the run starts, and only for the row with this name. Renaming that row
    // would let s(5000) run into the depth limit instead.
    progress.cancel = QTest::currentDataTag() == QString("cancelled");
    // The arithmetic is derived from the expected message: rows that speak of 32 bits run in 32
    // bits, and the others run exactly.
    const Arithmetic a = message.contains("32 Bit") ? Arithmetic::Bits32 : Arithmetic::Exact;
    const Computed c = compute(text.toStdString(), call.toStdString(), a, limits, &progress);
    QVERIFY2(c.interpreter, c.error.c_str());
    const Outcome &o = c.interpreter->outcome();
    QVERIFY2(q(o.message).contains(message), o.message.c_str());
    QCOMPARE(int(o.kind), kind);
    QCOMPARE(o.position ? o.position->line : 0, line);
    QCOMPARE(o.position ? o.position->column : 0, column);
    const InterpretedRun run(c.interpreter);
    // Only a run recognised as endless has something to say here. One stopped by a limit or a
    // failure must leave it empty, as nothing is proved about how it would have gone on.
    QCOMPARE(run.neverEnds().empty(), kind != Outcome::NeverEnds);
    if (c.interpreter->distinctCalls() > 0) // none where the first call could not begin
        QVERIFY(!run.valueText(run.root()));
}

// Cancel is seen between two operations, however long the body is: here
// four hundred divisions of million-digit numbers. The replay of the call
// stops where the run stopped, though g(2) after the cut is in the table.
void TestSichtLang::cancelledWithinABody()
{
    // g(2) and g(1) are called before the long arithmetic and g(2) once more behind it. If the
    // replay did not stop at the cut, it would find the third call in the table and show three
    // children.
    std::string text = "f(n) = g(2) + g(1)";
    for (int i = 0; i < 400; ++i)
        text += " + (3^1300000 · 3^1300000) div 3^1300000";
    text += " + g(2)\ng(n) = n";
    Progress progress;
    std::thread canceller([&progress] {
        // Waits until the run has counted its first call, so that the cancel cannot come before
        // f(1) has begun. The pause after it lets the two short calls finish and the divisions
        // start.
        while (progress.calls.load() == 0)
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        progress.cancel = true;
    });
    const Computed c = compute(text, "f(1)", Arithmetic::Exact, {}, &progress);
    // Joined before the first check. A failing check returns from the function at once, and
    // destroying a thread that is still joinable ends the whole process.
    canceller.join();
    QVERIFY2(c.interpreter, c.error.c_str());
    const Outcome &o = c.interpreter->outcome();
    QCOMPARE(int(o.kind), int(Outcome::Stopped));
    QCOMPARE(o.message, std::string("Abgebrochen bei f(1)"));
    const InterpretedRun run(c.interpreter);
    QVERIFY(run.fails(run.root()));
    QCOMPARE(run.children(run.root()), 2);
    QCOMPARE(run.happenings(run.root()).size(), std::size_t(2));
}

// A chain past every number its conditions compare with, moving further,
// is told at once; one that may still come back runs as before.
void TestSichtLang::walksAwayFromTheBaseCases_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message"); // its end, or all of it where short
    const QString never = "Der Basisfall wird nie erreicht: ";
    // The last call named is 16 calls below the first: fak(−17) under fak(−1). The only number
    // compared with n is 0, and n is below it and falling, so no later call can meet the
    // condition.
    QTest::newRow("fak(-1)") << "fak(n) = 1 falls n = 0; n · fak(n − 1) sonst" << "fak(-1)" << int(Outcome::Failed)
                             << "fak(-16) → fak(-17) – n wird immer kleiner und bleibt unter 0";
    QTest::newRow("no base case at all") << "f(n) = f(n + 1)" << "f(0)" << int(Outcome::Failed)
                                         << "f(16) – jeder Aufruf nimmt wieder denselben Fall";
    QTest::newRow("growing past the only number") << "f(n) = 0 falls n = 0; f(n + 1) sonst" << "f(1)"
                                                  << int(Outcome::Failed) << "und bleibt über 0";
    // The conditions on n name 3 and −5. From 4 in steps of 2 the argument is past both from the
    // start and keeps moving away, so the largest of them, 3, is the one reported.
    QTest::newRow("past every bound of several, by steps of 2")
        << "f(n, m) = 0 falls n = 3 oder n ≤ -5 und m > 2; f(n + 2, m − 1) + 1 sonst" << "f(4, 9)"
        << int(Outcome::Failed) << "n wird immer größer und bleibt über 3";
    QTest::newRow("a parameter the conditions ignore") << "f(n, k) = 0 falls n = 0; f(n, k + 1) sonst" << "f(1, 0)"
                                                       << int(Outcome::Failed) << "jeder Aufruf nimmt wieder denselben Fall";
    // Not told: the way back to a base case is open, or cannot be read off.
    QTest::newRow("another parameter reaches the base case")
        << "f(n, k) = 0 falls k = 0; f(n + 1, k − 1) sonst" << "f(0, 100)" << int(Outcome::Returned) << "";
    // Takes 101 calls to get past the bound, many more than the 16 after which a hopeless chain is
    // reported. Moving towards the bound must not be taken for moving away.
    QTest::newRow("growing towards the bound") << "f(n) = 0 falls n > 100; f(n + 1) + 1 sonst" << "f(0)"
                                               << int(Outcome::Returned) << "";
    // In steps of 2 from 0 the first number with remainder 3 is 100, after 50 calls. How far n has
    // gone says nothing about its remainder.
    QTest::newRow("a condition on a remainder") << "f(n) = 0 falls n mod 97 = 3; f(n + 2) sonst" << "f(0)"
                                                << int(Outcome::Returned) << "";
    // f(2) calls f(1) again, which is still open, so this is a true cycle and is reported as one,
    // not as a chain walking away.
    QTest::newRow("one call goes back") << "f(n) = 0 falls n = 0; f(n − 1) + f(n + 1) sonst" << "f(1)"
                                        << int(Outcome::NeverEnds) << "";
    // At n = 51 the left side of oder is wahr and the call on the right is no longer made. The
    // chain ends although the only number in the condition of the base case is never met again.
    QTest::newRow("the call decided by oder")
        << "f(n) = 0 falls n = 0; n > 50 oder f(n + 1) sonst" << "f(1)" << int(Outcome::Returned) << "";
    QTest::newRow("mutual recursion runs to the depth limit")
        << "g(n) = wahr falls n = 0; u(n − 1) sonst\nu(n) = falsch falls n = 0; g(n − 1) sonst" << "g(-1)"
        << int(Outcome::Stopped) << "";
}

void TestSichtLang::walksAwayFromTheBaseCases()
{
    QFETCH(QString, text);
    QFETCH(QString, call);
    QFETCH(int, kind);
    QFETCH(QString, message);
    Limits limits;
    limits.depth = 1000;
    const Computed c = compute(text.toStdString(), call.toStdString(), Arithmetic::Exact, limits);
    QVERIFY2(c.interpreter, c.error.c_str());
    const Outcome &o = c.interpreter->outcome();
    QCOMPARE(int(o.kind), kind);
    // Rows without a message expect another end than the new one, and the kind checked above is
    // all that is asked of them.
    if (message.isEmpty())
        return;
    QVERIFY2(q(o.message).startsWith("Der Basisfall wird nie erreicht: " + call + " → "), o.message.c_str());
    QVERIFY2(q(o.message).endsWith(message), o.message.c_str());
    // The calls that show it can be walked down to the last, which is marked.
    const InterpretedRun run(c.interpreter);
    const auto way = run.failing();
    QVERIFY(way);
    // Sixteen steps below the first call, which matches the calls named in the messages: f(16)
    // when starting at f(0).
    QCOMPARE(way->depth(), std::uint64_t(16));
    QVERIFY(run.fails(callAt(run, *way)));
    QVERIFY(o.position); // the case taken again and again
}

// A run that stops shows the calls it began: the finished ones whole, the
// ones on the stack with what they had done, the last one failing.
void TestSichtLang::stoppedRunsCountWhatTheyBegan()
{
    const Computed c = compute("g(n) = h(n + 1) + h(n − 1) + h(n)\nh(n) = 1 div n", "g(1)");
    const InterpretedRun run(c.interpreter);
    QCOMPARE(c.interpreter->outcome().kind, Outcome::Failed);
    const Call root = run.root();
    QCOMPARE(run.children(root), 2); // h(2), then h(0) failed; h(1) never began
    QCOMPARE(run.calls(root), Count(3));
    QCOMPARE(run.height(root), std::optional<std::uint64_t>(1));
    QCOMPARE(run.text(run.child(root, 1)), std::string("h(0)"));
    // Failing belongs to the call in which it happened. g(1) does not return either, but it is a
    // caller waiting, and marking it as well would hide where the trouble is.
    QVERIFY(!run.fails(root));
    QVERIFY(!run.fails(run.child(root, 0)));
    QVERIFY(run.fails(run.child(root, 1)));
    // h(2) computes 1 div 2 = 0 and returns before h(0) begins. A sibling that finished keeps its
    // value although the run as a whole has none.
    QCOMPARE(run.valueText(run.child(root, 0)), std::optional<std::string>("0"));
    QVERIFY(q(run.failure(run.child(root, 1))).contains("Division durch null in h(0)"));
    QVERIFY(run.failure(root).empty());
}

// The cost over n of an own definition runs the interpreter many times: a
// cancel reaches every run, before the range is found and while counting,
// and what is cancelled says so rather than passing for a whole result.
void TestSichtLang::costsHonourCancel()
{
    // Each call raises 3 to the 2.600.000th: the search and the counts
    // would take minutes.
    const auto slow = parseProgram("f(n) = 0 falls n = 0; f(n − 1) + 3^2600000 mod 2 sonst", nullptr);
    QVERIFY(slow);
    const auto call = parseCall(*slow, "f(30)", nullptr);
    QVERIFY(call);
    // A progress that is cancelled from the start. It is used again further down, for the quick
    // definitions, to show that a cancelled count gives nothing.
    Progress before;
    before.cancel = true;
    QVERIFY(!callCosts(*slow, *call, Arithmetic::Exact, &before));

    // Cancelled from another thread once the runs have begun: it ends, with no range cut short.
    Progress progress;
    std::thread canceller([&progress] {
        while (progress.calls.load() == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        progress.cancel = true;
    });
    const auto cancelled = callCosts(*slow, *call, Arithmetic::Exact, &progress);
    // The thread must have ended before any check can leave the function, because it refers to the
    // local progress object.
    canceller.join();
    QVERIFY(!cancelled);

    // The counts of a quick definition, over a number or a word's length:
    // none where cancelled, every run stopping at once, and all where not,
    // n + 1 calls for n.
    const std::pair<const char *, const char *> quick[] = {
        {"s(n) = 0 falls n = 0; s(n − 1) + 1 sonst", "s(10)"},
        {"z(w) = 0 falls w = \"\"; z(rest(w)) + 1 sonst", "z(\"otto\")"},
        {"z(l) = 0 falls l = []; z(rest(l)) + 1 sonst", "z([3, 1, 2])"},
    };
    // The size of a call is its number, the length of its word or the length of its list. For each
    // of the three kinds the range runs over that size and not over the value itself.
    for (const auto &[text, call] : quick) {
        const auto program = parseProgram(text, nullptr);
        const auto request = parseCall(*program, call, nullptr);
        QVERIFY(!callCosts(*program, *request, Arithmetic::Exact, &before));
        const auto costs = callCosts(*program, *request, Arithmetic::Exact);
        QVERIFY(costs);
        for (const CallCountSeries &series : costs->series) {
            // Both ends of the range are included, so 0 to 10 gives eleven counts, and the count
            // at index n belongs to size n. A chain down to 0 makes n + 1 calls, which holds for
            // the memoised run as well, as it repeats none.
            const std::vector<Count> counts = series.calls(0, 10, nullptr);
            QCOMPARE(counts.size(), 11u);
            for (std::size_t n = 0; n < counts.size(); ++n)
                QCOMPARE(counts[n], Count(n + 1));
            QCOMPARE(series.calls(0, 10, &before).size(), 0u);
        }
    }
}

// Beside the call, callCosts looks for another definition to compare:
// definitions whose runs never end cost it one budget together, however
// many there are, so the search ends soon.
void TestSichtLang::costsSearchOtherDefinitionsWithinOneBudget()
{
    // The order in the text matters: s is the definition asked about, the thirty that never end
    // come next, and t, which could be compared, stands last. If each of the thirty had a budget
    // of its own, t would still be reached and a further series would appear.
    std::string text = "s(n) = 0 falls n = 0; s(n − 1) + 1 sonst\n";
    for (int i = 0; i < 30; ++i)
        text += "g" + std::to_string(i) + "(n) = g" + std::to_string(i) + "(n + 1)\n";
    text += "t(n) = 0 falls n = 0; t(n − 1) + 2 sonst\n";
    const auto program = parseProgram(text, nullptr);
    QVERIFY(program);
    const auto costs = callCosts(*program, *parseCall(*program, "s(10)", nullptr), Arithmetic::Exact);
    QVERIFY(costs);
    // The call and its memoised run; t comes after the budget has gone.
    QCOMPARE(costs->series.size(), 2u);
    QCOMPARE(costs->series.front().lowest, 0);
}

// Counts of calls past 64 bits and big arguments are GMP's memory: the run
// stops at its limit, and the calls left on its stack, a count each, do not
// take it far past.
void TestSichtLang::memoryLimitCountsNumbersAndCounts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("call");
    // Each call makes two equal ones, so g(n) stands for 2^(n + 1) − 1 calls and its count has n +
    // 1 bits. The values stay 0. Over 20,000 distinct calls the counts add up to about 25 MB, and
    // they are what fills the memory.
    const QString g = "g(n) = 0 falls n = 0; g(n − 1) + g(n − 1) sonst";
    QTest::newRow("counts of calls") << g << "g(20000)";
    // h goes down to h(0) before anything is added, so many calls are open when their counts,
    // about 1 KB each, begin to grow. This is the case where stopping leaves a deep stack still to
    // be closed.
    QTest::newRow("a count each on a deep stack")
        << g + "\nh(k) = g(8000) falls k = 0; h(k − 1) + g(8000) sonst" << "h(30000)";
    // The second argument gains 1,000 bits with each call and each one is kept. Together they pass
    // 8 MiB after some 370 calls, long before n reaches 0.
    QTest::newRow("growing arguments") << "f(n, x) = 0 falls n = 0; f(n − 1, x · 2 ^ 1000) sonst" << "f(4000, 1)";
}

void TestSichtLang::memoryLimitCountsNumbersAndCounts()
{
    QFETCH(QString, text);
    QFETCH(QString, call);
    Limits limits;
    limits.bytes = std::size_t(8) << 20;
    // Other objects may already hold GMP memory, so the run is judged by the difference and not by
    // the total.
    const std::int64_t before = memory::gmpBytes();
    const Computed c = compute(text.toStdString(), call.toStdString(), Arithmetic::Exact, limits);
    QVERIFY2(c.interpreter, c.error.c_str());
    const Outcome &o = c.interpreter->outcome();
    QCOMPARE(o.kind, Outcome::Stopped);
    QVERIFY2(q(o.message).startsWith("Speichergrenze von 8 MiB erreicht: abgebrochen bei "), o.message.c_str());
    const std::int64_t held = memory::gmpBytes() - before;
    // Allows half the limit on top, 12 MiB in all. The interpreter is still alive in c, so its
    // table is part of what is measured.
    QVERIFY2(held < std::int64_t(limits.bytes + limits.bytes / 2), std::to_string(held).c_str());
    const InterpretedRun run(c.interpreter);
    QVERIFY(Count(1) < run.calls(run.root()));
    QVERIFY(!run.valueText(run.root()));
}

// Where the process may map little, GMP finding no memory must not abort
// it: with the limit taken from the cap, and with a limit past the cap. In
// a child process, whose end tells how the run ended.
void TestSichtLang::memoryRunsOutUnderAnAddressSpaceCap_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("call");
    QTest::addColumn<qulonglong>("limit");
    // A limit of 0 stands for none given, so it has to be worked out from the cap. The second row
    // gives 2^40 bytes, far beyond the cap, so that an allocation fails before the limit is
    // reached. A remainder of 5 modulo 2 does not exist, so neither run has a base case to reach.
    QTest::newRow("the limit from the cap") << "f(n) = 0 falls n mod 2 = 5; f(n + 10 ^ 5000) sonst" << "f(0)" << 0ull;
    QTest::newRow("the cap before the limit") << "f(n) = 0 falls n mod 2 = 5; f(3 · n) sonst" << "f(1)" << (1ull << 40);
}

void TestSichtLang::memoryRunsOutUnderAnAddressSpaceCap()
{
#ifdef TORVEX_SANITIZED
    QSKIP("The sanitizer reserves far more address space than any cap allows");
#endif
    QFETCH(QString, text);
    QFETCH(QString, call);
    QFETCH(qulonglong, limit);
    // The strings are converted before the fork and before the cap is set, so that the child does
    // its allocating for the run itself.
    const std::string definitions = text.toStdString(), request = call.toStdString();
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        signal(SIGABRT, SIG_DFL); // an abort is the finding, not for the test's crash handler
        // The exit codes tell the parent what happened: 0 is the expected stop, 1 another end, 2
        // an exception, 4 a cap that could not be set. The starting 3 would remain only if none of
        // these was assigned.
        int status = 3;
        try {
            std::ifstream statm("/proc/self/statm");
            std::uint64_t pages = 0;
            statm >> pages;
            // The first number in statm is the size of the address space in pages. The cap leaves
            // 256 MiB on top of what is mapped already, because a fixed cap could lie below the
            // size the process has at this point.
            const rlim_t cap = pages * std::uint64_t(sysconf(_SC_PAGE_SIZE)) + (std::uint64_t(256) << 20);
            const rlimit as{cap, cap};
            if (pages == 0 || setrlimit(RLIMIT_AS, &as) != 0)
                _exit(4);
            Limits limits;
            limits.bytes = limit;
            const Computed c = compute(definitions, request, Arithmetic::Exact, limits);
            const Outcome &o = c.interpreter->outcome();
            const InterpretedRun run(c.interpreter);
            status = o.kind == Outcome::Stopped && o.message.starts_with("Speichergrenze") && !run.valueText(run.root())
                         ? 0
                         : 1;
        } catch (...) {
            status = 2;
        }
        // Leaves at once, without exit handlers and without flushing the output buffers copied
        // from the parent. Returning instead would let the child go on with the remaining tests as
        // a second test program.
        _exit(status);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    // An abort inside GMP would end the child by a signal. This check fails then and names the
    // signal, where reading the exit status alone would mean nothing.
    QVERIFY2(WIFEXITED(status), ("ended by signal " + std::to_string(WTERMSIG(status))).c_str());
    QCOMPARE(WEXITSTATUS(status), 0);
}

// As ggT(2, −4) is today: the repeating calls can be stepped on for ever.
void TestSichtLang::neverEndingRunsCanBeFollowedForEver()
{
    const Computed c = compute(definitionOf(Function::ggT).text, "ggT(2, -4)", Arithmetic::Bits32);
    const InterpretedRun run(c.interpreter);
    // Three entries for a cycle of two calls: the list ends with the call it began with, as the
    // messages of the form f(1) → f(1) show it.
    QCOMPARE(c.interpreter->cycle().size(), std::size_t(3));
    // The calls alternate, ggT(2, −4) at even depths and ggT(−4, 2) at odd ones. This depth is
    // odd, and it is past the largest signed 32-bit integer, so a depth kept in an int would show
    // here.
    const Call far = run.descend(run.root(), 0, 4'000'000'001ull);
    QCOMPARE(far.depth, 4'000'000'001ull);
    QCOMPARE(run.text(far), std::string("ggT(-4, 2)"));
    QCOMPARE(run.children(far), 1);
    QVERIFY(run.calls(far).isInfinite());
    QVERIFY(!run.height(far));
    QCOMPARE(run.pending(far, 0), std::string("ggT(-4, 2) = □"));
    QCOMPARE(run.caseTaken(far), std::size_t(0));          // m < n
    QCOMPARE(run.caseTaken(run.child(far, 0)), std::size_t(2)); // the remainder's case
    QCOMPARE(run.text(run.child(far, 0)), std::string("ggT(2, -4)"));
}

void TestSichtLang::wrapping_data()
{
    // The value is what the machine arithmetic returns, the true value what exact arithmetic would
    // give. An empty true value means that nothing wraps, and the test then also checks that no
    // wrap is reported.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("bits");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("trueValue"); // empty: no wrap
    // The quotient is 2^31, one more than the largest 32-bit integer, and wraps back to the
    // smallest. In C++ this division is undefined behaviour, so it cannot simply be left to the
    // machine. The remainder in the next row is 0 and fits.
    QTest::newRow("smallest int div -1") << "f(a, b) = a div b" << "f(-2147483648, -1)" << 32 << "-2147483648"
                                         << "2.147.483.648";
    QTest::newRow("smallest int mod -1") << "f(a, b) = a mod b" << "f(-2147483648, -1)" << 32 << "0" << "";
    QTest::newRow("abs of the smallest int") << "f(a) = abs(a)" << "f(-2147483648)" << 32 << "-2147483648"
                                             << "2.147.483.648";
    QTest::newRow("minus the smallest long") << "f(a) = −a" << "f(-9223372036854775808)" << 64
                                             << "-9223372036854775808" << "9.223.372.036.854.775.808";
    // 2^32 squared is 2^64, whose lower 64 bits are all zero.
    QTest::newRow("64-bit product") << "f(a) = a · a" << "f(4294967296)" << 64 << "0" << "18.446.744.073.709.551.616";
    QTest::newRow("32-bit sum") << "f(a) = a + 1" << "f(2147483647)" << 32 << "-2147483648" << "2.147.483.648";
    // 3^21 is 10,460,353,203. Taking away 2 · 2^32 = 8,589,934,592 leaves 1,870,418,611, which
    // fits.
    QTest::newRow("power within 64 factors") << "f(x, n) = x ^ n" << "f(3, 21)" << 32 << "1870418611"
                                             << "10.460.353.203";
    QTest::newRow("power past 64 factors") << "f(x, n) = x ^ n" << "f(3, 100)" << 32 << "-818408495"
                                           << "≈ 5,1538 · 10^47, 48 Stellen";
    QTest::newRow("power far past any width") << "f(x, n) = x ^ n" << "f(-3, 100001)" << 32 << "-1705529731"
                                              << "≈ -4,0049 · 10^47.712, 47.713 Stellen";
    // The true power could not be written out, as even the number of its digits needs 19 digits.
    // The wrapped value is still known: 10 contains the factor 2, and more than 64 of these
    // factors leave 0 in 64 bits.
    QTest::newRow("power with more digits than 64 bits count") << "f(x, n) = x ^ n" << "f(10, 9223372036854775807)" << 64
                                                               << "0" << "≈ 10^(9,2234 · 10^18)";
    QTest::newRow("power of -1 never wraps") << "f(x, n) = x ^ n" << "f(-1, 2147483647)" << 32 << "-1" << "";
    // The product is 2,147,483,646, one below the largest value that fits. Nothing is lost before
    // the division, so no wrap may be reported.
    QTest::newRow("no wrap without need") << "f(a) = a · 2 div 2" << "f(1073741823)" << 32 << "1073741823" << "";
}

void TestSichtLang::wrapping()
{
    QFETCH(QString, text);
    QFETCH(QString, call);
    QFETCH(int, bits);
    QFETCH(QString, value);
    QFETCH(QString, trueValue);
    const Computed c = compute(text.toStdString(), call.toStdString(),
                               bits == 32 ? Arithmetic::Bits32 : Arithmetic::Bits64);
    QVERIFY2(c.interpreter, c.error.c_str());
    const InterpretedRun run(c.interpreter);
    // Values in the table as the machine prints them; shown with groups.
    bool plain = false;
    // Rows give machine values as plain digits, which parse as a number and are then grouped for
    // the comparison. A text that is no number is compared as it stands.
    const qint64 number = value.toLongLong(&plain);
    QCOMPARE(q(run.valueText(run.root()).value_or(c.interpreter->outcome().message)),
             plain ? q(groupedValue(number)) : value);
    const auto wrap = c.interpreter->firstWrap();
    QCOMPARE(q(wrap ? wrap->trueValue : ""), trueValue);
    QCOMPARE(run.wraps(run.root()), !trueValue.isEmpty());
    // Approximate rows are left out, because they hold the shortened form recorded with the first
    // wrap and not the digits of the number.
    if (wrap && !trueValue.startsWith("≈"))
        QCOMPARE(q(run.trueValue(run.root())), trueValue);
}

void TestSichtLang::pending_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("down"); // first children taken from the first call
    QTest::addColumn<int>("child");
    QTest::addColumn<QString>("expected");
    QTest::newRow("inner call of ack") << ackermann << "ack(2, 3)" << 0 << 0 << "ack(2, 3) = ack(1, □)";
    QTest::newRow("outer call of ack") << ackermann << "ack(2, 3)" << 0 << 1 << "ack(2, 3) = □";
    // Two calls stand in the same sum. The one being waited for is the box, and the one not yet
    // made stays as written, with its argument filled in. In the next row the first has returned,
    // and fib(3) = 2 takes its place.
    QTest::newRow("fib's first call, the second still as written")
        << textOf("Fibonacci-Zahlen") << "fib(5)" << 0 << 0 << "fib(5) = □ + fib(3)";
    QTest::newRow("fib's second call, the first as its value") << textOf("Fibonacci-Zahlen") << "fib(5)" << 1 << 1
                                                               << "fib(4) = 2 + □";
    QTest::newRow("square formed before the call") << definitionOf(Function::Quadratsumme).text << "Quadratsumme(3)"
                                                   << 0 << 0 << "Quadratsumme(3) = 9 + □";
    QTest::newRow("negative values in parentheses") << definitionOf(Function::Potenz).text << "Potenz(-2, 2)" << 0
                                                    << 0 << "Potenz(-2, 2) = □ · (-2)";
    QTest::newRow("nested call of McCarthy") << textOf("McCarthys 91-Funktion") << "m(99)" << 0 << 0 << "m(99) = m(□)";
    // The call happens while the condition is still being decided, so no case is chosen yet and
    // its value is shown as "…". The part already evaluated, n = 0, appears as falsch.
    QTest::newRow("a call in a condition")
        << "f(n) = 0 falls n = 0 oder g(n); 1 sonst\ng(n) = n > 5" << "f(3)" << 0 << 0 << "f(3) = … falls falsch oder □";
    QTest::newRow("a call in the case after a failed condition")
        << "f(n) = 0 falls g(n); 2 · g(n + 1) sonst\ng(n) = n > 5" << "f(3)" << 0 << 1 << "f(3) = 2 · □";
    QTest::newRow("precedence kept") << "f(n) = 0 falls n = 0; (f(n − 1) + 1) · 2 sonst" << "f(2)" << 0 << 0
                                     << "f(2) = (□ + 1) · 2";
    // For n = 2 the terms before the call are added up, 2 + 1 − 2 = 1. Those behind it are not
    // computed yet: n is shown as 2 and the 1 stays as it is.
    QTest::newRow("a run: what came before as its value, what follows as written")
        << "f(n) = 0 falls n = 0; n + 1 − 2 + f(n − 1) + n − 1 sonst" << "f(2)" << 0 << 0 << "f(2) = 1 + □ + 2 − 1";
    // Made again for every frame shown, a power of four million bits would
    // keep the window waiting: left as written.
    QTest::newRow("a list joined, the call's arguments cut to what a box shows")
        << "mische(a, b) = b falls a = []; a falls b = []; [erstes(a)] + mische(rest(a), b) falls erstes(a) ≤ erstes(b); "
           "[erstes(b)] + mische(a, rest(b)) sonst"
        << "mische([1, 3, 5, 7, 9, 11, 13, 15, 17, 19], [2])" << 0 << 0 << "mische([1, 3, 5, 7, … 10 Werte], [2]) = [1] + □";
    QTest::newRow("a huge power as written") << "f(n) = 0 falls n = 0; f(n − 1) + 3^2600000 mod 2 sonst" << "f(1)" << 0
                                             << 0 << "f(1) = □ + 3 ^ 2600000 mod 2";
}

void TestSichtLang::pending()
{
    QFETCH(QString, text);
    QFETCH(QString, call);
    QFETCH(int, down);
    QFETCH(int, child);
    QFETCH(QString, expected);
    const Computed c = compute(text.toStdString(), call.toStdString());
    QVERIFY2(c.interpreter, c.error.c_str());
    const InterpretedRun run(c.interpreter);
    // Goes down by first children, as many as the row says, and asks there for the operation
    // waiting on the given child. With 0 it stays at the first call.
    const Call at = run.descend(run.root(), 0, std::uint64_t(down));
    QCOMPARE(q(run.pending(at, child)), expected);
}

// What a step shows: the call begun or returned, and the stack as frames.
QString stepShown(const Walk &w)
{
    const Engine &run = w.run();
    const Call &c = w.place().call;
    // In any phase but Entered the call has just returned, so its value is there to be taken. The
    // helper is not meant for a step that shows a failing call, which has none.
    QString text = w.phase() == Walk::Phase::Entered ? "→ " + q(run.text(c))
                                                     : "← " + q(run.text(c)) + " = " + q(*run.valueText(c));
    for (const Frame &f : w.frames(100))
        text += " | " + q(f.text);
    return text;
}

// The walk over own definitions, stepped by hand: each call and return in
// order, the pending operation with "□" in every open frame and the value
// filled in where a call has just returned to it, the counters, and back.
void TestSichtLang::walkedLikeTheSix()
{
    const Computed c = compute(ackermann, "ack(1, 2)");
    const InterpretedRun run(c.interpreter);
    Walk w(run);
    const QStringList expected{
        "→ ack(1, 2) | ack(1, 2)",
        "→ ack(1, 1) | ack(1, 2) = ack(0, □) | ack(1, 1)",
        "→ ack(1, 0) | ack(1, 2) = ack(0, □) | ack(1, 1) = ack(0, □) | ack(1, 0)",
        "→ ack(0, 1) | ack(1, 2) = ack(0, □) | ack(1, 1) = ack(0, □) | ack(1, 0) = □ | ack(0, 1)",
        "← ack(0, 1) = 2 | ack(1, 2) = ack(0, □) | ack(1, 1) = ack(0, □) | ack(1, 0) = 2",
        "← ack(1, 0) = 2 | ack(1, 2) = ack(0, □) | ack(1, 1) = ack(0, 2)",
        "→ ack(0, 2) | ack(1, 2) = ack(0, □) | ack(1, 1) = □ | ack(0, 2)",
        "← ack(0, 2) = 3 | ack(1, 2) = ack(0, □) | ack(1, 1) = 3",
        "← ack(1, 1) = 3 | ack(1, 2) = ack(0, 3)",
        "→ ack(0, 3) | ack(1, 2) = □ | ack(0, 3)",
        "← ack(0, 3) = 4 | ack(1, 2) = 4",
        "← ack(1, 2) = 4",
    };
    QVERIFY(w.ends());
    // Each of the six calls has one step in which it begins and one in which it returns.
    QCOMPARE(w.steps(), Count(12));
    QCOMPARE(w.totalCalls(), Count(6));
    QStringList seen;
    while (w.forward())
        seen << stepShown(w);
    QCOMPARE(seen, expected);
    QVERIFY(w.atEnd());
    QCOMPARE(w.position(), Count(12));
    QCOMPARE(w.callsSoFar(), Count(6));
    QCOMPARE(w.depth(), 0u);
    // Four calls were open at once, from ack(1, 2) down to ack(0, 1). The depth is 0 here, because
    // the last step closed the first call.
    QCOMPARE(w.deepestSoFar(), 4u);
    QCOMPARE(q(w.label({}, run.root())), "ack(1, 2) = 4");

    // Back step by step over the same steps, and to a step by its number.
    for (qsizetype i = expected.size() - 1; i-- > 0;) {
        QVERIFY(w.back());
        QCOMPARE(stepShown(w), expected[i]);
        QCOMPARE(w.position(), Count(std::uint64_t(i + 1)));
    }
    QVERIFY(w.back());
    QVERIFY(w.atStart());
    QVERIFY(!w.back());
    QVERIFY(w.moveToStep(7));
    QCOMPARE(stepShown(w), expected[6]);
    QCOMPARE(w.callsSoFar(), Count(5));
    // Only three calls are open at step 7, but four were open at step 4. The deepest stack so far
    // has to be right after a jump too, not only when each step was walked.
    QCOMPARE(w.deepestSoFar(), 4u);
    // To the step beside, on and back, as the memoised run follows a step.
    for (qsizetype step = 1; step < expected.size(); ++step) {
        QVERIFY(w.moveToStep(std::uint64_t(step)));
        QVERIFY(w.moveToStep(std::uint64_t(step + 1)));
        QCOMPARE(stepShown(w), expected[step]);
        QVERIFY(w.moveToStep(std::uint64_t(step)));
        QCOMPARE(stepShown(w), expected[step - 1]);
        QCOMPARE(w.position(), Count(std::uint64_t(step)));
    }
}

// A failing call ends the walk where it stands: it and its callers never
// return, an earlier sibling did.
void TestSichtLang::walkStopsAtTheFailingCall()
{
    const Computed c = compute("g(n) = h(n + 1) + h(n − 1) + h(n)\nh(n) = 1 div n", "g(1)");
    const InterpretedRun run(c.interpreter);
    Walk w(run);
    QVERIFY(!w.ends());
    // The steps are: g(1) begins, h(2) begins, h(2) returns, h(0) begins. The two calls that never
    // return have one step each.
    QCOMPARE(w.steps(), Count(4));
    QVERIFY(w.toEnd());
    QVERIFY(w.atEnd());
    QVERIFY(w.failedHere());
    QCOMPARE(w.position(), Count(4));
    QCOMPARE(q(run.text(w.place().call)), "h(0)");
    const std::vector<Frame> frames = w.frames(100);
    QCOMPARE(frames.size(), std::size_t(2));
    QCOMPARE(q(frames[0].text), "g(1) = 0 + □ + h(1)");
    QVERIFY2(q(frames[1].text).startsWith("h(0): Abbruch mit „"), frames[1].text.c_str());
    QVERIFY(!w.forward());
    QVERIFY(w.back());
    // Going back from the failing call leads to the return before it. The value 0 is already
    // filled in, and h(0) is shown as written because it has not begun yet.
    QCOMPARE(stepShown(w), "← h(2) = 0 | g(1) = 0 + h(0) + h(1)");
}

// "f(n) = g(1) + … + g(terms)", then `last` as one more term: one call
// with more children than a byte counts.
std::string manyTerms(int terms, const std::string &last = {})
{
    // manyTerms(3) gives "f(n) = g(1) + g(2) + g(3)", with g returning its argument. The extra
    // term can be h(n), which fails for the call f(0) because it divides by n.
    std::string text = "f(n) = g(1)";
    for (int k = 2; k <= terms; ++k)
        text += " + g(" + std::to_string(k) + ")";
    if (!last.empty())
        text += " + " + last;
    return text + "\ng(k) = k\nh(n) = 1 div n";
}

void TestSichtLang::manyChildrenWalked_data()
{
    QTest::addColumn<QString>("last");      // term after g(300)
    QTest::addColumn<QStringList>("after"); // calls begun after g(300)
    QTest::newRow("all return") << "" << QStringList{};
    QTest::newRow("the 301st fails") << "h(n)" << QStringList{"h(0)"};
}

// Stepped from the first step to the last and back: every child begins
// once, in order, each step's number is what the counts say, and the end
// stepped to is where "Ende" goes.
void TestSichtLang::manyChildrenWalked()
{
    QFETCH(QString, last);
    QFETCH(QStringList, after);
    const Computed c = compute(manyTerms(300, last.toStdString()), "f(0)");
    QVERIFY2(c.interpreter, c.error.c_str());
    const InterpretedRun run(c.interpreter);
    QCOMPARE(run.children(run.root()), 300 + int(after.size()));
    QStringList expected;
    for (int k = 1; k <= 300; ++k)
        expected << "g(" + QString::number(k) + ")";
    expected << after;

    Walk w(run);
    const auto total = w.steps().small();
    QVERIFY(total);
    // Without a failure 301 calls have two steps each. With one, f(0) begins, the 300 calls of g
    // take 600 steps and h(0) begins: 602 as well.
    QCOMPARE(*total, 602u); // where h(0) begins, it and f(0) never return
    QStringList begun;
    std::vector<Path> ways;
    std::uint64_t step = 0;
    // The bound on step keeps the loop finite even if the walk went on past its last step. The
    // comparison after the loop then reports the difference.
    while (step <= *total && w.forward()) {
        ++step;
        QCOMPARE(w.position(), Count(step));
        if (w.phase() == Walk::Phase::Entered && w.place().path.depth() == 1) {
            begun << q(run.text(w.place().call));
            QCOMPARE(q(run.text(callAt(run, w.place().path))), begun.back());
            // One more than the children begun so far, because f(0) itself has begun too.
            QCOMPARE(w.callsSoFar(), Count(std::uint64_t(begun.size()) + 1));
            ways.push_back(w.place().path);
        }
    }
    QCOMPARE(step, *total);
    QVERIFY(w.atEnd());
    QCOMPARE(begun, expected);
    // The ways sort as the calls begin, the order the tree keeps them in.
    QVERIFY(std::is_sorted(ways.begin(), ways.end()));
    QVERIFY(std::adjacent_find(ways.begin(), ways.end()) == ways.end());

    const Place end = w.place();
    if (!after.isEmpty()) {
        QCOMPARE(run.failing(), std::optional<Path>(end.path));
        // Children count from 0, so the 301st has the number 300. It no longer fits into a byte,
        // in which it would come out as 44.
        QCOMPARE(end.path.last(), 300);
        QVERIFY(w.failedHere());
        const std::vector<Frame> frames = w.frames(100);
        QCOMPARE(frames.size(), std::size_t(2));
        // The sum of 1 to 300 is 300 · 301 / 2 = 45,150.
        QCOMPARE(q(frames[0].text), "f(0) = 45.150 + □"); // the 300 values added
        QVERIFY2(q(frames[1].text).startsWith("h(0): Abbruch mit „"), frames[1].text.c_str());
    }
    // A second walk goes to the end in one jump. It must land on the same call, the same way and
    // the same step number as the one that took each step.
    Walk jumped(run);
    QVERIFY(jumped.toEnd());
    QVERIFY(jumped.place().path == end.path);
    QCOMPARE(q(run.text(jumped.place().call)), q(run.text(end.call)));
    QCOMPARE(jumped.position(), Count(*total));

    while (w.back()) {
        QCOMPARE(w.position(), Count(--step));
        QVERIFY(step <= *total);
    }
    QCOMPARE(step, 0u);
}

void TestSichtLang::waysToManyChildren_data()
{
    QTest::addColumn<int>("k");
    // The last child number that fits into a byte is 255, which belongs to the 256th child. The
    // rows stand on both sides of that border, where a number kept too small would lead back to
    // the first.
    QTest::newRow("the first") << 1;
    QTest::newRow("the 256th") << 256;
    QTest::newRow("the 257th") << 257;
    QTest::newRow("the 300th") << 300;
}

// A typed way to child k reaches g(k), reads back as typed, and its steps
// and counts are those of g(k); a step number leads to the same way.
void TestSichtLang::waysToManyChildren()
{
    QFETCH(int, k);
    const Computed c = compute(manyTerms(300), "f(0)");
    const InterpretedRun run(c.interpreter);
    const std::string typed = "f(0) → g(" + std::to_string(k) + ")";
    std::string why;
    const auto way = run.parseWay(typed, &why);
    QVERIFY2(way, why.c_str());
    QCOMPARE(way->last(), k - 1);
    QCOMPARE(run.text(callAt(run, *way)), "g(" + std::to_string(k) + ")");
    QCOMPARE(pathText(run, *way), typed);
    Walk w(run);
    w.moveTo(*way);
    QCOMPARE(w.callsSoFar(), Count(std::uint64_t(k) + 1));
    // f(0) begins in step 1, the k − 1 calls before take two steps each, and g(k) begins in the
    // next: 1 + 2 · (k − 1) + 1 = 2 · k.
    QCOMPARE(w.position(), Count(2 * std::uint64_t(k)));
    Walk stepped(run);
    QVERIFY(stepped.moveToStep(2 * std::uint64_t(k)));
    QVERIFY(stepped.place().path == *way);
    QCOMPARE(stepped.phase(), Walk::Phase::Entered);
}

// The way to the first wrapping call, which the window jumps to: for the
// six down the first calls, for own definitions where the run first made it.
void TestSichtLang::firstWrappingCallByItsWay()
{
    // 12! is 479,001,600 and fits into 32 bits, 13! is 6,227,020,800 and does not. So fak(13) is
    // the first to wrap, although fak(14) and fak(15) above it wrap as well.
    const Computed fak = compute("fak(n) = 1 falls n = 0; n · fak(n − 1) sonst", "fak(15)", Arithmetic::Bits32);
    const InterpretedRun own(fak.interpreter);
    const auto way = own.firstWrapping();
    QVERIFY(way);
    QCOMPARE(q(own.text(callAt(own, *way))), "fak(13)");
    QVERIFY(own.wraps(callAt(own, *way)));
    QVERIFY(!own.wraps(own.child(callAt(own, *way), 0))); // fak(12) still fits
    Walk w(own);
    QVERIFY(w.moveToReturn(*way));
    // In a simple chain nothing returns before the base case is reached. By the time fak(13)
    // returns, all sixteen calls from fak(15) to fak(0) have begun.
    QCOMPARE(w.callsSoFar(), Count(16));

    // The second of two calls wraps first where the first stays small.
    const Computed two = compute("f(n) = g(1) + g(n)\ng(n) = n · 65536", "f(65536)", Arithmetic::Bits32);
    const InterpretedRun second(two.interpreter);
    // g(1) gives 65,536 and fits. g(65536) gives 2^32, which wraps to 0. The way therefore leads
    // to the child numbered 1 and not down the first calls.
    QCOMPARE(q(second.text(callAt(second, *second.firstWrapping()))), "g(65536)");
    QCOMPARE(second.firstWrapping()->at(0), 1);

    const Run fib({Function::Fib, 50, 0});
    // Fib(47) is 2,971,215,073 and exceeds the largest signed 32-bit integer, while Fib(46) is
    // 1,836,311,903 and fits. The next line checks that a run from 46 reports none.
    QCOMPARE(q(fib.text(callAt(fib, *fib.firstWrapping()))), "Fib(47)");
    QVERIFY(!Run({Function::Fib, 46, 0}).firstWrapping());
    QVERIFY(!InterpretedRun(compute(ackermann, "ack(1, 2)").interpreter).firstWrapping());
}

// A way typed for own definitions is read by the calls' texts.
void TestSichtLang::typedWays_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("reached"); // or the error's start
    QTest::newRow("call by call") << "ack(1, 2) → ack(1, 1) → ack(0, 2)" << "ack(0, 2)";
    QTest::newRow("blanks and ASCII arrows") << " ack(1,2)->ack(1,1) -> ack(1,0)" << "ack(1, 0)";
    QTest::newRow("the second call") << "ack(1, 2) → ack(0, 3)" << "ack(0, 3)";
    QTest::newRow("down by first calls") << "ack(1, 2) → … → ack(0, 1)" << "ack(0, 1)";
    QTest::newRow("the first call alone") << "ack(1, 2)" << "ack(1, 2)";
    QTest::newRow("another first call") << "ack(2, 2) → ack(2, 1)" << "Der Weg beginnt beim ersten Aufruf, ack(1, 2).";
    QTest::newRow("not called") << "ack(1, 2) → ack(0, 9)" << "ack(1, 2) ruft „ack(0, 9)“ nicht auf, nur ack(1, 1) und ack(0, 3).";
    QTest::newRow("below a base case") << "ack(1, 2) → ack(0, 3) → ack(0, 4)" << "ack(0, 3) ruft nichts mehr auf.";
    QTest::newRow("nowhere below") << "ack(1, 2) → … → ack(5, 5)" << "Dort kommt „ack(5, 5)“ nicht vor.";
    QTest::newRow("nothing after the dots") << "ack(1, 2) → …" << "Nach „…“ fehlt der Aufruf";
    QTest::newRow("empty") << "" << "Gib einen Weg ein";
}

void TestSichtLang::typedWays()
{
    QFETCH(QString, way);
    QFETCH(QString, reached);
    const Computed c = compute(ackermann, "ack(1, 2)");
    const InterpretedRun run(c.interpreter);
    std::string why;
    const auto path = run.parseWay(way.toStdString(), &why);
    if (!path) {
        // For a way that cannot be followed the second column holds the beginning of the message,
        // so such rows end here.
        QVERIFY2(q(why).startsWith(reached), why.c_str());
        return;
    }
    QCOMPARE(q(run.text(callAt(run, *path))), reached);
    // The way written out again must be the one typed, apart from blanks and the form of the
    // arrows. This includes the row with "…", which has to come back in its short form.
    QCOMPARE(q(pathText(run, *path)).remove(' '), way.remove(' ').replace("->", "→"));
}

// A chain far deeper than the C++ stack holds; the way down as one step.
// A call's list or word is looked up by content, however it was made: a
// part, a join in place, a join copied, a literal.
void TestSichtLang::equalListsAreOneCall_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("call");
    // The number of distinct calls is the whole check: two equal lists taken for different ones
    // would raise it, and two different lists taken for one would lower it.
    QTest::addColumn<int>("distinct");
    // All five arguments of g are the list [2, 3], made in five ways. Together with f itself that
    // makes two distinct calls.
    QTest::newRow("a part, a literal, a join")
        << "f(l) = g(rest(l)) + g(teil(l, 1, länge(l))) + g([2, 3]) + g([2] + [3]) + g(rest([0] + rest(l)))\ng(l) = länge(l)"
        << "f([1, 2, 3])" << 2;
    // h(3) to h(0) and k(3) to k(0) are eight calls. g is called with [3, 2, 1] and with [1, 2, 3]
    // only, and f is the eleventh.
    QTest::newRow("lists built in place, in front and behind")
        << "h(n) = [] falls n = 0; [n] + h(n − 1) sonst\nk(n) = [] falls n = 0; k(n − 1) + [n] sonst\n"
           "f(l) = g(h(3)) + g([3, 2, 1]) + g(rest([4] + h(3))) + g(k(3)) + g(l) + g(teil(k(3) + [4], 0, 3))\ng(l) = länge(l)"
        << "f([1, 2, 3])" << 11;
    QTest::newRow("words alike") << "f(w) = g(rest(w)) + g(\"bc\") + g(teil(\"xbcx\", 1, 3)) + g(\"b\" + \"c\")\ng(w) = länge(w)"
                                 << "f(\"abc\")" << 2;
    QTest::newRow("lists that differ by one element or its place")
        << "f(l) = g([1, 2]) + g([2, 1]) + g([1, 2, 0]) + g(teil(l, 0, 2))\ng(l) = länge(l)" << "f([1, 2, 3])" << 4;
    // The last list holds the same numbers in the same order as the first, but grouped otherwise.
    // It has to count as a call of its own, while the first two are equal.
    QTest::newRow("nested lists") << "f(l) = g([[1], [2, 3]]) + g([[1]] + [rest(l)]) + g([[1, 2], [3]])\ng(l) = länge(l)"
                                  << "f([1, 2, 3])" << 3;
}

void TestSichtLang::equalListsAreOneCall()
{
    QFETCH(QString, text);
    QFETCH(QString, call);
    QFETCH(int, distinct);
    const Computed c = compute(text.toStdString(), call.toStdString());
    QVERIFY2(c.interpreter, c.error.c_str());
    QCOMPARE(c.interpreter->outcome().message, std::string());
    QCOMPARE(c.interpreter->distinctCalls(), std::uint64_t(distinct));
}

void TestSichtLang::deepChain()
{
    const Computed c = compute("s(n) = 0 falls n = 0; n + s(n − 1) sonst", "s(300000)");
    const InterpretedRun run(c.interpreter);
    // 300,000 · 300,001 / 2 = 45,000,150,000.
    QCOMPARE(*run.valueText(run.root()), std::string("45.000.150.000"));
    QCOMPARE(run.height(run.root()), std::optional<std::uint64_t>(300000));
    const Call bottom = run.descend(run.root(), 0, 300000);
    QCOMPARE(run.text(bottom), std::string("s(0)"));
    QVERIFY(run.isBaseCase(bottom));
    QCOMPARE(run.pending(run.descend(run.root(), 0, 299999), 0), std::string("s(1) = 1 + □"));
}

void TestSichtLang::definitionLines()
{
    // The comment and the blank line in front shift the definition down the text. They must not
    // turn up among its lines or move the case that is marked.
    const Computed c = compute(std::string("# Kommentar davor\n\n") + ackermann, "ack(1, 0)");
    const InterpretedRun run(c.interpreter);
    const std::vector<DefinitionLine> lines = run.definition(run.root());
    QCOMPARE(lines.size(), std::size_t(3));
    QCOMPARE(q(lines[0].text).trimmed(), QString("ack(m, n) = n + 1                       falls m = 0"));
    QCOMPARE(lines[0].kind, DefinitionLine::Base);
    QCOMPARE(lines[2].kind, DefinitionLine::Recursive);
    // Cases count from 0. ack(1, 0) takes the second, and the call it makes, ack(0, 1), takes the
    // first.
    QCOMPARE(run.branch(run.root()), std::size_t(1)); // n = 0
    QCOMPARE(run.branch(run.child(run.root(), 0)), std::size_t(0));
}

// Cases written on one line stand a case a line, so that the line marked
// is the case taken, base case or not.
void TestSichtLang::definitionLinesOfCasesOnOneLine()
{
    const Computed c = compute(textOf("Fibonacci-Zahlen"), "fib(3)");
    const InterpretedRun run(c.interpreter);
    const std::vector<DefinitionLine> lines = run.definition(run.root());
    QCOMPARE(lines.size(), std::size_t(2));
    QCOMPARE(lines[0].kind, DefinitionLine::Base);
    QCOMPARE(lines[1].kind, DefinitionLine::Recursive);
    QVERIFY2(q(lines[0].text).startsWith("fib(n) = ") && q(lines[0].text).endsWith(";"), lines[0].text.c_str());
    QVERIFY2(q(lines[1].text).trimmed().endsWith("sonst"), lines[1].text.c_str());
    QCOMPARE(run.branch(run.root()), std::size_t(1));
    const Call base = run.child(run.root(), 0); // fib(2)
    QVERIFY(run.isBaseCase(base));
    QCOMPARE(run.branch(base), std::size_t(0));
}

void TestSichtLang::lessonRoundTrip()
{
    for (const Example &e : ::examples()) {
        Lesson lesson{e.text, {e.call, "  " + std::string(e.call) + " "}, e.arithmetic, std::nullopt};
        lesson.calls[1] = e.call; // as read back: trimmed
        const std::string bytes = writeLesson(lesson);
        const LessonFile back = readLesson(bytes);
        QVERIFY2(!back.error, back.error->message.c_str());
        QCOMPARE(back.lesson, lesson);
        // Reading and writing again gives the same bytes, so saving a lesson unchanged does not
        // alter the file.
        QCOMPARE(writeLesson(back.lesson), bytes);
    }
    // The literal is split after the byte-order mark because a hexadecimal escape in C++ takes in
    // as many hex digits as follow, and the f of the definition would count as one.
    const LessonFile plain = readLesson("\xEF\xBB\xBF" "f(n) = n\r\n\r\nzeige f(2)\r\n");
    QVERIFY(!plain.error);
    QCOMPARE(plain.lesson, (Lesson{"f(n) = n\n", {"f(2)"}, std::nullopt, std::nullopt}));
    // Written as a new file, the lesson has neither the mark nor the Windows line ends. Those are
    // kept only where the old bytes are handed over too, as in lessonEditedInPlace.
    QCOMPARE(writeLesson(plain.lesson), std::string("f(n) = n\n\nzeige f(2)\n"));
}

// 64-bit integers to GMP and back, exact where a C long has 32 bits too.
void TestSichtLang::wideIntegers_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("int64");
    QTest::addColumn<bool>("uint64");
    // The rows come in pairs around the borders, the last number that fits and the first that does
    // not. Two rows just past 32 bits show whether the upper half is carried over.
    QTest::newRow("least int64") << "-9223372036854775808" << true << false;
    QTest::newRow("past 32 bits, negative") << "-4294967297" << true << false;
    QTest::newRow("zero") << "0" << true << true;
    QTest::newRow("2^32") << "4294967296" << true << true;
    QTest::newRow("most int64") << "9223372036854775807" << true << true;
    QTest::newRow("2^63") << "9223372036854775808" << false << true;
    QTest::newRow("most uint64") << "18446744073709551615" << false << true;
    QTest::newRow("2^64") << "18446744073709551616" << false << false;
    QTest::newRow("below least int64") << "-9223372036854775809" << false << false;
}

void TestSichtLang::wideIntegers()
{
    QFETCH(QString, number);
    QFETCH(bool, int64);
    QFETCH(bool, uint64);
    const mpz_class m(number.toStdString());
    QCOMPARE(fitsInt64(m), int64);
    QCOMPARE(fitsUint64(m), uint64);
    if (int64) {
        QCOMPARE(int64Of(m), number.toLongLong());
        // Only tried where the number fits, since the conversion back is defined for such numbers
        // alone.
        QVERIFY(wide(std::int64_t(number.toLongLong())) == m);
    }
    if (uint64) {
        QCOMPARE(uint64Of(m), number.toULongLong());
        QVERIFY(wide(std::uint64_t(number.toULongLong())) == m);
    }
}

// A lesson written over the file it came from changes what was edited, and
// nothing else: comments stay with their calls, calls with their tasks.
void TestSichtLang::lessonEditedInPlace_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("definitions"); // empty: as before
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<int>("arithmetic"); // -1: none
    QTest::addColumn<QByteArray>("after");

    const QByteArray week = "# Woche 2\n\n# Aufgabe 1\nfak(n) = 1 falls n = 0; n · fak(n − 1) sonst\nzeige fak(5)\n\n"
                            "# Aufgabe 2\nfib(n) = 1 falls n ≤ 2\n       = fib(n − 1) + fib(n − 2) sonst\n# mit dem Baum\n"
                            "zeige fib(6)\n";
    // The definitions as the reader hands them out: the lines that show a call are taken out,
    // while comments and blank lines stay. The edits below start from this text, not from the
    // bytes of the file.
    const QString weekText = "# Woche 2\n\n# Aufgabe 1\nfak(n) = 1 falls n = 0; n · fak(n − 1) sonst\n\n"
                             "# Aufgabe 2\nfib(n) = 1 falls n ≤ 2\n       = fib(n − 1) + fib(n − 2) sonst\n# mit dem Baum\n";
    const QStringList both{"fak(5)", "fib(6)"};
    QTest::newRow("unchanged") << week << QString() << both << -1 << week;
    // replace() changes the string it is called on, so it works on fresh copies here. Otherwise
    // the rows that follow would start from a changed week.
    QTest::newRow("a line edited")
        << week << QString(weekText).replace("n ≤ 2\n", "n < 3\n") << both << -1
        << QByteArray(week).replace("n ≤ 2\n", "n < 3\n");
    QTest::newRow("a task added at the end")
        << week << weekText + "\n# Aufgabe 3\nsum(n) = 0 falls n = 0; n + sum(n − 1) sonst\n"
        << QStringList{"fak(5)", "fib(6)", "sum(4)"} << -1
        << week + "\n# Aufgabe 3\nsum(n) = 0 falls n = 0; n + sum(n − 1) sonst\nzeige sum(4)\n";
    QTest::newRow("a call taken out, its comment stays")
        << week << QString() << QStringList{"fak(5)"} << -1 << QByteArray(week).replace("zeige fib(6)\n", "");
    QTest::newRow("a call added after the one before it")
        << week << QString() << QStringList{"fak(5)", "fak(3)", "fib(6)"} << -1
        << QByteArray(week).replace("zeige fak(5)\n", "zeige fak(5)\nzeige fak(3)\n");
    // The call that now comes first stays at its place in the file, and the other moves behind it.
    // The order of the calls is part of the lesson, because it says which is shown first.
    QTest::newRow("the calls swapped: the first to be shown leads")
        << week << QString() << QStringList{"fib(6)", "fak(5)"} << -1
        << QByteArray(week).replace("zeige fak(5)\n", "").replace("zeige fib(6)\n", "zeige fib(6)\nzeige fak(5)\n");
    QTest::newRow("a call before all others")
        << week << QString() << QStringList{"fak(2)", "fak(5)", "fib(6)"} << -1
        << QByteArray(week).replace("zeige fak(5)\n", "zeige fak(2)\nzeige fak(5)\n");
    QTest::newRow("the arithmetic said at the end")
        << week << QString() << both << int(Arithmetic::Bits64) << week + "rechne mit 64 Bit\n";

    const QByteArray written = "f(n) = n\n\nzeige f(2)\nrechne mit 64 Bit\n";
    QTest::newRow("a definition added to a lesson as the program writes it")
        << written << "f(n) = n\ng(n) = 2 · n\n" << QStringList{"f(2)"} << int(Arithmetic::Bits64)
        << QByteArray("f(n) = n\ng(n) = 2 · n\n\nzeige f(2)\nrechne mit 64 Bit\n");
    QTest::newRow("blank lines that end the file stay at its end")
        << QByteArray("f(n) = n\nzeige f(2)\n\n\n") << "f(n) = n\ng(n) = n\n" << QStringList{"f(2)"} << -1
        << QByteArray("f(n) = n\nzeige f(2)\ng(n) = n\n\n\n");

    const QByteArray windows = "f(n) = n\r\nrechne mit 32 Bit\r\n\r\nzeige f(2)\r\n";
    QTest::newRow("line ends and the arithmetic's place kept")
        << windows << "g(n) = n + 1\n" << QStringList{"g(2)"} << int(Arithmetic::Exact)
        << QByteArray("g(n) = n + 1\r\nrechne exakt\r\n\r\nzeige g(2)\r\n");
    QTest::newRow("the arithmetic's line taken out")
        << windows << QString() << QStringList{"f(2)"} << -1 << QByteArray("f(n) = n\r\n\r\nzeige f(2)\r\n");
    QTest::newRow("from UTF-16, as UTF-8")
        << QByteArray("\xFF\xFE" "f\0(\0n\0)\0 \0=\0 \0n\0\n\0z\0e\0i\0g\0e\0 \0f\0(\0" "1\0)\0\n\0", 40)
        << "f(n) = 2 · n\n" << QStringList{"f(1)"} << -1 << QByteArray("f(n) = 2 · n\nzeige f(1)\n");
}

void TestSichtLang::lessonEditedInPlace()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, definitions);
    QFETCH(QStringList, calls);
    QFETCH(int, arithmetic);
    QFETCH(QByteArray, after);
    // The view carries its own length, so zero bytes within a UTF-16 file do not cut it short.
    const LessonFile read = readLesson(std::string_view(before.constData(), std::size_t(before.size())));
    QVERIFY2(!read.error, read.error->message.c_str());
    Lesson now = read.lesson;
    // Starting from the lesson as read, only the parts the row names are replaced. An empty column
    // leaves the definitions as they were, and −1 means that no arithmetic is stated.
    if (!definitions.isEmpty())
        now.definitions = definitions.toStdString();
    now.calls.clear();
    for (const QString &call : calls)
        now.calls.push_back(call.toStdString());
    now.arithmetic = arithmetic < 0 ? std::nullopt : std::optional(Arithmetic(arithmetic));
    // The old bytes go in beside the new lesson. They are what lets the writer leave untouched
    // lines, line ends and the place of each call as they were.
    const std::string written = writeLesson(now, std::string_view(before.constData(), std::size_t(before.size())));
    QCOMPARE(QByteArray::fromStdString(written), after);
    // And it reads back as the lesson it was written from.
    const LessonFile back = readLesson(written);
    QVERIFY2(!back.error, back.error->message.c_str());
    QCOMPARE(back.lesson, now);
}

void TestSichtLang::lessonFailures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown"); // the definitions still shown
    QTest::addColumn<bool>("faithful"); // the text is the file's, to be saved over it
    // Only the first bytes read: the size is not known, and not the count read.
    QTest::newRow("too large") << QByteArray(int(largestLesson) + 1, 'x')
                               << "zu groß für eine Lektion (mehr als 1.048.576 Bytes)" << "" << false;
    // The length is given because of the zero byte in the middle. The invalid byte and the zero
    // are both shown as the replacement character, so the reader sees where the file is not text.
    QTest::newRow("not text") << QByteArray("f(n) = \xff\x00 n\n", 12) << "keine UTF-8-Textdatei"
                              << "f(n) = \uFFFD\uFFFD n\n" << false;
    // Forms Qt would replace on its own: read as they are, they would be
    // shown as something else than the file holds.
    QTest::newRow("surrogate in UTF-8") << QByteArray("# \xED\xA0\x80\n") << "keine UTF-8-Textdatei"
                                        << "# \uFFFD\uFFFD\uFFFD\n" << false;
    QTest::newRow("overlong form") << QByteArray("# \xC0\xAF\n") << "keine UTF-8-Textdatei" << "# \uFFFD\uFFFD\n"
                                   << false;
    QTest::newRow("beyond U+10FFFF") << QByteArray("# \xF4\x90\x80\x80\n") << "keine UTF-8-Textdatei"
                                     << "# \uFFFD\uFFFD\uFFFD\uFFFD\n" << false;
    // This text could be decoded completely, so it is faithful even though it does not parse:
    // saving it again loses nothing. The rows above have replaced characters, or nothing to show,
    // and are not.
    QTest::newRow("does not parse") << QByteArray("f(n) = (n\nzeige f(1)\n") << "Zeile 1, Spalte 10: „)“ erwartet"
                                    << "f(n) = (n\n" << true;
    QTest::newRow("unknown arithmetic") << QByteArray("f(n) = n\nrechne mit 16 Bit\n")
                                        << "Zeile 2: „rechne mit 32 Bit“" << "f(n) = n\n" << true;
    QTest::newRow("arithmetic twice") << QByteArray("f(n) = n\nrechne exakt\nrechne mit 32 Bit\n")
                                      << "Zeile 3: Die Rechenart steht schon" << "f(n) = n\n" << true;
    QTest::newRow("a prepared call that does not fit") << QByteArray("f(n) = n\nzeige f(1, 2)\n")
                                                       << "„zeige f(1, 2)“: „f“ erwartet 1 Argument" << "f(n) = n\n"
                                                       << true;
}

void TestSichtLang::lessonFailures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QFETCH(bool, faithful);
    const LessonFile file = readLesson(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    QVERIFY(file.error);
    QVERIFY2(q(file.error->message).contains(message), file.error->message.c_str());
    QCOMPARE(q(file.lesson.definitions), shown);
    QCOMPARE(file.faithful, faithful);
}

void TestSichtLang::lessonInUtf16_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("definitions");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("faithful");

    // As Windows editors write it: with the byte-order mark and CR LF.
    const QString text = QStringLiteral("# für 𝑚 ≥ 0\r\nf(n) = n − 1\r\n\r\nzeige f(2)\r\n");
    const auto encoded = [](QStringConverter::Encoding encoding, const QString &text) {
        return QByteArray(QStringEncoder(encoding, QStringConverter::Flag::WriteBom)(text));
    };
    const QString definitions = QStringLiteral("# für 𝑚 ≥ 0\nf(n) = n − 1\n");
    QTest::newRow("little endian") << encoded(QStringConverter::Utf16LE, text) << definitions
                                   << QStringList{"f(2)"} << true;
    QTest::newRow("big endian") << encoded(QStringConverter::Utf16BE, text) << definitions << QStringList{"f(2)"}
                                << true;
    // The unit D800 is the first half of a pair, and an x follows instead of the second half. It
    // becomes one replacement character, and the x after it is kept.
    QTest::newRow("unpaired surrogate") << QByteArray("\xFF\xFE#\0 \0\x00\xD8x\0", 10) << "# \uFFFDx\n"
                                        << QStringList{} << false;
    // After the mark, "#" and a blank, a single byte is left, which is half a unit. It is shown as
    // one replacement character and not dropped in silence.
    QTest::newRow("odd last byte") << QByteArray("\xFE\xFF\0#\0 x", 7) << "# \uFFFD\n" << QStringList{} << false;
}

void TestSichtLang::lessonInUtf16()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, definitions);
    QFETCH(QStringList, calls);
    QFETCH(bool, faithful);
    const LessonFile file = readLesson(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    QCOMPARE(q(file.lesson.definitions), definitions);
    QStringList read;
    for (const std::string &call : file.lesson.calls)
        read << q(call);
    QCOMPARE(read, calls);
    QCOMPARE(file.faithful, faithful);
    // What cannot be read is said; what can, parses.
    QCOMPARE(file.error.has_value(), !faithful);
}

void TestSichtLang::inEnglish()
{
    const Run fib5({Function::Fib, 5});
    const auto wayError = [&](const char *way) {
        std::string why;
        fib5.parseWay(way, &why);
        return why;
    };
    const auto verdict = [](const char *guess, std::int64_t value) { return judge(guess, "Fib(20)", value).text; };
    struct Said {
        const char *what;
        // A function and not a finished text, because the same entry is asked for in German, in
        // English and in German again. A text made while the table is built would keep the
        // language of that moment.
        std::function<std::string()> make;
        const char *german, *english;
    };
    const std::vector<Said> all{
        {"values filled in a new order", [&] { return wayError("Fib(5) → Fib(2)"); },
         "Fib(5) ruft Fib(2) nicht auf, nur Fib(4) und Fib(3).", "Fib(5) calls only Fib(4) and Fib(3), not Fib(2)."},
        {"grouped value",
         [] {
             const Run fib20({Function::Fib, 20});
             return *fib20.valueText(fib20.root());
         },
         "6.765", "6,765"},
        {"approximate value", [] { return approximateText(20.0915L); }, "≈ 1,2345 · 10^20, 21 Stellen",
         "≈ 1.2345 · 10^20, 21 digits"},
        {"the exponent's digits", [] { return approximateText(1e16L); }, "≈ 10^(1,0000 · 10^16)",
         "≈ 10^(1.0000 · 10^16)"},
        {"the dialogs' count of calls", [] { return fibCallsText(1000); }, "etwa 8,7 · 10^208", "about 8.7 · 10^208"},
        {"a title in a table", [] { return std::string(info(Function::Fib).title); }, "Fibonacci-Zahlen: Fib(n)",
         "Fibonacci numbers: Fib(n)"},
        {"a line of a definition", [] { return definition(Function::NFR)[0].text; }, "NFR(n) = 1, falls n ≤ 1",
         "NFR(n) = 1, if n ≤ 1"},
        {"an example's title", [] { return std::string(::examples()[0].title); }, "Ackermann-Funktion",
         "Ackermann function"},
        {"an error in the notation", [] { return compute("f(n) = n", "g(1)").error; },
         "Zeile 1, Spalte 1: unbekannte Funktion „g“", "Line 1, column 1: unknown function “g”"},
        {"a sentence without English stays German", [] { return compute("f(n) = n", "f(1, 2)").error; },
         "Zeile 1, Spalte 1: „f“ erwartet 1 Argument, nicht 2", "Line 1, column 1: „f“ erwartet 1 Argument, nicht 2"},
        {"a guess grouped by blanks", [&] { return verdict("6 765", 6765); }, "Richtig: Fib(20) gibt 6.765 zurück.",
         "Right: Fib(20) returns 6,765."},
    };
    // Goes through the whole table in the language now set and names the entry that differs. It
    // runs before, during and after the English scope, so a text kept from one language would show
    // up in the next pass.
    const auto check = [&](bool inEnglish) {
        for (const Said &s : all)
            QVERIFY2(s.make() == (inEnglish ? s.english : s.german), s.what);
    };
    check(false);
    {
        // Lives to the end of this block only. The checks after the block depend on its destructor
        // having switched back.
        const InEnglish english;
        check(true);
        // A guess is read with the separators it is shown with.
        QCOMPARE(q(verdict("6,765", 6765)), QStringLiteral("Right: Fib(20) returns 6,765."));
        QCOMPARE(q(verdict("-1,234,567", -1234567)), QStringLiteral("Right: Fib(20) returns -1,234,567."));
        // With English separators the point marks decimals, so 6.765 is no whole number, although
        // the same text is the right answer in German. The lines after the block check it the
        // other way round.
        QCOMPARE(judge("6.765", "Fib(20)", 6765).kind, Verdict::NotANumber);
        QCOMPARE(q(verdict("6.765", 6765)),
                 QStringLiteral("“6.765” is not a whole number. Type the value Fib(20) returns."));
    }
    check(false);
    QCOMPARE(judge("6.765", "Fib(20)", 6765).kind, Verdict::Right);
    QCOMPARE(judge("6,765", "Fib(20)", 6765).kind, Verdict::NotANumber);
}

// Supplies a main without an application object, which is enough because nothing here opens a
// window or needs an event loop. The generated file included below holds the meta-object code for
// the class, needed here because the class is declared in a source file and not in a header.
QTEST_APPLESS_MAIN(TestSichtLang)
#include "tst_sicht_lang.moc"
