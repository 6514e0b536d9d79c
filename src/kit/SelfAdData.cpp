/*
 * Reads the self-promotion configuration into plain structures and makes the weighted choices
 * among them. JsonSelfAd::Read takes the members out of the JSON but leaves icons and pictures as
 * comma-separated text, which ReadIconEntry and ReadPictureEntry split and check afterwards.
 * GetAdAsset then draws a loaded picture and builds the store address for it. A candidate is ruled
 * out of a draw by weight 0 rather than by removal, so a drawn index fits the original list.
 */
#include "kit/SelfAdData.h"

#include <algorithm>
#include <cstdio>

#include "engine/Json.h"
#include "kit/Config.h"
#include "kit/VantorUtils.h"
#include "services/Utils.h"

namespace VantorSDK {

namespace {

// Gives at least one part, even for empty text, so callers may use parts[0] unchecked. "a.png,,p"
// gives "a.png", "" and "p".
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        // With no separator left, end is npos and the length is huge; substr cuts it to the rest
        // of the text. After a trailing separator start equals the size, which substr accepts and
        // answers with an empty part.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// A file name under a base address: no folder part, nothing that climbs out of it.
bool SafeFileName(const std::string& name) {
    // Refusing both kinds of slash keeps the name a single path component behind the base address.
    // The dot names are refused only as whole names, so "a..png" passes.
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name != "." && name != "..";
}

// The weight of an entry: 1 when absent, none when present and not an integer.
std::optional<int> EntryWeight(const std::vector<std::string>& parts, const std::string& entry) {
    if (parts.size() < 2) return 1;
    // Text that is not an integer gives back either default.
    int weight = VantorUtils::ParserInt(parts[1], 0);
    // "x" comes back as 0 and then as 1, so the two differ and the entry is dropped; "7" comes
    // back as 7 both times.
    if (weight != VantorUtils::ParserInt(parts[1], 1)) {
        VantorUtils::Log("SelfAd entry skipped, its weight is not an integer: " + entry);
        return std::nullopt;
    }
    if (weight < 0) {
        VantorUtils::Log("SelfAd entry weight below 0 read as 0: " + entry);
        weight = 0;
    }
    return weight;
}

std::string String(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// A missing key reads as 0 silently, while a present but unusable value also leaves a log line
// naming the application.
int Integer(const nlohmann::json& object, const char* key, const std::string& app) {
    const auto found = object.find(key);
    if (found == object.end()) return 0;
    if (found->is_number_integer()) {
        // The range is tested in the wide type, before narrowing to int. 1000000 is kept; -5 and
        // 2000000 go on to the log line and read as 0.
        const long long value = found->get<long long>();
        if (value >= 0 && value <= 1000000) return int(value);
    } else if (found->is_string()) {
        // The default of -1 makes unreadable text fail the next test, so "abc" ends up like "-3".
        const int value = VantorUtils::ParserInt(found->get<std::string>(), -1);
        if (value >= 0) return value;
    }
    VantorUtils::Log("SelfAd app " + app + ": \"" + key + "\" is not a usable integer, read as 0");
    return 0;
}

std::vector<std::string> Strings(const nlohmann::json& object, const char* key) {
    std::vector<std::string> list;
    const auto found = object.find(key);
    if (found == object.end() || !found->is_array()) return list;
    for (const auto& item : *found)
        if (item.is_string()) list.push_back(item.get<std::string>());
    return list;
}

}  // namespace

std::string SelfAdIconData::ToString() const {
    return "SelfAdIconData id: " + id + ", iconUrl: " + iconUrl +
           ", isLoaded: " + (isLoaded ? "True" : "False") + ", priority: " + std::to_string(priority);
}

bool SelfAdUnitData::IsLoaded() const {
    // An installed application is never reported as loaded, whatever pictures it has, which takes
    // it out of the unit draws.
    if (packageInstalled) return false;
    for (const SelfAdUnitAsset& asset : assetsPortrait)
        if (asset.isLoaded) return true;
    return false;
}

std::optional<SelfAdUnit> SelfAdUnitData::GetAdAsset(const std::string& fromAd) const {
    std::vector<int> weights;
    for (const SelfAdUnitAsset& asset : assetsPortrait)
        weights.push_back(asset.isLoaded ? asset.priority : 0);
    const int chosen = WeightedDraw(weights);
    if (chosen < 0) return std::nullopt;
    const SelfAdUnitAsset& asset = assetsPortrait[size_t(chosen)];
    // For id app, picture a.png and source quit this is "utm_source=app&utm_campaign=a.png,quit".
    // It is escaped as a whole below, so its "&" and "=" become %26 and %3D and stay inside the
    // one referrer parameter.
    const std::string referrer = std::string("utm_source=") + Config::APPLICATION_ID +
                                 "&utm_campaign=" + asset.assetName + "," + fromAd;
    // The referrer is joined with "&", so the configured url must already contain a query.
    return SelfAdUnit{asset.assetName, url + "&referrer=" + EscapeDataString(referrer), asset.assetUrl};
}

std::optional<JsonSelfAd> JsonSelfAd::Read(const std::string& text) {
    const nlohmann::json json = engine::ParseJson(text);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    JsonSelfAd read;
    read.show = String(json, "show");
    read.icon = Strings(json, "icon");
    const auto apps = json.find("app");
    // A missing "app", or one that is not an array, leaves the list empty and the reading still
    // succeeds.
    if (apps != json.end() && apps->is_array())
        for (const auto& item : *apps) {
            if (!item.is_object()) {
                VantorUtils::Log("SelfAd app entry skipped, it is not an object");
                continue;
            }
            JsonSelfAdJsonApp app;
            // Read first, because the Integer calls below name the application by this id in their
            // log lines.
            app.id = String(item, "id");
            app.portrait_pic = Strings(item, "portrait_pic");
            app.lanscape_pic = Strings(item, "lanscape_pic");
            app.url = String(item, "url");
            app.priority = Integer(item, "priority", app.id);
            app.title = String(item, "title");
            app.desc = String(item, "desc");
            app.reward = Integer(item, "reward", app.id);
            read.app.push_back(std::move(app));
        }
    return read;
}

std::optional<SelfAdIconData> ReadIconEntry(const std::string& entry) {
    const std::vector<std::string> parts = Split(entry, ',');
    if (!SafeFileName(parts[0])) {
        VantorUtils::Log("SelfAd icon entry skipped, no usable file name: " + entry);
        return std::nullopt;
    }
    const std::optional<int> weight = EntryWeight(parts, entry);
    if (!weight) return std::nullopt;
    SelfAdIconData icon;
    icon.icon = parts[0];
    icon.priority = *weight;
    // "a.png,3,p" gives priority 3 and id p; "a.png" alone gives priority 1 and an empty id. Parts
    // after the third are ignored.
    if (parts.size() > 2) icon.id = parts[2];
    return icon;
}

std::optional<SelfAdUnitAsset> ReadPictureEntry(const std::string& entry) {
    const std::vector<std::string> parts = Split(entry, ',');
    if (!SafeFileName(parts[0])) {
        VantorUtils::Log("SelfAd picture entry skipped, no usable file name: " + entry);
        return std::nullopt;
    }
    const std::optional<int> weight = EntryWeight(parts, entry);
    if (!weight) return std::nullopt;
    SelfAdUnitAsset asset;
    asset.assetName = parts[0];
    asset.priority = *weight;
    return asset;
}

std::string EscapeDataString(const std::string& text) {
    std::string escaped;
    // Taken as unsigned so a byte of 0x80 or above prints as two hex digits; a negative value
    // would print more and be cut off by the buffer. Text is escaped byte by byte: a space becomes
    // %20, and a character of two UTF-8 bytes becomes two escapes.
    for (const unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            escaped += char(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            escaped += hex;
        }
    }
    return escaped;
}

// Weights 3, 0, 2 have a total of 5: r from 0 to 2 picks index 0, r of 3 or 4 picks index 2, and
// index 1 cannot win.
int WeightedDraw(const std::vector<int>& weights) {
    // Summed in a wide type, as several large int weights could overflow an int; the total is
    // capped to the int range for the random call.
    long long total = 0;
    for (const int weight : weights) total += weight > 0 ? weight : 0;
    if (total <= 0) return -1;
    const long long r = VantorGame::Utils::GetRandomInt(int(std::min<long long>(total, 0x7fffffff)));
    long long running = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        running += weights[i] > 0 ? weights[i] : 0;
        if (weights[i] > 0 && running > r) return int(i);
    }
    return -1;
}

}  // namespace VantorSDK
