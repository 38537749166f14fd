// A height-field terrain with texture layers. The terrain starts at its object's position and spans
// `size` along +X and +Z; heights are 0..1 of size.y. Layer weights answer "what is under this point".
#pragma once

#include "engine/content/TypeRegistry.h"
#include "engine/physics/Collider.h"

#include <vector>

namespace engine {

struct TerrainData {
    vec3 size{100, 10, 100};
    int heightmapResolution = 2; // samples per side
    std::vector<float> heights;  // resolution x resolution, row by row along +Z; empty is flat
    int alphamapResolution = 1;  // cells per side
    int alphamapLayers = 1;
    std::vector<float> alphamaps; // resolution x resolution x layers, rows along +Z; empty is all layer 0

    // Height above the terrain's origin at local (x, z) metres, interpolated across the cell.
    float HeightAt(float x, float z) const;
    // The weights of every layer in the alphamap cell under local (x, z).
    std::vector<float> WeightsAt(float x, float z) const;
    // Sample (i along X, j along Z) of the height map, 0..1.
    float Sample(int i, int j) const;
    static void Describe(TypeInfo<TerrainData>& t);
};

class TerrainCollider final : public Collider {
public:
    TerrainData terrainData;
    Kind kind() const override { return Kind::Terrain; }

    // World height of the terrain surface under a world point (the terrain's base height outside it).
    float SampleHeight(vec3 worldPos) const;
    // Weights of the texture layers under a world point (clamped to the terrain's edge), one per layer.
    std::vector<float> GetLayerWeights(vec3 worldPos) const;
    // Index of the layer with the largest weight under a world point.
    int GetDominantLayer(vec3 worldPos) const;
};

} // namespace engine
