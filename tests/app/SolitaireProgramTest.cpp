// Runs the built program end to end.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "app/App.h"
#include "app/DataDirLock.h"

namespace {

namespace fs = std::filesystem;

class SolitaireProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name and the process number keep tests that run side by side out of each
        // other's files.
        dir_ = fs::path(::testing::TempDir()) /
               ("solitaire_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                "_" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The program's exit code; its output is kept in output().
    int Run(const std::string& arguments, const std::string& environment = "") {
        // The environment goes before the binary, so it can hold variable settings and also a
        // command that wraps the program. Each run uses the same data directory, so state carries
        // over within a test, and overwrites output.txt with both output streams.
        std::string command = environment + " \"" SOLITAIRE_BINARY "\" --data-dir \"" +
                              (dir_ / "data").string() + "\" " + arguments + " > \"" +
                              (dir_ / "output.txt").string() + "\" 2>&1";
        // std::system returns a wait status, not an exit code. A run that did not exit normally
        // becomes -1, which no test here expects, so it cannot pass as a refusal.
        int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string output() const {
        std::ifstream in(dir_ / "output.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path dir_;
};

TEST_F(SolitaireProgram, WritesTheLastFrameWithoutADisplay) {
    fs::path shot = dir_ / "shot.png";
    // The dummy driver needs no display, and the software renderer still produces real pixels to
    // save.
    ASSERT_EQ(Run("--frames 120 --screenshot \"" + shot.string() + "\" --window 360x640",
                  "SDL_VIDEODRIVER=dummy SOLITAIRE_SOFTWARE_RENDER=1"),
              0)
        << output();

    SDL_Surface* loaded = IMG_Load(shot.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 360);
    EXPECT_EQ(image->h, 640);
    const auto* pixels = static_cast<const Uint32*>(image->pixels);
    // The pitch is in bytes and may include padding; a pixel takes four.
    const int perRow = image->pitch / 4;
    bool varied = false;
    // One pixel that differs from the first is enough, and ends both loops: a blank frame is what
    // this looks for, not a particular picture.
    for (int y = 0; y < image->h && !varied; ++y)
        for (int x = 0; x < image->w && !varied; ++x) varied = pixels[y * perRow + x] != pixels[0];
    SDL_FreeSurface(image);
    EXPECT_TRUE(varied) << "the screenshot is one flat colour";
}

// Both sides must shrink by one factor. 4000x3000 is 4:3, and so is 960x720; 16384x8192 divided by
// four is 4096x2048.
TEST_F(SolitaireProgram, AWindowLargerThanTheDisplayIsReducedToFitItKeepingItsShape) {
    struct Case {
        const char* display;
        const char* environment;
        const char* window;
        int width, height;
    };
    // The first environment ends in xvfb-run, which starts a virtual screen and runs the program
    // on it; -a picks a free display number. The ASAN_OPTIONS expression keeps settings that are
    // already there and adds one.
    const Case cases[] = {
        // 1024 x 768, less room for a title bar. A real window's system libraries leave
        // allocations behind that a leak check would report.
        {"a display",
         "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" xvfb-run -a -s '-screen 0 "
         "1024x768x24'",
         "4000x3000", 960, 720},
        {"no display", "SDL_VIDEODRIVER=dummy SOLITAIRE_SOFTWARE_RENDER=1", "16384x8192", 4096, 2048},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display);
        fs::path shot = dir_ / "shot.png";
        ASSERT_EQ(
            Run("--frames 2 --window " + std::string(c.window) + " --screenshot \"" + shot.string() + "\"",
                c.environment),
            0)
            << output();
        SDL_Surface* image = IMG_Load(shot.string().c_str());
        ASSERT_NE(image, nullptr) << IMG_GetError();
        EXPECT_EQ(image->w, c.width) << output();
        EXPECT_EQ(image->h, c.height);
        SDL_FreeSurface(image);
    }
}

// No display sets a limit here, so the program has to apply its own and say so in its output.
TEST_F(SolitaireProgram, AHeadlessWindowIsCappedAtASaneSize) {
    EXPECT_EQ(Run("--headless --frames 5 --window 16384x16384"), 0) << output();
    EXPECT_NE(output().find("Headless window 16384x16384 reduced to 4096x4096"), std::string::npos)
        << output();
}

TEST_F(SolitaireProgram, RunsHeadlessForTheGivenFrames) {
    EXPECT_EQ(Run("--headless --frames 600"), 0) << output();
    // SetUp creates only the parent directory, so the log also shows that the program makes its
    // data directory itself.
    EXPECT_TRUE(fs::exists(dir_ / "data" / "solitaire.log"));
}

// Here the parser's refusal has to reach the user: its code becomes the exit code, and the reason
// is printed with the usage.
TEST_F(SolitaireProgram, RefusesABadArgumentWithTheUsage) {
    EXPECT_EQ(Run("--frames zero"), 2);
    EXPECT_NE(output().find("--frames needs a whole number"), std::string::npos) << output();
    EXPECT_NE(output().find("Usage: solitaire"), std::string::npos) << output();
}

TEST_F(SolitaireProgram, ASecondProgramOnOneDataDirectorySaysSoAndExits) {
    fs::create_directories(dir_ / "data");
    {
        // The test itself holds the lock, so the program meets it from another process. The lock
        // ends with this block.
        DataDirLock running((dir_ / "data").string());
        ASSERT_EQ(running.state(), DataDirLock::State::Held);
        // Ordinary and bot play are both tried, so neither way of starting may pass the lock by.
        for (const char* arguments : {"--headless --frames 60", "--headless --bot --games 1 --frames 600"}) {
            SCOPED_TRACE(arguments);
            EXPECT_EQ(Run(arguments), kExitDataDirInUse) << output();
            EXPECT_NE(output().find("another Solitaire is already running with this data directory"),
                      std::string::npos)
                << output();
        }
        // Shows that the lock is tested before the preferences are opened: a refused program
        // leaves the other one's data alone.
        EXPECT_FALSE(fs::exists(dir_ / "data" / "prefs.db")) << "nothing is opened";
    }
    // The same directory works once the lock is gone, so the refusals above came from the lock.
    EXPECT_EQ(Run("--headless --frames 60"), 0) << output();
}

// Ways to spoil a template file, from no file at all to text that parses but does not fit.
enum class Damage { Removed, Emptied, WrongKind, HugeNumber, NestedDeep };

// A copy of the packaged assets with one template damaged.
fs::path DamagedAssets(const fs::path& dir, const std::string& resource, Damage damage) {
    const fs::path assets = dir / "assets";
    // Starts from a fresh copy, so the damage of one case does not last into the next.
    fs::remove_all(assets);
    fs::copy(SOLITAIRE_ASSETS, assets, fs::copy_options::recursive);
    const fs::path file = assets / "Resources" / (resource + ".json");
    // Read before the switch, because opening the file for writing empties it.
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    // The first number in a list becomes a text, or one beyond any float.
    const std::regex firstNumber(R"(\[(\s*)-?[0-9][0-9.]*)");
    switch (damage) {
        case Damage::Removed:
            fs::remove(file);
            return assets;
        case Damage::Emptied:
            // The stream is a temporary, closed at the end of the statement, so the empty file is
            // on disk before the program starts.
            std::ofstream(file, std::ios::trunc);
            return assets;
        case Damage::WrongKind:
            // The text stays valid JSON, but a list such as [0.5, 1] becomes ["seven", 1]. Only
            // the first match changes, and the blanks after the bracket are kept by $1.
            std::ofstream(file) << std::regex_replace(text.str(), firstNumber, "[$1\"seven\"",
                                                      std::regex_constants::format_first_only);
            return assets;
        case Damage::HugeNumber:
            std::ofstream(file) << std::regex_replace(text.str(), firstNumber, "[$11e999",
                                                      std::regex_constants::format_first_only);
            return assets;
        case Damage::NestedDeep:
            // The brackets balance, so the depth of 20000 is the trouble, not the syntax; a reader
            // that recurses without a limit could run out of stack.
            std::ofstream(file) << R"({"name": "Deep", "children": )" << std::string(20000, '[')
                                << std::string(20000, ']') << "}";
            return assets;
    }
    return assets;
}

// Required templates must be checked before play begins, so that the program ends with its own
// exit code and names the file. For any other the bot must still finish its game, with the damage
// logged.
TEST_F(SolitaireProgram, ADamagedTemplateTheGameNeedsStopsItAtOnceAndAnyOtherIsLeftOut) {
    // The last field says which of the two outcomes the case expects; both groups mix several
    // kinds of damage.
    const struct {
        const char* resource;
        Damage damage;
        bool required;
    } cases[] = {
        {"Prefabs/LoadingScene", Damage::WrongKind, true},
        {"Prefabs/MainScene", Damage::HugeNumber, true},
        {"Prefabs/MainUI", Damage::Emptied, true},
        {"Prefabs/CardBase", Damage::WrongKind, true},
        {"Prefabs/CardAnchor", Damage::Removed, true},
        {"Prefabs/Screens/AutoComplete", Damage::Removed, true},
        {"Prefabs/Screens/BottomPortrait", Damage::NestedDeep, true},
        {"Prefabs/Screens/StatisticsLandscape", Damage::Removed, true},
        {"Prefabs/Screens/GameWin", Damage::HugeNumber, true},
        {"Prefabs/Screens/Hint", Damage::NestedDeep, false},
        {"Prefabs/Screens/Top", Damage::Removed, false},
        {"Prefabs/Screens/MagicWand", Damage::HugeNumber, false},
        {"Prefabs/Screens/DailyNotice", Damage::WrongKind, false},
        {"Prefabs/Screens/RateTipBox", Damage::Emptied, false},
        {"Prefabs/EfToColor", Damage::Emptied, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.resource) + " damaged in way " + std::to_string(int(c.damage)));
        // Without this a prefs.db written by an earlier case would look as if the game had
        // started.
        fs::remove_all(dir_ / "data");
        const fs::path assets = DamagedAssets(dir_, c.resource, c.damage);
        const int status =
            Run("--headless --bot --games 1 --frames 20000 --seed 1 --assets \"" + assets.string() + "\"");
        if (c.required) {
            EXPECT_EQ(status, kExitDamagedAssets) << output();
            EXPECT_NE(output().find(std::string("solitaire: Template '") + c.resource + "'"),
                      std::string::npos)
                << output();
            // Together with the exit code this shows that the stop came before any saved data was
            // opened.
            EXPECT_FALSE(fs::exists(dir_ / "data" / "prefs.db")) << "the game started";
        } else {
            EXPECT_EQ(status, 0) << output();
            EXPECT_NE(output().find(c.resource), std::string::npos) << "the damage is not logged";
            // The bot's report of one game shows that play went on to the end, not merely that the
            // program exited quietly.
            EXPECT_NE(output().find(R"("games":1)"), std::string::npos) << output();
        }
    }
}

}  // namespace
