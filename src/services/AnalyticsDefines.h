/*
 * Holds string constants in three structs and no logic, so that code which sends a name and code
 * which looks for it can share one spelling. The members are static constexpr and therefore
 * implicitly inline, which lets many sources include the header without a separate definition.
 * They are plain C strings: compare them by content, because == on two pointers compares
 * addresses.
 */
#pragma once

// Names of the analytics services' keys and events, and of the in-game messenger's events.

struct FireBaseDefine {
    // In this struct the value cannot be worked out from the identifier. This one drops
    // "RemoteConfig", and USER_DAY_2 below becomes "fa_day_2_user", so search for both forms when
    // tracing a name.
    static constexpr const char* RemoteConfigShowCmp = "fa_show_cmp";
    static constexpr const char* USER_DAY_2 = "fa_day_2_user";
    static constexpr const char* USER_DAY_5 = "fa_day_5_user";
    // The number is only part of the name. Nothing here counts, so whoever sends the event has to
    // decide when it is reached.
    static constexpr const char* SUCCESS_3 = "fa_success_3";
    static constexpr const char* SUCCESS_6 = "fa_success_6";
    static constexpr const char* SUCCESS_10 = "fa_success_10";
    static constexpr const char* USE_WAND_FIRST_DAY = "fa_use_wand_first_day";
    static constexpr const char* WIN_1_FIRST_DAY = "fa_win_1_first_day";
    static constexpr const char* WIN_2_FIRST_DAY = "fa_win_2_first_day";
    static constexpr const char* WIN_5_FIRST_DAY = "fa_win_5_first_day";
    static constexpr const char* DAILY_FIRST_DAY = "fa_daily_first_day";
};

// Here each value is its identifier in lower case, without a prefix. Keep to that when adding one,
// so that a name found in recorded data leads straight back to its constant.
struct UmengConst {
    static constexpr const char* GAME_START_NORMAL = "game_start_normal";
    static constexpr const char* GAME_TOTAL_NORMAL = "game_total_normal";
    static constexpr const char* GAME_TOTAL_DAILY = "game_total_daily";
    static constexpr const char* GAME_START_DAILY = "game_start_daily";
    static constexpr const char* GAME_REPLAY_NORMAL = "game_replay_normal";
    static constexpr const char* GAME_REPLAY_DAILY = "game_replay_daily";
    // The spelling "sucess" is in the value as well as in the identifier. Changing the string
    // would make it a different event to whatever reads the data.
    static constexpr const char* GAME_SUCESS_NORMAL = "game_sucess_normal";
    static constexpr const char* GAME_SUCESS_DAILY = "game_sucess_daily";
    static constexpr const char* GAME_DAILY_NOT_TODAY = "game_daily_not_today";
    static constexpr const char* HINT_USED = "hint_used";
    static constexpr const char* UNDO_USED = "undo_used";
    static constexpr const char* STATS_OPEN = "stats_open";
    static constexpr const char* OPTION_SOUND = "option_sound";
    static constexpr const char* OPTION_HINT = "option_hint";
    static constexpr const char* OPTION_LEFT_HAND = "option_left_hand";
    static constexpr const char* OPTION_DRAW3 = "option_draw3";
    static constexpr const char* OPTION_ORIENTATION = "option_orientation";
    static constexpr const char* OPTION_LANGUAGE = "option_language";
    static constexpr const char* OPTION_BACK_STYLE = "option_back_style";
    static constexpr const char* OPTION_FRONT_STYLE = "option_front_style";
    static constexpr const char* OPTION_BACKDROP = "option_backdrop";
    static constexpr const char* NOTIFICATION_ON = "notification_on";
    static constexpr const char* NOTIFICATION_OFF = "notification_off";
    static constexpr const char* MAGIC_WAND_WATCH_VIDEO_SHOWN = "magic_wand_watch_video_shown";
    static constexpr const char* MAGIC_WAND_WATCH_VIDEO_FINISHED = "magic_wand_watch_video_finished";
    static constexpr const char* MAGIC_WAND_WATCH_VIDEO_TIMES = "magic_wand_watch_video_times";
    static constexpr const char* MAGIC_WAND_USED = "magic_wand_used";
    static constexpr const char* MAGIC_WAND_NUM_0 = "magic_wand_num_0";
    static constexpr const char* MAGIC_WAND_GET_FROM_GIFT = "magic_wand_get_from_gift";
    static constexpr const char* GIFT_WATCH_BUTTON_CLICK = "gift_watch_button_click";
    static constexpr const char* GIFT_WATCH_VIDEO_FINISHED = "gift_watch_video_finished";
    static constexpr const char* MAGIC_WAND_GET_FROM_DOBBLE = "magic_wand_get_from_dobble";
    static constexpr const char* SET_UNFINISHED_NOTIFICATION = "set_unfinished_notification";
    static constexpr const char* BACK_FROM_NOTIFICATION = "back_from_notification";
};

// Values follow the lower-case pattern of UmengConst.
struct EventDefine {
    static constexpr const char* SDK_READY = "sdk_ready";
    static constexpr const char* ATT_READY = "att_ready";
};
