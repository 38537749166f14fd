// What a camera draws: culling by view and layer, instanced groups of one mesh and material, transparent
// meshes far to near, and the shadow map's casters.
#include "engine/render/DrawList.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/os/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

// Places real renderers in the scene and checks which ones reach the draw list, how they are
// grouped and in what order. Add puts a box with a given material at a position; Build gathers the
// scene's renderers, takes the cull settings from the camera and returns the finished list. The
// camera stays at the origin looking along +Z, so a position's z is its depth in view. Opaque
// renderers end up as instances inside batches, transparent ones as separate entries with a
// distance.
class DrawListTest : public testing::Test {
protected:
    void SetUp() override {
        Scene::ResetAll();
        Screen::width = 1280;
        Screen::height = 720;
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
        box = Resources::Load<Mesh>("box");
        opaque = std::make_shared<Material>();
        glass = std::make_shared<Material>();
        glass->shader = "Transparent";
    }
    void TearDown() override { Scene::ResetAll(); }

    // Build gathers the scene afresh on each call, so a test may change the returned renderer
    // between two builds. The game object keeps the component; callers must not delete it.
    MeshRenderer* Add(const char* name, vec3 at, std::shared_ptr<Material> m) {
        GameObject* g = GameObject::Create(name);
        g->transform()->localPosition = at;
        auto* r = g->AddComponent<MeshRenderer>();
        r->mesh = box;
        r->sharedMaterials = {std::move(m)};
        return r;
    }
    // With the default pixelsPerMetre of 0 there is no scale to judge size by, and meshes are
    // taken at full detail. lodEye is separate from the culling eye so that detail can be measured
    // from another point.
    DrawList Build(bool castersOnly = false, float pixelsPerMetre = 0, vec3 lodEye = vec3(0)) {
        std::vector<DrawInstance> all;
        GatherRenderers(all);
        CullSettings cull;
        cull.frustum = Frustum::FromMatrix(camera->viewProjectionMatrix());
        cull.layerMask = camera->cullingMask;
        cull.eye = camera->transform()->position();
        cull.shadowCastersOnly = castersOnly;
        cull.lodPixelsPerMetre = pixelsPerMetre;
        cull.lodEye = lodEye;
        DrawList list;
        BuildDrawList(all, cull, list);
        return list;
    }
    // Counts instances, not batches, because renderers with the same mesh and material collapse
    // into one batch. Transparent entries are not included.
    static size_t Instances(const DrawList& l) {
        size_t n = 0;
        for (auto& b : l.opaque)
            n += b.models.size();
        return n;
    }

    Camera* camera = nullptr;
    std::shared_ptr<Mesh> box;
    std::shared_ptr<Material> opaque, glass;
};

// Six of the seven renderers each fail for a different reason. The last three stand in plain view,
// so only their layer, enabled flag or active flag can keep them out.
TEST_F(DrawListTest, RenderersOutOfViewOrLayerOrDisabledAreNotDrawn) {
    Add("InFront", {0, 0, 10}, opaque);
    Add("Behind", {0, 0, -10}, opaque);
    Add("FarLeft", {-200, 0, 10}, opaque);
    Add("BeyondFarPlane", {0, 0, 2000}, opaque);
    MeshRenderer* hiddenLayer = Add("OtherLayer", {1, 0, 10}, opaque);
    hiddenLayer->gameObject()->layer = 5;
    // Clears bit 5 alone, so layer 5 is hidden and the other layers still pass.
    camera->cullingMask = ~(1 << 5);
    Add("Disabled", {2, 0, 10}, opaque)->SetEnabled(false);
    Add("Inactive", {3, 0, 10}, opaque)->gameObject()->SetActive(false);
    DrawList l = Build();
    ASSERT_EQ(Instances(l), 1u);
    // Column 3 of a model matrix is its translation, which tells which renderer was kept.
    EXPECT_EQ(vec3(l.opaque[0].models[0][3]), vec3(0, 0, 10));
}

TEST_F(DrawListTest, OneMeshAndMaterialIsOneInstancedGroup) {
    for (int i = 0; i < 50; ++i)
        Add("Box", {float(i % 10) - 5, float(i / 10), 30}, opaque);
    // This material has the same settings as opaque, yet it must form its own batch: materials are
    // told apart by object, not by content.
    auto red = std::make_shared<Material>();
    Add("Red", {0, 0, 20}, red);
    DrawList l = Build();
    ASSERT_EQ(l.opaque.size(), 2u);
    // Near to far: the red box in front comes first, and the group's own instances are in depth order too.
    EXPECT_EQ(l.opaque[0].material, red.get());
    ASSERT_EQ(l.opaque[1].models.size(), 50u);
    // The boxes span x -5 to 4 and y 0 to 4 at z 30, so distances run from 30 to about 30.7. The
    // tolerance allows for rounding between boxes equally far away.
    for (size_t i = 1; i < 50; ++i)
        EXPECT_LE(glm::length(vec3(l.opaque[1].models[i - 1][3])),
                  glm::length(vec3(l.opaque[1].models[i][3])) + 1e-4f);
    // A renderer that does not receive shadows cannot share a group with one that does.
    Add("NoShadow", {1, 0, 20}, red)->receiveShadows = false;
    // Three batches: the fifty boxes, the red box that receives shadows and the red one that does
    // not.
    EXPECT_EQ(Build().opaque.size(), 3u);
}

