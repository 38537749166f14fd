// The trail of menu buttons pressed in this run, as their codes: "3;7;12;". Nothing reads it and it
// is never passed on; it is only ever cleared.
#pragma once

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <string>

namespace game {

// The code of a menu button of the home screen, garage, settings, upgrade, mode-selection, market and
// customisation menus: 0 to 48.
using ButtonType = int32_t;
inline constexpr ButtonType kLastButtonType = 48;

class ButtonNavigationMap : public engine::Behaviour {
public:
    static inline engine::Ref<ButtonNavigationMap> instance;

    std::string navigationString;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() { navigationString.clear(); }

    // Appends the code and ";"; a code outside 0..48 is no menu button and is left out.
    void AddNavigation(ButtonType button);
    // The hand-over and the reset: both only clear the trail.
    void SendNavigation() { navigationString.clear(); }
    void ResetNavigation() { navigationString.clear(); }

    static void Describe(engine::TypeInfo<ButtonNavigationMap>& t);
};

} // namespace game
