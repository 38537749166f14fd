// The scene's main interface root: which root it is as roots are shown, hidden and destroyed. (What
// asking for it costs in a city's worth of objects is measured by bench_session and bench_world.)
#include "UiFixture.h"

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

} // namespace
