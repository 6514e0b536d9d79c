// One large picture showing every card of both styles composed as the game composes them, every
// back and backdrop, and the interface pictures.
#pragma once

#include "Catalogue.h"
#include "Render.h"

namespace artgen {

Image ContactSheet(const Catalogue& catalogue, const ImageSet& images);

}  // namespace artgen
