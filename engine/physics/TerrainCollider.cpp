// Height and texture-layer lookups of a terrain, matching the triangles the height field collides with.
#include "engine/physics/TerrainCollider.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// How far along an extent a local coordinate is, 0..1: points off the terrain read its edge, and a
// terrain with no extent (or a NaN position) reads its start, so the cells below are always valid ints.
float Fraction(float x, float extent) {
    float f = extent > 0 ? x / extent : 0;
    return f > 0 ? std::min(f, 1.0f) : 0;
}

} // namespace

float TerrainData::Sample(int i, int j) const {
    int res = std::max(2, heightmapResolution);
    if (heights.size() != static_cast<size_t>(res) * res) return 0;
    i = std::clamp(i, 0, res - 1);
    j = std::clamp(j, 0, res - 1);
    return heights[static_cast<size_t>(j) * res + i];
}

float TerrainData::HeightAt(float x, float z) const {
    int res = std::max(2, heightmapResolution);
    if (heights.size() != static_cast<size_t>(res) * res) return 0; // flat, as every sample reads
    float gx = Fraction(x, size.x) * (res - 1);
    float gz = Fraction(z, size.z) * (res - 1);
    int i = std::min(static_cast<int>(gx), res - 2), j = std::min(static_cast<int>(gz), res - 2);
    float fx = gx - i, fz = gz - j;
    float h00 = Sample(i, j), h10 = Sample(i + 1, j), h01 = Sample(i, j + 1), h11 = Sample(i + 1, j + 1);
    // Each cell is split along its (1, 0)-(0, 1) diagonal, as the collision height field is.
    float h = fx + fz <= 1 ? h00 + fx * (h10 - h00) + fz * (h01 - h00)
                           : h11 + (1 - fx) * (h01 - h11) + (1 - fz) * (h10 - h11);
    return h * size.y;
}

std::vector<float> TerrainData::WeightsAt(float x, float z) const {
    int layers = std::max(1, alphamapLayers);
    int res = std::max(1, alphamapResolution);
    std::vector<float> out(layers, 0.0f);
    if (alphamaps.size() != static_cast<size_t>(res) * res * layers) {
        out[0] = 1; // no painted layers: everything is the first
        return out;
    }
    // The cell under the point, as an alphamap is painted: cells of size / resolution.
    int i = std::min(static_cast<int>(Fraction(x, size.x) * res), res - 1);
    int j = std::min(static_cast<int>(Fraction(z, size.z) * res), res - 1);
    size_t base = (static_cast<size_t>(j) * res + i) * layers;
    for (int l = 0; l < layers; ++l)
        out[l] = alphamaps[base + l];
    return out;
}

void TerrainData::Describe(TypeInfo<TerrainData>& t) {
    // Sizes divide positions into cells, and resolutions size the height field Bullet gets.
    t.Field("size", &TerrainData::size)
        .Above(0)
        .Field("heightmapResolution", &TerrainData::heightmapResolution)
        .Between(2, 4097)
        .Field("heights", &TerrainData::heights)
        .Field("alphamapResolution", &TerrainData::alphamapResolution)
        .Between(1, 4096)
        .Field("alphamapLayers", &TerrainData::alphamapLayers)
        .Between(1, 32)
        .Field("alphamaps", &TerrainData::alphamaps);
}

float TerrainCollider::SampleHeight(vec3 worldPos) const {
    vec3 origin = transform()->position();
    return origin.y + terrainData.HeightAt(worldPos.x - origin.x, worldPos.z - origin.z);
}

std::vector<float> TerrainCollider::GetLayerWeights(vec3 worldPos) const {
    vec3 origin = transform()->position();
    return terrainData.WeightsAt(worldPos.x - origin.x, worldPos.z - origin.z);
}

int TerrainCollider::GetDominantLayer(vec3 worldPos) const {
    std::vector<float> w = GetLayerWeights(worldPos);
    return static_cast<int>(std::max_element(w.begin(), w.end()) - w.begin());
}

} // namespace engine
