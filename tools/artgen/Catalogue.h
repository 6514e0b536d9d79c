// The list of every picture artgen makes: where it goes, its size, how it is drawn.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace artgen {

// Pictures are drawn at twice their size in reference units.
constexpr double kPixelsPerUnit = 2.0;

struct Picture {
    std::string folder;  // below Resources, e.g. "UI/Cards"
    std::string name;    // the sprite name; the file is name + ".png"
    double width = 0;    // reference units
    double height = 0;
    std::function<void(cairo_t*)> draw;  // draws in reference units, origin top-left, y down
    std::string about;                   // one line for the manifest; empty for card pieces
    bool opaque = false;
};

// A stretchable picture's fixed border in reference units.
struct Slice {
    std::string name;
    double left, bottom, right, top;
};

struct Catalogue {
    std::vector<Picture> pictures;
    std::vector<Slice> slices;

    void Add(Picture picture) { pictures.push_back(std::move(picture)); }
    void AddSliced(Picture picture, double left, double bottom, double right, double top) {
        slices.push_back({picture.name, left, bottom, right, top});
        Add(std::move(picture));
    }
    void AddSliced(Picture picture, double border) {
        AddSliced(std::move(picture), border, border, border, border);
    }
};

void AddCardPieces(Catalogue& catalogue);
void AddCourts(Catalogue& catalogue);
void AddBacks(Catalogue& catalogue);
void AddBackdrops(Catalogue& catalogue);
void AddIcons(Catalogue& catalogue);
void AddWidgets(Catalogue& catalogue);
void AddAwards(Catalogue& catalogue);

Catalogue BuildCatalogue();

// n written with at least two digits: 1 gives "01".
std::string TwoDigits(int n);

}  // namespace artgen
