/*
 * Reads a Java text from first byte to last, with rules that are types only, built up from
 * whitespace and words to the rule text, where reading starts. Tokens are followed by sp, so the
 * next rule begins at its own first character. A sor takes the first alternative that matches and
 * never returns for a later one, so their order carries meaning. Until a construct is certain, a
 * failed rule rewinds and the next is tried; behind must, failure raises an error named after the
 * rule inside. Body's methods walk the nodes by rule type and number of children, so they rely on
 * the rules' shapes.
 */
#pragma once

// The Java subset's rules, for PEGTL's parse tree. Private to the library.
// The grammar reads a little more than the subset (any type name, arrays
// of arrays, `new`, `this`), so that the reading after it can say what a construct
// is and why Torvex does not take it, instead of a bare "expected".
// Runs of operators and prefixes are loops; what nests (parentheses,
// blocks, statements) is counted while reading and held to a depth.

#include <tao/pegtl.hpp>

namespace javagrammar {
using namespace tao::pegtl;

// ---- Whitespace and comments ----------------------------------------------
struct comment_end : until<string<'*', '/'>> {};
// Once slash and star are read there is no way back: a comment left open raises comment_end
// instead of being tried as a division.
struct block_comment : seq<one<'/'>, one<'*'>, must<comment_end>> {};
// Stops before the line's end without eating it; ws takes the newline next. Since eolf also
// matches at the end of the text, a last line without a newline works too.
struct line_comment : seq<one<'/'>, one<'/'>, until<at<eolf>>> {};
// The no-break space is no whitespace to Java, but is skipped here like a blank. Both comment
// forms count as whitespace, so they may stand wherever sp does.
struct ws : sor<one<' ', '\t', '\r', '\n', '\f'>, utf8::one<0xA0>, line_comment, block_comment> {};
struct sp : star<ws> {};

// ---- Words -----------------------------------------------------------------
struct letter : sor<ranges<'a', 'z', 'A', 'Z'>, one<'_', '$'>,
                    utf8::ranges<0xC0, 0xD6, 0xD8, 0xF6, 0xF8, 0x24F, 0x370, 0x3FF, 0x400, 0x4FF>> {};
// Digits count only from the second character on: ident wants a letter first, then any run of
// these.
struct word_char : sor<letter, digit> {};
// A word matches only if no word character follows: int is not found at the start of integer, nor
// do at the start of double.
template <class Word>
struct key : seq<Word, not_at<word_char>> {};
// The prefix kw_ is needed because int, class and the like cannot name a C++ struct. #word turns
// the same word into the text to match, so name and text cannot drift apart.
#define TORVEX_JAVA_KEY(word) struct kw_##word : key<TAO_PEGTL_STRING(#word)> {}
TORVEX_JAVA_KEY(abstract); TORVEX_JAVA_KEY(assert); TORVEX_JAVA_KEY(boolean); TORVEX_JAVA_KEY(break);
TORVEX_JAVA_KEY(byte); TORVEX_JAVA_KEY(case); TORVEX_JAVA_KEY(catch); TORVEX_JAVA_KEY(char);
TORVEX_JAVA_KEY(class); TORVEX_JAVA_KEY(const); TORVEX_JAVA_KEY(continue); TORVEX_JAVA_KEY(default);
TORVEX_JAVA_KEY(do); TORVEX_JAVA_KEY(double); TORVEX_JAVA_KEY(else); TORVEX_JAVA_KEY(enum);
TORVEX_JAVA_KEY(extends); TORVEX_JAVA_KEY(final); TORVEX_JAVA_KEY(finally); TORVEX_JAVA_KEY(float);
TORVEX_JAVA_KEY(for); TORVEX_JAVA_KEY(goto); TORVEX_JAVA_KEY(if); TORVEX_JAVA_KEY(implements);
TORVEX_JAVA_KEY(import); TORVEX_JAVA_KEY(instanceof); TORVEX_JAVA_KEY(int); TORVEX_JAVA_KEY(interface);
TORVEX_JAVA_KEY(long); TORVEX_JAVA_KEY(native); TORVEX_JAVA_KEY(new); TORVEX_JAVA_KEY(package);
TORVEX_JAVA_KEY(private); TORVEX_JAVA_KEY(protected); TORVEX_JAVA_KEY(public); TORVEX_JAVA_KEY(return);
TORVEX_JAVA_KEY(short); TORVEX_JAVA_KEY(static); TORVEX_JAVA_KEY(strictfp); TORVEX_JAVA_KEY(super);
TORVEX_JAVA_KEY(switch); TORVEX_JAVA_KEY(synchronized); TORVEX_JAVA_KEY(this); TORVEX_JAVA_KEY(throw);
TORVEX_JAVA_KEY(throws); TORVEX_JAVA_KEY(transient); TORVEX_JAVA_KEY(try); TORVEX_JAVA_KEY(void);
TORVEX_JAVA_KEY(volatile); TORVEX_JAVA_KEY(while); TORVEX_JAVA_KEY(true); TORVEX_JAVA_KEY(false);
TORVEX_JAVA_KEY(null);
#undef TORVEX_JAVA_KEY
// Every word here is barred from being an ident, also true, false and null. The order is free, as
// key checks the word's end: at double, kw_do fails and kw_double still gets its turn.
struct keyword
    : sor<kw_abstract, kw_assert, kw_boolean, kw_break, kw_byte, kw_case, kw_catch, kw_char, kw_class, kw_const,
          kw_continue, kw_default, kw_do, kw_double, kw_else, kw_enum, kw_extends, kw_final, kw_finally, kw_float,
          kw_for, kw_goto, kw_if, kw_implements, kw_import, kw_instanceof, kw_int, kw_interface, kw_long, kw_native,
          kw_new, kw_package, kw_private, kw_protected, kw_public, kw_return, kw_short, kw_static, kw_strictfp,
          kw_super, kw_switch, kw_synchronized, kw_this, kw_throw, kw_throws, kw_transient, kw_try, kw_void,
          kw_volatile, kw_while, kw_true, kw_false, kw_null> {};
// The look ahead at keyword comes first and eats nothing. For iffy, kw_if fails on the second f,
// so the name is read; for if it matches, so ident fails.
struct ident : seq<not_at<keyword>, letter, star<word_char>> {};

// ---- Types -----------------------------------------------------------------
struct primitive : sor<kw_int, kw_long, kw_boolean, kw_void, kw_double, kw_float, kw_char, kw_byte, kw_short> {};
struct type_word : ident {};
// java.math.BigInteger gives one type_word per part. A dot without a word behind it is handed back
// together with the space before it, so in String... the three dots are left for ellipsis.
struct type_name : sor<primitive, seq<type_word, star<sp, one<'.'>, sp, type_word>>> {};
// Takes the opening sign alone; no rule here reads the type arguments or the closing sign.
struct generic : one<'<'> {}; // refused where it is read
// Only an empty pair counts. In a[0] = 1 it does not match, which keeps a[ from passing as the
// start of an array type.
struct dims : seq<one<'['>, sp, one<']'>> {};
struct ellipsis : string<'.', '.', '.'> {};
struct type : seq<type_name, sp, opt<generic>, star<dims, sp>, opt<ellipsis, sp>> {};

// ---- Expressions -----------------------------------------------------------
struct expression;
// The expect_ rules match what the rule inside them matches, some with the space after it. They
// exist for must: the error carries their name, so a place where something is required differs
// from one where it is merely tried.
struct expect_expression : seq<expression> {};
struct close : one<')'> {};
struct expect_close : seq<close, sp> {};
struct expect_bracket : seq<one<']'>, sp> {};
// f() is fine, but after a comma an expression must come, so f(1,) raises expect_expression. The
// reader takes the number of this node's children as the number of arguments.
struct arguments : seq<one<'('>, sp, opt<expression, star<one<','>, sp, must<expect_expression>>>, must<expect_close>> {};

struct underscores : star<one<'_'>> {};
// Underscores may stand only between digits. In 1_000 each run is followed by a digit; in 1_ the
// last step rewinds and leaves the underscore, on which integer then fails.
struct decimal_digits : seq<digit, star<underscores, digit>> {};
struct hex_number : seq<one<'0'>, one<'x', 'X'>, xdigit, star<underscores, xdigit>> {};
struct binary_number : seq<one<'0'>, one<'b', 'B'>, one<'0', '1'>, star<underscores, one<'0', '1'>>> {};
struct exponent_part : seq<one<'e', 'E'>, opt<one<'+', '-'>>, decimal_digits> {};
struct float_suffix : one<'f', 'F', 'd', 'D'> {};
// The four forms are 1.5 (also 1. alone), .5, 1e3 and 1f. The first needs its dot, the last two an
// exponent or a suffix, so a plain 12 matches none and is left to integer.
struct floating : sor<seq<decimal_digits, one<'.'>, opt<decimal_digits>, opt<exponent_part>, opt<float_suffix>>,
                      seq<one<'.'>, decimal_digits, opt<exponent_part>, opt<float_suffix>>,
                      seq<decimal_digits, exponent_part, opt<float_suffix>>, seq<decimal_digits, float_suffix>> {};
// Hex and binary come before decimal, which would take the 0 of 0x1F and then fail on the x. The
// closing look ahead refuses 0b12 whole, where the binary digits end at the 2. A leading zero as
// in 017 gets no rule of its own; what it means is for literal to decide.
struct integer : seq<sor<hex_number, binary_number, decimal_digits>, opt<one<'l', 'L'>>, not_at<word_char>> {};
// A backslash and the character after it are taken as a pair, so an escaped quote does not end the
// string. A line's end matches neither branch, and must in string_literal turns that into an
// error.
struct string_end : until<one<'"'>, sor<seq<one<'\\'>, not_one<'\n', '\r'>>, not_one<'\n', '\r'>>> {};
struct string_literal : seq<one<'"'>, must<string_end>> {};
// Reads any number of characters, none included, so that '' and 'ab' reach the reader as one
// literal. Without a must, an unclosed one simply does not match.
struct character : seq<one<'\''>, until<one<'\''>, sor<seq<one<'\\'>, not_one<'\n'>>, not_one<'\n'>>>> {};
struct truth_true : kw_true {};
struct truth_false : kw_false {};
struct null_word : kw_null {};
struct this_word : sor<kw_this, kw_super> {};

// Committed after the parenthesis: unary has to try cast first, or (int) x would raise here at the
// word int.
struct paren : seq<one<'('>, sp, must<expect_expression>, must<expect_close>> {};
struct call_name : ident {};
// The look ahead tells a call from a variable before arguments, which holds musts, is entered.
struct call : seq<call_name, sp, at<one<'('>>, arguments> {};
struct variable : ident {};
// Reads both [n] and []. Body::newArray tells them apart by whether this node has a child.
struct array_size : seq<one<'['>, sp, opt<expression>, must<expect_bracket>> {};
// {1, 2, 3}: after `new int[]` or as a declared array's first value.
struct array_initializer;
// Braces within braces are read so that Body::initializer can refuse them by what they are.
struct initializer_element : sor<array_initializer, expression> {};
struct initializer_close : one<'}'> {};
struct expect_initializer_close : seq<initializer_close, sp> {};
// No must after the comma, because Java allows one at the end: in {1, 2, } the loop gives the last
// comma back and the opt after it takes it.
struct array_initializer : seq<one<'{'>, sp, opt<initializer_element, star<one<','>, sp, initializer_element>>,
                               opt<one<','>, sp>, must<expect_initializer_close>> {};
// new int[2][3] gives two array_size nodes, and new int[]{1, 2} an empty one plus the values;
// Body::newArray sorts out which combinations hold.
struct new_object : seq<kw_new, sp, type_name, sp, opt<generic>,
                        sor<arguments, seq<plus<array_size>, opt<array_initializer>>>> {};
// floating stands before integer, which would take the 1 of 1.5 and leave the rest. call stands
// before variable for the same reason: variable would take the f of f(1).
struct primary : seq<sor<paren, floating, integer, string_literal, character, truth_true, truth_false, null_word,
                         this_word, new_object, call, variable>,
                     sp> {};

struct member : ident {};
struct expect_member : seq<member> {};
// The arguments decide between field and method: s.length has the member as its only child,
// s.length() has a second one, even though it is empty.
struct selector : seq<one<'.'>, sp, must<expect_member>, sp, opt<arguments>> {};
struct index : seq<one<'['>, sp, must<expect_expression>, must<expect_bracket>> {};
struct method_reference : string<':', ':'> {};
struct increment : sor<string<'+', '+'>, string<'-', '-'>> {};
// Selectors and indexes are a loop, so a.b().c[1] stays flat. In a+++b the increment is taken here
// first, which leaves a++ plus b, as in Java. Body::indexValue knows i++ by exactly two children,
// variable and increment.
struct postfix : seq<primary, star<sor<selector, index>, sp>, opt<sor<increment, method_reference>, sp>> {};

// Steps aside for two minus signs, so that prefix goes on to increment instead of reading two
// negations.
struct negative : seq<one<'-'>, not_at<one<'-', '='>>> {};
struct positive : seq<one<'+'>, not_at<one<'+', '='>>> {};
struct not_sign : seq<one<'!'>, not_at<one<'='>>> {};
struct complement : one<'~'> {};
// Only a primitive type makes a cast. With names allowed, (a) - 1 could be read as a cast of -1
// instead of a subtraction.
struct cast : seq<one<'('>, sp, primitive, sp, star<dims, sp>, one<')'>> {};
struct prefix : seq<sor<negative, positive, not_sign, complement, increment, cast>, sp> {};
struct unary : seq<star<prefix>, postfix> {};
struct expect_unary : seq<unary> {};

// The operators look ahead at the next character because must follows them: without it a *= 2
// would raise a missing operand at the equals sign, where now the expression just ends before the
// operator.
struct op_mul : seq<one<'*'>, not_at<one<'='>>> {};
struct op_div : seq<one<'/'>, not_at<one<'=', '/', '*'>>> {};
struct op_mod : seq<one<'%'>, not_at<one<'='>>> {};
struct op_add : seq<one<'+'>, not_at<one<'+', '='>>> {};
struct op_sub : seq<one<'-'>, not_at<one<'-', '=', '>'>>> {};
struct op_le : string<'<', '='> {};
struct op_ge : string<'>', '='> {};
// Shifts are kept out: in a << 2 the first sign is refused, so it does not pass as a comparison.
struct op_lt : seq<one<'<'>, not_at<one<'<', '='>>> {};
struct op_gt : seq<one<'>'>, not_at<one<'>', '='>>> {};
struct op_eq : string<'=', '='> {};
struct op_ne : string<'!', '='> {};
struct op_and : string<'&', '&'> {};
struct op_or : string<'|', '|'> {};
struct instanceof_word : kw_instanceof {};

// Precedence comes from the layers: each level's operands are the next tighter level. In 1 + 2 *
// 3, sum reads 1, the plus, and then 2 * 3 as one product. A run such as a * b / c is one loop,
// from left to right.
struct product : seq<unary, star<sor<op_mul, op_div, op_mod>, sp, must<expect_unary>>> {};
struct expect_product : seq<product> {};
struct sum : seq<product, star<sor<op_add, op_sub>, sp, must<expect_product>>> {};
struct expect_sum : seq<sum> {};
// a < b < c is read as well; whether the types allow it is not decided here. Of instanceof only
// the word is read, not the type after it.
struct relation : seq<sum, star<sor<op_le, op_ge, op_lt, op_gt>, sp, must<expect_sum>>, opt<instanceof_word>> {};
struct expect_relation : seq<relation> {};
struct equality : seq<relation, star<sor<op_eq, op_ne>, sp, must<expect_relation>>> {};
struct expect_equality : seq<equality> {};
struct conjunction : seq<equality, star<op_and, sp, must<expect_equality>>> {};
struct expect_conjunction : seq<conjunction> {};
struct disjunction : seq<conjunction, star<op_or, sp, must<expect_conjunction>>> {};
struct expect_colon : seq<one<':'>, sp> {};
struct conditional;
struct expect_conditional : seq<conditional> {};
// The last part is a conditional, not a bare disjunction, so a ? b : c ? d : e groups to the
// right, as a ? b : (c ? d : e).
struct choice_tail : seq<one<'?'>, sp, must<expect_expression>, must<expect_colon>, must<expect_conditional>> {};
struct conditional : seq<disjunction, opt<choice_tail>> {};
struct expression : conditional {};

// ---- Statements ------------------------------------------------------------
struct statement;
struct expect_statement : seq<statement> {};
struct semicolon : one<';'> {};
struct expect_semicolon : seq<semicolon, sp> {};
struct block_close : one<'}'> {};
struct expect_block_close : seq<block_close, sp> {};
// The loop ends at the first thing that is no statement, and anything but the closing brace there
// raises expect_block_close.
struct block : seq<one<'{'>, sp, star<statement>, must<expect_block_close>> {};

struct condition_open : one<'('> {};
struct expect_condition_open : seq<condition_open, sp> {};
struct condition : seq<must<expect_condition_open>, must<expect_expression>, must<expect_close>> {};
// A chain of else if is a loop in if_statement, so its length adds no depth. A plain else fails at
// kw_if, rewinds and is left for else_part.
struct else_if : seq<kw_else, sp, kw_if, sp, condition, must<expect_statement>> {};
struct else_part : seq<kw_else, sp, must<expect_statement>> {};
struct if_statement : seq<kw_if, sp, condition, must<expect_statement>, star<else_if>, opt<else_part>> {};
struct while_statement : seq<kw_while, sp, condition, must<expect_statement>> {};

struct target : seq<ident, star<sp, one<'.'>, sp, ident>> {};
struct item_target : seq<target, sp, plus<index>> {}; // a[i]
// The equals sign alone also matches the start of ==; assignment looks one character further to
// rule that out.
struct assign_op : sor<one<'='>, string<'+', '='>, string<'-', '='>, string<'*', '='>, string<'/', '='>,
                       string<'%', '='>, string<'&', '='>, string<'|', '='>, string<'^', '='>,
                       string<'<', '<', '='>, string<'>', '>', '>', '='>, string<'>', '>', '='>> {};
// item_target goes first: target would match the a of a[i] = 1, and sor would not come back when
// the operator fails to follow.
struct assignment : seq<sor<item_target, target>, sp, seq<assign_op, not_at<one<'='>>>, sp, must<expect_expression>> {};
struct post_increment : seq<sor<item_target, target>, sp, increment, sp> {};
struct pre_increment : seq<increment, sp, sor<item_target, target>, sp> {};
// expression is last, since it would be content with the i of i = 1 and leave the rest unread.
struct statement_expression : sor<assignment, post_increment, pre_increment, expression> {};

struct declared : ident {};
struct expect_initial : seq<initializer_element> {};
// Brackets may also follow the name, as in int a[] = {1, 2}. After a single equals sign the value
// is required.
struct declarator : seq<declared, sp, star<dims, sp>, opt<one<'='>, not_at<one<'='>>, sp, must<expect_initial>>> {};
// Decides what is a declaration: a type with a name right after it. For x = 1 the type reads x,
// finds no name and rewinds, and the text is read again as an expression.
struct declaration_head : seq<opt<kw_final, sp>, type, at<ident>> {};
struct declaration : seq<declaration_head, declarator, star<one<','>, sp, must<declarator>>> {};

// This and the two rules below match nothing at all too, so in for (;;) each part still succeeds
// in its place.
struct for_init : opt<sor<declaration, list<statement_expression, seq<one<','>, sp>>>> {};
struct for_condition : opt<expression> {};
struct for_update : opt<list<statement_expression, seq<one<','>, sp>>> {};
struct for_open : one<'('> {};
struct expect_for_open : seq<for_open, sp> {};
struct for_statement : seq<kw_for, sp, must<expect_for_open>, for_init, must<expect_semicolon>, for_condition,
                           must<expect_semicolon>, for_update, must<expect_close>, must<expect_statement>> {};

// for (int x : a): tried before the counting for, which it shares its start with.
struct foreach_variable : seq<opt<kw_final, sp>, type, declared, sp, star<dims, sp>> {};
// Nothing is required before the colon: at for (int i = 0; …) the equals sign stops it, and
// for_statement starts again from the word for. Only after the colon do the musts apply.
struct foreach_statement : seq<kw_for, sp, one<'('>, sp, foreach_variable, one<':'>, not_at<one<':'>>, sp,
                               must<expect_expression>, must<expect_close>, must<expect_statement>> {};

struct return_statement : seq<kw_return, sp, opt<expression>, must<expect_semicolon>> {};
struct jump_label : ident {};
struct break_statement : seq<kw_break, sp, opt<jump_label, sp>, must<expect_semicolon>> {};
struct continue_statement : seq<kw_continue, sp, opt<jump_label, sp>, must<expect_semicolon>> {};
// Read only to be refused with what they are.
struct refused_word : sor<kw_do, kw_switch, kw_try, kw_throw, kw_synchronized, kw_assert, kw_class, kw_interface,
                          kw_enum, kw_case, kw_default> {};
// Takes the name and colon alone; the labelled statement follows as the next one. Two colons are
// left for a method reference.
struct label : seq<ident, sp, one<':'>, not_at<one<':'>>> {};
struct empty_statement : one<';'> {};
struct declaration_statement : seq<declaration, must<expect_semicolon>> {};
struct expression_statement : seq<statement_expression, must<expect_semicolon>> {};
// declaration_statement must precede expression_statement: in Foo[] a; the latter would enter
// index, whose must raises at the empty brackets.
struct statement : seq<sor<block, if_statement, while_statement, foreach_statement, for_statement, return_statement, break_statement,
                           continue_statement, refused_word, empty_statement, label, declaration_statement,
                           expression_statement>,
                       sp> {};

// ---- Members and classes ---------------------------------------------------
struct modifier : sor<kw_public, kw_private, kw_protected, kw_static, kw_final, kw_abstract, kw_synchronized,
                      kw_native, kw_strictfp, kw_transient, kw_volatile, kw_default> {};
// Takes the name only, no list of arguments.
struct annotation : seq<one<'@'>, sp, ident> {};
struct modifiers : star<sor<modifier, annotation>, sp> {};
struct method_name : ident {};
struct parameter_name : ident {};
// After a type the name is required, so f(int) raises parameter_name.
struct parameter : seq<opt<kw_final, sp>, type, must<parameter_name>, sp, star<dims, sp>> {};
struct parameter_open : one<'('> {};
struct parameters : seq<parameter_open, sp, opt<parameter, star<one<','>, sp, must<parameter>>>, must<expect_close>> {};
struct throws_clause : seq<kw_throws, sp> {};
struct body_open : one<'{'> {};
struct method_body : seq<at<body_open>, block> {};
struct expect_body : seq<method_body> {};
// Nothing commits before the opening parenthesis, so int x = 1; rewinds there and is read by
// field. A method ending in a semicolon raises expect_body.
struct method : seq<type, method_name, sp, parameters, opt<throws_clause>, must<expect_body>> {};
// A method without a result type: "static fak(int n)".
struct untyped_method : seq<method_name, sp, at<one<'('>>> {};
struct field : seq<type, declarator, star<one<','>, sp, must<declarator>>, must<expect_semicolon>> {};
struct nested_class : sor<kw_class, kw_interface, kw_enum> {};
// untyped_method precedes method and fails unless a parenthesis follows the first name: at
// BigInteger fak(…) it meets fak and rewinds. field is last, being what is left when no
// parenthesis follows.
struct member_part : sor<nested_class, generic, untyped_method, method, field> {};
struct expect_member_part : seq<member_part> {};
struct class_member : seq<modifiers, must<expect_member_part>, sp> {};
struct class_name : ident {};
struct class_open : one<'{'> {};
struct expect_class_open : seq<class_open, sp> {};
struct class_close : one<'}'> {};
struct expect_class_close : seq<class_close, sp> {};
struct inheritance : sor<kw_extends, kw_implements> {};
// The look ahead at the closing brace is needed because class_member requires a member and would
// raise at the end of every class.
struct class_declaration : seq<modifiers, kw_class, sp, class_name, sp, opt<generic>, opt<inheritance>,
                               must<expect_class_open>, star<not_at<class_close>, class_member>,
                               must<expect_class_close>> {};
struct imported : seq<ident, star<sp, one<'.'>, sp, sor<ident, one<'*'>>>> {};
struct import_declaration : seq<kw_import, sp, opt<kw_static, sp>, imported, sp, must<expect_semicolon>> {};
struct package_declaration : seq<kw_package, sp, imported, sp, must<expect_semicolon>> {};
struct loose_member : seq<modifiers, member_part, sp> {};
struct end_of_text : eof {};
// Methods and fields may stand without a class around them. class_declaration is tried first, or
// member_part would take the word class as a nested one. Whatever no rule takes raises end_of_text
// at the place where reading stopped.
struct text : seq<sp, opt<package_declaration>, star<import_declaration>,
                  star<sor<class_declaration, loose_member, empty_statement>, sp>, must<end_of_text>> {};

} // namespace javagrammar
