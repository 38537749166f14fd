// The ride's progress summary over the challenge catalogue: how many challenge levels exist for each
// kind, how many the player has completed, and the share of each. The free-money offer, the pause
// screen's bar and the usage statistics read it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <cstdint>

namespace engine {
template <class T> class TypeInfo;
}

namespace game {

class EventStatus : public engine::Behaviour {
public:
    static inline engine::Ref<EventStatus> Instance;

    int32_t driftEventCount = 0, parkourEventCount = 0, speedCameraEventCount = 0, timeTrialEventCount = 0,
            jumpXEventCount = 0, streetShowEventCount = 0, totalEventCount = 0;
    int32_t driftEventCompletedCount = 0, parkourEventCompletedCount = 0, speedCameraEventCompletedCount = 0,
            timeTrialEventCompletedCount = 0, jumpXEventCompletedCount = 0, streetShowEventCompletedCount = 0,
            totalEventCompletedCount = 0;
    float driftEventCompletedPercentage = 0, parkourEventCompletedPercentage = 0,
          speedCameraEventCompletedPercentage = 0, timeTrialEventCompletedPercentage = 0,
          jumpXEventCompletedPercentage = 0, streetShowEventCompletedPercentage = 0,
          totalEventCompletedPercentage = 0;

    // Levels 0 to 4 of every kind's challenges are counted (a level with no starter counts nothing);
    // each challenge number counts the levels it has completed, at most the levels it has.
    static constexpr int kCountedLevels = 5;
    void Compute();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    static void Describe(engine::TypeInfo<EventStatus>& t);
};

} // namespace game
