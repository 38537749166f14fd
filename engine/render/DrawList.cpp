// Culling and grouping of renderers. Groups keep the order their first member was met, so frames and
// screenshots come out the same every run.
#include "engine/render/DrawList.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

// Turns the enabled renderers into sorted draw lists in two steps. GatherRenderers snapshots each
// drawable renderer with its matrix and world bounds, and BuildDrawList filters that snapshot by
// one view's settings, so one gathering can serve several views. The shader name picks each
// material's kind, which decides between an instanced opaque batch, a single transparent item, or
// nothing for projectors. The lists hold raw pointers to renderers, meshes and materials, so those
// must outlive them.
ShaderKind ShaderKindOf(const Material& m) {
    const std::string& s = m.shader;
    if (s == "Projector/Multiply") return ShaderKind::ProjectorMultiply;
    if (s == "Projector/Additive") return ShaderKind::ProjectorAdditive;
    if (s == "Particles/Additive") return ShaderKind::ParticlesAdditive;
    if (s == "Particles/AlphaBlended") return ShaderKind::ParticlesAlpha;
    if (s == "Unlit/Transparent") return ShaderKind::UnlitTransparent;
    // This prefix also matches "Unlit/Transparent", so the exact test above has to come first.
    if (s.rfind("Unlit", 0) == 0) return ShaderKind::Unlit;
    // A self-lit material's texture is what it looks like (a night atlas with its lit windows).
    if (s.find("Self-Illumin") != std::string::npos) return ShaderKind::Unlit;
    // The slash keeps a name such as "TransparentX" out, which falls through to Lit.
    if (s == "Transparent" || s.rfind("Transparent/", 0) == 0) return ShaderKind::LitTransparent;
    return ShaderKind::Lit;
}

// Projector kinds count as transparent here too, so a caller that does not want them must drop
// them before asking.
bool IsTransparent(ShaderKind k) {
    return k != ShaderKind::Lit && k != ShaderKind::Unlit;
}

void DrawList::Clear() {
    opaque.clear();
    transparent.clear();
    visibleBounds = {};
    anyVisible = false;
}

namespace {

// Level 0 from 60 pixels across up, level 1 from 20, level 2 below: at those sizes the coarser
// outlines differ from the full ones by under a pixel or two.
int DetailLevel(const Bounds& b, const CullSettings& s) {
    // The box diagonal stands for the size. With 600 pixels per metre at 1 m, a 2 m diagonal seen
    // from 40 m covers 2 * 600 / 40 = 30 pixels, which is level 1. The 0.05 floor avoids dividing
    // by zero when the eye is at the centre.
    float size = glm::length(b.max - b.min);
    float distance = std::max(0.05f, glm::length(b.center() - s.lodEye));
    float pixels = size * s.lodPixelsPerMetre / distance;
    return pixels >= 60 ? 0 : pixels >= 20 ? 1 : 2;
}

} // namespace

void GatherRenderers(std::vector<DrawInstance>& out) {
    out.clear();
    for (MeshRenderer* r : MeshRenderer::Enabled()) {
        if (!r->mesh || r->sharedMaterials.empty()) continue;
        Mesh& mesh = *r->mesh;
        // Build has to run before the bounds are read below, since a built-in mesh has exact
        // bounds only once its geometry exists. A mesh left without geometry is skipped.
        if (mesh.vertices.empty() && !PrimitiveMesh::Build(mesh)) continue;
        DrawInstance d;
        d.renderer = r;
        d.model = r->transform()->localToWorldMatrix();
        d.bounds = Bounds::Transformed(mesh.boundsMin, mesh.boundsMax, d.model);
        out.push_back(d);
    }
}

