/*
 * Turns resource paths into sprites, textures and text read from disk, and keeps the results in
 * one ResourceCache per engine. A load first refuses paths that leave the root, then looks in the
 * cache, then tries the file with each extension it accepts. Sprites are built on top of the
 * texture cache, so a sprite and a texture of the same file share one Texture, and take their
 * nine-slice border from a manifest read on first need. Successful loads stay cached and nothing
 * here removes them; failed ones are not cached, so a later call looks at the disk again.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Excerpt.h"
#include "engine/Json.h"
#include "engine/JsonNumber.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

using Border = std::array<float, 4>;

// What one engine has loaded from the resources, and which failures it has already logged.
struct ResourceCache : EngineService {
    std::unordered_map<std::string, SpritePtr> sprites;    // by resource path
    std::unordered_map<std::string, TexturePtr> textures;  // by file path
    std::unordered_map<std::string, std::string> texts;    // by resource path
    // Holds whole log lines, so one path missing both as a sprite and as a text is logged once for
    // each kind.
    std::unordered_set<std::string> reported;
    // Unset until the first sprite is built; set but empty means the manifest gave no borders and
    // is not read again.
    std::optional<std::unordered_map<std::string, Border>> borders;
};

ResourceCache& Cache() {
    return Engine::Get().Service<ResourceCache>();
}

// Logs a failure once per engine.
void Report(LogLevel level, const std::string& line) {
    if (Cache().reported.insert(line).second) Debug::Write(level, line);
}

void ReportMissing(const char* kind, const std::string& path) {
    Report(LogLevel::Warning, std::string("Resources: missing ") + kind + " '" + path + "'");
}

// False (logged) for a path that could leave the resources root.
bool InsideRoot(const std::string& path) {
    fs::path p(path);
    // Compares whole path components: "a..b" passes, while "UI/../x" is refused even though it
    // would stay inside. An empty path passes too, and as a folder it means the root itself.
    bool inside =
        !p.has_root_path() && std::none_of(p.begin(), p.end(), [](const fs::path& e) { return e == ".."; });
    if (!inside) Report(LogLevel::Error, "Resources: refused path '" + path + "' (outside the resources)");
    return inside;
}

bool IsFile(const fs::path& file) {
    std::error_code ec;
    return fs::is_regular_file(file, ec);
}

bool ReadFile(const fs::path& file, std::string& out) {
    // When the file cannot be opened, out is left as it was. An empty file counts as read and
    // gives empty text.
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = std::move(text).str();
    return true;
}

TexturePtr TextureAt(const fs::path& file) {
    auto& textures = Cache().textures;
    // The key is the full path with its extension, so "a.png" and "a.jpg" are separate entries.
    auto it = textures.find(file.string());
    if (it != textures.end()) return it->second;
    TexturePtr texture = Engine::Get().platform().renderer().LoadTexture(file.string());
    if (!texture) return nullptr;
    texture->name = file.stem().string();
    textures.emplace(file.string(), texture);
    return texture;
}

// The nine-slice manifest UI/slices.json: sprite name -> [left, bottom, right, top].
const std::unordered_map<std::string, Border>& Borders() {
    auto& borders = Cache().borders;
    if (borders) return *borders;
    // Set before the file is touched, so every early return below leaves an empty map behind.
    // Without this, a missing or malformed manifest would be opened again for each new sprite.
    borders.emplace();
    const fs::path file = fs::path(Resources::root()) / "UI" / "slices.json";
    std::string text;
    if (!ReadFile(file, text)) return *borders;
    const nlohmann::ordered_json json = ParseJson<nlohmann::ordered_json>(text);
    if (!json.is_object()) {
        Debug::LogError("Resources: '" + file.string() + "' is not a JSON object; sprites are not sliced");
        return *borders;
    }
    for (const auto& [name, value] : json.items()) {
        // The checks run before the conversions below, because get<float> throws for a value that
        // is not a number. A bad entry costs only its own border; the others are still read.
        bool valid = value.is_array() && value.size() == 4 &&
                     std::all_of(value.begin(), value.end(), IsFloatNumber<nlohmann::ordered_json>);
        if (!valid) {
            Debug::LogWarning("Resources: slice border of '" + Excerpt(name) +
                              "' is not [left, bottom, right, top]");
            continue;
        }
        borders->emplace(name, Border{value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                                      value[3].get<float>()});
    }
    return *borders;
}

SpritePtr SpriteAt(const std::string& path, const fs::path& file) {
    auto& sprites = Cache().sprites;
    if (auto it = sprites.find(path); it != sprites.end()) return it->second;
    TexturePtr texture = IsFile(file) ? TextureAt(file) : nullptr;
    if (!texture) {
        ReportMissing("sprite", path);
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = file.stem().string();
    sprite->texture = texture;
    // The sprite covers the whole texture. With pixelsPerUnit left at 2, a 200 x 100 pixel picture
    // has a size of 100 x 50 world units.
    sprite->pixels = {0, 0, float(texture->width), float(texture->height)};
    const auto& borders = Borders();
    // Borders are looked up by file name alone, so "UI/panel" and "Menu/panel" both get the border
    // listed under "panel".
    if (auto it = borders.find(sprite->name); it != borders.end())
        std::copy(it->second.begin(), it->second.end(), sprite->border);
    sprites.emplace(path, sprite);
    return sprite;
}

// Files under the folder and its sub-folders with one of the extensions, sorted by path.
std::vector<fs::path> ListFiles(const std::string& folder, std::initializer_list<const char*> extensions) {
    std::vector<fs::path> files;
    if (!InsideRoot(folder)) return files;
    const fs::path dir = fs::path(Resources::root()) / folder;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        ReportMissing("folder", folder);
        return files;
    }
    // The error_code overloads keep the walk from throwing; a step that fails ends it with the
    // files found so far.
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const fs::path& file = it->path();
        // The match is exact and includes the dot, so a file ending in ".PNG" is skipped.
        const std::string ext = file.extension().string();
        if (it->is_regular_file(ec) &&
            std::any_of(extensions.begin(), extensions.end(), [&](const char* e) { return ext == e; }))
            files.push_back(file);
    }
    // Directory iteration has no specified order; sorting makes the result the same from run to
    // run.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

std::string Resources::root() {
    return Application::assetsPath() + "/Resources";
}

SpritePtr Resources::LoadSprite(const std::string& path) {
    if (!InsideRoot(path)) return nullptr;
    // The extension is appended rather than replaced, so a dot in the name survives: "v1.2"
    // becomes "v1.2.png".
    return SpriteAt(path, fs::path(root()) / (path + ".png"));
}

std::vector<SpritePtr> Resources::LoadAllSprites(const std::string& folder) {
    std::vector<SpritePtr> sprites;
    const fs::path base(root());
    for (const fs::path& file : ListFiles(folder, {".png"})) {
        // Rebuilds the path LoadSprite would be given, so both share one cache entry:
        // "UI/Common/button.png" under the root becomes "UI/Common/button".
        std::string path = file.lexically_relative(base).replace_extension().generic_string();
        if (SpritePtr sprite = SpriteAt(path, file)) sprites.push_back(std::move(sprite));
    }
    return sprites;
}

TexturePtr Resources::LoadTexture(const std::string& path) {
    if (!InsideRoot(path)) return nullptr;
    for (const char* ext : {".png", ".jpg"}) {
        const fs::path file = fs::path(root()) / (path + ext);
        if (IsFile(file)) {
            // A .png that exists but does not load falls through to the .jpg; the missing line is
            // logged only after both have failed.
            if (TexturePtr texture = TextureAt(file)) return texture;
        }
    }
    ReportMissing("texture", path);
    return nullptr;
}

std::vector<TexturePtr> Resources::LoadAllTextures(const std::string& folder) {
    std::vector<TexturePtr> textures;
    for (const fs::path& file : ListFiles(folder, {".png", ".jpg"})) {
        if (TexturePtr texture = TextureAt(file)) textures.push_back(std::move(texture));
    }
    return textures;
}

bool Resources::LoadText(const std::string& path, std::string& out) {
    // Cleared first, so a refused or missing path leaves no earlier text in out.
    out.clear();
    if (!InsideRoot(path)) return false;
    auto& texts = Cache().texts;
    if (auto it = texts.find(path); it != texts.end()) {
        out = it->second;
        return true;
    }
    // The first readable file wins: with both levels.txt and levels.json present, "levels" gives
    // the .txt. The empty extension comes last and lets a caller pass a full file name.
    for (const char* ext : {".txt", ".json", ".csv", ""}) {
        const fs::path file = fs::path(root()) / (path + ext);
        if (IsFile(file) && ReadFile(file, out)) {
            texts.emplace(path, out);
            return true;
        }
    }
    ReportMissing("text", path);
    return false;
}

TexturePtr Resources::TextureFromPixels(const PixelImage& image, const std::string& name) {
    // The result does not enter the cache: each call asks the renderer for a new texture, and name
    // serves only as its label and in the log.
    TexturePtr texture =
        Engine::Get().platform().renderer().CreateTexture(image.width, image.height, image.pixels);
    if (!texture) {
        Debug::LogError("Resources: cannot make a texture of '" + name + "'");
        return nullptr;
    }
    texture->name = name;
    return texture;
}

}  // namespace engine