TEST_F(DrawListTest, RoundMeshesCoverFewPixelsWithFewerTriangles) {
    auto sphere = Resources::Load<Mesh>("sphere");
    auto place = [&](vec3 at) {
        MeshRenderer* r = Add("Ball", at, opaque);
        r->mesh = sphere;
        return r;
    };
    place({0, 0, 2});   // 1.7 m of bounds diagonal at 2 m: hundreds of pixels
    place({0, 0, 30});  // some 35 pixels
    place({0, 0, 150}); // a few pixels
    Add("Box", {0, 0, 150}, opaque);
    // Finds a ball's mesh by its depth. The box test is needed because a box stands at z = 150 as
    // well.
    auto meshOf = [](const DrawList& l, float z) -> const Mesh* {
        for (auto& b : l.opaque)
            for (auto& m : b.models)
                if (std::abs(m[3].z - z) < 1e-3f && b.mesh->primitive != "box") return b.mesh;
        return nullptr;
    };
    auto triangles = [](const Mesh* m) { return m ? m->indices.size() / 3 : 0; };
    // 360 / tan(30 degrees) is about 623 pixels for one metre seen at 1 m. The 1.7 m ball then
    // covers about 530 pixels at 2 m, 35 at 30 m and 7 at 150 m.
    const float ppm = 623; // 720 pixels high at 60 degrees
    DrawList l = Build(false, ppm, camera->transform()->position());
    EXPECT_EQ(meshOf(l, 2), sphere.get()) << "near: the mesh itself";
    EXPECT_LT(triangles(meshOf(l, 30)), triangles(sphere.get()));
    EXPECT_LT(triangles(meshOf(l, 150)), triangles(meshOf(l, 30)));
    for (auto& b : l.opaque) {
        if (b.mesh->primitive == "box") {
            EXPECT_EQ(b.mesh, box.get()) << "a box has no coarser version";
        }
    }
    // Without a scale (an orthographic camera), and for the shadow map seen from the camera's eye,
    // the choice is the camera's.
    EXPECT_EQ(meshOf(Build(), 150), sphere.get());
    // The caster list must pick the very mesh the view picked, or a ball and its shadow would
    // differ in outline.
    EXPECT_EQ(meshOf(Build(true, ppm, camera->transform()->position()), 150), meshOf(l, 150));
}

TEST_F(DrawListTest, TransparentMeshesGoFarToNearAndCastNoShadow) {
    Add("Near", {0, 0, 5}, glass);
    Add("Far", {0, 0, 50}, glass);
    Add("Middle", {0, 0, 20}, glass);
    MeshRenderer* solid = Add("Solid", {0, 0, 30}, opaque);
    DrawList l = Build();
    ASSERT_EQ(l.transparent.size(), 3u);
    // Blending needs whatever lies behind to be drawn already, so the order is 50, 20, 5 whatever
    // order they were added in.
    EXPECT_GT(l.transparent[0].distance, l.transparent[1].distance);
    EXPECT_GT(l.transparent[1].distance, l.transparent[2].distance);

    solid->castShadows = false;
    // The solid box is left out by its flag and the three glass ones by their material, so nothing
    // remains to cast.
    DrawList casters = Build(true);
    EXPECT_TRUE(casters.transparent.empty());
    EXPECT_TRUE(casters.opaque.empty());
}

// The part before the slash does not decide by itself: Unlit/Color and Unlit/Transparent give
// different kinds.
TEST(ShaderKinds, ShaderNamesChooseHowAMaterialDraws) {
    struct Case {
        const char* shader;
        ShaderKind kind;
    };
    for (auto [shader, kind] :
         {Case{"Standard", ShaderKind::Lit}, Case{"Unlit", ShaderKind::Unlit},
          Case{"Unlit/Color", ShaderKind::Unlit}, Case{"Unlit/Transparent", ShaderKind::UnlitTransparent},
          Case{"Transparent", ShaderKind::LitTransparent},
          Case{"Projector/Multiply", ShaderKind::ProjectorMultiply},
          Case{"Projector/Additive", ShaderKind::ProjectorAdditive},
          Case{"Particles/Additive", ShaderKind::ParticlesAdditive},
          Case{"Particles/AlphaBlended", ShaderKind::ParticlesAlpha},
          Case{"Legacy Shaders/Diffuse", ShaderKind::Lit}}) {
        Material m;
        m.shader = shader;
        EXPECT_EQ(ShaderKindOf(m), kind) << shader;
    }
}

} // namespace
