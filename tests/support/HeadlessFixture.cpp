// The headless fixture's set-up mirrors what the game does at start, minus the window.
#include "tests/support/HeadlessFixture.h"

#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace testsupport {

using namespace engine;

void HeadlessFixture::SetUp() {
    Scene::ResetAll();
    SceneManager::Reset();
    FrameLoop::ClearHooks();
    FrameLoop::SetClock(std::make_unique<FixedStepClock>(frameSeconds));
    Random::Seed(1);
    Resources::Clear();
#ifdef MOTO_CONTENT_DIR
    Resources::SetRoot(MOTO_CONTENT_DIR);
#endif
    RegisterCoreTypes(TypeRegistry::Global());
    RegisterTypes(TypeRegistry::Global());
    InstallContentHooks();
}

void HeadlessFixture::TearDown() {
    Scene::ResetAll();
    SceneManager::Reset();
    FrameLoop::ClearHooks();
    Resources::Clear();
}

void HeadlessFixture::LoadScene(const std::string& name) {
    SceneManager::LoadScene(name);
    FrameLoop::RunFrame(); // the load happens at the end of this frame
    ASSERT_EQ(SceneManager::lastError(), "") << "scene " << name;
    ASSERT_EQ(SceneManager::activeSceneName(), name);
    FrameLoop::RunFrame(); // Start, then the first Update
}

void HeadlessFixture::Frames(int count) {
    FrameLoop::RunFrames(count);
}

void HeadlessFixture::Seconds(double realSeconds) {
    FrameLoop::RunFrames(static_cast<int>(realSeconds / frameSeconds + 0.5));
}

GameObject* HeadlessFixture::Find(const std::string& path) const {
    return Scene::Current().FindByPath(path, true);
}

} // namespace testsupport
