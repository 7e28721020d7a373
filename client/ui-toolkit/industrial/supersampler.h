// Turns small flat meshes into smooth-edged pictures. Software OpenGL cannot afford multisampling,
// and a bolt head or a thin bar falls apart without it.
#pragma once

#include <vector>

#include "client/ui-toolkit/industrial/glyph_shapes.h"
#include "platform/io/image.h"

namespace kvr {

class Supersampler {
public:
    Supersampler(int width, int height);

    // The triangle is in the unit square, y down, and hides what was filled before.
    void Fill(const Triangle2D& triangle, float brightness = 1);

    // Grey, with the coverage as alpha.
    Image Resolve() const;

private:
    static constexpr int Samples = 4;  // each way

    int width;
    int height;
    std::vector<std::uint8_t> levels;  // 0 is empty
};

}  // namespace kvr
