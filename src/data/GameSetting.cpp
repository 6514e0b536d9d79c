#include "data/GameSetting.h"

#include "data/SoundManager.h"
#include "engine/Clock.h"
#include "engine/PlayerPrefs.h"

using engine::PlayerPrefs;

void GameSetting::Awake() {
    SoundManager::Instance()->defaultPath = "Sound/";
    Load();
}

void GameSetting::Load() {
    hint = PlayerPrefs::GetInt("hint", 1);
    sound = PlayerPrefs::GetInt("sound", 1);
    cardMode = PlayerPrefs::GetInt("cardMode", 1);
    timeMoves = PlayerPrefs::GetInt("timeMoves", 1);
    leftHanded = PlayerPrefs::GetInt("leftHanded", 0);
    scoring = PlayerPrefs::GetInt("scoring", 1);
    backdrop = PlayerPrefs::GetString("backdrop", "BG01");
    cardback = PlayerPrefs::GetString("cardback", "Card-Back-BG-01");
    style = PlayerPrefs::GetInt("style", 0);
    googleSigned = PlayerPrefs::GetInt("googleSigned", 0);
    notify = PlayerPrefs::GetInt("notify", 1);
    rateNotice = PlayerPrefs::GetInt("rateNotice", 1);
    newCardbackNotice = PlayerPrefs::GetInt("newCardbackNotice", 1);
    newInviteCardbackNotice = PlayerPrefs::GetInt("newInviteCardbackNotice", 1);
    firstPlay = PlayerPrefs::GetInt("firstPlay", 1);
    lastDailyNotice = PlayerPrefs::GetString("lastDailyNotice", "");
    language = PlayerPrefs::GetString("language", "");
    inviteNotice = PlayerPrefs::GetInt("inviteNotice", 1);
    orientation = PlayerPrefs::GetInt("orientation", 2);
}

void GameSetting::Save() {
    PlayerPrefs::SetInt("hint", hint);
    PlayerPrefs::SetInt("sound", sound);
    PlayerPrefs::SetInt("cardMode", cardMode);
    PlayerPrefs::SetInt("timeMoves", timeMoves);
    PlayerPrefs::SetInt("leftHanded", leftHanded);
    PlayerPrefs::SetInt("scoring", scoring);
    PlayerPrefs::SetString("backdrop", backdrop);
    PlayerPrefs::SetString("cardback", cardback);
    PlayerPrefs::SetInt("style", style);
    PlayerPrefs::SetInt("googleSigned", googleSigned);
    PlayerPrefs::SetInt("notify", notify);
    PlayerPrefs::SetInt("rateNotice", rateNotice);
    PlayerPrefs::SetInt("newCardbackNotice", newCardbackNotice);
    PlayerPrefs::SetInt("firstPlay", firstPlay);
    PlayerPrefs::SetString("lastDailyNotice", lastDailyNotice);
    PlayerPrefs::SetString("language", language);
    PlayerPrefs::SetInt("inviteNotice", inviteNotice);
    PlayerPrefs::SetInt("newInviteCardbackNotice", newInviteCardbackNotice);
    PlayerPrefs::SetInt("orientation", orientation);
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
