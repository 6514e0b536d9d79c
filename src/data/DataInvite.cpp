/*
 * Reads and writes the one setting that switches the invitation prompt off, saving the change at
 * once.
 */
#include "data/DataInvite.h"

#include "data/GameSetting.h"

bool DataInvite::NeedShowInviteLock() const {
    return GameSetting::Instance()->inviteNotice != INVITE_NOTICE_OFF;
}

void DataInvite::DidInvite() {
    GameSetting* setting = GameSetting::Instance();
    setting->inviteNotice = INVITE_NOTICE_OFF;
    setting->Save();
}
