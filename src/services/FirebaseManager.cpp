#include "services/FirebaseManager.h"

#include "engine/Debug.h"
#include "services/AnalyticsDefines.h"

namespace {
struct FirebaseState : engine::EngineService {
    bool ready = false;
};
}  // namespace

bool FirebaseManager::firebaseIsReady() {
    return engine::Engine::Get().Service<FirebaseState>().ready;
}

void FirebaseManager::Init() {
    // The local stand-in's dependencies are always available.
    engine::Engine::Get().Service<FirebaseState>().ready = true;
    showCmp_ = 0;  // remote defaults
    firebaseInitialized = true;
    FetchDataAsync();
}

void FirebaseManager::FetchDataAsync() {
    engine::Debug::Log("Fetching data...");
    // There is no hosted remote configuration to fetch from: the defaults stay in force.
    FetchComplete(false);
}

void FirebaseManager::FetchComplete(bool succeeded) {
    if (succeeded) {
        engine::Debug::Log("Fetch completed successfully!");
    } else {
        engine::Debug::Log("Fetch encountered an error.");
        engine::Debug::Log("Fetch failed for unknown reason");
    }
}

int FirebaseManager::GetRemoteInt(const std::string& key) const {
    return key == FireBaseDefine::RemoteConfigShowCmp ? showCmp_ : 0;
}
