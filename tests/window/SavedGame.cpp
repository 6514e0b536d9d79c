/*
 * Reads what the game has saved without touching the live store. The names of the piles come from
 * a headless run of the game; the store is then copied to a temporary folder, opened there by a
 * bare harness, and turned into text that can be compared.
 */
#include "SavedGame.h"

#include <filesystem>

#include "GameHarness.h"
#include "data/Stats.h"
#include "engine/PlayerPrefs.h"
#include "engine/Records.h"
#include "flow/GameControl.h"
#include "flow/GameScenes.h"
#include "table/CardAnchor.h"
#include "table/CardDeck.h"
#include "table/CardDraw.h"
#include "table/CardSite.h"

namespace fs = std::filesystem;
using testing_support::GameHarness;

namespace {
constexpr const char* kSavedPilePrefix = "SaveHistory_";
}

PileTypes ReadPileTypes() {
    GameHarness::Options options;
    options.registerScenes = RegisterGameScenes;
    options.firstScene = "LoadingScene";
    GameHarness h(options);
    h.RunUntil([] { return GameControl::gameControl != nullptr; }, 3000);
    PileTypes types;
    const GameControl* game = GameControl::gameControl;
    // If the game did not come up in time the lists stay empty, which PlanTable takes as a failed
    // start.
    if (!game) return types;
    types.all = {game->cardDeck->type, game->cardDraw->type};
    for (const CardSite* site : game->cardSiteList) types.all.push_back(site->type);
    for (const CardAnchor* column : game->cardAnchorList) {
        types.all.push_back(column->type);
        types.columns.push_back(column->type);
    }
    return types;
}

void CopyStore(const std::string& dataDir, const std::string& to) {
    // Clears the target first, so that a log left from an earlier copy cannot be paired with the
    // new database.
    fs::remove_all(to);
    fs::create_directories(to);
    for (const char* name : {"prefs.db", "prefs.db-wal"}) {
        // Passing an error code keeps a missing file, such as a log that does not exist, from
        // throwing.
        std::error_code ec;
        fs::copy_file(fs::path(dataDir) / name, fs::path(to) / name, ec);
    }
}

std::vector<std::string> ReadStoredStrings(const std::string& dataDir, const std::vector<std::string>& keys) {
    GameHarness::Options options;
    options.dataDir = testing_support::MakeTempDir("window-store");
    CopyStore(dataDir, options.dataDir);
    std::vector<std::string> values;
    {
        // The inner scope ends the harness, and its use of the store, before the folder is
        // removed.
        GameHarness bare(options);
        for (const std::string& key : keys) values.push_back(engine::PlayerPrefs::GetString(key));
    }
    fs::remove_all(options.dataDir);
    return values;
}

std::string ReadSavedGame(const std::string& dataDir, const PileTypes& piles) {
    // The statistics key comes first, so values[0] is the score record and the piles start at
    // index 1.
    std::vector<std::string> keys{Stats::saveDataName};
    for (const std::string& type : piles.all) keys.push_back(kSavedPilePrefix + type);
    const std::vector<std::string> values = ReadStoredStrings(dataDir, keys);
    std::string out;
    // A record that cannot be read becomes a line of its own, so the result can still be compared.
    if (auto stats = engine::RecordFromText<Stats::StatsData>(Stats::saveDataName, values[0])) {
        out += "score " + std::to_string(stats->score) + "\n";
        out += "moves " + std::to_string(stats->moves) + "\n";
    } else {
        out += "no saved score and moves\n";
    }
    for (size_t i = 1; i < keys.size(); ++i) out += keys[i] + " " + values[i] + "\n";
    return out;
}
