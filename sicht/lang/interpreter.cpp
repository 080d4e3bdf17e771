/*
 * Runs one call of the user's definitions to its end on an explicit work stack and words the
 * outcome in German. The public run lets this happen once, the inner run guards it against
 * exhausted memory, and compute evaluates the call on top of the stack again and again until it
 * gives a value, needs a child or ends the run. These steps share the table of entries, the stack
 * and doneBefore, which holds one number for each call except the top one. Ends by a limit, an
 * error or a cancel set the outcome first and then settle the calls left on the stack, so that
 * they can still be shown.
 */
#include "interpreter.h"

#include "evaluation.h"
#include "texts.h"

#include <algorithm>
#include <new>

namespace {

// Up to six calls are written out; a longer chain keeps its first three and last two. With ten
// calls, i = 3 writes the gap as "(5 Aufrufe)", and calls 8 and 9 follow.
std::string cycleText(const Interpreter::Impl &I, const std::vector<std::uint64_t> &cycle)
{
    std::string s;
    const std::size_t n = cycle.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (n > 6 && i == 3) {
            s += texts::fill(texts::say("Interpreter", " → … (%1 Aufrufe)"), {grouped(n - 5)});
            // The loop still adds one after continue, so n - 3 makes n - 2 the next call written.
            i = n - 3;
            continue;
        }
        s += (i ? " → " : "") + I.callText(std::uint32_t(cycle[i]));
    }
    return s;
}

} // namespace

std::string Interpreter::Impl::memoryMessage(const std::string &at) const
{
    return texts::fill(texts::say("Interpreter", "Speichergrenze von %1 MiB erreicht: abgebrochen bei %2"),
                       {grouped(limits.bytes >> 20), at});
}

void Interpreter::Impl::run(const CallRequest &request)
{
    // Taken before the arguments are converted, because bytes() counts only what GMP has allocated
    // since this mark.
    gmpAtStart = memory::gmpBytes();
    // Address space to give back where the system runs out before the
    // limit, for the message and for settling the stack. Untouched, it
    // takes no memory.
    std::unique_ptr<char[]> reserve(new (std::nothrow) char[std::size_t(16) << 20]);
    try {
        compute(request);
    } catch (const std::bad_alloc &) {
        // Comes first, since the message and settling below both allocate. If the nothrow
        // allocation had given null, this does nothing and the run simply had no reserve.
        reserve.reset();
        // Set before settle, which then keeps counts past 64 bits as logarithms from the first
        // call on.
        shortOfMemory = true;
        // The stack is empty if memory ran out while the arguments were converted or the root was
        // made; then only the definition's name can be given.
        outcome = {Outcome::Stopped,
                   memoryMessage(stack.empty() ? program.definitions[request.definition].name
                                               : callText(stack.back())),
                   std::nullopt};
        try {
            settle();
        } catch (const std::bad_alloc &) {
            // settle may have got part of the way down. Entries it finished are no longer Running
            // and keep their numbers.
            abandonStack();
        }
    }
}

