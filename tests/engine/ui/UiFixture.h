// The interface tests' fixture: the headless game with the toolkit installed at 1280 x 720, helpers
// to build small widget trees in code and to touch the screen.
#pragma once

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClickArea.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/HeadlessFixture.h"

#include <string>
#include <vector>

namespace uitest {

using namespace engine;

// Writes every event it gets into a shared log as "name:event".
struct Recorder : Behaviour, UIEventHandler {
    std::vector<std::string>* log = nullptr;
    void Put(const std::string& e) {
        if (log) log->push_back(gameObject()->name + ":" + e);
    }
    void OnPress(bool p) override { Put(p ? "press" : "release"); }
    void OnClick() override { Put("click"); }
    void OnDragStart() override { Put("dragstart"); }
    void OnDrag(vec2 d) override {
        Put("drag(" + std::to_string(int(d.x)) + "," + std::to_string(int(d.y)) + ")");
    }
    void OnDragEnd() override { Put("dragend"); }
};

class UiFixture : public testsupport::HeadlessFixture {
protected:
    void RegisterTypes(TypeRegistry& r) override { RegisterUiTypes(r); }
    void SetUp() override {
        HeadlessFixture::SetUp();
        UIRoot::SetScreenSize({1280, 720});
        Input::Reset();
        Input::Install();
        InstallUi();
    }
    void TearDown() override {
        UIRoot::SetScreenSize({1280, 720});
        HeadlessFixture::TearDown();
    }

    GameObject* Root() {
        if (!root_) {
            root_ = Scene::Current().Create("UI Root");
            root_->AddComponent<UIRoot>();
        }
        return root_;
    }
    void ForgetRoot() { root_ = nullptr; }
    // A sprite with a click area, centred at `units` (interface units from the screen centre).
    GameObject* Box(const std::string& name, vec2 units, vec2 size, int depth = 0,
                    GameObject* parent = nullptr) {
        GameObject* g = Scene::Current().Create(name, (parent ? parent : Root())->transform());
        g->transform()->localPosition = vec3(units, 0);
        auto* s = g->AddComponent<Sprite>();
        s->width = size.x;
        s->height = size.y;
        s->depth = depth;
        g->AddComponent<ClickArea>();
        g->AddComponent<Recorder>()->log = &log;
        return g;
    }
    // Screen pixels of a point in interface units, at the current screen size.
    static vec2 Px(vec2 units) { return UIRoot::Main()->LocalToScreen(units); }
    void Tap(vec2 px) {
        UIEvents::Touch(0, TouchPhase::Began, px);
        UIEvents::Touch(0, TouchPhase::Ended, px);
        Frames(1);
    }

    std::vector<std::string> log;

private:
    GameObject* root_ = nullptr;
};

} // namespace uitest
