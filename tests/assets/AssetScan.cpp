/*
 * Collects asset names by reading text rather than by running the game. Source files are searched
 * twice with regular expressions, once for string literals and once for look-up calls that take a
 * literal; templates are parsed as JSON and walked recursively. Both scans only add to the sets in
 * AssetNames, so they can run in either order, and a name found twice is stored once.
 */
#include "AssetScan.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const kSuits[] = {"Diamonds", "Hearts", "Spades", "Clubs"};

// A file that cannot be opened gives an empty string, in which the scans find nothing.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Throws if dir cannot be opened, as the iterator is made without an error code. Extensions must
// match exactly, with their dot and their case.
std::vector<fs::path> FilesBelow(const std::string& dir, std::initializer_list<const char*> extensions) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        const std::string ext = entry.path().extension().string();
        for (const char* e : extensions)
            if (entry.is_regular_file() && ext == e) files.push_back(entry.path());
    }
    return files;
}

std::string Unescape(const std::string& literal) {
    std::string out;
    for (size_t i = 0; i < literal.size(); ++i) {
        if (literal[i] != '\\' || i + 1 == literal.size()) {
            out += literal[i];
            continue;
        }
        const char next = literal[++i];
        out += next == 'n' ? '\n' : next == 't' ? '\t' : next;
    }
    return out;
}

// Both ends are included: 9 to 11 gives 09, 10 and 11.
std::vector<std::string> TwoDigits(int first, int last) {
    std::vector<std::string> out;
    for (int n = first; n <= last; ++n) out.push_back((n < 10 ? "0" : "") + std::to_string(n));
    return out;
}

// The arguments a card sprite format takes, by the text before its placeholder; empty if unknown.
std::vector<std::string> FormatArguments(const std::string& prefix) {
    // The face prefixes have no dash before the placeholder, so the names come out like
    // "Card-Texture-JackHearts".
    if (prefix == "Card-Color-" || prefix == "Card-Texture-Jack" || prefix == "Card-Texture-Queen" ||
        prefix == "Card-Texture-King")
        return {std::begin(kSuits), std::end(kSuits)};
    if (prefix == "Card-Black-Num-" || prefix == "Card-Red-Num-") return TwoDigits(1, 13);
    if (prefix == "Card-Back-BG-") return TwoDigits(1, 12);
    if (prefix == "Card-Style-") return TwoDigits(1, 2);
    return {};
}

// Expands the first placeholder: "Card-Color-{0}-s2" is split at its braces, and each suit goes
// between "Card-Color-" and "-s2". What stands inside the braces, such as ":D2", is ignored, so
// the padding has to come from the arguments.
void AddFormat(const std::string& format, AssetNames& names) {
    const size_t open = format.find('{');
    const size_t close = format.find('}', open);
    const std::vector<std::string> arguments = FormatArguments(format.substr(0, open));
    if (close == std::string::npos || arguments.empty()) {
        names.unknownFormats.insert(format);
        return;
    }
    for (const std::string& argument : arguments)
        names.sprites.insert(format.substr(0, open) + argument + format.substr(close + 1));
}

// A slash marks a resource path; a name without one belongs to the sprite cache.
void AddSprite(const std::string& name, AssetNames& names) {
    (name.find('/') == std::string::npos ? names.sprites : names.spritePaths).insert(name);
}

// Strings and numbers end the recursion at once, as does the discarded value left by a failed
// parse.
void ScanJson(const nlohmann::json& node, AssetNames& names) {
    if (node.is_array()) {
        for (const auto& element : node) ScanJson(element, names);
        return;
    }
    if (!node.is_object()) return;
    for (const auto& [key, value] : node.items()) {
        if (value.is_string()) {
            const std::string text = value.get<std::string>();
            // The length test leaves out a key that is exactly "Sprite", while "pressedSprite"
            // passes.
            const bool sprite = key == "sprite" || (key.size() > 6 && key.ends_with("Sprite"));
            if (sprite) AddSprite(text, names);
            if (key == "texture") names.texturePaths.insert(text);
            if (key == "key" && node.value("type", "") == "LocalizedText")
                names.localizationKeys.insert(text);
        }
        ScanJson(value, names);
    }
}

}  // namespace

void ScanSources(const std::string& sourceDir, AssetNames& names) {
    // An escape is matched as a pair, so an escaped quote does not end the literal. Comments are
    // searched like code.
    static const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
    // The closing parenthesis must follow the literal, so LoadTexture("Textures/UI/BG/" + name)
    // does not record the bare folder as a texture.
    static const std::regex call(
        R"re((GetSprite|LoadSprite|Sprites::Get|GetTexture|LoadTexture|GetLocalizationValue)\s*\(\s*"((?:[^"\\\n]|\\.)*)"\s*\))re");
    static const std::regex cardFormat(R"(^Card-[A-Za-z-]*\{[^}]*\}.*$)");
    for (const fs::path& file : FilesBelow(sourceDir, {".cpp", ".h"})) {
        const std::string code = ReadFile(file);
        for (std::sregex_iterator it(code.begin(), code.end(), literal), end; it != end; ++it) {
            const std::string text = Unescape((*it)[1]);
            if (std::regex_match(text, cardFormat)) AddFormat(text, names);
            if (text == "Textures/UI/BG/")
                for (const std::string& n : TwoDigits(1, 8)) names.texturePaths.insert(text + "BG" + n);
        }
        for (std::sregex_iterator it(code.begin(), code.end(), call), end; it != end; ++it) {
            const std::string function = (*it)[1], argument = Unescape((*it)[2]);
            // The sprite look-ups share the last branch, where AddSprite sorts paths from bare
            // names.
            if (function == "GetLocalizationValue")
                names.localizationKeys.insert(argument);
            else if (function == "GetTexture")
                names.textures.insert(argument);
            else if (function == "LoadTexture")
                names.texturePaths.insert(argument);
            else
                AddSprite(argument, names);
        }
    }
}

// With exceptions turned off, a malformed template adds no names and the scan goes on to the next
// file.
void ScanTemplates(const std::string& prefabsDir, AssetNames& names) {
    for (const fs::path& file : FilesBelow(prefabsDir, {".json"}))
        ScanJson(nlohmann::json::parse(ReadFile(file), nullptr, false), names);
}
