/*
 * Changes letter case in UTF-8 text by decoding one code point at a time, mapping it and encoding
 * it again. The four public functions share the Transform loop and differ only in the mapping they
 * pass, which may look at the position and at the previous character. Lower and Upper read the
 * same range table in opposite directions and fall back to small tables for letters that fit no
 * range. No state is kept between calls.
 */
#include "screens/TextCase.h"

#include <array>

namespace {

// Lies above 0x10FFFF, the last Unicode code point, so it cannot be mistaken for a decoded
// character.
constexpr char32_t kInvalid = 0xFFFFFFFF;

// Upper-case letters first..last (every `step`-th one from first) whose lower case lies
// `toLower` code points higher.
struct CaseRange {
    char32_t first, last;
    char32_t toLower;
    char32_t step;
};

// Step 2 is for alphabets where capital and small letters alternate: 0x100 is a capital and 0x101
// its small letter, so only every second code point counts as upper case. The gaps are deliberate:
// 0xD7 between two Latin-1 rows is the multiplication sign.
constexpr std::array<CaseRange, 20> kRanges{{
    {0x41, 0x5A, 32, 1},   // A-Z
    {0xC0, 0xD6, 32, 1},   // Latin-1 À-Ö
    {0xD8, 0xDE, 32, 1},   // Latin-1 Ø-Þ
    {0x100, 0x12E, 1, 2},  // Latin Extended-A pairs
    {0x132, 0x136, 1, 2},  {0x139, 0x147, 1, 2},  {0x14A, 0x176, 1, 2},  {0x179, 0x17D, 1, 2},
    {0x386, 0x386, 38, 1},  // Greek with tonos
    {0x388, 0x38A, 37, 1}, {0x38C, 0x38C, 64, 1}, {0x38E, 0x38F, 63, 1}, {0x391, 0x3A1, 32, 1},  // Greek Α-Ρ
    {0x3A3, 0x3AB, 32, 1},  // Greek Σ-Ϋ
    {0x400, 0x40F, 80, 1},  // Cyrillic Ѐ-Џ
    {0x410, 0x42F, 32, 1},  // Cyrillic А-Я
    {0x460, 0x480, 1, 2},   // Cyrillic pairs
    {0x48A, 0x4BE, 1, 2},  {0x4C1, 0x4CD, 1, 2},  {0x4D0, 0x52E, 1, 2},
}};

// Single mappings outside the ranges: {from, to}.
constexpr std::array<std::array<char32_t, 2>, 3> kLowerSpecials{
    {{0x130, 0x69}, {0x178, 0xFF}, {0x4C0, 0x4CF}}};
// Not every pair has a way back: the final sigma 0x3C2 goes up to 0x3A3, but that letter goes down
// to 0x3C3 through the ranges.
constexpr std::array<std::array<char32_t, 2>, 4> kUpperSpecials{
    {{0x131, 0x49}, {0x3C2, 0x3A3}, {0xFF, 0x178}, {0x4CF, 0x4C0}}};

bool InRange(const CaseRange& r, char32_t upper) {
    // The lower bound is tested first, so the unsigned subtraction cannot wrap.
    return upper >= r.first && upper <= r.last && (upper - r.first) % r.step == 0;
}

template <size_t N>
char32_t Special(const std::array<std::array<char32_t, 2>, N>& table, char32_t c) {
    for (const auto& [from, to] : table)
        if (from == c) return to;
    return c;
}

char32_t Lower(char32_t c) {
    for (const CaseRange& r : kRanges)
        if (InRange(r, c)) return c + r.toLower;
    return Special(kLowerSpecials, c);
}

char32_t Upper(char32_t c) {
    // Undoes the offset and asks whether the result is a capital: 0x61 - 32 is 0x41, so "a"
    // becomes "A". The first test keeps small code points from wrapping below zero.
    for (const CaseRange& r : kRanges)
        if (c >= r.toLower && InRange(r, c - r.toLower)) return c - r.toLower;
    return Special(kUpperSpecials, c);
}

// The apostrophe counts as part of a word, so "don't" becomes "Don't" and not "Don'T".
bool IsWordChar(char32_t c) {
    if (c < 0x80)
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '\'';
    const bool space = c == 0xA0 || (c >= 0x2000 && c <= 0x200B) || c == 0x3000;
    // The ranges leave out 0x2019, the typographic apostrophe, for the same reason. Any other
    // character beyond ASCII that is not listed counts as part of a word.
    const bool punctuation = c == 0xAB || c == 0xBB || c == 0xBF || c == 0xA1 ||
                             (c >= 0x2010 && c <= 0x2018) || (c >= 0x201A && c <= 0x206F) ||
                             (c >= 0x3001 && c <= 0x3011);
    return !space && !punctuation;
}

// Decodes the code point at text[pos]; kInvalid, length 1, for a malformed sequence.
char32_t Decode(const std::string& text, size_t pos, size_t& length) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    const unsigned char lead = byte(0);
    // Stays 1 on every failure, so the caller passes over one byte and tries again at the next.
    length = 1;
    if (lead < 0x80) return lead;
    // The number of continuation bytes. 0xC0 and 0xC1 could only start overlong forms, and leads
    // above 0xF4 would exceed the Unicode range.
    const size_t extra = lead >= 0xC2 && lead <= 0xDF   ? 1
                         : lead >= 0xE0 && lead <= 0xEF ? 2
                         : lead >= 0xF0 && lead <= 0xF4 ? 3
                                                        : 0;
    if (extra == 0 || pos + extra >= text.size()) return kInvalid;
    // Keeps the payload bits of the lead byte: five, four or three for one, two or three further
    // bytes. C3 89 gives 3, then 3 << 6 | 9 = 0xC9.
    char32_t c = lead & (0x3F >> extra);
    for (size_t i = 1; i <= extra; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return kInvalid;
        c = c << 6 | (byte(i) & 0x3F);
    }
    // Rejects values written with more bytes than they need, surrogates and values beyond the last
    // code point.
    const char32_t minimum = extra == 1 ? 0x80 : extra == 2 ? 0x800 : 0x10000;
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kInvalid;
    length = extra + 1;
    return c;
}

