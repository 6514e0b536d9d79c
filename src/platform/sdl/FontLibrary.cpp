/*
 * Sorts the fonts of a folder into four slots, by face and weight, then opens them on demand. The
 * constructor does the scan and settles the slots once; after that Get picks a slot for a request
 * and keeps the opened font under that request until the destructor closes it. FaceFor goes
 * through Get as well, so asking about a glyph opens and caches fonts too.
 */
#include "platform/sdl/FontLibrary.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

#include "engine/Debug.h"

namespace platform {

namespace {
// Used when the assets carry no font at all.
constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}
bool Has(const std::string& lowerName, const char* part) {
    return lowerName.find(part) != std::string::npos;
}
}  // namespace

FontLibrary::FontLibrary(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file() && Lower(entry.path().extension().string()) == ".ttf")
            files.push_back(entry.path());
    // A directory is listed in no particular order; sorting makes the choice of file the same on
    // every run.
    std::sort(files.begin(), files.end());

    for (const fs::path& file : files) {
        std::string name = Lower(file.filename().string());
        if (Has(name, "italic") || Has(name, "oblique")) continue;
        std::string& slot = File(Has(name, "cjk") ? FontFace::Cjk : FontFace::Main, Has(name, "bold"));
        // The first name in order takes an empty slot and a later "regular" replaces it:
        // Sans-Light.ttf, then Sans-Regular.ttf, leaves the regular one.
        if (slot.empty() || Has(name, "regular")) slot = file.string();
    }
    // A face with only a bold file uses it as regular too, so from here an empty regular slot
    // means the face has no file.
    for (auto& byBold : files_)
        if (byBold[0].empty()) byBold[0] = byBold[1];
    std::string& main = File(FontFace::Main, false);
    if (main.empty() && fs::exists(kSystemFont, ec)) main = kSystemFont;
    if (main.empty()) {
        engine::Debug::LogError("No font found in " + folder + ": text is not drawn");
        return;
    }
    std::string found;
    for (auto& byBold : files_)
        for (auto& file : byBold)
            if (!file.empty() && found.find(file) == std::string::npos)
                found += (found.empty() ? "" : ", ") + file;
    engine::Debug::Log("Fonts: " + found);
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : open_)
        if (font) TTF_CloseFont(font);
}

TTF_Font* FontLibrary::Get(FontFace face, int pixelSize, bool bold) {
    // The key is made before a missing CJK face turns into the main one. Such a request gets its
    // own entry and its own opened font, so the destructor closes no font twice.
    auto key = std::make_tuple(face, pixelSize, bold);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    if (File(face, false).empty()) face = FontFace::Main;
    const bool emboldened = bold && File(face, true).empty();
    const std::string& file = File(face, bold && !emboldened);
    TTF_Font* font = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pixelSize);
    if (!font && !file.empty()) engine::Debug::LogError("Cannot open font " + file + ": " + TTF_GetError());
    if (font && emboldened) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    // A failed open is kept as nullptr, so it is logged once per key and not tried again.
    open_.emplace(key, font);
    return font;
}

FontFace FontLibrary::FaceFor(char32_t codepoint, int pixelSize, bool bold) {
    if (File(FontFace::Cjk, false).empty()) return FontFace::Main;
    TTF_Font* main = Get(FontFace::Main, pixelSize, bold);
    if (main && TTF_GlyphIsProvided32(main, Uint32(codepoint))) return FontFace::Main;
    TTF_Font* cjk = Get(FontFace::Cjk, pixelSize, bold);
    // A glyph that neither font has goes to the main face.
    return cjk && TTF_GlyphIsProvided32(cjk, Uint32(codepoint)) ? FontFace::Cjk : FontFace::Main;
}

}  // namespace platform
