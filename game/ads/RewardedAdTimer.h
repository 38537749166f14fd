// The cool-down of the rewarded-video buttons, shared by every button in every scene for the run: after
// a reward the button stays disabled for 100 s of game time while its fill grows.
#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeInfo;
class Sprite;
class Button;
} // namespace engine

namespace game {

class RewardedAdTimer : public engine::Behaviour {
public:
    static constexpr float kCoolDownSeconds = 100;
    // 1 or more is ready. It starts ready, so a reward that comes before any timer has started is
    // not withheld by the handlers' value > 0.9 check.
    static inline float value = 1;
    static inline float startedTime = 0;
    static inline int opened = 0;

    engine::Ref<engine::Sprite> sprite;
    engine::Ref<engine::Button> button;

    // What the reward handlers call after a successful reward.
    static void StartCoolDown();
    static bool Ready() { return value > 0.9f; }

    void Start() override;
    void Update() override;
    static void Describe(engine::TypeInfo<RewardedAdTimer>& t);
};

} // namespace game
