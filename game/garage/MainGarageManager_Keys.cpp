// The garage's desktop habits. Esc (a gamepad's B) is back, or the no or close of the panel on top;
// Left and Right (the shoulders) step the showroom; the wheel and + / - zoom. A key acts through the
// widget it stands for, so a hidden or disabled button stays out of reach from the keyboard too.
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIEvents.h"
#include "game/garage/MainGarageManager.h"

namespace game {

using namespace engine;

namespace {

// Clicks the widget as a player would, if a player could reach it now (UIEvents refuses a hidden,
// transparent or disabled one and sends nothing).
bool ClickIfReachable(Button* b) {
    if (!b || !b->gameObject()->activeInHierarchy()) return false;
    return UIEvents::Click(b->gameObject()).empty();
}

} // namespace

bool MainGarageManager::modalOpen() const {
    auto open = [](const Ref<GameObject>& g) { return g && g->activeInHierarchy(); };
    return confirmationOpen() || purchasedPanelOpen() || mapUnlockedPanelOpen() || marketOpen() ||
           open(messageParent) || open(mainWarningParent) || open(askForEnyingParent) ||
           !currentAltMenu.empty() || promptOpen();
}

void MainGarageManager::HandleDesktopKeys() {
    if (overAdsPanel()) return; // settings and prompts: the ads' panels take no garage keys
    const bool back = Input::GetKeyDown(Key::Escape) || Input::GetGamepadButtonDown(GamepadButton::B);
    if (back) {
        if (marketOpen()) {
            CloseMarket();
        } else {
            // The first of the listed buttons that is on screen answers; a disabled one swallows the key.
            for (auto& b : escapeButtons)
                if (b && b->gameObject()->activeInHierarchy()) {
                    ClickIfReachable(b.get());
                    break;
                }
        }
    }
    if (!modalOpen() && currentMenu == "Maps") {
        HandleMapKeys();
    } else if (!modalOpen() && HandlePartKeys()) {
        // A wheel, vinyl or stance editor took Up, Down, the wheel, Page Up, Page Down and Enter.
    } else if (!modalOpen()) {
        if (Input::GetKeyDown(Key::Left) || Input::GetGamepadButtonDown(GamepadButton::LeftShoulder))
            ClickIfReachable(leftArrowCars.get());
        if (Input::GetKeyDown(Key::Right) || Input::GetGamepadButtonDown(GamepadButton::RightShoulder))
            ClickIfReachable(rightArrowCars.get());
        float zoom = Input::mouseScrollDelta().y;
        if (Input::GetKeyDown(Key::Equals)) zoom += 1;
        if (Input::GetKeyDown(Key::Minus)) zoom -= 1;
        if (zoom != 0) ZoomBy(zoom);
    }
    HandlePaintKeys(); // the paint, metal, underglow and tint editors: Enter installs
}

} // namespace game
