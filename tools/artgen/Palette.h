// The one palette shared by every picture.
#pragma once

#include "Draw.h"

namespace artgen::palette {

// Hex splits each value into red, green and blue fractions at compile time: 0xD62F3F becomes about
// 0.84, 0.18, 0.25. SuitColor uses this for diamonds and hearts, and the deep shade ends their
// gradient.
constexpr Rgb kRed = Hex(0xD62F3F);
constexpr Rgb kRedDeep = Hex(0xA81B2C);
// The spades and clubs counterpart of the red pair.
constexpr Rgb kInk = Hex(0x262B38);
constexpr Rgb kInkDeep = Hex(0x10131A);
constexpr Rgb kPaper = Hex(0xFFFFFF);
// Blue is the lowest channel here and in kPaperEdge, so both shades are warm rather than neutral
// grey.
constexpr Rgb kPaperShade = Hex(0xF2EFE8);
constexpr Rgb kPaperEdge = Hex(0xCFCABF);

// A mid tone with a darker and a lighter companion.
constexpr Rgb kGold = Hex(0xF2B632);
constexpr Rgb kGoldDeep = Hex(0xC7831A);
constexpr Rgb kGoldLight = Hex(0xFFE08A);
constexpr Rgb kSilver = Hex(0xC9D1DB);
constexpr Rgb kSilverDeep = Hex(0x8D98A7);
constexpr Rgb kBronze = Hex(0xD98A4E);
constexpr Rgb kBronzeDeep = Hex(0x9C5A2A);
constexpr Rgb kPlatinum = Hex(0xBFE9F5);
constexpr Rgb kPlatinumDeep = Hex(0x5FA9C9);

constexpr Rgb kGreen = Hex(0x3DBE5C);
constexpr Rgb kGreenDeep = Hex(0x23913E);
constexpr Rgb kBlue = Hex(0x3A8DEB);
constexpr Rgb kBlueDeep = Hex(0x2262C2);
constexpr Rgb kOrange = Hex(0xFF9F2E);
constexpr Rgb kOrangeDeep = Hex(0xE0700F);
constexpr Rgb kPurple = Hex(0x8E5BD9);
constexpr Rgb kPink = Hex(0xF0628E);
constexpr Rgb kTeal = Hex(0x22B3A6);
constexpr Rgb kGrey = Hex(0xB9BEC7);
constexpr Rgb kGreyDeep = Hex(0x8C929D);
constexpr Rgb kNight = Hex(0x1B2230);
constexpr Rgb kNightLight = Hex(0x2D374A);
constexpr Rgb kText = Hex(0x3B4254);
constexpr Rgb kPanel = Hex(0xFBFAF7);
constexpr Rgb kPanelLine = Hex(0xE4E0D8);
constexpr Rgb kFelt = Hex(0x1E7A46);
constexpr Rgb kHint = Hex(0xFFD84A);

}  // namespace artgen::palette
