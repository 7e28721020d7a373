// The blended ground of a procedural battlefield: four textures, mixed to follow the map's layout.
#pragma once

#include "client/presentation/world/planet_theme.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace kvr {

class Match;

bool HasBlendedTerrain(const PlanetTheme& tema);

// A flat grid over the map, with texture coordinates in world units.
MeshRef BuildGroundMesh(float span);

// How near each point is to a lane (red), a camp, buff or pit (green), a wall (blue) and a base
// (alpha).
Image BuildSplatmap(const Match& match);

// Missing textures are logged, and leave their layer black.
MaterialRef BuildTerrainMaterial(const Match& match, const PlanetTheme& tema);

}  // namespace kvr
