/*
 * Runs the program from parsed options to an exit code. The data directory is made and locked
 * first, then the assets are found and their templates checked, and after that the platform, the
 * engine and the scenes are built on top of one another. Control then goes either to the bot,
 * whose report is printed as JSON, or to the engine's own loop, with a screenshot at the end if
 * one was asked for. A step that fails prints its reason to stderr and returns at once, so later
 * steps can rely on the earlier ones.
 */
#include "app/App.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AppPaths.h"
#include "app/Bot.h"
#include "app/DataDirLock.h"
#include "app/RotateKey.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "flow/GameControl.h"
#include "flow/GameScenes.h"
#include "flow/UILoadingScene.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/SdlPlatform.h"
#include "screens/UIConstantString.h"
#include "services/Utils.h"

namespace {

// A variable that is set but empty counts as a display too, since getenv answers null just for an
// unset one.
bool HasDisplay() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

std::unique_ptr<engine::Platform> MakePlatform(const AppOptions& options, const std::string& assets) {
    // The parser writes both window sides or neither, so looking at x is enough. Without a given
    // size the headless window is 720x1280.
    if (options.headless)
        return std::make_unique<platform::HeadlessPlatform>(
            options.window.x > 0 ? options.window : engine::Vector2Int{720, 1280});
    platform::SdlPlatformOptions sdl;
    sdl.windowSize = options.window;
    sdl.fontFolder = assets + "/Fonts";
    // A video driver already chosen in the environment is kept, because the 0 tells setenv not to
    // overwrite. This has to come before Create, as SDL reads the variable when its video starts.
    if (!options.screenshot.empty() && !HasDisplay()) {
        // Nothing to show the window on: draw off-screen so the screenshot can still be taken.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        sdl.softwareRender = true;
        engine::Debug::Log("No display: drawing off-screen for the screenshot");
    }
    return platform::SdlPlatform::Create(sdl);
}

// What the program runs as. As Android it takes the kit's paths against the stand-ins and keeps
// the log at the info level, so that the kit's work shows.
void ApplyDevice(const AppOptions& options) {
    VantorGame::Utils::SetPlatform(options.android ? engine::RuntimePlatform::Android
                                                   : engine::RuntimePlatform::LinuxPlayer);
    VantorGame::Utils::SetKitServer(options.kitServer);
    VantorGame::Utils::SetApplicationVersion(UIConstantString::version);
    if (options.android) UILoadingScene::logFilter = engine::LogLevel::Info;
}

}  // namespace

int RunApp(const AppOptions& options) {
    namespace fs = std::filesystem;
    std::string dataDir = options.dataDir.empty() ? DefaultDataDirectory() : options.dataDir;
    std::error_code ec;
    // The error is not looked at here: a directory that exists already is fine, and the
    // is_directory test below decides.
    fs::create_directories(dataDir, ec);
    if (!fs::is_directory(dataDir, ec)) {
        std::fprintf(stderr, "solitaire: cannot create the data directory %s\n", dataDir.c_str());
        return 1;
    }
    // Declared before the platform and the engine, so it is destroyed after them and covers the
    // whole run.
    DataDirLock lock(dataDir);
    if (lock.state() == DataDirLock::State::Taken) {
        std::fprintf(stderr,
                     "solitaire: another Solitaire is already running with this data directory (%s); "
                     "close it first or give another one with --data-dir DIR\n",
                     dataDir.c_str());
        return kExitDataDirInUse;
    }
    // Comes after the lock, so a second program turned away above does not redirect its log to the
    // file of the one running.
    engine::Debug::SetLogFile((fs::path(dataDir) / "solitaire.log").string());
    if (lock.state() == DataDirLock::State::Unavailable)
        engine::Debug::LogWarning("Cannot lock the data directory (" + lock.reason() +
                                  "); running without the lock");

    // A given --assets is the sole candidate: if it is not a folder, the run stops instead of
    // falling back on another copy.
    const std::vector<std::string> candidates = options.assetsDir.empty()
                                                    ? AssetsDirectoryCandidates(ExecutableDirectory())
                                                    : std::vector<std::string>{options.assetsDir};
    const std::string assets = FindAssetsDirectory(candidates);
    if (assets.empty()) {
        std::string tried;
        for (const std::string& candidate : candidates) tried += (tried.empty() ? "" : ", ") + candidate;
        engine::Debug::LogError("No assets folder at " + tried);
        std::fprintf(stderr, "solitaire: no assets folder (looked at %s); give one with --assets DIR\n",
                     tried.c_str());
        return 1;
    }

    {
        // Before any window opens: every template is checked, and the game cannot start without some.
        platform::HeadlessPlatform checking({720, 1280});
        // The checking platform lives in this block and is gone before the real one is made.
        if (const std::vector<std::string> faults = CheckRequiredTemplates(checking, assets);
            !faults.empty()) {
            for (const std::string& fault : faults) std::fprintf(stderr, "solitaire: %s\n", fault.c_str());
            std::fprintf(stderr,
                         "solitaire: the game's files in %s are damaged; reinstall it or give intact ones "
                         "with --assets DIR\n",
                         assets.c_str());
            return kExitDamagedAssets;
        }
    }

    std::unique_ptr<engine::Platform> platform = MakePlatform(options, assets);
    if (!platform) {
        std::fprintf(stderr, "solitaire: cannot open a window (see the log); --headless runs without one\n");
        return 1;
    }
    engine::Debug::Log("Solitaire on " + platform->Name() + ", assets " + assets + ", data " + dataDir);

    ApplyDevice(options);
    engine::EngineOptions engineOptions;
    engineOptions.assetsPath = assets;
    engineOptions.dataPath = dataDir;
    engineOptions.seed = options.seed;
    // The engine is handed a reference to the platform, so the platform has to be declared first
    // and outlive it.
    engine::Engine engine(*platform, engineOptions);
    engine.Service<RotateKey>();
    RegisterGameScenes(engine.scenes());
    // Both requests are placed before the loading scene is loaded, so they are already known when
    // the first deal comes.
    if (!options.screen.empty()) OpenScreenOnFirstDeal(options.screen);
    if (options.deal) GameControl::DealOnStart(*options.deal);
    engine.scenes().LoadScene("LoadingScene");
    if (options.bot) {
        // The cast holds because the parser refuses --bot without --headless, and with that option
        // MakePlatform answers a HeadlessPlatform.
        Bot bot(engine, static_cast<platform::HeadlessPlatform&>(*platform),
                {options.games, options.draw, options.daily});
        BotReport report = bot.Run(options.frames);
        std::printf("%s\n", report.ToJson().c_str());
        // Games lost leave the exit code at 0; a single violation makes it 1.
        return report.violations == 0 ? 0 : 1;
    }
    engine.Run(options.frames);

    if (!options.screenshot.empty() && !platform->renderer().SaveScreenshot(options.screenshot)) {
        std::fprintf(stderr, "solitaire: cannot write the screenshot %s\n", options.screenshot.c_str());
        return 1;
    }
    return 0;
}
