// The countdown routine waits in game time, as the panel's other timers do; the remaining time itself
// always comes from the clock, so it jumps to the truth when time runs again.
#include "game/ads/MarketParent.h"

#include "game/ads/Advertisements.h"
#include "game/ads/FreeCashClock.h"
#include "game/ads/ShopManager.h"
#include "game/state/SavedKeys.h"
#include "game/state/TheManager.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/ClickArea.h"
#include "engine/ui/Label.h"

namespace game {

using namespace engine;

namespace {
constexpr const char* kReady = "Free Cash Ready";
}

void MarketParent::Awake() {
    // A panel under a parent is left to share that parent's life; only a root asks to be kept
    // across scene loads.
    if (!gameObject()->transform()->parent()) SceneManager::DontDestroyOnLoad(gameObject());
}

bool MarketParent::Cooling() const {
    return keys::FreeCash.Get() == 1;
}

void MarketParent::OnEnable() {
    // FreeCash at 1 means that a cool-down was still running when the panel or the game was last
    // closed; StartFreeCashCountdown resumes it from the saved moment.
    if (Cooling()) {
        if (freeCashCountdownCollider) freeCashCountdownCollider->SetEnabled(false);
        StartFreeCashCountdown();
    } else if (freeCashCountdownLabel) {
        freeCashCountdownLabel->text = kReady;
    }
}

// timeDone is true while a countdown runs, and the button then stays off as StartFreeCashCountdown
// left it.
void MarketParent::Update() {
    // Ready, the button takes touches only in the garage: its reward would be dropped anywhere else.
    if (!timeDone && freeCashCountdownCollider)
        freeCashCountdownCollider->SetEnabled(!Cooling() &&
                                              Advertisements::IsGarageScene(SceneManager::activeSceneName()));
}

void MarketParent::StartFreeCashCountdown() {
    currentFirstDate = FreeCashClock::NowTicks();
    // Only a new claim stamps the moment. On a resume the saved one must stay, or reopening the
    // panel would start the hour again.
    if (!Cooling()) {
        keys::FreeCash.Set(1);
        keys::FreeCashCurDate.Set(FreeCashClock::Encode(currentFirstDate));
    }
    if (freeCashCountdownCollider) freeCashCountdownCollider->SetEnabled(false);
    timeDone = true;
    // The remaining time shows at once rather than after the routine's first waits.
    if (freeCashCountdownLabel) {
        // Negative here means that the hour ran out while the panel was off: the label says ready
        // at once, and Countdown clears the key after its first wait.
        const int32_t left = CheckGetTime();
        freeCashCountdownLabel->text = left >= 0 ? DisplayTime(left) : kReady;
    }
    // Without this, a repeated call would add a second Countdown beside the one still running.
    StopAllRoutines();
    StartRoutine(Countdown(), "Countdown");
}

Routine MarketParent::Countdown() {
    co_await WaitSeconds(1);
    while (timeDone) {
        // Zero still counts as cooling, so the button comes back no sooner than 3601 s after the
        // claim.
        if (CheckGetTime() >= 0) {
            co_await WaitSeconds(1);
            if (freeCashCountdownLabel) freeCashCountdownLabel->text = DisplayTime(CheckGetTime());
        } else {
            // The key has to return to 0 here: Update keeps the button off while Cooling() holds,
            // and the next claim stamps its moment only from 0.
            keys::FreeCash.Set(0);
            if (freeCashCountdownLabel) freeCashCountdownLabel->text = kReady;
            timeDone = false;
            if (freeCashCountdownCollider)
                freeCashCountdownCollider->SetEnabled(
                    Advertisements::IsGarageScene(SceneManager::activeSceneName()));
            co_await NextFrame();
        }
    }
    co_await NextFrame();
}

int32_t MarketParent::CheckGetTime() {
    currentDate = FreeCashClock::NowTicks();
    // An unreadable saved moment gives -1, which ends the cool-down instead of blocking the button
    // for good.
    return FreeCashClock::SecondsLeft(keys::FreeCashCurDate.Get(), currentDate);
}

std::string MarketParent::DisplayTime(int32_t seconds) {
    return FreeCashClock::DisplayTime(seconds);
}

void MarketParent::GrantFreeCash() {
    Log::Error("Free Cash Claimed");
    // Paid before the lookups below, so the cash arrives even when no shop or panel is present.
    ShopManager::AddToWallet(keys::Cash.Key(), kFreeCash);
    if (ShopManager* shop = TheManager::shopManager.get()) {
        shop->SetWalletValues();
        shop->TransactionCompleted();
    }
    if (GameObject* panel = TheManager::marketParent.get())
        if (auto* market = panel->GetComponent<MarketParent>()) market->StartFreeCashCountdown();
}

void MarketParent::Describe(TypeInfo<MarketParent>& t) {
    t.Field("freeCashCountdownLabel", &MarketParent::freeCashCountdownLabel)
        .Field("freeCashCountdownCollider", &MarketParent::freeCashCountdownCollider)
        .Field("timeDone", &MarketParent::timeDone)
        .Method("StartFreeCashCountdown", &MarketParent::StartFreeCashCountdown)
        .Method("CheckGetTime", &MarketParent::CheckGetTime)
        .Method("DisplayTime", &MarketParent::DisplayTime)
        .Method("GrantFreeCash", &MarketParent::GrantFreeCash);
}

} // namespace game
