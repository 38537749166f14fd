// The scene's main interface root: which root it is as roots are shown, hidden and destroyed, and that
// asking for it every frame costs nothing however many objects the world holds.
#include "UiFixture.h"

#include <chrono>

using namespace uitest;

namespace {

class MainRoot : public UiFixture {
protected:
    GameObject* NewRoot(const std::string& name, GameObject* parent = nullptr) {
        GameObject* g = Scene::Current().Create(name, parent ? parent->transform() : nullptr);
        g->AddComponent<UIRoot>();
        return g;
    }
};

TEST_F(MainRoot, IsTheFirstShownRootInTreeOrder) {
    EXPECT_EQ(UIRoot::Main(), nullptr);
    GameObject* world = Scene::Current().Create("World");
    GameObject* a = NewRoot("A", world);
    GameObject* b = NewRoot("B");
    EXPECT_EQ(UIRoot::Main(), a->GetComponent<UIRoot>()); // both shown: the first in tree order
    world->SetActive(false);                              // hidden with its parent
    EXPECT_EQ(UIRoot::Main(), b->GetComponent<UIRoot>());
    b->SetActive(false);
    EXPECT_EQ(UIRoot::Main(), nullptr);
    world->SetActive(true);
    EXPECT_EQ(UIRoot::Main(), a->GetComponent<UIRoot>());
    Scene::Current().DestroyImmediate(a->GetComponent<UIRoot>()); // the object stays, its root goes
    EXPECT_EQ(UIRoot::Main(), nullptr);
    b->SetActive(true);
    EXPECT_EQ(UIRoot::Main(), b->GetComponent<UIRoot>());
    Scene::Current().DestroyImmediate(b);
    EXPECT_EQ(UIRoot::Main(), nullptr);
}

// Markers held over world places ask for the root once each, every frame: the answer must not walk a
// city's worth of objects (it did, and a headless ride through the city ran at a tenth of its speed).
TEST_F(MainRoot, IsFoundWithoutWalkingTheScene) {
    GameObject* world = Scene::Current().Create("World");
    for (int block = 0; block < 200; ++block) {
        GameObject* b = Scene::Current().Create("Block", world->transform());
        for (int i = 0; i < 100; ++i)
            Scene::Current().Create("Prop", b->transform());
    }
    GameObject* hud = NewRoot("HUD");
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 2000; ++frame)
        ASSERT_EQ(UIRoot::Main(), hud->GetComponent<UIRoot>());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 0.1) << "2,000 lookups over 20,000 objects";
}

} // namespace
