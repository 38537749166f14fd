// What the usage-statistics types show to content and to the console.
#include "game/stats/StatsTypes.h"

#include "engine/content/TypeRegistry.h"
#include "game/stats/ButtonNavigationMap.h"
#include "game/stats/GeneralStatsHolder.h"

namespace game {

// Makes the camera-look enum and the two statistics types known to the registry by name, so they
// can be found from text; nothing is collected or written here.
void RegisterStatsTypes(engine::TypeRegistry& registry) {
    using C = CameraLookModeEnum;
    // The strings are separate from the C++ identifiers: renaming an enumerator leaves its exposed
    // name unchanged, and a new enumerator stays unknown by name until a pair is added for it.
    registry.Enum<CameraLookModeEnum>("CameraLookModeEnum", {{"TPSCamera", C::TPSCamera},
                                                             {"InsideCamera", C::InsideCamera},
                                                             {"OrbitCamera", C::OrbitCamera},
                                                             {"LeftBackCamera", C::LeftBackCamera},
                                                             {"RightBackCamera", C::RightBackCamera},
                                                             {"HoodCamera", C::HoodCamera},
                                                             {"TopCamera", C::TopCamera},
                                                             {"BackCamera", C::BackCamera}});
    registry.Register<GeneralStatsHolder>("GeneralStatsHolder");
    registry.Register<ButtonNavigationMap>("ButtonNavigationMap");
}

} // namespace game
