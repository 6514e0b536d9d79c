/*
 * Turns the text of a unit list into a map keyed by unit id. A malformed root fails the whole
 * parse with a reason, while a malformed unit or creative costs only itself, so one bad entry does
 * not take the others down.
 */
#include "kit/network/LocalUnits.h"

#include "engine/Json.h"
#include "kit/VantorUtils.h"

namespace VantorSDK::network {
namespace {

// A file name under the creatives folder, or empty for anything that could leave it.
std::string FileName(const nlohmann::json& object, const char* key) {
    // The presence test comes first because operator[] on a const JSON object requires the key to
    // exist.
    if (!object.contains(key) || !object[key].is_string()) return {};
    std::string name = object[key].get<std::string>();
    // The ".." test matches anywhere in the name, so "a..png" is refused as well.
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        name.find("..") != std::string::npos)
        return {};
    return name;
}

bool KnownFormat(const std::string& format) {
    return format == "banner" || format == "interstitial" || format == "rewarded";
}

}  // namespace

const std::string& LocalCreative::FileFor(bool landscapeScreen) const {
    // With picture "a.png" and landscape "b.png", a landscape screen gets "b.png" and a portrait
    // one falls back to "a.png".
    const std::string& special = landscapeScreen ? landscape : portrait;
    return special.empty() ? picture : special;
}

std::optional<std::map<std::string, LocalUnit>> ParseLocalUnits(const std::string& text, std::string& error) {
    const nlohmann::json root = engine::ParseJson(text);
    if (root.is_discarded() || !root.is_object() || !root.contains("units") || !root["units"].is_array()) {
        error = "the unit list is not a JSON object with a \"units\" array";
        return std::nullopt;
    }
    std::map<std::string, LocalUnit> units;
    for (const nlohmann::json& entry : root["units"]) {
        if (!entry.is_object()) continue;
        LocalUnit unit;
        // The null default makes a missing key fail is_string just as a number does; both give "",
        // and the unit is dropped below.
        unit.id = entry.value("id", nlohmann::json()).is_string() ? entry["id"].get<std::string>() : "";
        unit.format =
            entry.value("format", nlohmann::json()).is_string() ? entry["format"].get<std::string>() : "";
        unit.click =
            entry.value("click", nlohmann::json()).is_string() ? entry["click"].get<std::string>() : "";
        if (entry.contains("creatives") && entry["creatives"].is_array())
            for (const nlohmann::json& c : entry["creatives"]) {
                if (!c.is_object()) continue;
                LocalCreative creative{FileName(c, "picture"), FileName(c, "portrait"),
                                       FileName(c, "landscape")};
                // A creative with only a portrait file is dropped, since a landscape screen would
                // have nothing to show.
                if (!creative.FileFor(false).empty() && !creative.FileFor(true).empty())
                    unit.creatives.push_back(std::move(creative));
            }
        if (unit.id.empty() || !KnownFormat(unit.format) || unit.creatives.empty()) {
            VantorUtils::Log("LocalAdNetwork unit left out: " + entry.dump());
            continue;
        }
        // The id is still intact when read as the key, because the move happens only in the
        // assignment. A later unit with the same id replaces the earlier one.
        units[unit.id] = std::move(unit);
    }
    return units;
}

}  // namespace VantorSDK::network
