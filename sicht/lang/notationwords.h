/*
 * Turns matched words, lists, comprehension variables, index brackets and call arguments into
 * expressions on the Builder's operand stack. Finished values are pushed together with a depth,
 * while an opening bracket only records a group that the closing rule's action deals with later.
 * CallAction is a second set of actions for the call field: it does nothing for a rule unless
 * specialised, and reuses the board's actions where it can.
 */
#pragma once

// Reading words and lists in the board's notation and in the call field:
// the actions of their rules. Private to notation.cpp, which includes it
// among its own actions (PEGTL finds an action by its rule's type).

namespace {

// The characters of a word literal as written between its quotes.
std::string unescaped(std::string_view literal)
{
    // The low German opening quote takes three bytes in UTF-8, and the closing one is taken to be
    // as long. Text in such quotes is returned as it stands, backslashes included. The literal
    // must contain both quotes, or the length below wraps around.
    const bool german = literal.rfind("\u201E", 0) == 0;
    const std::size_t open = german ? 3 : 1, close = german ? 3 : 1;
    const std::string_view inside = literal.substr(open, literal.size() - open - close);
    if (german)
        return std::string(inside);
    std::string word;
    for (std::size_t i = 0; i < inside.size(); ++i) {
        // A backslash with nothing after it is kept as a character.
        if (inside[i] != '\\' || i + 1 == inside.size()) {
            word += inside[i];
            continue;
        }
        const char c = inside[++i];
        word += c == 'n' ? '\n' : c == 't' ? '\t' : c;
    }
    return word;
}

void pushWord(Builder &b, std::string word, TextPosition position)
{
    Expression e;
    e.kind = Expression::Kind::Word;
    e.name = std::move(word);
    e.position = position;
    push(b, std::move(e), 1);
}

template <>
struct Action<grammar::word_literal> {
    template <class Input>
    static void apply(const Input &in, Builder &b)
    {
        pushWord(b, unescaped(in.string_view()), here(in, b));
    }
};

struct OpenList {
    template <class Input>
    static void apply(const Input &in, Builder &b)
    {
        // Storing the number of operands so far marks where the list's elements begin on the
        // stack.
        b.groups.push_back({b.operands.size(), Expression::Kind::List, {}, here(in, b), {}, {}});
    }
};
template <> struct Action<grammar::list_open> : OpenList {};
template <> struct Action<grammar::list_display> : CloseCall {};

template <>
struct Action<grammar::comprehension_variable> {
    template <class Input>
    static void apply(const Input &in, Builder &b)
    {
        // By the time the variable is read the group is already open, so its kind is changed in
        // place.
        b.groups.back().kind = Expression::Kind::Comprehension;
        b.groups.back().name = in.string();
    }
};

template <>
struct Action<grammar::index_tail> {
    template <class Input>
    static void apply(const Input &in, Builder &b)
    {
        // The stack gives the operands back in reverse: the place first, then what is indexed.
        // They are stored the other way round, as sequenceText writes parts[0][parts[1]].
        auto [place, placeDepth] = pop(b);
        auto [whole, wholeDepth] = pop(b);
        Expression e;
        e.kind = Expression::Kind::Index;
        e.position = here(in, b);
        e.operands.push_back(std::move(whole));
        e.operands.push_back(std::move(place));
        push(b, std::move(e), std::max(placeDepth, wholeDepth) + 1);
    }
};

template <> struct Action<grammar::op_in> : PushOperator<Operator::In> {};

// The call field: its arguments are literals, built as the board builds them.
template <class Rule>
struct CallAction : pegtl::nothing<Rule> {
};
template <> struct CallAction<grammar::truth_true> : Action<grammar::truth_true> {};
template <> struct CallAction<grammar::truth_false> : Action<grammar::truth_false> {};
template <> struct CallAction<grammar::argument_list_open> : OpenList {};
template <> struct CallAction<grammar::argument_list> : CloseCall {};

template <>
struct CallAction<grammar::language_truth> {
    template <class Input>
    static void apply(const Input &in, Builder &b)
    {
        Expression e;
        e.kind = Expression::Kind::Truth;
        e.truth = in.string_view() != "False" && in.string_view() != "false";
        e.position = here(in, b);
        push(b, std::move(e), 1);
    }
};

template <>
struct CallAction<grammar::argument_word> {
    template <class Input>
    static void apply(const Input &in, Builder &b)
    {
        pushWord(b, unescaped(in.string_view()), here(in, b));
    }
};

template <>
struct CallAction<grammar::argument_number> {
    template <class Input>
    static void apply(const Input &in, Builder &b)
    {
        if (in.size() > 10000)
            throw Problem{texts::say("Notation", "Zahl zu lang"), in.position().byte};
        // Dropping non-digits removes the sign, even the three-byte U+2212. The rule must have
        // matched at least one digit, because digits[0] and the conversion depend on it.
        std::string digits;
        for (const char c : in.string_view())
            if (c >= '0' && c <= '9')
                digits += c;
        Expression e;
        e.position = here(in, b);
        e.number = mpz_class(digits, 10);
        // For −12 the first byte is not '1', so the value is negated.
        if (in.string_view()[0] != digits[0])
            e.number = -e.number; // a sign, ASCII or U+2212
        push(b, std::move(e), 1);
    }
};

} // namespace