// Converts the arguments, makes the root entry and then loops over the top of the stack. An
// argument that is refused returns before any entry exists.
void Interpreter::Impl::compute(const CallRequest &request)
{
    std::vector<Value> arguments;
    const Definition &d = program.definitions[request.definition];
    for (std::size_t i = 0; i < request.arguments.size(); ++i) {
        // A literal goes before the other two forms. literals may be shorter than arguments, hence
        // the size test; truths is indexed without one and must reach as far as every argument
        // that has no literal.
        if (i < request.literals.size() && request.literals[i]) {
            arguments.push_back(literalValue(*request.literals[i]));
            continue;
        }
        if (request.truths[i]) {
            arguments.emplace_back(request.arguments[i] != 0);
            continue;
        }
        // A Java int or long parameter takes what fits it.
        const int w = i < d.parameterBits.size() ? d.parameterBits[i] : width();
        const mpz_class &a = request.arguments[i];
        // mpz_sizeinbase ignores the sign, so the size test alone would also refuse the smallest
        // negative number. For 32 bits, 2147483647 has 31 binary digits and passes, 2147483648 has
        // 32 and fails, and -2147483648 has 32 but is let through by the last comparison. A width
        // of 0 means no bound here.
        if (w && mpz_sizeinbase(a.get_mpz_t(), 2) >= std::size_t(w) && a != -(mpz_class(1) << (w - 1))) {
            outcome = {Outcome::Failed,
                       texts::fill(texts::say("Interpreter", "Das Argument %1 für „%2“ passt nicht in %3 Bit"),
                                   {cut(a.get_str(), 40), d.parameters[i], std::to_string(w)}),
                       std::nullopt};
            return;
        }
        // Bounds the arguments that have no width. This is a limit of the run, not an error in the
        // call, so the outcome is Stopped.
        if (mpz_sizeinbase(a.get_mpz_t(), 2) > limits.numberBits) {
            outcome = {Outcome::Stopped,
                       texts::fill(texts::say("Interpreter", "Das Argument für „%1“ ist zu groß"), {d.parameters[i]}),
                       std::nullopt};
            return;
        }
        arguments.push_back(canonical(a));
    }
    // With make set, find always gives an id, so its result can be dereferenced. It also moves the
    // values out of arguments into the pool.
    root = *find(std::uint32_t(request.definition), arguments, true);
    entries[root].state = State::Running;
    stack.push_back(root);
    std::uint64_t steps = 0;
    // At the start of each round the calls on the stack are Running and doneBefore is one shorter
    // than the stack.
    while (!stack.empty()) {
        const std::uint32_t top = stack.back();
        // Looks on the first step and then on every 1024th, so a run cancelled beforehand stops at
        // once. Relaxed order is enough, as the counter and the flag guard no other data.
        if ((steps++ & 0x3FF) == 0) {
            if (progress) {
                progress->calls.store(entries.size(), std::memory_order_relaxed);
                if (progress->cancel.load(std::memory_order_relaxed))
                    return stop(Outcome::Stopped,
                                texts::fill(texts::say("Interpreter", "Abgebrochen bei %1"), {callText(top)}));
            }
        }
        // Each step: one step may make numbers of megabytes.
        if (overLimit())
            return stop(Outcome::Stopped, memoryMessage(callText(top)));
        Eval e(*this, top, false);
        Value value;
        std::uint16_t branch = 0;
        // Value finishes the call and pops it, Need puts the missing child on top and comes back
        // to this call later, and anything else ends the run.
        const Step s = e.body(value, branch);
        if (s == Step::Value) {
            Entry &done = entries[top];
            done.value = std::move(value);
            // Read before the next statement moves the count out of e.calls. Numbers held by GMP
            // are counted by GMP's own total.
            bigBytes += bytesOf(done.value) + (e.calls.large ? sizeof(Count) : 0);
            done.calls = std::move(e.calls);
            done.height = e.height;
            done.memoCalls = e.memoCalls;
            done.memoHeight = e.memoHeight;
            done.branch = branch;
            done.firstChild = e.children.empty() ? none : e.children.front();
            done.state = State::Done;
            justDone = top;
            stack.pop_back();
            // Drops the number the caller stored when it pushed this call. The root has no caller,
            // so nothing is left to drop when it finishes.
            if (!doneBefore.empty())
                doneBefore.pop_back();
            continue;
        }
        // Where the run stops in it, a replay stops too.
        cutCall = top;
        cutChildren = e.children.size();
        cutRounds = e.rounds;
        if (s == Step::Need) {
            if (stack.size() >= limits.depth)
                return stop(
                    Outcome::Stopped,
                    texts::fill(
                        texts::say("Interpreter", "Tiefe %1 erreicht, ohne dass ein Basisfall kam: abgebrochen bei %2"),
                        {grouped(limits.depth), callText(top)}));
            if (entries.size() > limits.distinctCalls)
                return stop(
                    Outcome::Stopped,
                    texts::fill(texts::say("Interpreter", "Mehr als %1 verschiedene Aufrufe: abgebrochen bei %2"),
                                {grouped(limits.distinctCalls), callText(top)}));
            // The run goes on after all, so no replay may be cut at this call. The two limits
            // above return with the cut still set.
            cutCall = none;
            // Now and then, as cheap as that: a chain that has left its base cases behind.
            if ((stack.size() & 15) == 0 && walkedAway(top, e.need, branch, e.children.size()))
                return;
            // Stored already here because settle, for a call with no finished child, leaves the
            // branch as it finds it.
            entries[top].branch = branch;
            entries[e.need].state = State::Running;
            entries[e.need].creator = top;
            doneBefore.push_back(std::uint32_t(e.children.size()));
            stack.push_back(e.need);
            // languageDepth() is 0 for the board's notation, which a stack just pushed to can't
            // equal. The second test keeps the first call at that depth when the stack shrinks and
            // grows back.
            if (stack.size() == languageDepth() && tooDeep == none)
                tooDeep = e.need;
            continue;
        }
        entries[top].branch = branch;
        if (e.cycles) {
            cutCall = none; // a replay meets the repeating call
            // The needed call is already on the stack. With f(3), g(1), g(2) there and g(1)
            // needed, the cycle becomes g(1), g(2), g(1).
            const auto from = std::find(stack.begin(), stack.end(), e.need);
            cycle.assign(from, stack.end());
            cycle.push_back(e.need);
            outcome
                = {Outcome::NeverEnds,
                   texts::fill(texts::say("Interpreter", "Endet nie: %1 – derselbe Aufruf wiederholt sich ohne Ende"),
                               {cycleText(*this, cycle)}),
                   std::nullopt};
            return;
        }
        if (e.cancelled)
            return stop(Outcome::Stopped, texts::fill(texts::say("Interpreter", "Abgebrochen bei %1"), {callText(top)}));
        // What is left is an error or a limit met inside the body; both must come with errorAt
        // set, as it is dereferenced here.
        std::string message
            = where(*e.errorAt, texts::fill(texts::say("Interpreter", "%1 in %2"), {e.error, callText(top)}));
        return stop(e.limit ? Outcome::Stopped : Outcome::Failed, std::move(message), e.errorAt);
    }
    // Reached only when the root has been popped; a default Outcome means Returned.
    outcome = {};
}

