// The application icon: two cards fanned on a felt tile, for the desktop's icon theme. Not part
// of the catalogue: the game never loads it.
#pragma once

#include <filesystem>
#include <string>

#include "Image.h"

namespace artgen {

// Draws the icon on a square of `pixels` on a side.
Image RenderAppIcon(int pixels);

// Writes the icon as <size>.png in `dir` at every size the desktop is given. Returns an error
// message, empty on success.
std::string WriteAppIcons(const std::filesystem::path& dir);

}  // namespace artgen
