/*
 * Describes Python's expressions as PEGTL types, each level of precedence built from the next
 * tighter one, from conditional down to atom, where brackets lead back to expression. Rules fail
 * quietly while alternatives are open; once a construct is recognised, must<> demands its parts
 * and raise<> stops at forms that are refused. The selector at the end decides which rules become
 * nodes, and the Converter's child indexes depend on it. Rules not listed there, such as
 * parentheses and "else", leave no node, and a level with a single child is replaced by that
 * child.
 */
#pragma once

// Python's expressions, for PEGTL, read into a parse tree the reader turns
// into the board's tree. Private to the library's Python reader. Only
// brackets nest (their depth is held before reading); runs of operators,
// signs, powers and conditional expressions are read as loops.

#include <tao/pegtl.hpp>
#include <tao/pegtl/contrib/parse_tree.hpp>

namespace pygrammar {
using namespace tao::pegtl;

// Comments and line ends inside brackets are spaces by now.
struct blank : one<' ', '\t', '\f'> {};
// Matches the empty text too, so it cannot fail; where a word has to end, key checks that, not a
// blank.
struct sp : star<blank> {};

// The ranges leave out 0xD7 and 0xF7, so × and ÷ are no letters and characterProblem can explain
// them.
struct letter : sor<ranges<'a', 'z', 'A', 'Z', '_'>,
                    utf8::ranges<0xAA, 0xAA, 0xB5, 0xB5, 0xBA, 0xBA, 0xC0, 0xD6, 0xD8, 0xF6, 0xF8, 0x24F, 0x370, 0x3FF,
                                 0x400, 0x4FF>> {};
struct word_char : sor<letter, digit> {};
// The word must end here: "in" matches in "in l" but not in "index" or "in2".
template <class Word>
struct key : seq<Word, not_at<word_char>> {};
struct kw_and : key<TAO_PEGTL_STRING("and")> {};
struct kw_or : key<TAO_PEGTL_STRING("or")> {};
struct kw_not : key<TAO_PEGTL_STRING("not")> {};
struct kw_if : key<TAO_PEGTL_STRING("if")> {};
struct kw_else : key<TAO_PEGTL_STRING("else")> {};
struct kw_in : key<TAO_PEGTL_STRING("in")> {};
struct kw_for : key<TAO_PEGTL_STRING("for")> {};
struct kw_async : key<TAO_PEGTL_STRING("async")> {};
struct kw_is : key<TAO_PEGTL_STRING("is")> {};
struct kw_lambda : key<TAO_PEGTL_STRING("lambda")> {};
struct kw_yield : key<TAO_PEGTL_STRING("yield")> {};
struct kw_await : key<TAO_PEGTL_STRING("await")> {};
struct kw_true : key<TAO_PEGTL_STRING("True")> {};
struct kw_false : key<TAO_PEGTL_STRING("False")> {};
struct kw_none : key<TAO_PEGTL_STRING("None")> {};
struct keyword
    : sor<key<sor<TAO_PEGTL_STRING("False"), TAO_PEGTL_STRING("None"), TAO_PEGTL_STRING("True"),
                  TAO_PEGTL_STRING("and"), TAO_PEGTL_STRING("as"), TAO_PEGTL_STRING("assert"),
                  TAO_PEGTL_STRING("async"), TAO_PEGTL_STRING("await"), TAO_PEGTL_STRING("break"),
                  TAO_PEGTL_STRING("class"), TAO_PEGTL_STRING("continue"), TAO_PEGTL_STRING("def"),
                  TAO_PEGTL_STRING("del"), TAO_PEGTL_STRING("elif"), TAO_PEGTL_STRING("else"),
                  TAO_PEGTL_STRING("except"), TAO_PEGTL_STRING("finally"), TAO_PEGTL_STRING("for"),
                  TAO_PEGTL_STRING("from"), TAO_PEGTL_STRING("global"), TAO_PEGTL_STRING("if"),
                  TAO_PEGTL_STRING("import"), TAO_PEGTL_STRING("in"), TAO_PEGTL_STRING("is"),
                  TAO_PEGTL_STRING("lambda"), TAO_PEGTL_STRING("nonlocal"), TAO_PEGTL_STRING("not"),
                  TAO_PEGTL_STRING("or"), TAO_PEGTL_STRING("pass"), TAO_PEGTL_STRING("raise"),
                  TAO_PEGTL_STRING("return"), TAO_PEGTL_STRING("try"), TAO_PEGTL_STRING("while"),
                  TAO_PEGTL_STRING("with"), TAO_PEGTL_STRING("yield")>>> {};
// "if" is no name, "iffy" is one. A digit may follow the first letter but not stand in its place.
struct identifier : seq<not_at<keyword>, letter, star<word_char>> {};

// What is refused where it begins, each with its message.
struct tuple_value : failure {};
// These types match nothing; they serve as names for raise<>, through which the control finds the
// text to throw.
struct dict_value : failure {};
struct lambda_value : failure {};
struct yield_value : failure {};
struct float_value : failure {};
struct step_value : failure {};
struct comprehension_value : failure {};
struct generator_value : failure {};
struct comprehension_target : failure {};
struct attribute_value : failure {};
struct called_value : failure {};
struct star_argument : failure {};
struct is_compare : failure {};
struct invert_value : failure {};
struct walrus_value : failure {};

// Declared ahead because brackets, arguments and subscripts hold whole expressions again.
struct expression;
// Matches just what expression matches, under a name that carries a message. expression itself
// must stay without one, as it may fail quietly, for instance in [] or f(). The other expect_
// rules built on a level work the same way.
struct expect_expression : seq<expression> {};
struct expect_close : one<')'> {};
struct comma : seq<one<','>, sp> {};

struct argument_name : identifier {};
// Without the test for a second =, f(a == b) would pass as a keyword argument. If no = follows the
// name, the input goes back and argument tries the expression.
struct keyword_argument : seq<argument_name, sp, one<'='>, not_at<one<'='>>, sp, must<expect_expression>> {};
struct star_refused : seq<at<one<'*'>>, raise<star_argument>> {};
// (x for x in l) is a generator, not a list.
struct generator_refused : seq<at<kw_for>, raise<generator_value>> {};
// The keyword form comes first, since expression would take the n of n=3 and stop before the =.
struct argument : seq<sor<keyword_argument, star_refused, expression>, sp, opt<generator_refused>> {};
// Matches without any argument too, so a call has this node in every case; list_tail also permits
// a comma at the end.
struct arguments : opt<list_tail<argument, comma>> {};
// One dot at most: l.sort(…) is a callee, while a.b.c(…) is not and ends in attribute_refused.
struct callee : seq<identifier, opt<sp, one<'.'>, sp, identifier>> {};
struct call : seq<callee, sp, one<'('>, sp, arguments, must<expect_close>> {};
struct attribute_refused : seq<identifier, sp, at<one<'.'>>, raise<attribute_value>> {};

// Looks for a comma and for "for" before demanding the bracket, so (a, b) gets the message about
// tuples instead of one about a missing bracket. An empty () fails at expect_expression.
struct parenthesised : seq<one<'('>, sp, must<expect_expression>, sp, opt<at<one<','>>, raise<tuple_value>>,
                           opt<generator_refused>, must<expect_close>> {};
struct expect_close_bracket : one<']'> {};

// [element for name in source if condition]: one for, at most one if.
struct disjunction;
struct expect_disjunction;
struct for_name : identifier {};
struct expect_for_name : seq<for_name> {};
struct expect_in : kw_in {};
struct comprehension_if : seq<kw_if, sp, must<expect_disjunction>> {};
// Stands behind the optional condition, so a "for" or "if" found here is one too many.
struct comprehension_more : seq<at<sor<kw_for, kw_if, kw_async>>, raise<comprehension_value>> {};
// The source is a disjunction, not an expression: in [x for x in l if x > 0] an expression would
// read "l if x > 0" as the start of a conditional and demand an "else".
struct comprehension
    : seq<kw_for, sp, must<expect_for_name>, sp, opt<at<one<','>>, raise<comprehension_target>>, must<expect_in>, sp,
          must<expect_disjunction>, sp, opt<comprehension_if, sp>, opt<comprehension_more>> {};
// After the first element comes either a comprehension or more elements. In [a, b,] the loop gives
// back the last comma, as no expression follows, and opt<comma> takes it. [] skips the inner part.
struct list_display : seq<one<'['>, sp,
                          opt<expression, sp, sor<comprehension, seq<star<comma, expression, sp>, opt<comma>>>>,
                          must<expect_close_bracket>> {};
struct brace_refused : seq<at<one<'{'>>, raise<dict_value>> {};
struct lambda_refused : seq<at<sor<kw_lambda>>, raise<lambda_value>> {};
struct yield_refused : seq<at<sor<kw_yield, kw_await>>, raise<yield_value>> {};

// A backslash takes the next character with it, so an escaped quote does not end the literal.
template <char Q>
struct quoted_char : sor<seq<one<'\\'>, any>, not_one<Q>> {};
template <char Q>
struct triple_quoted : seq<string<Q, Q, Q>, until<string<Q, Q, Q>, sor<seq<one<'\\'>, any>, any>>> {};
template <char Q>
struct single_quoted : seq<one<Q>, until<one<Q>, quoted_char<Q>>> {};
struct string_prefix : rep_max<2, one<'r', 'R', 'f', 'F', 'b', 'B', 'u', 'U'>> {};
// Triple quotes are tried first; otherwise three quotes would read as an empty string and the
// start of another one.
struct string_literal : seq<string_prefix, sor<triple_quoted<'"'>, triple_quoted<'\''>, single_quoted<'"'>,
                                               single_quoted<'\''>>> {};
struct strings : seq<string_literal, star<sp, string_literal>> {};

// Allows one underscore between digits: 1_000 is read whole, while 1__0 stops after the 1.
struct digits : seq<digit, star<opt<one<'_'>>, digit>> {};
// Reads just enough to recognise 2.5, .5 or 1e-3; the remaining digits do not matter, because
// float_refused raises at the start of the number.
struct float_form : sor<seq<digits, one<'.'>, not_at<one<'.'>>>, seq<one<'.'>, digit>,
                        seq<digits, one<'e', 'E'>, opt<one<'+', '-'>>, digit>> {};
struct float_refused : seq<at<float_form>, raise<float_value>> {};
// 2n is no integer, so parsing fails at the 2, where characterProblem can suggest 2 * n.
struct integer : seq<digits, not_at<word_char>> {};
struct true_word : kw_true {};
struct false_word : kw_false {};
struct none_word : kw_none {};
struct variable : identifier {};

// The first match wins, so the order counts. call precedes attribute_refused and variable, which
// would see only the name; strings precede variable, as an f-string begins like a name;
// float_refused precedes integer, which would read the 2 of 2.5.
struct atom : sor<call, attribute_refused, parenthesised, list_display, brace_refused, strings, float_refused, integer,
                  true_word, false_word, none_word, lambda_refused, yield_refused, variable> {};
// x[i], x[i:j] with either left out; a step is refused (x[::-1]), an empty one
// is none (x[1:2:]).
struct slice_colon : one<':'> {};
// x[1:2:] passes because the bracket follows the second colon; x[::2] is refused at the 2.
struct step_refused : seq<one<':'>, sp, opt<not_at<one<']'>>, raise<step_value>>> {};
// The colon is kept as a node, which tells x[i] from x[i:] and shows on which side of it a bound
// stands.
struct slice_rest : seq<slice_colon, sp, opt<expression, sp>, opt<step_refused>> {};
// The form with a leading expression is tried first; slice_rest alone then covers x[:j] and x[:].
struct expect_subscript : sor<seq<expression, sp, opt<at<one<','>>, raise<tuple_value>>, opt<slice_rest>>, slice_rest> {};
struct subscript : seq<one<'['>, sp, must<expect_subscript>, sp, must<expect_close_bracket>> {};
// A method or attribute of a value other than a name ("abc".upper()),
// refused by its name once read.
struct method_name : identifier {};
struct method : seq<one<'.'>, sp, method_name, sp, opt<one<'('>, sp, arguments, must<expect_close>>> {};
// A bracket here follows a value that is already complete, as in f(x)(y) or l[0](y). For := both
// characters are tested, so the plain colon of x[i:j] is left alone.
struct trailer_refused : sor<seq<at<one<'('>>, raise<called_value>>, seq<at<one<':'>, one<'='>>, raise<walrus_value>>> {};
struct primary : seq<atom, star<sp, sor<subscript, method>>, opt<sp, trailer_refused>> {};

struct sign : sor<one<'-'>, one<'+'>, seq<at<one<'~'>>, raise<invert_value>>> {};
struct pow_op : string<'*', '*'> {};
struct exponent : seq<star<sign, sp>, primary> {};
// The base takes no sign, so -a ** 2 is read as -(a ** 2), with the minus belonging to factor. The
// loop leaves a flat list, which Converter::power groups from the right.
struct power : seq<primary, star<sp, pow_op, sp, must<exponent>>> {};
struct factor : seq<star<sign, sp>, power> {};
struct expect_factor : seq<factor> {};
// // comes before /, or a // b would be read as a division followed by a stray slash.
struct term_op : sor<string<'/', '/'>, one<'/'>, one<'%'>, seq<one<'*'>, not_at<one<'*'>>>> {};
struct term : seq<factor, star<sp, term_op, not_at<one<'='>>, sp, must<expect_factor>>> {};
struct expect_term : seq<term> {};
struct sum_op : one<'+', '-'> {};
// In n += 1 the = makes this step fail and give the plus back, so the expression ends after n and
// the caller finds the += unread. term does the same for *=.
struct sum : seq<term, star<sp, sum_op, not_at<one<'='>>, sp, must<expect_term>>> {};
struct expect_sum : seq<sum> {};
// Longer operators come first, or <= would be read as < and leave the = behind.
struct comp_op : sor<string<'=', '='>, string<'!', '='>, string<'<', '='>, string<'>', '='>, one<'<'>, one<'>'>,
                     seq<kw_not, sp, kw_in>, kw_in> {};
// Tried before comp_op and raised at the word itself, so the message points at "is".
struct comp_refused : seq<at<kw_is>, raise<is_compare>> {};
struct comparison : seq<sum, star<sp, sor<comp_refused, comp_op>, sp, must<expect_sum>>> {};
struct not_op : kw_not {};
// "not" stands above comparison, so not a == b means not (a == b).
struct inversion : seq<star<not_op, sp>, comparison> {};
struct expect_inversion : seq<inversion> {};
struct and_op : kw_and {};
struct conjunction : seq<inversion, star<sp, and_op, sp, must<expect_inversion>>> {};
struct expect_conjunction : seq<conjunction> {};
struct or_op : kw_or {};
struct disjunction : seq<conjunction, star<sp, or_op, sp, must<expect_conjunction>>> {};
struct expect_disjunction : seq<disjunction> {};
struct if_op : kw_if {};
struct expect_else : kw_else {};
// The parts after "if" and "else" are disjunctions, so a further "if" is left to the loop in
// conditional, and a long chain of choices does not nest in the parser.
struct choice_part : seq<if_op, sp, must<expect_disjunction>, sp, must<expect_else>, sp, must<expect_disjunction>> {};
struct conditional : seq<disjunction, star<sp, choice_part>> {};
struct expression : seq<conditional> {};

// What the parse tree keeps: tokens with their text, operator runs folded
// away where they hold one operand.
template <class Rule>
using selector = parse_tree::selector<
    Rule,
    parse_tree::store_content::on<argument_name, callee, string_literal, integer, true_word, false_word, none_word,
                                  variable, sign, pow_op, term_op, sum_op, comp_op, not_op, and_op, or_op, if_op,
                                  for_name, slice_colon, method_name, list_display, subscript>,
    parse_tree::remove_content::on<keyword_argument, arguments, call, strings, comprehension, method>,
    parse_tree::fold_one::on<primary, exponent, power, factor, term, sum, comparison, inversion, conjunction,
                             disjunction, conditional>>;

} // namespace pygrammar
