/*
 * Loads, checks and stores the player's settings through one table, kFields, whose rows tie a
 * stored key to a member, a default and a validity check. Load reads each row and repairs a stored
 * value that fails its check, while Save writes the whole table back. The setters and the daily
 * notice methods change a member and then call Save. Values are checked on loading, not on saving.
 */
#include "data/GameSetting.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <variant>
#include <vector>

#include "data/DataBackdrop.h"
#include "data/SoundManager.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/Localization.h"
#include "engine/PlayerPrefs.h"
#include "engine/Records.h"
#include "engine/Resources.h"

using engine::PlayerPrefs;

void GameSetting::Awake() {
    SoundManager::Instance()->defaultPath = "Sound/";
    Load();
}

namespace {
bool IsSwitch(int v) {
    return v == 0 || v == 1;
}
bool IsDrawCount(int v) {
    return v == 1 || v == 3;
}
bool IsFaceStyle(int v) {
    return v >= 0 && v < GameSetting::STYLE_COUNT;
}
// Not yet asked (1), the later button's steps (2, 7, 10), off (0).
bool IsRateStage(int v) {
    return v == 0 || v == 1 || v == 2 || v == 7 || v == 10;
}
// Portrait, landscape, automatic.
bool IsOrientation(int v) {
    return v >= 0 && v <= 2;
}
bool IsAnimationSpeed(int v) {
    return v >= GameSetting::normal && v <= GameSetting::instant;
}

constexpr size_t kMaxName = 255;   // a file name's limit
constexpr size_t kMaxPath = 4096;  // a full path's limit

// At most max bytes and no control character.
bool IsPlainText(const std::string& text, size_t max) {
    // The cast matters where char is signed: the bytes of a UTF-8 letter are then negative and
    // would count as below 0x20.
    return text.size() <= max && std::none_of(text.begin(), text.end(), [](char c) {
               return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
           });
}
bool IsTextureName(const std::string& s) {
    return !s.empty() && IsPlainText(s, kMaxName);
}
// A built-in texture's name or the full path of a player's image, still there.
bool IsBackdrop(const std::string& s) {
    // The cheap text checks come first, so an overlong or garbled value never reaches the lookup.
    return !s.empty() && IsPlainText(s, kMaxPath) && DataBackdrop::Exists(s);
}
// The name of a card back picture of the art.
bool IsCardBack(const std::string& s) {
    // Without separators the name cannot lead out of the UI/Backs folder, as "../x" would.
    if (!IsTextureName(s) || s.find_first_of("/\\") != std::string::npos) return false;
    // With an error code the lookup does not throw; a failed one returns false and the card back
    // is reset.
    std::error_code ec;
    return std::filesystem::is_regular_file(
        std::filesystem::path(engine::Resources::root()) / "UI/Backs" / (s + ".png"), ec);
}
bool IsShortDateOrEmpty(const std::string& s) {
    engine::DateTime date;
    return s.empty() || engine::DateTime::ParseShortDate(s, date);
}
// Empty (the device's language) or one of the localization table's, when the table could be read.
bool IsLanguage(const std::string& s) {
    if (s.empty()) return true;
    // An empty table means there is nothing to compare with, so a plain name is then accepted
    // rather than losing the player's choice.
    const std::vector<std::string>& known = engine::Localization::knownLanguages();
    return IsPlainText(s, kMaxName) &&
           (known.empty() || std::find(known.begin(), known.end(), s) != known.end());
}

// Every stored field, in the order Save writes them; each key is the field's name.
struct IntKey {
    const char* key;
    // A pointer to member, so that the one constant table can serve Load and Save for the
    // GameSetting object they run on.
    int GameSetting::*field;
    // Written by a repair without being checked itself, so it has to pass valid; otherwise each
    // load would repair the same key again.
    int fallback;
    bool (*valid)(int);
};
struct TextKey {
    const char* key;
    std::string GameSetting::*field;
    const char* fallback;
    bool (*valid)(const std::string&);
};
using Field = std::variant<IntKey, TextKey>;
// A new setting needs a row here to be loaded and saved at all. Load overwrites the member's
// initial value, so the default given here is the one that counts after loading.
const Field kFields[] = {
    IntKey{"hint", &GameSetting::hint, 1, IsSwitch},
    IntKey{"sound", &GameSetting::sound, 1, IsSwitch},
    IntKey{"cardMode", &GameSetting::cardMode, 1, IsDrawCount},
    IntKey{"timeMoves", &GameSetting::timeMoves, 1, IsSwitch},
    IntKey{"leftHanded", &GameSetting::leftHanded, 0, IsSwitch},
    IntKey{"scoring", &GameSetting::scoring, 1, IsSwitch},
    TextKey{"backdrop", &GameSetting::backdrop, "BG01", IsBackdrop},
    TextKey{"cardback", &GameSetting::cardback, "Card-Back-BG-01", IsCardBack},
    IntKey{"style", &GameSetting::style, 0, IsFaceStyle},
    IntKey{"googleSigned", &GameSetting::googleSigned, 0, IsSwitch},
    IntKey{"notify", &GameSetting::notify, 1, IsSwitch},
    IntKey{"rateNotice", &GameSetting::rateNotice, 1, IsRateStage},
    IntKey{"newCardbackNotice", &GameSetting::newCardbackNotice, 1, IsSwitch},
    IntKey{"firstPlay", &GameSetting::firstPlay, 1, IsSwitch},
    TextKey{"lastDailyNotice", &GameSetting::lastDailyNotice, "", IsShortDateOrEmpty},
    TextKey{"language", &GameSetting::language, "", IsLanguage},
    IntKey{"inviteNotice", &GameSetting::inviteNotice, 1, IsSwitch},
    IntKey{"newInviteCardbackNotice", &GameSetting::newInviteCardbackNotice, 1, IsSwitch},
    IntKey{"orientation", &GameSetting::orientation, 2, IsOrientation},
    IntKey{"noWinningMovesNotice", &GameSetting::noWinningMovesNotice, 1, IsSwitch},
    IntKey{"animationSpeed", &GameSetting::animationSpeed, GameSetting::normal, IsAnimationSpeed},
};

// The store answers a read's default for a value of the other kind: two defaults tell the kinds apart.
bool StoredAsInt(const char* key) {
    // A stored 5 gives 5 both times. A stored "BG01" gives 0 and then 1, so it is no number. An
    // absent key looks the same as a text, which is why Read asks HasKey first.
    return PlayerPrefs::GetInt(key, 0) == PlayerPrefs::GetInt(key, 1);
}
bool StoredAsText(const char* key) {
    // A stored text "0" still passes, since it comes back as "0" for both defaults.
    return PlayerPrefs::GetString(key, "0") == PlayerPrefs::GetString(key, "1");
}

std::string TextDescription(const std::string& text) {
    return text.empty() ? "an empty text" : "the text " + engine::TextForLog(text);
}

void LogRepair(const char* key, const std::string& stored, const std::string& fallback) {
    engine::Debug::LogError(std::string("Setting '") + key + "' holds " + stored +
                            ", which it cannot be; it is reset to '" + fallback + "'");
}

// The stored value; the fallback when absent, and also, stored and logged, when the value is of the
// wrong kind or range.
int Read(const IntKey& k, bool& repaired) {
    // An absent key is normal on a first start, so it is neither logged nor written.
    if (!PlayerPrefs::HasKey(k.key)) return k.fallback;
    if (StoredAsInt(k.key)) {
        const int value = PlayerPrefs::GetInt(k.key);
        if (k.valid(value)) return value;
        LogRepair(k.key, std::to_string(value), std::to_string(k.fallback));
    } else {
        LogRepair(k.key, TextDescription(PlayerPrefs::GetString(k.key)), std::to_string(k.fallback));
    }
    // Changed in the store but not flushed; the repaired flag makes Load flush once after the last
    // row.
    PlayerPrefs::SetInt(k.key, k.fallback);
    repaired = true;
    return k.fallback;
}

// Mirrors the number version: a number under a text key is logged as such and replaced by the
// default.
std::string Read(const TextKey& k, bool& repaired) {
    if (!PlayerPrefs::HasKey(k.key)) return k.fallback;
    if (StoredAsText(k.key)) {
        std::string value = PlayerPrefs::GetString(k.key);
        if (k.valid(value)) return value;
        LogRepair(k.key, TextDescription(value), k.fallback);
    } else {
        LogRepair(k.key, "the number " + std::to_string(PlayerPrefs::GetInt(k.key)), k.fallback);
    }
    PlayerPrefs::SetString(k.key, k.fallback);
    repaired = true;
    return k.fallback;
}
}  // namespace

