/*
 * Finds each statement that holds both a co_await and a lambda or a non-block brace, and gives the
 * line of its first co_await. The source is first blanked, so that brackets in comments, literals
 * and directives can't upset the nesting, and then read token by token. A stack of open brackets
 * keeps one statement in progress per block or lambda body; tokens inside parentheses or braced
 * values count towards the nearest such statement. The verdict falls when that statement ends,
 * because the brace may stand before or after the co_await.
 */
#include "AwaitScan.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace {

bool IsIdentChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}
bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c));
}

// The source with comments, the insides of literals and preprocessor lines turned to spaces;
// newlines stay, so positions keep their lines.
std::string Blank(std::string_view s) {
    // Stays as long as the input; the tests below read s, never the partly blanked copy.
    std::string out(s);
    const size_t n = s.size();
    auto blank = [&](size_t from, size_t to) {
        for (size_t k = from; k < std::min(to, n); ++k)
            if (out[k] != '\n') out[k] = ' ';
    };
    // Walks back over identifier characters and dots to the start of the token that touches a
    // quote: a literal's prefix, or a number.
    auto tokenStart = [&](size_t end) {
        size_t k = end;
        while (k > 0 && (IsIdentChar(s[k - 1]) || s[k - 1] == '.')) --k;
        return k;
    };
    bool lineStart = true;
    size_t i = 0;
    while (i < n) {
        const char c = s[i];
        if (c == '\n') {
            lineStart = true;
            ++i;
            continue;
        }
        // A directive runs on past each newline that follows a backslash. Without this, "#define
        // OPEN {" would open a block that nothing closes.
        if (lineStart && c == '#') {
            size_t j = i;
            while (j < n && !(s[j] == '\n' && s[j - 1] != '\\')) ++j;
            blank(i, j);
            i = j;
            continue;
        }
        if (c != ' ' && c != '\t' && c != '\r') lineStart = false;
        if (c == '/' && i + 1 < n && s[i + 1] == '/') {
            size_t j = std::min(s.find('\n', i), n);
            blank(i, j);
            i = j;
        } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            size_t j = s.find("*/", i + 2);
            j = j == std::string_view::npos ? n : j + 2;
            blank(i, j);
            i = j;
        } else if (c == '"') {
            std::string_view prefix = s.substr(tokenStart(i), i - tokenStart(i));
            size_t j = i + 1;
            // A raw string ends only at its own delimiter: for R"x(...)x" the text searched for is
            // )x", so quotes and backslashes inside don't count.
            if (!prefix.empty() && prefix.back() == 'R') {
                size_t open = std::min(s.find('(', j), n);
                std::string close = ")" + std::string(s.substr(j, open - j)) + "\"";
                size_t end = s.find(close, open);
                j = end == std::string_view::npos ? n : end + close.size();
            } else {
                while (j < n && s[j] != '"' && s[j] != '\n') j += s[j] == '\\' ? 2 : 1;
                j = std::min(j + 1, n);
            }
            // Both quotes stay, so the scanner still sees a literal as one token and as an
            // operand.
            blank(i + 1, j - 1);
            i = j;
        } else if (c == '\'') {
            size_t start = tokenStart(i);
            // In 1'000 the token before the quote starts with a digit, so no literal opens here;
            // in u'a' it starts with a letter, and one does.
            if (start < i && IsDigit(s[start])) {  // a digit separator
                ++i;
                continue;
            }
            size_t j = i + 1;
            while (j < n && s[j] != '\'' && s[j] != '\n') j += s[j] == '\\' ? 2 : 1;
            j = std::min(j + 1, n);
            blank(i + 1, j - 1);
            i = j;
        } else {
            ++i;
        }
    }
    return out;
}

// Keywords that look like operands to the scanner, yet a "[" after them opens a lambda's captures
// and not a subscript.
constexpr std::array kBeforeLambda{"return", "co_return", "co_yield", "co_await",
                                   "throw",  "case",      "else",     "do"};
constexpr std::array kBeforeBlock{"else", "do", "try", "const", "noexcept", "override", "final", "mutable"};
constexpr std::array kScopeKeywords{"struct", "class", "union", "enum", "namespace", "extern"};

template <size_t N>
bool OneOf(const std::string& word, const std::array<const char*, N>& words) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// An open bracket, brace or parenthesis.
struct Frame {
    // Block and LambdaBody hold statements of their own. Paren, Bracket and Braces are parts of
    // the statement around them.
    enum class Kind { Paren, Bracket, Block, LambdaBody, Braces };
    Kind kind;
    bool captures = false;        // Bracket: a lambda's captures
    bool lambdaNext = false;      // a lambda's captures closed at this level; its body is the next brace
    bool trailingReturn = false;  // "->" after ")" at this level: a function's body is the next brace
    // Block and LambdaBody: the statement in progress.
    int tokens = 0;
    // The line of the statement's first co_await, or 0 for none.
    int awaitLine = 0;
    bool braces = false;
    bool declaresScope = false;  // struct, class, namespace... : its brace opens a block

    bool holdsStatements() const { return kind == Kind::Block || kind == Kind::LambdaBody; }
};

// The bottom frame is a Block that is never popped: closers are ignored while it is alone. So
// top() is always valid and statement() always finds a frame, even in unbalanced text.
class Scanner {
  public:
    explicit Scanner(std::string text) : text_(std::move(text)) { stack_.push_back({Frame::Kind::Block}); }

