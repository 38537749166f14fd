// Headless runs have no window to capture: the save is then logged as not possible and the count stays.
#include "game/props/TakeScreenshot.h"

#include "engine/input/Input.h"
#include "engine/render/Graphics.h"

namespace game {

using namespace engine;

void TakeScreenshot::Update() {
    if (!Input::GetActionDown("screenshot")) return;
    if (int saved = Graphics::SaveNumberedScreenshot(screenshotCount_)) screenshotCount_ = saved;
}

void TakeScreenshot::Describe(TypeInfo<TakeScreenshot>& t) {
    t.ReadOnly("screenshotCount", &TakeScreenshot::screenshotCount);
}

} // namespace game
