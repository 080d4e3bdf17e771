/*
 * Finds cases of a definition that, once reached with arguments past the numbers compared, are
 * taken again by their own calls without end. walkaways tries each case: it gathers the numbers
 * from the conditions, the self-calls from the case's value, and how far each call shifts a
 * compared parameter. Past the outermost number in the direction of movement no comparison changes
 * its outcome any more, so the same case follows. beyond tests a call's actual arguments against
 * this, and why words the reason.
 */
#include "walkaway.h"

#include "texts.h"

#include <algorithm>
#include <map>

using namespace interp;

namespace {

using K = Expression::Kind;

// A whole number as written: 3, or −3.
std::optional<mpz_class> literal(const Expression &e)
{
    if (e.kind == K::Number)
        return e.number;
    if (e.kind == K::Negate && e.operands[0].kind == K::Number)
        return mpz_class(-e.operands[0].number);
    return std::nullopt;
}

// Relies on the order of the Operator enum: whatever stands from Equal to GreaterEqual counts as a
// comparison.
bool comparison(Operator op)
{
    return op >= Operator::Equal && op <= Operator::GreaterEqual;
}

// Collects the numbers each parameter is compared with; false where the
// condition is anything but comparisons of a parameter with a number,
// joined by und, oder and nicht.
bool compared(const Expression &e, std::map<std::size_t, std::vector<mpz_class>> &numbers)
{
    if (e.kind == K::Not)
        return compared(e.operands[0], numbers);
    if (e.kind != K::Binary)
        return false;
    if (e.op == Operator::And || e.op == Operator::Or)
        return std::all_of(e.operands.begin(), e.operands.end(),
                           [&](const Expression &part) { return compared(part, numbers); });
    if (!comparison(e.op) || e.operands.size() != 2)
        return false;
    for (int side = 0; side < 2; ++side) {
        const Expression &p = e.operands[std::size_t(side)];
        if (const auto n = literal(e.operands[std::size_t(1 - side)]); p.kind == K::Parameter && n) {
            // The operator itself is not kept: n == 3 and n < 3 both record 3, since past it
            // either outcome is fixed.
            numbers[p.index].push_back(*n);
            return true;
        }
    }
    return false;
}

// How a call's argument moves a parameter: p, p + 3, p − 3 or 3 + p.
std::optional<mpz_class> step(const Expression &argument, std::size_t parameter)
{
    if (argument.kind == K::Parameter && argument.index == parameter)
        return mpz_class(0);
    if (argument.kind != K::Binary || argument.operands.size() != 2
        || (argument.op != Operator::Add && argument.op != Operator::Subtract))
        return std::nullopt;
    const Expression &a = argument.operands[0], &b = argument.operands[1];
    if (a.kind == K::Parameter && a.index == parameter)
        if (const auto n = literal(b))
            return argument.op == Operator::Add ? *n : mpz_class(-*n);
    // 3 − p is left out, because it turns the parameter round instead of shifting it.
    if (argument.op == Operator::Add && b.kind == K::Parameter && b.index == parameter)
        return literal(a);
    return std::nullopt;
}

// Every call of definition `self` in the value, with nothing that decides
// whether it is made ("und", "oder"); false where that is not so.
bool calls(const Expression &e, std::size_t self, std::vector<const Expression *> &found)
{
    if (e.kind == K::Binary && (e.op == Operator::And || e.op == Operator::Or))
        return false;
    if (e.kind == K::Call && e.index == self)
        found.push_back(&e);
    return std::all_of(e.operands.begin(), e.operands.end(),
                       [&](const Expression &part) { return calls(part, self, found); });
}

std::optional<Walkaway> walkaway(const Definition &d, std::size_t self, const Case &taken)
{
    std::map<std::size_t, std::vector<mpz_class>> numbers;
    for (const Case &c : d.cases)
        if (c.condition && !compared(*c.condition, numbers))
            return std::nullopt;
    std::vector<const Expression *> found;
    if (!calls(taken.value, self, found) || found.empty())
        return std::nullopt;
    Walkaway w;
    for (const auto &[parameter, bounds] : numbers) {
        int direction = 0;
        for (const Expression *call : found) {
            const auto s = step(call->operands[parameter], parameter);
            if (!s)
                return std::nullopt;
            const int sign = sgn(*s);
            if (sign && direction && sign != direction)
                return std::nullopt; // one call goes back towards the bounds
            // A call that leaves the parameter alone keeps the direction found so far: steps 0 and
            // −1 give −1.
            direction = sign ? sign : direction;
        }
        // With conditions n == 0 and n == 1 and calls f(n − 1) and f(n − 2), the direction is −1
        // and the bound min(0, 1) = 0. There is at least one bound, as compared makes an entry
        // only to add a number. A parameter that stays put needs no entry, since its comparisons
        // repeat.
        if (direction)
            w.moving.push_back({parameter, direction,
                                direction > 0 ? *std::max_element(bounds.begin(), bounds.end())
                                              : *std::min_element(bounds.begin(), bounds.end())});
    }
    return w;
}

} // namespace

bool Walkaway::beyond(const std::function<const interp::Value &(std::size_t)> &argument) const
{
    // With nothing moving this is true for all arguments: the comparisons come out as before and
    // the case repeats.
    return std::all_of(moving.begin(), moving.end(), [&](const Moving &m) {
        const Value &v = argument(m.parameter);
        int c = 0;
        if (const auto *n = std::get_if<std::int64_t>(&v))
            c = -mpz_cmp_si(m.bound.get_mpz_t(), long(*n));
        else if (const auto *b = std::get_if<mpz_class>(&v))
            c = cmp(*b, m.bound);
        else if (std::holds_alternative<Fraction>(v))
            c = cmp(ratio(v), mpq_class(m.bound));
        else
            return false;
        // Strictly past, as at the bound itself an equality could still hold. For −1 against bound
        // 0 moving down, c is negative and the product positive.
        return c * m.direction > 0;
    });
}

std::string Walkaway::why(const Definition &d) const
{
    if (moving.empty())
        return texts::say("Interpreter", "jeder Aufruf nimmt wieder denselben Fall");
    // Parameters were added in map order, so this is the moving one with the lowest index.
    const Moving &m = moving.front();
    return texts::fill(m.direction > 0 ? texts::say("Interpreter", "%1 wird immer größer und bleibt über %2")
                                       : texts::say("Interpreter", "%1 wird immer kleiner und bleibt unter %2"),
                       {d.parameters[m.parameter], exactText(m.bound)});
}

std::vector<std::vector<std::optional<Walkaway>>> walkaways(const Program &program)
{
    std::vector<std::vector<std::optional<Walkaway>>> all;
    for (std::size_t f = 0; f < program.definitions.size(); ++f) {
        const Definition &d = program.definitions[f];
        // Added even for a definition without cases, so the outer index stays that of the
        // definition and the inner one that of the case.
        auto &cases = all.emplace_back();
        for (const Case &c : d.cases)
            cases.push_back(walkaway(d, f, c));
    }
    return all;
}
