#pragma once
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

namespace platform {

enum class FontFace { Main, Cjk };

// The fonts text is drawn with, found by scanning a folder for .ttf files: a main and a CJK face
// (its file name contains "CJK") for the glyphs the main face lacks, each regular and bold (by file
// name). Fonts are opened per pixel size on first use.
class FontLibrary {
  public:
    explicit FontLibrary(const std::string& folder);
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    // False when no font file was found: text is not drawn.
    bool available() const { return !File(FontFace::Main, false).empty(); }
    // The face's font at the size; a missing bold file is made by emboldening the regular one, a
    // missing CJK face falls back to the main one.
    // nullptr when the file cannot be opened.
    TTF_Font* Get(FontFace face, int pixelSize, bool bold);
    // The face that draws the codepoint: the main one unless only the CJK font has the glyph.
    FontFace FaceFor(char32_t codepoint, int pixelSize, bool bold);

  private:
    std::string& File(FontFace face, bool bold) { return files_[int(face)][int(bold)]; }
    const std::string& File(FontFace face, bool bold) const { return files_[int(face)][int(bold)]; }

    std::string files_[2][2];  // by face, then bold
    std::map<std::tuple<FontFace, int, bool>, TTF_Font*> open_;
};

}  // namespace platform
