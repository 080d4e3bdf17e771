/*
 * Describes two inputs as PEGTL rule types: text, a whole sheet of definitions, and call_text, a
 * single call whose arguments are literals. A definition splits into cases, a case into parts with
 * an optional condition, and the expression rules step down from oder through comparison, sum and
 * product to primary, which leads back to expression inside brackets. Alternatives are tried in
 * the order written, and the first match wins. Up to a must, a failed rule steps back and lets the
 * next one try; from there on a failure ends the parse with an error.
 */
#pragma once

// The board notation's rules, for PEGTL. Private to the library: only its
// reading includes them, so PEGTL stays out of the public header.

#include <tao/pegtl.hpp>

// ---- The grammar -----------------------------------------------------------
// Whitespace never spans lines: a line ends a case. Parentheses and calls are
// the only rules that nest; chains of operators and signs are read as loops,
// so a long text cannot exhaust the stack.
namespace grammar {
using namespace tao::pegtl;

struct blank : sor<one<' ', '\t'>, utf8::one<0xA0>> {};
struct sp : star<blank> {};
// Stops in front of the line's end without taking it, so that line_end or blank_line can still
// match it.
struct comment : seq<one<'#'>, until<at<eolf>>> {};
struct line_end : seq<sp, opt<comment>, eolf> {};
// Asks for a real eol, unlike line_end: at the end of the text eolf matches without consuming
// anything, and star<blank_line> would then never finish.
struct blank_line : seq<sp, opt<comment>, eol> {};

// The gaps at 0xD7 and 0xF7 leave out × and ÷, which are operators below; as letters they would
// turn a×b into one name.
struct letter : sor<ranges<'a', 'z', 'A', 'Z', '_'>,
                    utf8::ranges<0xC0, 0xD6, 0xD8, 0xF6, 0xF8, 0x24F, 0x370, 0x3FF, 0x400, 0x4FF>> {};
struct word_char : sor<letter, digit> {};
// The look-ahead keeps a keyword from matching the start of a longer word: "modul" and "inhalt"
// stay names.
template <class Word>
struct key : seq<Word, not_at<word_char>> {};
struct kw_falls : key<TAO_PEGTL_STRING("falls")> {};
struct kw_sonst : key<TAO_PEGTL_STRING("sonst")> {};
struct kw_div : key<TAO_PEGTL_STRING("div")> {};
struct kw_mod : key<TAO_PEGTL_STRING("mod")> {};
struct kw_und : key<TAO_PEGTL_STRING("und")> {};
struct kw_oder : key<TAO_PEGTL_STRING("oder")> {};
struct kw_nicht : key<TAO_PEGTL_STRING("nicht")> {};
struct kw_wahr : key<TAO_PEGTL_STRING("wahr")> {};
struct kw_falsch : key<TAO_PEGTL_STRING("falsch")> {};
struct kw_abs : key<TAO_PEGTL_STRING("abs")> {};
struct kw_min : key<TAO_PEGTL_STRING("min")> {};
struct kw_max : key<TAO_PEGTL_STRING("max")> {};
struct kw_dann : key<TAO_PEGTL_STRING("dann")> {};
struct kw_ziehe : key<TAO_PEGTL_STRING("ziehe")> {};
struct kw_vor : key<TAO_PEGTL_STRING("vor")> {};
struct kw_drehe : key<TAO_PEGTL_STRING("drehe")> {};
struct kw_hebe : key<TAO_PEGTL_STRING("hebe")> {};
struct kw_senke : key<TAO_PEGTL_STRING("senke")> {};
struct kw_fuer : key<TAO_PEGTL_STRING("für")> {};
struct kw_in : key<TAO_PEGTL_STRING("in")> {};
// A new kw_ rule has to be entered here too, or name would accept its word as a variable or
// function.
struct keyword : sor<kw_falls, kw_sonst, kw_div, kw_mod, kw_und, kw_oder, kw_nicht, kw_wahr, kw_falsch, kw_abs,
                     kw_min, kw_max, kw_dann, kw_ziehe, kw_vor, kw_drehe, kw_hebe, kw_senke, kw_fuer, kw_in> {};
struct name : seq<not_at<keyword>, letter, star<word_char>> {};

struct expression;
struct open : one<'('> {};
struct close : one<')'> {};
// What `must` asks for, each a rule of its own: a rule with a message
// raises wherever it fails.
struct expect_open : seq<open> {};
struct expect_close : seq<close> {};
struct expect_expression : seq<expression> {};
struct comma : seq<one<','>, sp> {};
// May be empty, and the number of arguments is not checked here. After a comma without an
// expression, as in f(1,), the list steps back to before the comma and expect_close raises there.
struct arguments : opt<list<expression, comma>> {};

// Nothing raises before the parenthesis, so a bare n fails here and is read as a variable
// afterwards.
struct call_head : seq<name, sp, open> {};
struct call : seq<call_head, sp, arguments, must<expect_close>> {};
struct builtin_name : sor<kw_abs, kw_min, kw_max> {};
struct builtin_head : seq<builtin_name, sp, must<expect_open>> {};
struct builtin : seq<builtin_head, sp, arguments, must<expect_close>> {};
struct parenthesised : seq<open, sp, must<expect_expression>, must<expect_close>> {};
struct number : plus<digit> {};
struct decimal : seq<plus<digit>, one<'.'>, plus<digit>> {};
struct truth_true : kw_wahr {};
struct truth_false : kw_falsch {};
struct variable : name {};

// Words in quotes, "otto" or „otto“, on one line; \" \\ \n \t inside.
struct expect_escape : one<'"', '\\', 'n', 't'> {};
struct word_escape : seq<one<'\\'>, must<expect_escape>> {};
struct expect_quote : one<'"'> {};
struct expect_closing_quote : utf8::one<0x201C> {};
// The second form is read byte by byte; the closing quote cannot be found in the middle of a
// character, as its first UTF-8 byte is never a continuation byte. A backslash has no special role
// there.
struct word_literal : sor<seq<one<'"'>, star<sor<word_escape, not_one<'"', '\\', '\r', '\n'>>>, must<expect_quote>>,
                          seq<utf8::one<0x201E>, star<not_at<utf8::one<0x201C>>, not_one<'\r', '\n'>>,
                              must<expect_closing_quote>>> {};
// Lists: [3, 1, 2], and made from another: [x · x für x in l falls x > 0].
struct list_open : one<'['> {};
struct expect_bracket : one<']'> {};
struct comprehension_variable : name {};
struct expect_in : seq<kw_in> {};
struct comprehension_condition : seq<kw_falls, sp, must<expect_expression>> {};
struct comprehension_tail : seq<kw_fuer, sp, must<comprehension_variable>, sp, must<expect_in>, sp, must<expect_expression>,
                                opt<comprehension_condition>> {};
// The comprehension must come first: star also succeeds on nothing, so in the other order "für"
// would run into the missing bracket. The empty list passes through opt.
struct list_elements : opt<expression, sor<comprehension_tail, star<comma, must<expect_expression>>>> {};
struct list_display : seq<list_open, sp, list_elements, must<expect_bracket>> {};
// A place in a word or list: w[0].
struct index_tail : seq<one<'['>, sp, must<expect_expression>, must<expect_bracket>, sp> {};
// decimal stands before number, else 0.7 would be read as 0 with ".7" left over; call stands
// before variable for the same reason. Blanks behind are taken here, so operators can follow
// directly.
struct primary : seq<sor<builtin, call, parenthesised, list_display, word_literal, decimal, number, truth_true, truth_false,
                         variable>,
                     sp, star<index_tail>> {};

// Matches without consuming, so an action attached to it runs before the first sign is read.
struct prefix_begin : success {};
struct minus_sign : seq<sor<one<'-'>, utf8::one<0x2212>>, sp> {};
struct not_word : seq<kw_nicht, sp> {};

struct power_begin : success {};
struct power_sign : seq<one<'^'>, sp> {};
struct exponent : seq<prefix_begin, star<minus_sign>, primary> {};
struct power_tail : seq<power_sign, must<exponent>> {};
// 2^3^2 is read as one base with two tails side by side; the grouping is not settled by the rule.
struct power : seq<power_begin, primary, star<power_tail>> {};
// Signs stand outside the power, so in −2^2 the minus covers 2^2; exponent takes signs of its own,
// for 2^−1.
struct unary : seq<prefix_begin, star<minus_sign>, power> {};

struct op_times : sor<one<'*'>, utf8::one<0xB7, 0xD7, 0x22C5>> {};
struct op_div : kw_div {};
struct op_mod : kw_mod {};
struct op_divide : sor<one<'/'>, utf8::one<0xF7>> {};
struct op_plus : one<'+'> {};
struct op_minus : sor<one<'-'>, utf8::one<0x2212>> {};
struct op_le : sor<string<'<', '='>, utf8::one<0x2264>> {};
struct op_ge : sor<string<'>', '='>, utf8::one<0x2265>> {};
struct op_ne : sor<string<'<', '>'>, string<'!', '='>, utf8::one<0x2260>> {};
struct op_lt : one<'<'> {};
struct op_gt : one<'>'> {};
struct op_eq : one<'='> {};
struct op_und : kw_und {};
struct op_oder : kw_oder {};
struct op_in : kw_in {};

struct expect_unary : seq<unary> {};
struct product_tail : seq<sor<op_times, op_div, op_mod, op_divide>, sp, must<expect_unary>> {};
struct product : seq<unary, star<product_tail>> {};
struct expect_product : seq<product> {};
struct sum_tail : seq<sor<op_plus, op_minus>, sp, must<expect_product>> {};
struct sum : seq<product, star<sum_tail>> {};
struct expect_sum : seq<sum> {};
// The two-character signs come first: with op_lt ahead, "<=" would match as "<" and expect_sum
// would raise at "=".
struct comparison_tail : seq<sor<op_le, op_ge, op_ne, op_lt, op_gt, op_eq, op_in>, sp, must<expect_sum>> {};
// One comparison at most: 1 < x < 5 is not accepted and has to be joined with "und".
struct comparison : seq<sum, opt<comparison_tail>> {};
// "nicht" covers the whole comparison: nicht a = b means nicht (a = b).
struct negation : seq<prefix_begin, star<not_word>, comparison> {};
struct expect_negation : seq<negation> {};
struct and_tail : seq<op_und, sp, must<expect_negation>> {};
struct conjunction : seq<negation, star<and_tail>> {};
struct expect_conjunction : seq<conjunction> {};
struct or_tail : seq<op_oder, sp, must<expect_conjunction>> {};
struct expression : seq<conjunction, star<or_tail>> {};

// A case's parts in order, actions among them, joined by "dann".
struct action_name : sor<kw_ziehe, kw_vor, kw_drehe> {};
struct action_head : seq<action_name, sp, must<expect_open>> {};
struct action_call : seq<action_head, sp, arguments, must<expect_close>, sp> {};
struct pen_name : sor<kw_hebe, kw_senke> {};
struct pen_action : seq<pen_name, sp, opt<open, sp, must<expect_close>, sp>> {};
// Actions exist only at this level. Their words are keywords, not names, so 1 + vor(10) is an
// error.
struct part : sor<action_call, pen_action, expression> {};
struct expect_part : seq<part> {};
struct then_part : seq<kw_dann, sp, must<expect_part>> {};
struct parts_begin : success {};
struct case_value : seq<parts_begin, part, star<then_part>> {};
struct condition : seq<kw_falls, sp, must<expect_expression>> {};
struct otherwise : seq<kw_sonst, sp> {};
struct case_begin : success {};
// Neither condition nor "sonst" is required, and their order among the cases is not checked here.
// The must makes a trailing ";" an error.
struct one_case : seq<case_begin, must<case_value>, opt<sor<condition, otherwise>>> {};
struct case_separator : seq<one<';'>, sp, opt<one<'='>, sp>> {};
struct cases : seq<one_case, star<case_separator, one_case>> {};
struct equals : one<'='> {};
struct expect_equals : seq<equals> {};
// Blank and comment lines may stand before the "=". If none follows, the rule gives those lines
// back and text reads them.
struct continuation : seq<star<blank_line>, sp, equals, sp, cases, must<line_end>> {};

struct parameter : name {};
struct parameters : opt<list<seq<parameter, sp>, comma>> {};
struct definition_name : name {};
struct definition : seq<sp, definition_name, sp, must<expect_open>, sp, parameters, must<expect_close>, sp, must<expect_equals>, sp, cases,
                        must<line_end>, star<continuation>> {};
struct end_of_text : eof {};
// The last comment may lack a newline, which blank_line would insist on, so it is read separately.
// Anything that cannot begin a definition raises at end_of_text.
struct text : seq<star<blank_line>, star<definition, star<blank_line>>, sp, opt<comment>, must<end_of_text>> {};

// A call typed in the field beside the editor.
struct argument_sign : opt<sor<one<'-'>, utf8::one<0x2212>>, sp> {};
// Python's and Java's truth words too, and Java's long literal 5L.
struct language_truth : sor<key<TAO_PEGTL_STRING("True")>, key<TAO_PEGTL_STRING("False")>,
                            key<TAO_PEGTL_STRING("true")>, key<TAO_PEGTL_STRING("false")>> {};
// Whole numbers only: at 1.5 the digit 1 is taken and expect_close raises at the point.
struct argument_number : seq<argument_sign, number, opt<one<'L', 'l'>>> {};
// Words and lists too: palindrom("otto"), sortiere([5, 2, 9]); Python's 'otto'.
struct single_quoted : seq<one<'\''>, star<sor<seq<one<'\\'>, one<'\'', '\\', 'n', 't'>>, not_one<'\'', '\\', '\r', '\n'>>>,
                           one<'\''>> {};
struct argument_word : sor<word_literal, single_quoted> {};
struct argument;
struct argument_list_open : one<'['> {};
struct argument_list : seq<argument_list_open, sp, opt<list<seq<argument, sp>, comma>>, must<expect_bracket>> {};
// Literals, not expressions, so fak(2 + 3) is refused at the plus. Lists nest through this rule.
struct argument : sor<truth_true, truth_false, language_truth, argument_word, argument_list, argument_number> {};
struct expect_argument : seq<argument> {};
struct argument_tail : seq<comma, must<expect_argument>, sp> {};
struct call_name : name {};
struct end_of_call : eof {};
struct call_text : seq<sp, must<call_name>, sp, must<expect_open>, sp,
                       opt<argument, sp, star<argument_tail>>, must<expect_close>, sp, must<end_of_call>> {};

} // namespace grammar
