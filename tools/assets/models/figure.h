// An operator or the minion: a recipe's pieces hung on the skeleton, and the clips that move it.
#pragma once

#include <memory>

#include "tools/assets/models/assembly.h"
#include "tools/assets/models/skeleton.h"

namespace kvr::assets {

// The wardrobe, the figures, their poses and their clips.
std::shared_ptr<const RecipeBook> ReadFigureBook(const Workshop& workshop);

class Figure {
public:
    // Both arguments must outlive the figure.
    Figure(const RecipeBook& book, const Statement& recipe);

    // The pieces in the figure's space. Coarse ones are held to the recipe's budget of triangles.
    Assembly Dress(const Joints& joints, Detail detail) const;

    // How it stands with its tool.
    Joints Standing() const { return Solve(stance, build); }
    Joints Posing() const;  // for its portraits

    // `clip NAME/STANCE` if there is one for this figure's stance, or else `clip NAME`.
    const Statement& Clip(const std::string& name) const;
    Joints Playing(const Statement& clip, float seconds) const;

private:
    const RecipeBook& book;
    const Statement& recipe;
    Build build;
    std::string stanceName;
    Pose stance;
};

int BoneOf(const Piece& piece);

}  // namespace kvr::assets
