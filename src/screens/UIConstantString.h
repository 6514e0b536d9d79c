#pragma once
#include <array>
#include <map>
#include <string>

// The shared localization keys (each also its English text) and fixed texts of the screens.
class UIConstantString {
  public:
    static inline const std::string version = "1.10.014";
    static inline const std::string RATE_3_STAR_TIP = "Thanks for your rating.";
    static inline const std::string RATE_5_STAR_TIP = "Congratulation! Check new card back in option";
    static inline const std::string DAILY_SOLVED = "solved";
    static inline const std::string DAILY_UNSOLVED = "unsolved";
    static inline const std::string NOTIFICATION_UNFINISH = "You are running an unfinished game.";
    static inline const std::string NOTIFICATION_DAILY_GAME = "New Daily Challenge is ready.";
    static inline const std::string STATS_RESET_TIP = "Are you sure you want to reset statistics?";
    static inline const std::string GAME_NAME = "solitaire";
    static inline const std::string INVITE_TITLE = "Invite Title";
    static inline const std::string INVITE_FRIENDS_MESSAGE = "Invite Friends to unlock new card back style?";
    static inline const std::string DAILY_CHALLENGE_NO_NET = "nonet";
    static inline const std::string QUIT_GAME = "quit game";
    static inline const std::string APPLY_BACKDROP = "apply backdrop";
    static inline const std::string VIDEO_NOT_READY = "Video isn't ready yet.\nPlease try again later.";
    static inline const std::string PROGRESS_NOT_SAVED =
        "Your progress can't be saved right now. It will be kept for this session.";
    // Language code -> the language's own name; filled by GetCountyLanguage.
    static inline std::map<std::string, std::string> COUNTRY_LANGUAGE;
    static inline const std::array<std::string, 2> INVITE_MESSAGE{
        "You friend sent a Windows 10 theme to you.", "You friend just broke your record.come to challenge!"};
    static inline const std::array<std::string, 4> NOTIFICATION_BACK2GAME{
        "New Windows 10 theme.Check it out!!", "Free and no ads. Enjoy it please!!",
        "Landscape setting has come.have a try!!", "Warning! someone challenge you!!"};

    // The display name of a language code, from the localization table's row "language"; the
    // code itself when the table does not know it.
    static std::string GetCountyLanguage(const std::string& country);
};