void GameSetting::Load() {
    bool repaired = false;
    for (const Field& f : kFields) {
        // A row holds one of the two kinds, so just one of these two lines acts on it, and the
        // kind picks the matching Read.
        if (auto* i = std::get_if<IntKey>(&f)) this->*(i->field) = Read(*i, repaired);
        if (auto* t = std::get_if<TextKey>(&f)) this->*(t->field) = Read(*t, repaired);
    }
    if (repaired) PlayerPrefs::Save();
}

// Writes the members as they stand, changed or not, so a direct change to any listed member is
// stored by the next call.
void GameSetting::Save() {
    for (const Field& f : kFields) {
        if (auto* i = std::get_if<IntKey>(&f)) PlayerPrefs::SetInt(i->key, this->*(i->field));
        if (auto* t = std::get_if<TextKey>(&f)) PlayerPrefs::SetString(t->key, this->*(t->field));
    }
    PlayerPrefs::Save();
}

namespace {
template <class V>
void SetAndSave(GameSetting& settings, V& field, const V& value) {
    // Choosing the current value again costs no write to the store. The new value is not checked
    // here: an orientation of 3 would be stored and then reset to 2 by the next Load, so callers
    // must pass values the table accepts.
    if (field == value) return;
    field = value;
    settings.Save();
}
}  // namespace

void GameSetting::SetCardback(const std::string& name) {
    SetAndSave(*this, cardback, name);
}
void GameSetting::SetCardFront(int newStyle) {
    SetAndSave(*this, style, newStyle);
}
void GameSetting::SetBackdrop(const std::string& name) {
    SetAndSave(*this, backdrop, name);
}
void GameSetting::SetLanguage(const std::string& name) {
    SetAndSave(*this, language, name);
}
void GameSetting::SetOrientation(int value) {
    SetAndSave(*this, orientation, value);
}

bool GameSetting::IsDailyNoticeDue() {
    std::string today = engine::Clock::Now().ToShortDate();
    // The first check stores today and so returns false; the notice first becomes due on another
    // date. It then stays due on repeated calls until MarkDailyNoticeShown stores the current
    // date.
    if (lastDailyNotice.empty()) {
        lastDailyNotice = today;
        Save();
    }
    return lastDailyNotice != today;
}

void GameSetting::MarkDailyNoticeShown() {
    lastDailyNotice = engine::Clock::Now().ToShortDate();
    Save();
}
