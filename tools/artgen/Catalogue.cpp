/*
 * Fills one catalogue by handing it to each Add function in turn; pictures appended through
 * Catalogue::Add keep that call order.
 */
#include "Catalogue.h"

#include <cstdio>

namespace artgen {

Catalogue BuildCatalogue() {
    Catalogue catalogue;
    AddCardPieces(catalogue);
    AddCourts(catalogue);
    AddBacks(catalogue);
    AddBackdrops(catalogue);
    AddIcons(catalogue);
    AddWidgets(catalogue);
    AddAwards(catalogue);
    return catalogue;
}

std::string TwoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

}  // namespace artgen
