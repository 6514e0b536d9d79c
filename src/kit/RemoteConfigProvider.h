#pragma once
#include <cstddef>
#include <deque>
#include <string>

#include "kit/CsvParser.h"

namespace VantorSDK {

// One row of the remote configuration's fallback file; only key and value are read.
struct RemoteConfigObject {
    std::string key;
    std::string type;
    std::string value;
    std::string segment;
    std::string priority;

    CSV_MEMBERS(RemoteConfigObject, key, type, value, segment, priority)
};

// The base of every remote key/value source, and the fallback file that replaces a source's
// values once it proves incomplete: "<kit server>/remote-config/<application id>.csv", read in
// strict mode a number of lines per frame so that a long file holds up no frame. The fallback
// state is the run's, shared by every source.
class RemoteConfigProvider {
  public:
    static constexpr std::size_t kFallbackLinesPerFrame = 1000;

    struct Fallback {
        bool isFromCDN = false;                  // values come from the file's rows
        std::deque<RemoteConfigObject> configs;  // the file's rows
        bool reading = false;                    // the file has arrived and is being read
    };
    static Fallback& fallback();

    RemoteConfigProvider() = default;
    RemoteConfigProvider(const RemoteConfigProvider&) = delete;
    RemoteConfigProvider& operator=(const RemoteConfigProvider&) = delete;
    virtual ~RemoteConfigProvider() = default;

    // The source has received its configuration.
    bool ready = false;

    virtual void Init() {}
    virtual std::string GetValue(const std::string& /*key*/) { return {}; }

    // The value of the first row whose key is exactly the key; empty when none is.
    static std::string GetValueFromCache(const std::string& key);
    // Asks for the fallback file (3 retries); while it is being read, nothing more is asked.
    static void FetchFromCDN();
    static std::string FallbackUrl();
};

}  // namespace VantorSDK
