#pragma once
#include <string_view>
#include <vector>

// Finds the co_awaits that GCC 12 miscompiles: in a full-expression holding a co_await, the
// captures of a lambda and the members of a braced temporary are destroyed twice (see the rule at
// the head of engine/Routine.h). The scan reads statements, not types: a co_await is reported when
// its statement also holds a lambda or a brace, wherever in the statement they stand. Comments,
// literals and preprocessor lines are skipped; a lambda's body is a statement list of its own.

// The lines (from 1) of the co_awaits reported in one source file.
std::vector<int> FindUnsafeAwaits(std::string_view source);
