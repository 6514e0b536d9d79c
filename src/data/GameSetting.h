#pragma once
#include <string>

#include "data/Singleton.h"

// The player's preferences and the prompts' small flags, each stored under its field's name.
// Every value read is checked against what its field can hold; a stored value of the wrong kind or
// range is replaced by the field's default, which is stored, with a log line.
class GameSetting : public Singleton<GameSetting> {
  public:
    static constexpr int STYLE_COUNT = 2;  // card-face styles

    int hint = 1;
    int sound = 1;
    int cardMode = 1;
    int timeMoves = 1;
    int leftHanded = 0;
    int scoring = 1;
    std::string backdrop = "BG01";
    std::string cardback = "Card-Back-BG-01";
    int style = 0;
    int googleSigned = 0;
    int notify = 1;
    int rateNotice = 1;
    int newCardbackNotice = 1;
    int newInviteCardbackNotice = 1;
    int firstPlay = 1;
    std::string lastDailyNotice;
    std::string language;
    int inviteNotice = 1;
    int orientation = 2;
    int noWinningMovesNotice = 1;  // tell when the game on the table can no longer be won
    // How fast cards move: normal, fast (half the time) or instant (no glides).
    enum AnimationSpeed { normal = 0, fast = 1, instant = 2 };
    int animationSpeed = normal;

    void Awake() override;
    void Load();
    void Save();
    void SetCardback(const std::string& name);
    void SetCardFront(int newStyle);
    void SetBackdrop(const std::string& name);
    void SetLanguage(const std::string& name);
    void SetOrientation(int value);

    // Records today's date on the first check; true when the daily notice is due (the stored
    // date is not today's local date).
    bool IsDailyNoticeDue();
    // The daily notice was shown: today's date is stored.
    void MarkDailyNoticeShown();
};
