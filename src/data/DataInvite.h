#pragma once
#include "data/Singleton.h"

// Whether the invitation prompt is still to be offered; kept in the inviteNotice setting.
class DataInvite : public Singleton<DataInvite> {
  public:
    static constexpr int INVITE_NOTICE_OFF = 0;
    static constexpr int INVITE_NOTICE_1 = 1;

    bool NeedShowInviteLock() const;
    // The player has invited: the prompt is off for good.
    void DidInvite();
};
