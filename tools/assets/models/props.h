// The models without a skeleton: the battlefield's machines, structures, objectives, projectiles.
#pragma once

#include "tools/assets/frame/job.h"
#include "tools/assets/models/assembly.h"
#include "tools/assets/models/glb_writer.h"

namespace kvr::assets {

Jobs PropJobs(const Workshop& workshop);

// Adds the piece's triangles. Its paint darkens towards the ground, from `fullyLitAt` down, which
// stands in for the shade that the game's lighting does not cast there.
void AppendPiece(GlbMesh& mesh, const Piece& piece, float fullyLitAt);

}  // namespace kvr::assets
