// Built-in meshes: the winding every renderer's face culling relies on, and the sizes content and
// physics assume from the loader's bounds.
#include "engine/render/PrimitiveMesh.h"
#include "engine/content/Resources.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

class PrimitiveMeshTest : public testing::TestWithParam<const char*> {};

TEST_P(PrimitiveMeshTest, TrianglesFaceOutwardAlongTheirNormals) {
    Mesh m;
    m.primitive = GetParam();
    ASSERT_TRUE(PrimitiveMesh::Build(m));
    ASSERT_EQ(m.indices.size() % 3, 0u);
    ASSERT_EQ(m.normals.size(), m.vertices.size());
    ASSERT_EQ(m.uv.size(), m.vertices.size());
    const std::string name = GetParam();
    // Solids that are convex around their centre have faces that look away from it.
    const bool convex = name != "torus" && name != "plane" && name != "quad";
    vec3 centre = (m.boundsMin + m.boundsMax) * 0.5f;
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        vec3 a = m.vertices[m.indices[i]], b = m.vertices[m.indices[i + 1]], c = m.vertices[m.indices[i + 2]];
        vec3 face = glm::cross(b - a, c - a);
        ASSERT_GT(glm::length(face), 0) << name << " has a flat triangle at " << i;
        vec3 n = m.normals[m.indices[i]] + m.normals[m.indices[i + 1]] + m.normals[m.indices[i + 2]];
        ASSERT_GT(glm::dot(face, n), 0) << name << " triangle " << i << " winds against its normals";
        if (convex) {
            ASSERT_GT(glm::dot(face, (a + b + c) / 3.0f - centre), 0) << name << " triangle " << i;
        }
    }
    for (size_t i = 0; i < m.vertices.size(); ++i) {
        EXPECT_NEAR(glm::length(m.normals[i]), 1, 1e-4) << name;
        EXPECT_TRUE(m.uv[i].x >= 0 && m.uv[i].x <= 1 && m.uv[i].y >= 0 && m.uv[i].y <= 1) << name;
    }
}

TEST_P(PrimitiveMeshTest, GeometryFillsTheBoundsTheLoaderGives) {
    auto loaded = Resources::Load<Mesh>(GetParam());
    ASSERT_TRUE(loaded);
    vec3 declaredMin = loaded->boundsMin, declaredMax = loaded->boundsMax;
    Mesh m;
    m.primitive = GetParam();
    ASSERT_TRUE(PrimitiveMesh::Build(m));
    for (int k = 0; k < 3; ++k) {
        // The torus is as wide as a unit box but only as tall as its tube; flat meshes (plane, quad) may be
        // declared with some thickness.
        if (std::string(GetParam()) == "torus" && k == 1) continue;
        if (m.boundsMax[k] - m.boundsMin[k] < 1e-6f) continue;
        EXPECT_NEAR(m.boundsMin[k], declaredMin[k], 1e-4) << GetParam() << " axis " << k;
        EXPECT_NEAR(m.boundsMax[k], declaredMax[k], 1e-4) << GetParam() << " axis " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Builtin, PrimitiveMeshTest, testing::ValuesIn(kBuiltinMeshes));

TEST(PrimitiveMesh, UnknownNamesAndLoadedMeshesAreLeftAlone) {
    Mesh unknown;
    unknown.primitive = "teapot";
    EXPECT_FALSE(PrimitiveMesh::Build(unknown));
    EXPECT_TRUE(unknown.vertices.empty());
    Mesh loaded;
    loaded.vertices = {vec3(0), vec3(1, 0, 0), vec3(0, 1, 0)};
    loaded.indices = {0, 1, 2};
    EXPECT_TRUE(PrimitiveMesh::Build(loaded));
    EXPECT_EQ(loaded.vertices.size(), 3u);
}

} // namespace
