#pragma once
#include <string>

#include "engine/Resources.h"

// The card table's sprites by bare name (the picture's file stem), from everything under "UI".
namespace TableSprites {
// Empty, with one log line, when no sprite has that name.
engine::SpritePtr Get(const std::string& name);
}  // namespace TableSprites
