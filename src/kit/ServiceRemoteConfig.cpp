/*
 * Reads configuration values from the hosted service and falls back to a file when the service
 * keeps answering the probe key with nothing. Init subscribes and starts the fetch, a successful
 * response sets ready and informs AdConfig, and GetValue then serves the values. Reading the probe
 * key is also what drives Check, so the retry count advances with those reads and not by a timer.
 */
#include "kit/ServiceRemoteConfig.h"

#include "engine/Engine.h"
#include "engine/Excerpt.h"
#include "engine/Time.h"
#include "kit/AdSdk.h"
#include "kit/VantorUtils.h"

namespace VantorSDK {

namespace {
struct ProbeState : engine::EngineService {
    ServiceRemoteConfig::Probe probe;
};

const char* Flag(bool value) {
    return value ? "True" : "False";
}

// The start of a text for one log line: line breaks and other control characters as spaces.
std::string OneLine(const std::string& text) {
    std::string line = engine::Excerpt(text);
    // The cast matters where char is signed: bytes of UTF-8 text above 127 would count as negative
    // and be blanked too.
    for (char& c : line)
        if (static_cast<unsigned char>(c) < ' ') c = ' ';
    return line;
}
}  // namespace

ServiceRemoteConfig::Probe& ServiceRemoteConfig::probe() {
    return engine::Engine::Get().Service<ProbeState>().probe;
}

ServiceRemoteConfig::~ServiceRemoteConfig() {
    // The subscribed lambda captures this, so it must be removed before the object goes; the weak
    // reference covers a service that went first.
    if (RemoteConfigService* service = service_.get()) service->RemoveFetchCompleted(subscription_);
}

void ServiceRemoteConfig::Init() {
    RemoteConfigService* service = RemoteConfigService::Instance();
    if (!service) return;
    service_ = service;
    // Subscribed before the fetch starts, so that its completion cannot be missed.
    subscription_ =
        service->AddFetchCompleted([this](const ConfigResponse& response) { OnFetchCompleted(response); });
    service->FetchConfigs();
}

void ServiceRemoteConfig::OnFetchCompleted(const ConfigResponse& response) {
    VantorUtils::Log(std::string("ServiceRemoteConfig origin: ") + ToString(response.requestOrigin));
    VantorUtils::Log(std::string("ServiceRemoteConfig status: ") + ToString(response.status));
    VantorUtils::Log("ServiceRemoteConfig body: " + OneLine(response.body));
    // A failed fetch leaves ready as it was, so values from an earlier success stay readable.
    if (response.status != ConfigRequestStatus::Success) return;
    ready = true;
    if (AdSdk* sdk = AdSdk::Instance(); sdk && sdk->adConfig) sdk->adConfig->OnAdConfigReady();
}

std::string ServiceRemoteConfig::GetValue(const std::string& key) {
    std::string value;
    if (ready) {
        RemoteConfigService* service = service_.get();
        value = service ? service->GetString(key) : std::string();
        // Once the file has arrived its value replaces the service's, even an empty one, and
        // probing stops.
        if (fallback().isFromCDN)
            value = GetValueFromCache(key);
        else if (!isAvailable && key == kProbeKey)
            Check(value);
    }
    VantorUtils::Log("ServiceRemoteConfig GetValue key = " + key + ", value = " + OneLine(value) +
                     ", ready = " + Flag(ready));
    return value;
}

void ServiceRemoteConfig::Check(const std::string& value) {
    if (isAvailable) return;
    if (!value.empty()) {
        isAvailable = true;
        return;
    }
    // With the defaults of 3 seconds and 5 readings: an empty reading at time 10 counts as 1 and
    // opens a window, one at 12 is ignored, one at 13 merely closes the window, and the next
    // counts as 2. After the fifth count, the following empty reading asks for the file without
    // waiting for the window.
    Probe& p = probe();
    if (p.retryTimes >= maxRetryTimes) {
        FetchFromCDN();
        return;
    }
    const double now = engine::Time::time();
    if (p.retryStartTime != 0) {
        if (now - p.retryStartTime >= retryDelay) p.retryStartTime = 0;
        return;
    }
    ++p.retryTimes;
    p.retryStartTime = now;
}

}  // namespace VantorSDK