// Expects a valid code point. The byte count can differ from the input: 0x130 takes two bytes, its
// lower case "i" only one.
void Encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | c >> 6);
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | c >> 12);
        out += char(0x80 | (c >> 6 & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | c >> 18);
        out += char(0x80 | (c >> 12 & 0x3F));
        out += char(0x80 | (c >> 6 & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Rewrites every well-formed code point through map(code point, index of the code point,
// previous code point or 0); malformed bytes are copied.
template <class Map>
std::string Transform(const std::string& text, Map map) {
    std::string out;
    out.reserve(text.size());
    char32_t previous = 0;
    size_t index = 0;
    // The index also counts malformed bytes, so after a broken first byte no later character
    // counts as the first.
    for (size_t pos = 0; pos < text.size(); ++index) {
        size_t length = 0;
        const char32_t c = Decode(text, pos, length);
        if (c == kInvalid)
            out += text[pos];
        else
            Encode(map(c, index, previous), out);
        // Zero is no word character, so a letter after a malformed byte starts a new word in title
        // case.
        previous = c == kInvalid ? 0 : c;
        pos += length;
    }
    return out;
}

}  // namespace

std::string TextCase::ToLower(const std::string& text) {
    return Transform(text, [](char32_t c, size_t, char32_t) { return Lower(c); });
}

std::string TextCase::ToUpper(const std::string& text) {
    return Transform(text, [](char32_t c, size_t, char32_t) { return Upper(c); });
}

std::string TextCase::ToTitleCase(const std::string& text) {
    return Transform(text, [](char32_t c, size_t index, char32_t previous) {
        return index == 0 || !IsWordChar(previous) ? Upper(c) : c;
    });
}

std::string TextCase::CapitalizeFirst(const std::string& text) {
    return Transform(text, [](char32_t c, size_t index, char32_t) { return index == 0 ? Upper(c) : c; });
}
