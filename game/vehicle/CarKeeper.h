// The assembly's record on a vehicle template: camera mounts, the wheel holder, the shadow and underglow
// projectors, the engine pitch per engine level, the flare pivots, the steering assembly and the needles.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace engine {
template <class T> class TypeInfo;
}

namespace game {

class CarKeeper : public engine::Component {
public:
    engine::Ref<engine::Transform> hoodCameraTransform, insideCameraTransform; // inside one has a joint
    engine::Ref<engine::GameObject> wheelTransforms;                           // holder of the wheel meshes
    engine::Ref<engine::GameObject> shadowProjector; // replaced by the underglow when it is on
    engine::Ref<engine::GameObject> ledProjector;    // the underglow once made
    bool updateEnginePitch = false;
    std::vector<float> enginePitch; // maximum engine-sound pitch, index = engine level
    engine::Ref<engine::Transform> rearLensPivot, headLensPivot;
    engine::Ref<engine::GameObject> frontSteerParent; // turns with the handlebar
    bool headLightSteer = false;                      // head light and flares turn with it
    // Dashboard needle holders; the needle itself is each one's first child.
    engine::Ref<engine::GameObject> speedNeedle, rpmNeedle;

    static void Describe(engine::TypeInfo<CarKeeper>& t);
};

} // namespace game
