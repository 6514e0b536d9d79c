/*
 * Turns the argument list into options, a request for help or an error message. The loop reads the
 * arguments from left to right and stops at the first bad one, while rules that tie one option to
 * another are checked after it, so the order of the flags does not matter. The small parsers at
 * the top write their result only on success. A flag given twice keeps its last value, and nothing
 * here touches files or starts anything.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <initializer_list>
#include <limits>
#include <string_view>

namespace {
// Declared 64 bits wide to match the w and h that ParseWindow hands to ParsePositive, where value
// and limit share one type. Within this limit the later cast to int loses nothing.
constexpr std::int64_t kMaxWindowSide = 16384;

// A whole number from 1 to max, digits only.
template <class T>
bool ParsePositive(const std::string& text, T max, T& out) {
    // from_chars would take a minus sign for signed types and stop quietly at the first other
    // character, so "-5", "+5", " 5" and "5x" are refused here first.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    T value{};
    // A number too large for T comes back as an error rather than wrapped, so 3000000000 is
    // refused for an int. Leading zeros are fine: "007" gives 7.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 1 || value > max) return false;
    out = value;
    return true;
}

bool ParseWindow(const std::string& text, engine::Vector2Int& out) {
    // The split is at the first lower-case x. "720x1280" gives 720 and 1280; "720x1280x2" leaves
    // "1280x2" for the height, which fails the digits test.
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    std::int64_t w = 0, h = 0;
    if (!ParsePositive(text.substr(0, x), kMaxWindowSide, w) ||
        !ParsePositive(text.substr(x + 1), kMaxWindowSide, h))
        return false;
    // Written after both sides have passed, so a caller does not see half a size.
    out = {int(w), int(h)};
    return true;
}

// "http://" or "https://" followed by a host: no spaces or control characters anywhere.
bool IsHttpAddress(const std::string& text) {
    for (const char* scheme : {"http://", "https://"}) {
        const std::string_view prefix(scheme);
        if (text.rfind(prefix, 0) != 0 || text.size() == prefix.size() || text[prefix.size()] == '/')
            continue;
        // Where char is signed, bytes above 0x7f are negative and would count as control
        // characters without the cast.
        for (char c : text)
            if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
        return true;
    }
    return false;
}

// Starts from a fresh result, so options read before the error are not passed on.
CommandLine Fail(std::string error) {
    CommandLine result;
    result.action = CommandLine::Action::Fail;
    result.error = std::move(error);
    return result;
}
}  // namespace

// Flags, defaults and limits are typed out by hand here, so a change in the parser or in a default
// needs the same change in this text.
std::string Usage() {
    return "Usage: solitaire [options]\n"
           "  --data-dir DIR     the player's data directory (default $XDG_DATA_HOME/solitaire\n"
           "                     or ~/.local/share/solitaire)\n"
           "  --assets DIR       the packaged assets folder (default: beside the program, in the\n"
           "                     prefix it is installed in, or in the source tree it was built from)\n"
           "  --headless         run without a window, sound or real time\n"
           "  --frames N         quit after N frames\n"
           "  --seed N           seed of the random numbers (N > 0)\n"
           "  --window WxH       window size in pixels, e.g. 720x1280; reduced to fit the display\n"
           "                     (headless: 4096 on a side at most)\n"
           "  --screenshot FILE  write the last frame as a PNG when the program ends\n"
           "  --screen NAME      open the screen of that class (e.g. UIStatistics) once dealt\n"
           "  --bot              with --headless: play games by itself and print a JSON summary\n"
           "  --games N          games the bot plays (default 1)\n"
           "  --draw 1|3         cards the bot's games turn from the stock (default 1)\n"
           "  --device android   run as Android: the kit fetches its configuration and logs its\n"
           "                     work (the desktop default shows no ad and sends nothing)\n"
           "  --kit-server URL   with --device android: the kit's server, http://HOST:PORT\n"
           "                     (default: none, so every fetch fails at once)\n"
           "  --daily            with --bot: play daily games picked on the daily screen, today\n"
           "                     first, then earlier days\n"
           "  --deal LINE        start the deal of that line: 52 card names such as TH (ten of\n"
           "                     hearts), the tableau row by row, then the stock in drawing order\n"
           "  --help             show this text\n";
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine result;
    AppOptions& o = result.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i], value;
        bool inlineValue = false;
        // The cut is at the first equals sign, so later ones stay in the value:
        // "--data-dir=/tmp/a=b" gives "--data-dir" and "/tmp/a=b".
        if (auto eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = flag.substr(eq + 1);
            flag.resize(eq);
            inlineValue = true;
        }
        // Moves i past the value so that the loop does not read it as a flag. The next argument is
        // taken as it is, even if it starts with dashes: "--data-dir --bot" names a directory
        // "--bot".
        auto takeValue = [&]() -> bool {
            if (inlineValue) return true;
            if (i + 1 >= args.size()) return false;
            value = args[++i];
            return true;
        };
        // A switch given a value, such as "--bot=1", fails this test, matches no other branch and
        // ends as an unknown argument.
        auto noValue = [&] { return !inlineValue; };

        // Returns at once, so arguments after it and the combination rules are not looked at; an
        // error before it still wins.
        if (flag == "--help" && noValue()) {
            result.action = CommandLine::Action::Help;
            return result;
        } else if (flag == "--headless" && noValue()) {
            o.headless = true;
        } else if (flag == "--data-dir" || flag == "--assets" || flag == "--screenshot") {
            // The empty test catches "--data-dir=", which has a value but no path. The chained
            // conditional picks the field to assign to.
            if (!takeValue() || value.empty()) return Fail(flag + " needs a path");
            (flag == "--data-dir" ? o.dataDir : flag == "--assets" ? o.assetsDir : o.screenshot) = value;
        } else if (flag == "--screen") {
            if (!takeValue() || value.empty()) return Fail("--screen needs a screen's name");
            o.screen = value;
        } else if (flag == "--frames") {
            if (!takeValue() || !ParsePositive(value, std::numeric_limits<std::int64_t>::max(), o.frames))
                return Fail("--frames needs a whole number above 0");
        } else if (flag == "--seed") {
            if (!takeValue() || !ParsePositive(value, std::numeric_limits<std::uint64_t>::max(), o.seed))
                return Fail("--seed needs a whole number above 0");
        } else if (flag == "--bot" && noValue()) {
            o.bot = true;
        } else if (flag == "--daily" && noValue()) {
            o.daily = true;
        } else if (flag == "--games") {
            if (!takeValue() || !ParsePositive(value, std::numeric_limits<int>::max(), o.games))
                return Fail("--games needs a whole number above 0");
        } else if (flag == "--draw") {
            if (!takeValue() || (value != "1" && value != "3")) return Fail("--draw needs 1 or 3");
            // Only "1" and "3" get this far, so the single digit converts directly.
            o.draw = value[0] - '0';
        } else if (flag == "--device") {
            if (!takeValue() || value != "android") return Fail("--device needs android");
            o.android = true;
        } else if (flag == "--kit-server") {
            if (!takeValue() || !IsHttpAddress(value))
                return Fail("--kit-server needs an address http://HOST[:PORT] or https://HOST[:PORT]");
            o.kitServer = value;
        } else if (flag == "--deal") {
            // The line is one argument although its cards are separated by spaces, so it has to be
            // quoted in a shell. The parsed deal is stored inside the condition; if it is empty,
            // Fail drops it with the rest.
            if (!takeValue() || !(o.deal = solver::ParseDealLine(value)))
                return Fail(
                    "--deal needs a deal line: 52 different cards, each a rank of A23456789TJQK "
                    "and a suit of CDHS, separated by spaces");
        } else if (flag == "--window") {
            if (!takeValue() || !ParseWindow(value, o.window))
                return Fail("--window needs a size WxH, each side from 1 to " +
                            std::to_string(kMaxWindowSide));
        } else {
            // Quotes the argument as it was typed, including any part after an equals sign that
            // was cut from flag.
            return Fail("unknown argument '" + args[i] + "'");
        }
    }
    // RunApp depends on this rule when it casts the platform for the bot. Since --daily needs
    // --bot, it needs --headless too.
    if (o.bot && !o.headless) return Fail("--bot needs --headless");
    if (!o.kitServer.empty() && !o.android) return Fail("--kit-server needs --device android");
    if (o.daily && !o.bot) return Fail("--daily needs --bot");
    if (o.headless && !o.screenshot.empty())
        return Fail("--screenshot needs the window: the headless backend draws no pixels");
    return result;
}