    std::vector<int> Run() {
        size_t i = 0;
        const size_t n = text_.size();
        while (i < n) {
            const char c = text_[i];
            if (std::isspace(static_cast<unsigned char>(c))) {
                ++i;
                continue;
            }
            // Counts the newlines up to this token, including those inside a multi-line literal
            // just passed.
            for (; lineScan_ < i; ++lineScan_) line_ += text_[lineScan_] == '\n';
            size_t j = i + 1;
            if (IsIdentChar(c) || c == '"' || c == '\'') {
                if (c == '"' || c == '\'') {
                    while (j < n && text_[j] != c) ++j;
                    j = std::min(j + 1, n);
                } else {
                    // A number takes in its separators and dots, so the quote in 1'000 can't start
                    // a literal.
                    while (j < n &&
                           (IsIdentChar(text_[j]) || (IsDigit(c) && (text_[j] == '\'' || text_[j] == '.'))))
                        ++j;
                }
                Word(text_.substr(i, j - i));
            } else {
                Punct(c);
            }
            i = j;
        }
        return std::move(found_);
    }

  private:
    Frame& top() { return stack_.back(); }
    Frame& statement() {
        auto it =
            std::find_if(stack_.rbegin(), stack_.rend(), [](const Frame& f) { return f.holdsStatements(); });
        return *it;
    }
    // Reports at most one line per statement, however many co_awaits it holds, and clears the
    // frame for the next one.
    void EndStatement(Frame& f) {
        if (f.awaitLine && f.braces) found_.push_back(f.awaitLine);
        f.tokens = 0;
        f.awaitLine = 0;
        f.braces = f.declaresScope = f.lambdaNext = f.trailingReturn = false;
    }
    void Count() { ++statement().tokens; }

    void Word(const std::string& word) {
        Count();
        if (word == "co_await" && !statement().awaitLine) statement().awaitLine = line_;
        if (top().holdsStatements() && OneOf(word, kScopeKeywords)) top().declaresScope = true;
        before_ = std::exchange(prev_, word);
    }

    void Punct(char c) {
        Count();
        const std::string before = before_;
        const std::string prev = prev_;
        before_ = std::exchange(prev_, std::string(1, c));
        // Tells a subscript from captures: in list[k] the bracket follows an operand, in Until([x]
        // it follows a parenthesis. The name list of "auto [a, b]" counts as a subscript too,
        // which is harmless.
        const bool afterOperand = !prev.empty() && (IsIdentChar(prev[0]) || prev == ")" || prev == "]" ||
                                                    prev[0] == '"' || prev[0] == '\'');
        switch (c) {
            case '(':
                stack_.push_back({Frame::Kind::Paren});
                break;
            case '[':
                stack_.push_back({Frame::Kind::Bracket});
                top().captures = !afterOperand || OneOf(prev, kBeforeLambda);
                break;
            case ')':
            case ']': {
                if (stack_.size() < 2) break;
                const bool captures = top().kind == Frame::Kind::Bracket && top().captures;
                stack_.pop_back();
                // Set on the level around the bracket after the pop. A parameter list then opens
                // and closes a frame above it, so the mark lasts until the body's brace, and
                // commas between parameters don't clear it.
                if (captures) top().lambdaNext = true;
                break;
            }
            case '>':
                if (prev == "-" && before == ")") top().trailingReturn = true;
                break;
            case ',':
                top().lambdaNext = false;
                break;
            case ';':
                top().lambdaNext = false;
                // The semicolons in a for header have a Paren on top and end nothing.
                if (top().holdsStatements()) EndStatement(top());
                break;
            case '{':
                OpenBrace(prev);
                break;
            case '}':
                CloseBrace();
                break;
            default:
                break;
        }
    }

    void OpenBrace(const std::string& prev) {
        Frame& level = top();
        if (level.lambdaNext) {
            level.lambdaNext = false;
            // Marks the statement that owns the lambda, so it must come before the push;
            // afterwards statement() would return the new body.
            statement().braces = true;
            stack_.push_back({Frame::Kind::LambdaBody});
            return;
        }
        // The brace itself was counted: a statement that it opens holds one token.
        const bool block = level.holdsStatements() &&
                           (level.tokens == 1 || prev == ")" || prev == "}" || prev == ":" ||
                            OneOf(prev, kBeforeBlock) || level.declaresScope || level.trailingReturn);
        if (block) {
            // Ends the header, as in "if (co_await Ready()) {", whose brace must not count against
            // its co_await. It also precedes the push, which may move the stack's storage and
            // leave level dangling.
            EndStatement(level);
            stack_.push_back({Frame::Kind::Block});
        } else {
            statement().braces = true;
            stack_.push_back({Frame::Kind::Braces});
        }
    }

    void CloseBrace() {
        if (stack_.size() < 2) return;
        const Frame::Kind kind = top().kind;
        if (top().holdsStatements()) EndStatement(top());
        stack_.pop_back();
        // After a lambda body or a braced value the outer statement goes on, keeping its marks
        // until its own end: in "co_await Load(Holder{c});" the semicolon reports it.
        if (kind == Frame::Kind::Block && top().holdsStatements()) EndStatement(top());
    }

    std::string text_;
    std::vector<Frame> stack_;
    // In the order the statements end, so an inner statement's line comes before that of the
    // statement around it.
    std::vector<int> found_;
    std::string prev_;    // the last token
    std::string before_;  // the token before it
    int line_ = 1;
    size_t lineScan_ = 0;  // where line_ was counted to
};

}  // namespace

std::vector<int> FindUnsafeAwaits(std::string_view source) {
    return Scanner(Blank(source)).Run();
}
