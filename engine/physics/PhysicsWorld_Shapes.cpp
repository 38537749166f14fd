// Bullet shapes for each kind of collider, at the collider's world scale: boxes, spheres, capsules,
// triangle meshes with smoothed internal edges, convex hulls, built-in primitives and height fields.
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265f;

float MaxAbs(vec3 v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

// Box margins sit inside the box; small boxes get small margins so they keep their size.
std::unique_ptr<btCollisionShape> MakeBox(vec3 half) {
    // The floor keeps flat or zero-sized boxes from collapsing to no thickness.
    half = glm::max(glm::abs(half), vec3(1e-4f));
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    // A half size of 0.5 gets the full 0.04; a half size of 0.05 gets 0.01.
    box->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
    return box;
}

// Triangles of the flat primitives, which have no vertex data of their own.
void FlatPrimitive(const std::string& name, std::vector<vec3>& v, std::vector<uint32_t>& idx) {
    // At scale 1 the plane is 10 by 10 in xz and the quad is 1 by 1 in xy.
    float h = name == "plane" ? 5.0f : 0.5f;
    if (name == "plane")
        v = {{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}};
    else
        v = {{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}};
    idx = {0, 1, 2, 0, 2, 3};
}

} // namespace

// Gathers what the shape is built from, so that comparing it with the stored key tells whether a
// rebuild is needed. The collider's centre is left out because it only affects placement. Anything
// new that BuildShape reads should be added here too, or changes to it will go unnoticed.
ShapeKey PhysicsWorld::KeyOf(const Collider* c, vec3 scale) const {
    ShapeKey k;
    k.kind = c->kind();
    k.scale = glm::abs(scale);
    switch (k.kind) {
    case Collider::Kind::Box:
        k.a = static_cast<const BoxCollider*>(c)->size;
        break;
    case Collider::Kind::Sphere:
        k.a.x = static_cast<const SphereCollider*>(c)->radius;
        break;
    case Collider::Kind::Capsule: {
        auto* cap = static_cast<const CapsuleCollider*>(c);
        k.a = {cap->radius, cap->height, static_cast<float>(cap->direction)};
        break;
    }
    case Collider::Kind::Mesh: {
        auto* m = static_cast<const MeshCollider*>(c);
        k.source = m->sharedMesh.get();
        // Bullet's triangle meshes cannot be used on moving bodies, so a solid mesh owned by a
        // body becomes a hull. This reads the owner, so ownership must be resolved before keys are
        // compared.
        k.convex = m->convex || (c->internal()->owner && !c->isTrigger);
        // Meshes are compared by pointer and vertex count, not by vertex positions.
        k.dataSize = m->sharedMesh ? m->sharedMesh->vertices.size() : 0;
        break;
    }
    case Collider::Kind::Terrain: {
        const TerrainData& d = static_cast<const TerrainCollider*>(c)->terrainData;
        k.a = d.size;
        k.b = {static_cast<float>(d.heightmapResolution), 0, 0};
        k.dataSize = d.heights.size();
        k.scale = vec3(1); // terrains keep their size whatever the transform's scale
        break;
    }
    case Collider::Kind::None:
        break;
    }
    return k;
}

