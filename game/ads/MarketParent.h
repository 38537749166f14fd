// The market panel's free cash: a rewarded ad worth 10 000 cash, claimable again one hour after the
// last claim; the countdown is kept in the save store, so it survives restarts.
#pragma once

#include "engine/core/Component.h"

#include <string>

namespace engine {
template <class T> class TypeInfo;
class Label;
class ClickArea;
} // namespace engine

namespace game {

class MarketParent : public engine::Behaviour {
public:
    static constexpr int32_t kFreeCash = 10000;
    static constexpr const char* kTemplate = "MenuObjects/MarketParent";

    engine::Ref<engine::Label> freeCashCountdownLabel;
    engine::Ref<engine::ClickArea> freeCashCountdownCollider;
    int64_t currentDate = 0;      // ticks (FreeCashClock), when the remaining time was last computed
    int64_t currentFirstDate = 0; // ticks, when the running countdown started
    bool timeDone = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void StartFreeCashCountdown();
    int32_t CheckGetTime();
    static std::string DisplayTime(int32_t seconds);
    // The garage's reward of a finished free-cash ad: 10 000 cash, the wallet, the completion display
    // and a new hour of countdown (MainGarageManager.HandleShowResultFreeCash calls it).
    static void GrantFreeCash();

    static void Describe(engine::TypeInfo<MarketParent>& t);

private:
    engine::Routine Countdown();
    bool Cooling() const;
};

} // namespace game
