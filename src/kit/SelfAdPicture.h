#pragma once
// What the self-promotion views share: a promoted game's picture loaded from the download cache
// and kept whole inside its frame, and the tag pictures ("Textures/UI/" + name).
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/WeakRef.h"

namespace engine {
class RawImage;
}

namespace VantorSDK {

// The tag names, in order.
const std::vector<std::string>& SelfAdTagNames();
// Puts one of the tags, drawn at random, into the image.
void ShowRandomTag(engine::RawImage* image, const std::vector<std::string>& tagNames);
// Loads the cached file into the image (nothing changes when it is no picture; logged).
engine::Routine LoadSelfAdPicture(engine::WeakRef<engine::RawImage> image, std::string texture);
// Sizes the image to the largest rectangle of its texture's shape inside its parent's rectangle.
void FitInParent(engine::RawImage* image);

}  // namespace VantorSDK