// The child goes on the stack with its caller, and the run ends saying
// why no base case comes, with the chain of calls that shows it.
bool Interpreter::Impl::walkedAway(std::uint32_t top, std::uint32_t child, std::uint16_t branch, std::size_t done)
{
    const std::uint32_t f = entries[top].function;
    if (branch >= walks[f].size()) // a body of statements has no cases to walk away from
        return false;
    // Only a call to the same definition, made from a case with a known way of walking away, can
    // qualify. The arguments tested are the caller's, not the child's.
    const std::optional<Walkaway> &walk = walks[f][branch];
    if (entries[child].function != f || !walk
        || !walk->beyond([&](std::size_t i) -> const Value & { return arg(top, i); }))
        return false;
    // The same bookkeeping as for a needed child in compute; settle relies on doneBefore having a
    // number for the caller.
    entries[top].branch = branch;
    entries[child].state = State::Running;
    entries[child].creator = top;
    doneBefore.push_back(std::uint32_t(done));
    stack.push_back(child);
    // Goes back over the unbroken run of calls to this definition. With g(5), f(-1), f(-2) on the
    // stack, the chain shown is f(-1), f(-2).
    auto from = stack.end() - 1;
    while (from != stack.begin() && entries[*(from - 1)].function == f)
        --from;
    const std::vector<std::uint64_t> chain(from, stack.end());
    const Definition &d = program.definitions[f];
    stop(Outcome::Failed,
         texts::fill(texts::say("Interpreter", "Der Basisfall wird nie erreicht: %1 – %2"),
                     {cycleText(*this, chain), walk->why(d)}),
         d.cases[branch].position);
    return true;
}

// How many calls deep the language itself would stop: Python's default
// recursion limit is 1,000 frames, the module's own among them (measured:
// f(998) returns, f(999) raises RecursionError); Java's stack, about 10,000
// calls of a small int method (measured with Java 17: 9,000 interpreted,
// 19,000 compiled, by the default stack).
std::size_t Interpreter::Impl::languageDepth() const
{
    switch (program.notation) {
    case Notation::Python:
        return 1000;
    case Notation::Java:
        return 10000;
    case Notation::Board:
        break;
    }
    return 0;
}

void Interpreter::Impl::stop(Outcome::Kind kind, std::string message, std::optional<TextPosition> position)
{
    // Set before settling. If settle runs out of memory, the exception reaches run, which replaces
    // this outcome by the memory message and settles again.
    outcome = {kind, std::move(message), position};
    settle();
}

