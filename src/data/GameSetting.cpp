#include "data/GameSetting.h"

#include <variant>

#include "data/SoundManager.h"
#include "engine/Clock.h"
#include "engine/PlayerPrefs.h"

using engine::PlayerPrefs;

void GameSetting::Awake() {
    SoundManager::Instance()->defaultPath = "Sound/";
    Load();
}

namespace {
// Every stored field, in the order Save writes them; each key is the field's name.
struct IntKey {
    const char* key;
    int GameSetting::*field;
    int fallback;
};
struct TextKey {
    const char* key;
    std::string GameSetting::*field;
    const char* fallback;
};
using Field = std::variant<IntKey, TextKey>;
const Field kFields[] = {
    IntKey{"hint", &GameSetting::hint, 1},
    IntKey{"sound", &GameSetting::sound, 1},
    IntKey{"cardMode", &GameSetting::cardMode, 1},
    IntKey{"timeMoves", &GameSetting::timeMoves, 1},
    IntKey{"leftHanded", &GameSetting::leftHanded, 0},
    IntKey{"scoring", &GameSetting::scoring, 1},
    TextKey{"backdrop", &GameSetting::backdrop, "BG01"},
    TextKey{"cardback", &GameSetting::cardback, "Card-Back-BG-01"},
    IntKey{"style", &GameSetting::style, 0},
    IntKey{"googleSigned", &GameSetting::googleSigned, 0},
    IntKey{"notify", &GameSetting::notify, 1},
    IntKey{"rateNotice", &GameSetting::rateNotice, 1},
    IntKey{"newCardbackNotice", &GameSetting::newCardbackNotice, 1},
    IntKey{"firstPlay", &GameSetting::firstPlay, 1},
    TextKey{"lastDailyNotice", &GameSetting::lastDailyNotice, ""},
    TextKey{"language", &GameSetting::language, ""},
    IntKey{"inviteNotice", &GameSetting::inviteNotice, 1},
    IntKey{"newInviteCardbackNotice", &GameSetting::newInviteCardbackNotice, 1},
    IntKey{"orientation", &GameSetting::orientation, 2},
};
}  // namespace

void GameSetting::Load() {
    for (const Field& f : kFields) {
        if (auto* i = std::get_if<IntKey>(&f)) this->*(i->field) = PlayerPrefs::GetInt(i->key, i->fallback);
        if (auto* t = std::get_if<TextKey>(&f)) this->*(t->field) = PlayerPrefs::GetString(t->key, t->fallback);
    }
}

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
    if (field == value) return;
    field = value;
    settings.Save();
}
}  // namespace

void GameSetting::SetCardback(const std::string& name) { SetAndSave(*this, cardback, name); }
void GameSetting::SetCardFront(int newStyle) { SetAndSave(*this, style, newStyle); }
void GameSetting::SetBackdrop(const std::string& name) { SetAndSave(*this, backdrop, name); }
void GameSetting::SetLanguage(const std::string& name) { SetAndSave(*this, language, name); }
void GameSetting::SetOrientation(int value) { SetAndSave(*this, orientation, value); }

bool GameSetting::IsDailyNoticeDue() {
    std::string today = engine::Clock::Now().ToShortDate();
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
