// The reward kinds of a rewarded ad, its outcomes, the states of an ad slot, and the registration of
// the ad module's types.
#pragma once

#include <cstdint>

namespace engine {
class TypeRegistry;
}

namespace game {

enum class RewardType : int32_t {
    Reward = 0,
    Double = 1,
    EventCash = 2,
    EventDiamond = 3,
    StoreFreeCash = 4
};
enum class Result : int32_t { Finished = 0, Skipped = 1, Failed = 2 };
enum class AdSlotState { Idle, Loading, Waiting, Ready, Showing };

void RegisterAdsTypes(engine::TypeRegistry& registry);

} // namespace game