// The calls still on the stack count what they began: their finished
// children and the unfinished one above them. A million calls deep, each
// count past 64 bits would be a number of its own: past the memory limit
// they are kept by their logarithm.
void Interpreter::Impl::settle()
{
    // From the top down, because each call adds up the numbers of the one above it, which must be
    // final by then.
    for (std::size_t i = stack.size(); i-- > 0;) {
        if (!shortOfMemory && (i & 0xFF) == 0 && overLimit())
            shortOfMemory = true;
        const std::uint32_t id = stack[i];
        if (i + 1 < stack.size() && doneBefore[i] == 0) {
            // Only the call above it begun: nothing to replay.
            const std::uint32_t above = stack[i + 1];
            const Entry &child = entries[above];
            Entry &entry = entries[id];
            Tally calls;
            // The call itself is one and the child's subtree comes on top. Above a childless top
            // with calls 1 and height 0, the next call down gets 2 and 1, the one below it 3 and
            // 2.
            calls.small = 1;
            calls.add(child.calls);
            if (shortOfMemory && calls.large && calls.large->isExact())
                calls.set(Count::about(calls.large->log10()));
            entry.calls = std::move(calls);
            entry.height = child.height + 1;
            entry.memoCalls = 1 + child.memoCalls;
            entry.memoHeight = child.memoHeight + 1;
            entry.firstChild = above;
            entry.state = State::Stopped;
            continue;
        }
        // Replays the body only to list its children; the value and the returned step are not
        // used.
        Eval e(*this, id, true);
        e.listing = true;
        Value ignored;
        std::uint16_t branch = 0;
        e.body(ignored, branch);
        Tally calls;
        calls.small = 1;
        std::uint32_t height = 0, memoHeight = 0;
        std::uint64_t memoCalls = 1;
        for (std::size_t k = 0; k < e.children.size(); ++k) {
            const Entry &child = entries[e.children[k]];
            calls.add(child.calls);
            height = std::max(height, child.height + 1);
            // With a table, a child costs its whole subtree just once: where this call created it,
            // and at its first place in the list. Suppose a call creates a child with 3 calls and
            // makes it twice: the plain count is 1 + 3 + 3 = 7, the memoised one 1 + 3 + 1 = 5.
            const bool first = child.creator == id
                               && std::find(e.children.begin(), e.children.begin() + std::ptrdiff_t(k), e.children[k])
                                      == e.children.begin() + std::ptrdiff_t(k);
            memoCalls += first ? child.memoCalls : 1;
            memoHeight = std::max(memoHeight, first ? child.memoHeight + 1 : 1);
        }
        if (shortOfMemory && calls.large && calls.large->isExact())
            calls.set(Count::about(calls.large->log10()));
        Entry &entry = entries[id];
        entry.calls = std::move(calls);
        entry.height = height;
        entry.memoCalls = memoCalls;
        entry.memoHeight = memoHeight;
        entry.branch = branch;
        entry.firstChild = e.children.empty() ? none : e.children.front();
        // The top of the stack is the call the run stopped in; those below were only waiting for
        // it.
        entry.state = i + 1 == stack.size() ? State::Failed : State::Stopped;
    }
}

// Where even settling found no memory: the calls not yet settled show as
// begun, with no children.
void Interpreter::Impl::abandonStack()
{
    for (std::size_t i = 0; i < stack.size(); ++i) {
        Entry &entry = entries[stack[i]];
        // Already settled, with numbers worth keeping.
        if (entry.state != State::Running)
            continue;
        entry.calls.large.reset();
        entry.calls.small = 1;
        entry.height = 0;
        entry.memoCalls = 1;
        entry.memoHeight = 0;
        entry.firstChild = none;
        entry.state = i + 1 == stack.size() ? State::Failed : State::Stopped;
    }
}

const char *arithmeticName(Arithmetic a)
{
    switch (a) {
    case Arithmetic::Bits32:
        return "32 Bit";
    case Arithmetic::Bits64:
        return "64 Bit";
    case Arithmetic::Exact:
        break;
    }
    return "exakt";
}

Interpreter::Interpreter(Program program, Arithmetic arithmetic, Limits limits, Progress *progress)
    : d(std::make_unique<Impl>(std::move(program), arithmetic, limits, progress))
{
}

Interpreter::~Interpreter() = default;

const Outcome &Interpreter::run(const CallRequest &call)
{
    if (!d->ran) {
        // Set before the work begins, so a second call, even with another request, just returns
        // the first outcome.
        d->ran = true;
        d->run(call);
        // The loop publishes the number only now and then; this gives the final one.
        if (d->progress)
            d->progress->calls.store(d->entries.size());
    }
    return d->outcome;
}

std::optional<LanguageLimit> Interpreter::languageLimit() const
{
    // Set only for Python and Java, so after the Python case below only Java remains. It is
    // independent of the outcome, as the run goes on past that depth.
    if (d->tooDeep == none)
        return std::nullopt;
    const std::string call = d->callText(d->tooDeep);
    if (d->program.notation == Notation::Python)
        return LanguageLimit{
            d->tooDeep,
            texts::fill(texts::say("Interpreter", "Python hätte hier aufgehört: %1 ist der 1.000. Aufruf übereinander, "
                                                  "mehr erlaubt Python nicht (RecursionError). Torvex rechnet weiter."),
                        {call})};
    return LanguageLimit{
        d->tooDeep,
        texts::fill(texts::say("Interpreter", "Java hätte etwa hier aufgehört: bei %1 liegen 10.000 Aufrufe übereinander, "
                                              "so viele fasst Javas Stapel gewöhnlich nicht (StackOverflowError; "
                                              "gemessen mit Java 17: 9.000 bis 19.000 Aufrufe, je nach Stapel und "
                                              "Übersetzung). Torvex rechnet weiter."),
                    {call})};
}

const Outcome &Interpreter::outcome() const
{
    return d->outcome;
}
const Program &Interpreter::program() const
{
    return d->program;
}
Arithmetic Interpreter::arithmetic() const
{
    return d->arithmetic;
}
std::optional<FirstWrap> Interpreter::firstWrap() const
{
    return d->firstWrap;
}
std::uint64_t Interpreter::distinctCalls() const
{
    return d->entries.size();
}
const std::vector<std::uint64_t> &Interpreter::cycle() const
{
    return d->cycle;
}
