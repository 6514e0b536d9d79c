/*
 * Gives the messenger's event names as compile-time strings, so that the code posting an event and
 * the code listening to it share one spelling. Listeners are found by the text, not by the
 * constant: TeskGameObject, for example, keys its subscriptions by it. The texts must therefore
 * stay different from one another, or two events would become one.
 */
#pragma once

// The names of the game's messenger events, each posted and heard under exactly this name.
struct MessageDefine {
    static constexpr const char* START_GAME = "start_game";
    static constexpr const char* FINISH_GAME = "finish_game";
    static constexpr const char* LAYOUT_READY = "layout_ready";
    static constexpr const char* UI_LAYOUT_CHANGED = "ui_layout_changed";
    // The texts mix two spellings, so a text cannot be worked out from its constant's name; a
    // literal typed by hand can miss its event.
    static constexpr const char* SHOW_FINISH_RATE_MESSAGE = "ShowFinishRateMessage";
    static constexpr const char* SHOW_FINISH_INVITE_MESSAGE = "ShowFinishInviteMessage";
    static constexpr const char* SHOW_TABLE_MESSAGE = "ShowTableMessage";
    static constexpr const char* BACKDROP_CHANGED = "backdrop_changed";
    static constexpr const char* CARD_FRONT_CHANGED = "card_front_changed";
    static constexpr const char* CARD_BACK_CHANGED = "card_back_changed";
    static constexpr const char* LANGUAGE_CHANGED = "language_changed";
    static constexpr const char* QUIT_GAME = "quit_game";
    static constexpr const char* ON_DAILY_ITEM_CLICK = "on_daily_item_click";
    // The text ends in Message though the constant does not.
    static constexpr const char* SHOW_DAILY_WIN_CROWN_ANI = "ShowDailyWinCrownAniMessage";
    static constexpr const char* SHOW_DAILY_WIN_MEDAL_ANI = "ShowDailyWinMedalAniMessage";
    static constexpr const char* SHOW_7DAY_WIN_CROWN_ANI = "Show7DayWinCrownAniMessage";
    static constexpr const char* GIFT_PROGRESS_ANIM_COMPLETED = "gift_progress_anim_completed";
    static constexpr const char* GIFT_REWARD_CLAIM = "gift_reward_claim";
    static constexpr const char* MAGIC_WAND_COUNT_UPDATED = "magic_wand_count_updated";
    static constexpr const char* AFTER_FETCH_MAGIC_WAND = "after_fetch_magic_wand";
    static constexpr const char* SELF_AD_ICON_REFRESH = "SelfAdIconRefresh";
    static constexpr const char* UI_DIALOG_SHOW = "UIDialogShow";
    static constexpr const char* SDK_READY = "sdk_ready";
};
