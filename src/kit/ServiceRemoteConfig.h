#pragma once
#include <string>

#include "engine/WeakRef.h"
#include "kit/RemoteConfigProvider.h"
#include "kit/RemoteConfigService.h"

namespace VantorSDK {

// The remote key/value source over the hosted service. It is ready after the first successful
// fetch, which hands the configuration to the AdSdk's AdConfig. Its probe key tells whether the
// service delivers a complete configuration: counted empty readings, at least retryDelay seconds
// of engine time apart, fetch the fallback file after maxRetryTimes of them, and from the file's
// arrival every value is the file's.
class ServiceRemoteConfig : public RemoteConfigProvider {
  public:
    static constexpr const char* kProbeKey = "ad_provider_abid";

    // The probe's count, shared by every source of the run.
    struct Probe {
        int retryTimes = 0;         // empty readings counted so far
        double retryStartTime = 0;  // engine time the counting window opened; 0: none open
    };
    static Probe& probe();

    ~ServiceRemoteConfig() override;

    float retryDelay = 3;
    int maxRetryTimes = 5;
    bool isAvailable = false;  // the probe key has been seen with a value

    // Starts the service's fetch.
    void Init() override;
    // Empty before the service is ready; the file's value once it has arrived; one log line each.
    std::string GetValue(const std::string& key) override;
    // One probe reading of the value of kProbeKey.
    void Check(const std::string& value);

  private:
    void OnFetchCompleted(const ConfigResponse& response);

    engine::WeakRef<RemoteConfigService> service_;
    int subscription_ = 0;
};

}  // namespace VantorSDK
