// Follows a recipe and gathers the painted pieces that it describes.
#pragma once

#include "tools/assets/models/shapes.h"
#include "tools/assets/paint/palette.h"

namespace kvr::assets {

enum class Finish { Enamel, Hazard, Steel, Rubber, Cloth, Leather, Skin, Hair, Glass, Glow };

struct Coat {
    Rgb colour{1};
    Finish finish = Finish::Enamel;
};

// A patch of another paint: a stripe, a stencil, an eyebrow. Only portraits are near enough for it.
struct Mark {
    Coat coat;
    glm::mat4 fromShape;  // the patch is centred on the origin of the space this leads to
    glm::vec3 halfSize;
    float softness = 0;
    float opacity = 1;
    bool round = false;
};

struct Piece {
    TriangleMesh mesh;  // in the space of its node
    std::string node;   // a bone or a moving part; empty for the model's root
    Coat coat;
    std::vector<Mark> marks;
    bool essential = false;
};

struct Assembly {
    std::vector<Piece> pieces;
    std::map<std::string, glm::vec3> pivots;  // of the moving parts
    std::map<std::string, Coat> coats;        // as the recipe's top level left them

    // Drops the pieces that show the least for their triangles until the rest fit.
    void KeepWithin(std::size_t triangles);
};

Assembly Assemble(const RecipeBook& book, const Statement& recipe, Detail detail);

}  // namespace kvr::assets