// No Bullet object in the world may be using the old shape: callers take the body or object out
// first. The shape can end up null, for instance for a mesh collider without a mesh; RebuildBody
// then puts an empty shape in its place and SyncStandalone makes no object.
void PhysicsWorld::BuildShape(Collider* c, const ShapeKey& key, vec3 scale) {
    ColliderInternal* ci = c->internal();
    ci->key = key;
    // The shape goes first because it points into the triangles, edge info and heights cleared
    // after it.
    ci->shape.reset();
    ci->parts.clear();
    ci->triangles.reset();
    ci->edgeInfo.reset();
    ci->heights.clear();
    ci->offset = vec3(0);
    ci->volume = 0;
    scale = glm::abs(scale);
    switch (key.kind) {
    case Collider::Kind::Box: {
        vec3 size = glm::abs(static_cast<BoxCollider*>(c)->size * scale);
        ci->shape = MakeBox(size * 0.5f);
        ci->volume = size.x * size.y * size.z;
        break;
    }
    case Collider::Kind::Sphere: {
        // A sphere cannot be stretched, so the largest axis scale wins: radius 0.5 at scale (1, 2,
        // 1) becomes 1.
        float r = std::max(1e-4f, std::abs(static_cast<SphereCollider*>(c)->radius) * MaxAbs(scale));
        ci->shape = std::make_unique<btSphereShape>(r);
        ci->volume = 4.0f / 3.0f * kPi * r * r * r;
        break;
    }
    case Collider::Kind::Capsule: {
        auto* cap = static_cast<CapsuleCollider*>(c);
        int dir = std::clamp(cap->direction, 0, 2);
        // The radius follows the wider of the two axes across the capsule.
        float across = std::max(scale[(dir + 1) % 3], scale[(dir + 2) % 3]);
        float r = std::max(1e-4f, std::abs(cap->radius) * across);
        // Bullet's length runs between the centres of the end caps. Height 2 with radius 0.5 gives
        // 1; a height below twice the radius gives 0, which is a sphere.
        float len = std::max(0.0f, std::abs(cap->height) * scale[dir] - 2 * r);
        if (dir == 0)
            ci->shape = std::make_unique<btCapsuleShapeX>(r, len);
        else if (dir == 1)
            ci->shape = std::make_unique<btCapsuleShape>(r, len);
        else
            ci->shape = std::make_unique<btCapsuleShapeZ>(r, len);
        ci->volume = kPi * r * r * len + 4.0f / 3.0f * kPi * r * r * r;
        break;
    }
    case Collider::Kind::Mesh: {
        auto* mc = static_cast<MeshCollider*>(c);
        const Mesh* mesh = mc->sharedMesh.get();
        if (!mesh) {
            Log::Warning("MeshCollider on '{}' has no mesh", c->gameObject()->name);
            break;
        }
        vec3 ext = (mesh->boundsMax - mesh->boundsMin) * scale;
        // The bounding box's volume stands in for the mesh's own when mass is shared out. The
        // floor gives flat meshes a small share instead of none.
        ci->volume = std::max(1e-6f, ext.x * ext.y * ext.z);
        std::vector<vec3> verts = mesh->vertices;
        std::vector<uint32_t> idx = mesh->indices;
        const std::string& prim = mesh->primitive;
        if (verts.empty() && (prim == "plane" || prim == "quad")) FlatPrimitive(prim, verts, idx);
        if (verts.empty()) {
            // The solid primitives are exact shapes of their own.
            if (prim == "sphere") {
                // The built-in sphere has radius 0.5 at scale 1.
                ci->shape = std::make_unique<btSphereShape>(0.5f * MaxAbs(scale));
            } else if (prim == "capsule") {
                // At scale 1 this is radius 0.5 with 1 between the cap centres, 2 tall in all.
                float r = 0.5f * std::max(scale.x, scale.z);
                ci->shape = std::make_unique<btCapsuleShape>(r, std::max(0.0f, 2 * scale.y - 2 * r));
            } else if (prim == "cylinder") {
                ci->shape =
                    std::make_unique<btCylinderShape>(btVector3(0.5f * scale.x, scale.y, 0.5f * scale.z));
            } else {
                // Any other primitive becomes a box over the mesh's bounds. The offset covers
                // bounds that are not centred: from 0 to 2 on an axis, the box moves by 1.
                ci->shape = MakeBox(0.5f * ext);
                ci->offset = 0.5f * (mesh->boundsMax + mesh->boundsMin) * scale;
            }
            break;
        }
        if (key.convex) {
            auto hull = std::make_unique<btConvexHullShape>();
            // The false puts off updating the bounds for each point; they are computed once after
            // the loop.
            for (vec3 v : verts)
                hull->addPoint(ToBt(v * scale), false);
            hull->recalcLocalAabb();
            hull->setMargin(0.01f);
            ci->shape = std::move(hull);
            break;
        }
        auto tris = std::make_unique<btTriangleMesh>(true, false);
        // Indices left over after the last full triangle are ignored, and triangles that point
        // outside the vertex list are skipped.
        for (size_t i = 0; i + 2 < idx.size(); i += 3) {
            if (idx[i] >= verts.size() || idx[i + 1] >= verts.size() || idx[i + 2] >= verts.size()) continue;
            tris->addTriangle(ToBt(verts[idx[i]] * scale), ToBt(verts[idx[i + 1]] * scale),
                              ToBt(verts[idx[i + 2]] * scale));
        }
        if (tris->getNumTriangles() == 0) {
            Log::Warning("MeshCollider on '{}': mesh has no triangles", c->gameObject()->name);
            break;
        }
        // The shape refers to the triangle mesh without owning it, so both are kept in the
        // collider's data. Moving the unique pointers does not move the objects they point to.
        auto bvh = std::make_unique<btBvhTriangleMeshShape>(tris.get(), true);
        ci->edgeInfo = std::make_unique<btTriangleInfoMap>();
        // Records how neighbouring triangles meet, so that contacts on shared edges can be given
        // smooth normals.
        btGenerateInternalEdgeInfo(bvh.get(), ci->edgeInfo.get());
        ci->triangles = std::move(tris);
        ci->shape = std::move(bvh);
        break;
    }
    case Collider::Kind::Terrain: {
        const TerrainData& d = static_cast<TerrainCollider*>(c)->terrainData;
        // At least two samples a side make one cell, and res - 1 is a divisor below.
        int res = std::max(2, d.heightmapResolution);
        // Bullet keeps a pointer to these heights instead of copying them, so the array must not
        // be resized while the shape exists.
        ci->heights.resize(static_cast<size_t>(res) * res);
        float lo = 1e30f, hi = -1e30f;
        for (int j = 0; j < res; ++j)
            for (int i = 0; i < res; ++i) {
                float h = d.Sample(i, j) * d.size.y;
                ci->heights[static_cast<size_t>(j) * res + i] = h;
                lo = std::min(lo, h);
                hi = std::max(hi, h);
            }
        // A flat terrain still needs some height range for its bounds.
        if (hi - lo < 1e-3f) hi = lo + 1e-3f;
        auto field =
            std::make_unique<btHeightfieldTerrainShape>(res, res, ci->heights.data(), lo, hi, 1, false);
        // The field is built with one unit between samples. With 129 samples over 256 units, each
        // cell becomes 2 wide.
        field->setLocalScaling(btVector3(d.size.x / (res - 1), 1, d.size.z / (res - 1)));
        // Bullet centres the field on its box; the terrain starts at its object's position.
        ci->offset = {0.5f * d.size.x, 0.5f * (lo + hi), 0.5f * d.size.z};
        ci->shape = std::move(field);
        break;
    }
    case Collider::Kind::None:
        break;
    }
}

} // namespace engine