void BuildDrawList(const std::vector<DrawInstance>& renderers, const CullSettings& settings, DrawList& out) {
    out.Clear();
    struct Key {
        Mesh* mesh;
        Material* material;
        // Part of the key because a batch carries a single receiveShadows flag for all its
        // instances.
        bool receive;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.mesh) * 31 ^ std::hash<const void*>()(k.material) ^
                   (k.receive ? 1 : 0);
        }
    };
    // Maps a key to its index in out.opaque; nearest and instanceDistance use the same index, so
    // all three must grow together.
    std::unordered_map<Key, size_t, KeyHash> groups;
    std::vector<float> nearest;                       // per group: its nearest instance
    std::vector<std::vector<float>> instanceDistance; // per group, per instance
    for (const DrawInstance& d : renderers) {
        const MeshRenderer& r = *d.renderer;
        if (settings.shadowCastersOnly && !r.castShadows) continue;
        // Masking with 31 keeps the shift within an int's 32 bits. Layer 8 passes when bit 8 is
        // set, and the default mask of -1 passes every layer.
        if (((settings.layerMask >> (r.gameObject()->layer & 31)) & 1) == 0) continue;
        if (settings.accept && !settings.accept(r)) continue;
        if (!settings.frustum.Intersects(d.bounds)) continue;
        Mesh* mesh = r.mesh.get();
        if (settings.lodPixelsPerMetre > 0 && PrimitiveMesh::HasCoarserLevels(*mesh))
            mesh = &PrimitiveMesh::AtLevel(*mesh, DetailLevel(d.bounds, settings));
        // A renderer with two opaque materials joins two groups, once for each; empty slots are
        // skipped.
        for (const auto& matRef : r.sharedMaterials) {
            Material* mat = matRef.get();
            if (!mat) continue;
            ShaderKind kind = ShaderKindOf(*mat);
            if (kind == ShaderKind::ProjectorMultiply || kind == ShaderKind::ProjectorAdditive) continue;
            if (IsTransparent(kind)) {
                // Transparent materials leave nothing in a shadow casters' list.
                if (settings.shadowCastersOnly) continue;
                out.transparent.push_back({r.mesh.get(), mat, d.model,
                                           glm::length(d.bounds.center() - settings.eye), r.receiveShadows,
                                           d.bounds});
                continue;
            }
            Key key{mesh, mat, r.receiveShadows};
            // The size before the push is the index the new batch is about to get. An existing key
            // keeps its old index and adds nothing.
            auto [it, added] = groups.try_emplace(key, out.opaque.size());
            if (added) {
                out.opaque.push_back({key.mesh, key.material, key.receive, {}, d.bounds});
                nearest.push_back(1e30f);
                instanceDistance.emplace_back();
            }
            float distance = glm::length(d.bounds.center() - settings.eye);
            DrawBatch& batch = out.opaque[it->second];
            batch.models.push_back(d.model);
            batch.bounds.min = glm::min(batch.bounds.min, d.bounds.min);
            batch.bounds.max = glm::max(batch.bounds.max, d.bounds.max);
            instanceDistance[it->second].push_back(distance);
            nearest[it->second] = std::min(nearest[it->second], distance);
            // The first box replaces the default one, which would otherwise be merged in and
            // stretch the result.
            if (!out.anyVisible) out.visibleBounds = d.bounds;
            out.visibleBounds.min = glm::min(out.visibleBounds.min, d.bounds.min);
            out.visibleBounds.max = glm::max(out.visibleBounds.max, d.bounds.max);
            out.anyVisible = true;
        }
    }
    // Opaque groups and their instances near to far, so the depth test spares the pixels behind: on a
    // software renderer shading is most of a frame's cost. Huge meshes (the ground) sort by their centre
    // and so usually come last.
    std::vector<size_t> order(out.opaque.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Sorts indices rather than batches, so nearest and instanceDistance can still be looked up by
    // the original group number. Being stable, it leaves equally near groups in the order they
    // were met.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return nearest[a] < nearest[b]; });
    std::vector<DrawBatch> sorted;
    sorted.reserve(order.size());
    for (size_t g : order) {
        DrawBatch& b = out.opaque[g];
        if (b.models.size() > 1) {
            std::vector<size_t> idx(b.models.size());
            for (size_t i = 0; i < idx.size(); ++i)
                idx[i] = i;
            // Distances 7, 3, 5 turn idx into 1, 2, 0, and the matrices are then copied in that
            // order.
            std::stable_sort(idx.begin(), idx.end(), [&](size_t x, size_t y) {
                return instanceDistance[g][x] < instanceDistance[g][y];
            });
            std::vector<glm::mat4> models(idx.size());
            for (size_t i = 0; i < idx.size(); ++i)
                models[i] = b.models[idx[i]];
            b.models = std::move(models);
        }
        sorted.push_back(std::move(b));
    }
    out.opaque = std::move(sorted);
    // Far to near lets each item blend over what lies behind it.
    std::stable_sort(out.transparent.begin(), out.transparent.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
}

} // namespace engine
