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

    MeshRenderer* Add(const char* name, vec3 at, std::shared_ptr<Material> m) {
        GameObject* g = GameObject::Create(name);
        g->transform()->localPosition = at;
        auto* r = g->AddComponent<MeshRenderer>();
        r->mesh = box;
        r->sharedMaterials = {std::move(m)};
        return r;
    }
    DrawList Build(bool castersOnly = false) {
        std::vector<DrawInstance> all;
        GatherRenderers(all);
        CullSettings cull;
        cull.frustum = Frustum::FromMatrix(camera->viewProjectionMatrix());
        cull.layerMask = camera->cullingMask;
        cull.eye = camera->transform()->position();
        cull.shadowCastersOnly = castersOnly;
        DrawList list;
        BuildDrawList(all, cull, list);
        return list;
    }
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

TEST_F(DrawListTest, RenderersOutOfViewOrLayerOrDisabledAreNotDrawn) {
    Add("InFront", {0, 0, 10}, opaque);
    Add("Behind", {0, 0, -10}, opaque);
    Add("FarLeft", {-200, 0, 10}, opaque);
    Add("BeyondFarPlane", {0, 0, 2000}, opaque);
    MeshRenderer* hiddenLayer = Add("OtherLayer", {1, 0, 10}, opaque);
    hiddenLayer->gameObject()->layer = 5;
    camera->cullingMask = ~(1 << 5);
    Add("Disabled", {2, 0, 10}, opaque)->SetEnabled(false);
    Add("Inactive", {3, 0, 10}, opaque)->gameObject()->SetActive(false);
    DrawList l = Build();
    ASSERT_EQ(Instances(l), 1u);
    EXPECT_EQ(vec3(l.opaque[0].models[0][3]), vec3(0, 0, 10));
}

TEST_F(DrawListTest, OneMeshAndMaterialIsOneInstancedGroup) {
    for (int i = 0; i < 50; ++i)
        Add("Box", {float(i % 10) - 5, float(i / 10), 30}, opaque);
    auto red = std::make_shared<Material>();
    Add("Red", {0, 0, 20}, red);
    DrawList l = Build();
    ASSERT_EQ(l.opaque.size(), 2u);
    // Near to far: the red box in front comes first, and the group's own instances are in depth order too.
    EXPECT_EQ(l.opaque[0].material, red.get());
    ASSERT_EQ(l.opaque[1].models.size(), 50u);
    for (size_t i = 1; i < 50; ++i)
        EXPECT_LE(glm::length(vec3(l.opaque[1].models[i - 1][3])),
                  glm::length(vec3(l.opaque[1].models[i][3])) + 1e-4f);
    // A renderer that does not receive shadows cannot share a group with one that does.
    Add("NoShadow", {1, 0, 20}, red)->receiveShadows = false;
    EXPECT_EQ(Build().opaque.size(), 3u);
}

TEST_F(DrawListTest, TransparentMeshesGoFarToNearAndCastNoShadow) {
    Add("Near", {0, 0, 5}, glass);
    Add("Far", {0, 0, 50}, glass);
    Add("Middle", {0, 0, 20}, glass);
    MeshRenderer* solid = Add("Solid", {0, 0, 30}, opaque);
    DrawList l = Build();
    ASSERT_EQ(l.transparent.size(), 3u);
    EXPECT_GT(l.transparent[0].distance, l.transparent[1].distance);
    EXPECT_GT(l.transparent[1].distance, l.transparent[2].distance);

    solid->castShadows = false;
    DrawList casters = Build(true);
    EXPECT_TRUE(casters.transparent.empty());
    EXPECT_TRUE(casters.opaque.empty());
}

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
