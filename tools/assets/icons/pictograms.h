// The pictograms that icons are made of: our own polygons first, then the icon font.
#pragma once

#include <map>
#include <string>

#include "tools/assets/frame/workshop.h"
#include "tools/assets/paint/typeface.h"

namespace kvr::assets {

class Pictograms {
public:
    explicit Pictograms(const Workshop& workshop);

    // A recipe is a name, then optionally "@" and a clockwise turn in degrees; "-" is no shape.
    Shape Get(const std::string& recipe) const;

private:
    Typeface font = Typeface::Pictograms();
    std::map<std::string, Shape> own;
};

}  // namespace kvr::assets
