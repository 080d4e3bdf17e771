#pragma once

// The cost over n of an own definition, for the cost window: the call as
// shown with its last argument as n, counted as written and with a memo
// table, beside another definition of the text that takes as many
// arguments. Counts come from the interpreter, so they are exact; the range
// of n is where every run ends within a budget, found once. Where the last
// argument is a word or a list, n is its length and the argument for each n
// is made by a fixed rule (lengthArgument), so counts repeat. No Qt in here.

#include "callcounts.h"
#include "interpreter.h"

// None where no n around the call can be counted, or where `progress` was
// cancelled before the range was found. Every run it makes watches
// `progress`: its count is the distinct calls of the run in the making. The
// series count their n with runs that watch the Progress they are given.
std::optional<CallCosts> callCosts(const Program &program, const CallRequest &call, Arithmetic arithmetic,
                                   Progress *progress = nullptr);

// Of a call whose last argument is a word or a list, that argument with
// length n: a list of the numbers 1 to n in a fixed pseudo-random order (the
// same for every n and every run), a word of n times the letter a. None
// where the last argument is neither.
std::optional<Expression> lengthArgument(const CallRequest &call, std::int64_t n);

// The recurrence of a definition's number of calls, case by case, read
// from its text: "A(n) = A(n − 1) + A(n − 2) + 1 sonst".
std::vector<std::string> callRecurrence(const Program &program, std::size_t definition);
