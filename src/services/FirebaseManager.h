#pragma once
#include <string>

#include "engine/Singleton.h"

// Brings the analytics service up and reads the remote configuration value at start-up.
class FirebaseManager : public engine::Singleton<FirebaseManager> {
  public:
    // Set when the service's dependencies are available; events are dropped while it is false.
    static bool firebaseIsReady();
    bool firebaseInitialized = false;

    void Init();
    void FetchDataAsync();
    // The remote configuration's integer value under key (its default when not fetched).
    int GetRemoteInt(const std::string& key) const;

  private:
    void FetchComplete(bool succeeded);
    int showCmp_ = 0;
};
