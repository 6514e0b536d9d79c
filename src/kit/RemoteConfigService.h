#pragma once
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Routine.h"
#include "kit/Singleton.h"

namespace VantorSDK {

enum class ConfigOrigin { Default, Cached, Remote };
enum class ConfigRequestStatus { None, Failed, Success, Pending };

// What a fetch of the remote configuration ended with; body is the configuration as JSON text.
struct ConfigResponse {
    ConfigOrigin requestOrigin = ConfigOrigin::Default;
    ConfigRequestStatus status = ConfigRequestStatus::None;
    std::string body;
};

const char* ToString(ConfigOrigin origin);
const char* ToString(ConfigRequestStatus status);

// The stand-in of the hosted remote-configuration service. A fetch is an HTTP GET of
// "<kit server>/remote-config/<application id>.json", polled once per frame, whose answer is a
// JSON object of string values. A fetch that fails (no server, an HTTP error, an answer too large,
// a body that is no such object) keeps the values there were (none at first); members that are not
// strings are left out with one log line. The completion handlers run on the main thread; an
// exception of one is logged and the others still run.
class RemoteConfigService : public Singleton<RemoteConfigService> {
  public:
    static constexpr const char* kFolder = "/remote-config/";
    using FetchCompleted = std::function<void(const ConfigResponse&)>;

    int AddFetchCompleted(FetchCompleted handler);
    void RemoveFetchCompleted(int id);
    // Starts a fetch; while one is in flight, that one serves this request as well.
    void FetchConfigs();
    bool fetching() const { return fetching_; }
    // The value under the key from the last successful fetch; empty when there is none.
    std::string GetString(const std::string& key) const;
    // The address a fetch asks.
    static std::string ConfigUrl();

  private:
    engine::Routine Fetch();
    ConfigResponse Read(const std::string& body);
    void Complete(const ConfigResponse& response);

    std::map<std::string, std::string> values_;
    std::vector<std::pair<int, FetchCompleted>> handlers_;
    int nextHandler_ = 1;
    bool fetching_ = false;
};

}  // namespace VantorSDK
