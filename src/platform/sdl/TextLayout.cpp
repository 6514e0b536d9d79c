/*
 * Breaks runs of UTF-8 text into lines and positions the pieces to draw. The text is first cut
 * into atoms, whose fragments each lie in one run and use one font face. Greedy filling then gives
 * the atoms line numbers, and neighbouring fragments on a line are joined into pieces, which are
 * measured again for their final positions. Fragments and pieces hold byte offsets into the run's
 * text, so the caller needs the same strings to draw them.
 */
#include "platform/sdl/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace platform {

namespace {
// The codepoint at text[at] and its byte count; a malformed sequence reads as one U+FFFD byte.
char32_t Decode(const std::string& text, std::size_t at, std::size_t& length) {
    // Char may be signed, and a lead byte such as 0xE3 would then be negative and fail the shifts
    // below.
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    std::size_t n = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xE  ? 3
                    : (lead >> 3) == 0x1E ? 4
                                          : 0;
    // Set before the checks, so a malformed sequence moves the caller on by one byte and decoding
    // resumes at the next.
    length = 1;
    if (n == 0 || at + n > text.size()) return 0xFFFD;
    // The mask keeps the payload bits of the lead byte. For E3 81 82 it is 0x0F, leaving 3, and
    // the two following bytes add 1 and 2 to give 0x3042.
    char32_t cp = n == 1 ? lead : lead & (0x7Fu >> n);
    for (std::size_t i = 1; i < n; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0xFFFD;
        cp = cp << 6 | (byte(at + i) & 0x3Fu);
    }
    length = n;
    return cp;
}

bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}

// Hangul syllables lie outside these ranges, so Korean text breaks at its spaces like Latin text.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

// Punctuation that stays with the character before it.
bool ClosesLine(char32_t c) {
    static constexpr char32_t kClosing[] = {0x3001, 0x3002, 0xFF0C, 0xFF0E, 0xFF01, 0xFF1F, 0xFF1A,
                                            0xFF1B, 0x300D, 0x300F, 0x3011, 0xFF09, 0x30FC, ',',
                                            '.',    '!',    '?',    ':',    ';',    ')'};
    for (char32_t k : kClosing)
        if (c == k) return true;
    return false;
}

// CJK text may break before or after any character.
bool BreaksBetween(char32_t previous, char32_t next) {
    // One CJK neighbour is enough, so a Latin word next to a CJK character can be split from it. A
    // closing mark is never parted from what it follows.
    return (IsCjk(previous) || IsCjk(next)) && !ClosesLine(next);
}

// Without a font the width is 0.
int Width(TTF_Font* font, const std::string& text, std::size_t begin, std::size_t end) {
    int w = 0, h = 0;
    if (font) TTF_SizeUTF8(font, text.substr(begin, end - begin).c_str(), &w, &h);
    return w;
}

struct Fragment {
    int run;
    std::size_t begin, end;
    FontFace face;
};

// What a line breaks around: a word (no break inside), the spaces between words, or '\n'.
struct Atom {
    enum class Kind { Word, Space, Newline } kind;
    // A half-open range into the fragment list, empty for a newline. A word that spans two runs
    // has several fragments.
    std::size_t first, last;  // fragments
    int width = 0;
};

// A CJK character wrapped onto a last line of its own takes the character before it along, when
// that one is not alone on its line and both fit the width.
void KeepLastCharacterCompany(const std::vector<Atom>& atoms, std::vector<int>& lineOf, float wrapWidth) {
    // Steps back over trailing spaces and newlines to the last word. The test below then needs two
    // atoms before it.
    std::size_t last = atoms.size();
    while (last > 0 && atoms[last - 1].kind != Atom::Kind::Word) --last;
    if (last < 3) return;
    const std::size_t orphan = last - 1, before = last - 2;
    // Two words side by side without a space arise only where BreaksBetween allowed a cut, so a
    // break at a space is left alone.
    const bool broken = atoms[before].kind == Atom::Kind::Word && lineOf[before] == lineOf[orphan] - 1;
    // The atom before must not be the first on its line, or moving it would leave that line empty.
    // With a width of 100 and six characters of 20, the split 5 + 1 becomes 4 + 2.
    if (!broken || lineOf[before - 1] != lineOf[before] ||
        float(atoms[before].width + atoms[orphan].width) > wrapWidth)
        return;
    lineOf[before] = lineOf[orphan];
    // The space now ends its line, so it is dropped like the spaces at other breaks.
    if (atoms[before - 1].kind == Atom::Kind::Space) lineOf[before - 1] = -1;
}
}  // namespace

