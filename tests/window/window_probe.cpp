// The window test's helper: plans the moves on the headless game, reads the saved game, closes and
// reads the window. Run by window_test.sh.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "Picture.h"
#include "SavedGame.h"
#include "TablePlan.h"
#include "XWindow.h"

namespace {

constexpr const char* kUsage =
    "usage: window_probe plan DATA_DIR WIDTHxHEIGHT SAVED_GAME_FILE\n"
    "         prints: stock x y, its taps, drag from x y, to x y (window pixels)\n"
    "       window_probe saved DATA_DIR\n"
    "       window_probe close WINDOW\n"
    "       window_probe wait-picture WINDOW REFERENCE_PNG SECONDS LAST_PNG\n"
    "       window_probe wait-still WINDOW SECONDS\n"
    "       window_probe same-picture A_PNG B_PNG\n";

// Prints to stderr, which leaves stdout to the results of plan and saved, and returns 1 so that a
// caller can end with return Fail(...).
int Fail(const std::string& error) {
    std::fprintf(stderr, "window_probe: %s\n", error.c_str());
    return 1;
}

int Plan(const std::string& dataDir, const std::string& size, const std::string& savedFile) {
    engine::Vector2Int window;
    // Both numbers must be read: "1280x720" gives 1280 and 720, while "1280" alone fills one of
    // them and fails.
    if (std::sscanf(size.c_str(), "%dx%d", &window.x, &window.y) != 2) return Fail("bad window size " + size);
    TablePlan plan;
    std::string error;
    if (!PlanTable(dataDir, window, plan, error)) return Fail(error);
    // The unnamed stream closes at the end of this statement, so the file is finished before the
    // numbers are printed.
    std::ofstream(savedFile) << plan.savedGame;
    std::printf("%d %d %d %d %d %d %d\n", plan.stock.x, plan.stock.y, plan.stockTaps, plan.dragFrom.x,
                plan.dragFrom.y, plan.dragTo.x, plan.dragTo.y);
    return 0;
}

// Polls the window until it shows the reference picture; the last look is kept in lastPath.
int WaitPicture(unsigned long window, const std::string& referencePath, double seconds,
                const std::string& lastPath) {
    Picture reference;
    if (!LoadPng(referencePath, reference)) return Fail("cannot read " + referencePath);
    // The steady clock does not follow changes to the system time, and the double duration allows
    // fractions of a second.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    Picture shown;
    // Starts at wholly different, so a wait too short for a single look reports 100%.
    double share = 1;
    std::string error;
    while (std::chrono::steady_clock::now() < until) {
        // A failed grab ends the wait at once; it is not retried.
        if (!GrabWindow(window, shown, error)) return Fail(error);
        share = DifferingShare(shown, reference);
        if (share < kSameTableShare) return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    // Reached on timeout; a match returns above and leaves lastPath untouched.
    SavePng(lastPath, shown);
    return Fail("after " + std::to_string(seconds) + " s the window still differs from " + referencePath +
                " in " + std::to_string(share * 100) + "% of its pixels; it showed " + lastPath);
}

// Polls the window until two looks a moment apart agree: the deal's cards have stopped flying.
int WaitStill(unsigned long window, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    Picture before, now;
    std::string error;
    if (!GrabWindow(window, before, error)) return Fail(error);
    // The deadline is checked before the pause, so a look begun in time is still compared even
    // when it ends after the deadline.
    while (std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        if (!GrabWindow(window, now, error)) return Fail(error);
        if (DifferingShare(before, now) < kSameTableShare) return 0;
        // The next comparison is with this look, not with the first one: what counts is that the
        // change has stopped, not what the window first showed.
        before = std::move(now);
    }
    return Fail("the window still changes after " + std::to_string(seconds) + " s");
}

int SamePicture(const std::string& a, const std::string& b) {
    Picture pa, pb;
    if (!LoadPng(a, pa) || !LoadPng(b, pb)) return Fail("cannot read " + a + " or " + b);
    const double share = DifferingShare(pa, pb);
    if (share < kSameTableShare) return 0;
    return Fail(a + " and " + b + " differ in " + std::to_string(share * 100) + "% of their pixels");
}

}  // namespace

// A known command with the wrong number of arguments matches none of the tests, so it ends at the
// usage text with exit code 2, distinct from the 1 of Fail.
int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "plan" && argc == 5) return Plan(argv[2], argv[3], argv[4]);
    if (command == "saved" && argc == 3) {
        std::fputs(ReadSavedGame(argv[2], ReadPileTypes()).c_str(), stdout);
        return 0;
    }
    std::string error;
    // std::stoul reads base ten here, so WINDOW must be decimal: 0x3a would give 0.
    if (command == "close" && argc == 3) return CloseWindow(std::stoul(argv[2]), error) ? 0 : Fail(error);
    if (command == "wait-picture" && argc == 6)
        return WaitPicture(std::stoul(argv[2]), argv[3], std::stod(argv[4]), argv[5]);
    if (command == "wait-still" && argc == 4) return WaitStill(std::stoul(argv[2]), std::stod(argv[3]));
    if (command == "same-picture" && argc == 4) return SamePicture(argv[2], argv[3]);
    std::fputs(kUsage, stderr);
    return 2;
}
