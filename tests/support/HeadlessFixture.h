// A headless game for tests: the real content folder, a fresh scene and time, a memory save store,
// and helpers to load scenes, run frames and read objects.
#pragma once

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

class HeadlessFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Each test binary registers the types its scenes use; the engine's own are always there.
    virtual void RegisterTypes(engine::TypeRegistry&) {}

    // Loads a scene and runs frames until its Start calls have run; fails the test on a content error.
    void LoadScene(const std::string& name);
    void Frames(int count);
    void Seconds(double realSeconds); // frames for this much real time at the fixed frame time
    engine::GameObject* Find(const std::string& path) const; // inactive objects too
    template <class T> T* Get(const std::string& path) const {
        engine::GameObject* g = Find(path);
        return g ? g->GetComponent<T>() : nullptr;
    }

    double frameSeconds = 1.0 / 60.0;
};

} // namespace testsupport