TextBlock LayOutText(FontLibrary& fonts, const std::vector<engine::TextRun>& runs, int pixelSize, bool bold,
                     float lineSpacing, float wrapWidth) {
    TextBlock block;
    TTF_Font* main = fonts.Get(FontFace::Main, pixelSize, bold);
    bool empty = true;
    for (const auto& run : runs) empty = empty && run.text.empty();
    // The main font supplies the line metrics, so without it there is no layout. The empty block
    // has width and height 0, which Place treats as nothing to draw.
    if (!main || empty) return block;

    std::vector<Fragment> fragments;
    std::vector<Atom> atoms;
    // Spaces do not choose a face but keep that of the word before them, so they do not split a
    // piece. Both this and previous carry over from run to run, so a colour change inside a word
    // does not allow a break.
    FontFace face = FontFace::Main;
    char32_t previous = 0;
    for (int r = 0; r < int(runs.size()); ++r) {
        const std::string& text = runs[size_t(r)].text;
        for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
            char32_t cp = Decode(text, at, length);
            if (cp == '\n') {
                atoms.push_back({Atom::Kind::Newline, fragments.size(), fragments.size()});
                previous = cp;
                continue;
            }
            Atom::Kind kind = IsSpace(cp) ? Atom::Kind::Space : Atom::Kind::Word;
            if (kind == Atom::Kind::Word) face = fonts.FaceFor(cp, pixelSize, bold);
            if (atoms.empty() || atoms.back().kind != kind ||
                (kind == Atom::Kind::Word && BreaksBetween(previous, cp)))
                atoms.push_back({kind, fragments.size(), fragments.size()});
            Atom& atom = atoms.back();
            // The first test keeps a new atom from extending the last fragment of the atom before
            // it.
            if (atom.last > atom.first && fragments.back().run == r && fragments.back().face == face)
                fragments.back().end = at + length;
            else
                fragments.push_back({r, at, at + length, face});
            atom.last = fragments.size();
            previous = cp;
        }
    }
    for (Atom& atom : atoms)
        for (std::size_t f = atom.first; f < atom.last; ++f) {
            const Fragment& fragment = fragments[f];
            // These widths only decide where lines break.
            atom.width += Width(fonts.Get(fragment.face, pixelSize, bold), runs[size_t(fragment.run)].text,
                                fragment.begin, fragment.end);
        }

    // Greedy line filling: the line of each atom, or -1 for the spaces at a break (dropped) and
    // the newlines.
    std::vector<int> lineOf(atoms.size(), -1);
    int line = 0, x = 0;
    bool lineHasWord = false;
    // The index of the space atom waiting for a word, with atoms.size() meaning none. A space gets
    // a line only when a word follows it there, so trailing spaces add no width.
    std::size_t spaces = atoms.size();
    for (std::size_t i = 0; i < atoms.size(); ++i) {
        const Atom& atom = atoms[i];
        switch (atom.kind) {
            case Atom::Kind::Newline:
                ++line;
                x = 0;
                lineHasWord = false;
                spaces = atoms.size();
                break;
            case Atom::Kind::Space:
                spaces = i;
                break;
            case Atom::Kind::Word: {
                const int spaceWidth = spaces < atoms.size() ? atoms[spaces].width : 0;
                // At x 60 a space of 5 and a word of 40 make 105, which breaks a width of 100. A
                // word wider than the limit stays whole, and lineHasWord keeps it from being
                // pushed down past an empty line.
                if (wrapWidth > 0 && lineHasWord && float(x + spaceWidth + atom.width) > wrapWidth) {
                    ++line;
                    x = 0;
                    // Forgets the pending space, so the new line starts with the word itself.
                    spaces = atoms.size();
                }
                if (spaces < atoms.size()) {
                    lineOf[spaces] = line;
                    x += atoms[spaces].width;
                }
                lineOf[i] = line;
                x += atom.width;
                lineHasWord = true;
                spaces = atoms.size();
                break;
            }
        }
    }
    if (wrapWidth > 0) KeepLastCharacterCompany(atoms, lineOf, wrapWidth);

    for (std::size_t i = 0; i < atoms.size(); ++i) {
        if (lineOf[i] < 0) continue;
        for (std::size_t f = atoms[i].first; f < atoms[i].last; ++f) {
            const Fragment& fragment = fragments[f];
            TextPiece* last = block.pieces.empty() ? nullptr : &block.pieces.back();
            // Only ranges that touch are joined, so CJK characters cut into single atoms are drawn
            // as one string again.
            if (last && last->line == lineOf[i] && last->run == fragment.run && last->face == fragment.face &&
                last->end == fragment.begin)
                last->end = fragment.end;
            else
                block.pieces.push_back(
                    {lineOf[i], fragment.run, fragment.begin, fragment.end, fragment.face, 0, 0});
        }
    }

    // Final positions come from measuring each piece whole, so drawing and measuring agree.
    int advance = std::max(1, int(std::lround(float(TTF_FontLineSkip(main)) * lineSpacing)));
    // Lines without text get a width of 0 too, so a piece's line number can be used as the index.
    block.lineWidths.assign(size_t(line) + 1, 0);
    for (TextPiece& piece : block.pieces) {
        TTF_Font* font = fonts.Get(piece.face, pixelSize, bold);
        int& lineWidth = block.lineWidths[size_t(piece.line)];
        piece.x = lineWidth;
        piece.y = piece.line * advance + TTF_FontAscent(main) - (font ? TTF_FontAscent(font) : 0);
        lineWidth += Width(font, runs[size_t(piece.run)].text, piece.begin, piece.end);
    }
    for (int w : block.lineWidths) block.width = std::max(block.width, w);
    // The last line counts with the full font height: three lines with height 22 and advance 24
    // take 70. A trailing newline adds a line.
    block.height = TTF_FontHeight(main) + line * advance;
    return block;
}

}  // namespace platform
