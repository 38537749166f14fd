// The navigation trail: cleared when created, on the T key, on quit and by its own send and reset.
#include "game/stats/ButtonNavigationMap.h"

#include "engine/core/Log.h"

namespace game {

using namespace engine;

void ButtonNavigationMap::Awake() {
    instance = this;
    navigationString.clear();
}

void ButtonNavigationMap::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void ButtonNavigationMap::AddNavigation(ButtonType button) {
    if (button < 0 || button > kLastButtonType) {
        Log::Warning("ButtonNavigationMap: {} is no menu button code (0 to {})", button, kLastButtonType);
        return;
    }
    navigationString += std::to_string(button) + ";";
}

void ButtonNavigationMap::Describe(TypeInfo<ButtonNavigationMap>& t) {
    using B = ButtonNavigationMap;
    t.Static("instance", &B::instance);
    t.Static("Instance", &B::instance); // the console reaches a type through Instance
    t.Field("navigationString", &B::navigationString);
    t.Method("AddNavigation", &B::AddNavigation);
    t.Method("SendNavigation", &B::SendNavigation);
    t.Method("ResetNavigation", &B::ResetNavigation);
    t.Method("OnApplicationQuit", &B::OnApplicationQuit);
}

} // namespace game
