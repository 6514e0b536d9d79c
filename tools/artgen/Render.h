// Renders the catalogue in parallel and writes the pictures and their data files.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "Catalogue.h"
#include "Image.h"

namespace artgen {

using ImageSet = std::map<std::string, Image>;

Image RenderPicture(const Picture& picture);
ImageSet RenderAll(const Catalogue& catalogue, unsigned threads);

// Writes every picture below `resources`, plus UI/slices.json and UI/Cards/card_layout.json.
// Returns an error message, empty on success.
std::string WriteAssets(const Catalogue& catalogue, const ImageSet& images,
                        const std::filesystem::path& resources);

// The manifest of interface pictures (everything with an `about` line), as Markdown.
std::string Manifest(const Catalogue& catalogue);

}  // namespace artgen
