// Outlines from font files: lettering, and pictograms by name.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "tools/assets/paint/shape.h"

namespace kvr::assets {

// For one thread at a time: take the shapes while planning and hand those to the jobs.
class Typeface {
public:
    static Typeface Headline();
    static Typeface Pictograms();
    Typeface(Typeface&&) noexcept;
    ~Typeface();

    // One unit to the em, on the baseline y = 0. `tracking` is added after each letter.
    Shape Lettering(std::string_view ascii, float tracking) const;

    // About one unit across. Throws for an unknown name.
    Shape Pictogram(const std::string& name) const;

private:
    struct Face;
    explicit Typeface(const char* path);
    std::unique_ptr<Face> face;
};

}  // namespace kvr::assets
