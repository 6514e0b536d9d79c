/*
 * Feeds short pieces of C++ to FindUnsafeAwaits and compares the lines it returns. One table holds
 * statements that must be reported, with their expected lines; the other holds code that looks
 * similar but must give an empty result. The two guard opposite mistakes, so a change to how the
 * scanner sorts braces and brackets should be tried against both. The snippets are only scanned as
 * text, so the names in them need no declarations.
 */
#include <gtest/gtest.h>

#include "AwaitScan.h"

namespace {

struct Case {
    const char* what;
    const char* source;
    // Compared as a whole vector, so an extra line, a missing one or another order fails the case.
    std::vector<int> lines;  // of the co_awaits reported
};

struct Snippet {
    const char* what;
    const char* source;
};

TEST(AwaitScan, ReportsACoAwaitWhoseStatementHoldsALambdaOrBraces) {
    const Case cases[] = {
        {"a capturing predicate built in the await",
         "co_await Wait::Until([request] { return request->isDone(); });",
         {1}},
        {"a predicate spread over lines",
         "x();\nco_await Wait::Until(\n    [request] {\n        return ok(request);\n    });",
         {2}},
        {"empty braces for an argument", "co_await PlayState(anim, ShowState(anim), {});", {1}},
        {"a braced temporary", "co_await Load(Holder{c});", {1}},
        {"a lambda before the await", "int r = Use([c] { return c.v; }, co_await Next());", {1}},
        {"a lambda after the await", "int r = co_await Next() + Use([c] { return 1; }, 0);", {1}},
        {"an await after a condition", "if (ready) co_await Load({});", {1}},
        {"an await in a member of a class",
         "struct Host : Behaviour {\n    Routine UntilFlag() {\n        co_await Wait::Until([this] { return "
         "flag; });\n    }\n};",
         {3}},
        {"an await in a coroutine lambda",
         "auto run = [](int* t) -> Routine {\n    co_await Wait::Until([t] { return *t; });\n};",
         {2}},
        {"two statements, one at fault",
         "co_await Wait::Frame();\nco_await Wait::Until([&] { return done; });",
         {2}},
    };
    for (const Case& c : cases) {
        // Names the failing row, as all rows share one assertion.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FindUnsafeAwaits(c.source), c.lines) << c.source;
    }
}

// Many of these hold braces or lambdas near a co_await, but in another statement: the named
// predicate ends at its own semicolon, and the block after an if condition isn't part of the
// condition. In the started lambda the co_await belongs to the body's statement, while the lambda
// counts for the outer one. The literal and directive rows contain a lone "{" that would upset the
// nesting if it were read as code.
TEST(AwaitScan, PassesAwaitsOfNamedValuesAndOrdinaryCalls) {
    const Snippet snippets[] = {
        {"the plain waits",
         "co_await Wait::Frame();\nco_await Wait::Seconds(seconds * 2);\nco_await Wait::EndOfFrame();"},
        {"a named predicate",
         "auto ready = [request] { return request->isDone(); };\nco_await Wait::Until(ready);"},
        {"a child routine with a string and a reference",
         "co_await SetTexture(engine::WeakRef<engine::RawImage>(image), \"file:///\" + name);"},
        {"a subscript", "co_await steps[i].Run(list[k][0]);"},
        {"a structured binding", "auto [done, code] = co_await Fetch(address);"},
        {"braces of the statements around",
         "if (co_await Ready()) {\n    Use([c] { return 1; });\n} else {\n    co_await Wait::Frame();\n}"},
        {"a loop and a switch",
         "for (auto& [k, v] : table) {\n    switch (k) {\n        case 1: {\n            co_await "
         "Wait::Frame();\n"
         "            break;\n        }\n        default: co_await Wait::Seconds(v);\n    }\n}\ndo {\n} "
         "while (co_await More());"},
        {"an await inside a lambda started by the statement",
         "Scheduler::Start([]() -> Routine { co_await Wait::Frame(); }(), \"tag\");"},
        {"a coroutine lambda and its loop",
         "auto ticker = [](int* t) -> Routine {\n    for (;;) {\n        ++*t;\n        co_await "
         "Wait::Frame();\n    }\n};"},
        {"members of a class after an initializer",
         "class A : public B {\n  public:\n    A() : x_{1} {}\n    Routine Go() const {\n        co_await "
         "Wait::Frame();\n    }\n"
         "    int x_;\n};"},
        {"a trailing return type", "auto Go() -> Routine {\n    co_await Wait::Frame();\n}"},
        {"comments and literals",
         "// co_await Wait::Until([x] {});\n/* co_await F({}); */\nLog(\"co_await F({})\");\nauto raw = "
         "R\"x(co_await "
         "F({}))x\";\nchar open = '{';\nco_await Wait::Seconds(1'000);"},
        {"a preprocessor line", "#define OPEN {\nco_await Wait::Frame();"},
        {"a longer name", "my_co_await(Holder{});"},
    };
    for (const Snippet& s : snippets) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(FindUnsafeAwaits(s.source), std::vector<int>{}) << s.source;
    }
}

}  // namespace
