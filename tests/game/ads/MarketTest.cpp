// The market panel on its real template: the free cash's hour, the exchange, the wallet, and the
// rewarded-video cool-down.
#include "tests/game/ads/AdsFixture.h"

#include "game/ads/MarketParent.h"
#include "game/ads/ShopManager.h"
#include "game/state/SavedKeys.h"
#include "game/state/TheManager.h"
#include "kits/adnet/HouseAdOverlay.h"

#include "engine/content/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClickArea.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <gmock/gmock.h>

#include <limits>

using namespace engine;
using namespace game;

namespace adstest {
namespace {

// Builds the market panel from its template and works it through the shop's button methods, then
// checks labels, stored keys and whether the free cash button takes touches. OpenMarket must come
// first, because it fills the pointers that the other helpers and tests use. The free cash wait
// depends on two clocks: the stored date is compared with nowTicks, while game time drives the
// refresh of the label. The cool-down of the rewarded video is separate, a static value shared by
// its timers.
class MarketTest : public AdsFixture {
protected:
    void OpenMarket() {
        GameObject* g = InstantiatePath(MarketParent::kTemplate);
        // A failure here leaves only this helper, not the calling test, and market and shop stay
        // null.
        ASSERT_TRUE(g);
        TheManager::marketParent = g;
        market = g->GetComponent<MarketParent>();
        shop = g->GetComponent<ShopManager>();
        Frames(1);
    }
    std::string Label(const std::string& path) {
        // Inside the fixture this helper's name hides the component type, so the type needs its
        // namespace.
        return Find("/MarketParent/" + path)->GetComponent<engine::Label>()->text;
    }
    bool Touchable() { return market->freeCashCountdownCollider->enabled(); }
    void AdvanceClock(double seconds) {
        // The wall clock moves before the frames run, so that each refresh during them already
        // sees the new time.
        nowTicks += static_cast<int64_t>(seconds * FreeCashClock::kTicksPerSecond);
        Seconds(seconds);
    }

    MarketParent* market = nullptr;
    ShopManager* shop = nullptr;
};

TEST_F(MarketTest, DisplayTimeShowsTheSpanAsHoursMinutesSeconds) {
    // The sign is dropped and whole days are cut off: 90061 is one day plus 3661 s, so it shows
    // 01:01:01. The smallest int32 has no positive counterpart in 32 bits; its 2147483648 s are
    // 24855 days and 11648 s, which gives 03:14:08.
    const std::pair<int32_t, const char*> cases[] = {{3599, "00:59:59"},
                                                     {-5, "00:00:05"},
                                                     {90061, "01:01:01"},
                                                     {0, "00:00:00"},
                                                     {std::numeric_limits<int32_t>::min(), "03:14:08"}};
    for (auto [seconds, text] : cases)
        EXPECT_EQ(MarketParent::DisplayTime(seconds), text) << seconds;
}

TEST_F(MarketTest, TheStoredMomentReadsBackAndAnUnreadableOneCountsAsReady) {
    const std::string stored = FreeCashClock::Encode(nowTicks);
    EXPECT_EQ(stored[0], '-') << "the local-time mark makes the number negative";
    EXPECT_EQ(FreeCashClock::Decode(stored), nowTicks);
    // The factors of ten cancel out, so 59 s have passed and 3600 - 59 = 3541 remain.
    EXPECT_EQ(FreeCashClock::SecondsLeft(stored, nowTicks + 59 * FreeCashClock::kTicksPerSecond / 10 * 10),
              3541);
    for (const char* bad : {"", "soon", "12x", "99999999999999999999999"})
        EXPECT_LT(FreeCashClock::SecondsLeft(bad, nowTicks), 0) << bad;
    // A clock set back makes the remaining time grow past the hour, without overflow.
    EXPECT_EQ(FreeCashClock::SecondsLeft(stored, nowTicks - 100 * FreeCashClock::kTicksPerSecond), 3700);
    // So many ticks make more seconds than an int32 can hold, so the result stops at the maximum
    // instead of wrapping.
    EXPECT_EQ(FreeCashClock::SecondsLeft(stored, nowTicks - (int64_t(1) << 61)),
              std::numeric_limits<int32_t>::max());
}

TEST_F(MarketTest, FreeCashIsClaimedThenCountsDownAndIsReadyAgain3601SecondsLater) {
    keys::Cash.Set(500);
    StartAds();
    OpenMarket();
    EXPECT_EQ(Label("Cards/FreeCashCard/Countdown"), "Free Cash Ready");
    EXPECT_TRUE(Touchable());
    shop->FreeCashButton();
    Seconds(kits::HouseAds::rewardedSeconds + 0.2);
    kits::HouseAds::overlay()->GetComponent<kits::HouseAdOverlay>()->Close();
    Frames(2);
    ASSERT_THAT(calls, testing::ElementsAre("MainGarageManager.HandleShowResultFreeCash 0"));
    MarketParent::GrantFreeCash(); // what the garage's handler does with it
    // The grant is 10,000 on top of the 500 set at the start.
    EXPECT_EQ(keys::Cash.Get(), 10500);
    EXPECT_EQ(Label("Header/CashPill/Value"), "10,500");
    EXPECT_TRUE(Find("/MarketParent/TransactionCompleted")->activeSelf());
    EXPECT_EQ(keys::FreeCash.Get(), 1);
    EXPECT_FALSE(Touchable());
    EXPECT_EQ(Label("Cards/FreeCashCard/Countdown"), "01:00:00");
    // Only whole elapsed seconds count: after 2.5 s, 2 are taken from 3600, leaving 3598 or
    // 00:59:58. After 3599.5 s in all, 3599 are taken and one second is still shown.
    AdvanceClock(2.5);
    EXPECT_EQ(Label("Cards/FreeCashCard/Countdown"), "00:59:58");
    AdvanceClock(3597);
    EXPECT_EQ(Label("Cards/FreeCashCard/Countdown"), "00:00:01");
    EXPECT_FALSE(Touchable());
    // The total is now 3602.1 s. Ready means a remaining time below zero, so the full hour alone
    // is not enough.
    AdvanceClock(2.6); // past 3601 whole seconds
    EXPECT_EQ(Label("Cards/FreeCashCard/Countdown"), "Free Cash Ready");
    EXPECT_EQ(keys::FreeCash.Get(), 0);
    EXPECT_TRUE(Touchable());
}

TEST_F(MarketTest, TheCountdownSurvivesARestartAndAnUnreadableDateIsReady) {
    keys::FreeCash.Set(1);
    // Stored 600 s in the past, so 3000 s or 50 minutes remain when the panel opens.
    keys::FreeCashCurDate.Set(FreeCashClock::Encode(nowTicks - 600 * FreeCashClock::kTicksPerSecond));
    LoadScene("MainGarage");
    OpenMarket();
    EXPECT_EQ(Label("Cards/FreeCashCard/Countdown"), "00:50:00");
    EXPECT_FALSE(Touchable());

    keys::FreeCashCurDate.Set("garbage");
    // Switching the panel off and on makes it take up the changed date as a fresh opening would.
    market->gameObject()->SetActive(false);
    market->gameObject()->SetActive(true);
    Seconds(1.2);
    EXPECT_EQ(Label("Cards/FreeCashCard/Countdown"), "Free Cash Ready");
    EXPECT_TRUE(Touchable());
}

TEST_F(MarketTest, TheFreeCashButtonTakesNoTouchOutsideTheGarage) {
    StartAds();
    OpenMarket();
    EXPECT_TRUE(Touchable());
    LoadScene("Freeroam"); // the panel lives on across the load
    ASSERT_TRUE(TheManager::marketParent);
    EXPECT_FALSE(Touchable());
    // Calling the handler directly goes around the disabled collider, so the handler itself must
    // refuse outside the garage.
    shop->FreeCashButton();
    Frames(2);
    EXPECT_FALSE(kits::HouseAds::showing());
    EXPECT_TRUE(calls.empty());
}

TEST_F(MarketTest, AnExchangeAsksPaysOnceAndRefusesWithoutEnoughDiamonds) {
    keys::Cash.Set(1000);
    keys::Diamond.Set(120);
    LoadScene("MainGarage");
    OpenMarket();
    shop->AskOffer(1); // 50 diamonds for 30,000 cash
    EXPECT_EQ(Label("Confirmation/Box/Text"),
              "Are you sure you wish to get 30,000 Cash in exchange for 50 Diamonds?");
    EXPECT_TRUE(Find("/MarketParent/Confirmation")->activeSelf());
    // The buttons behind the question stay disabled until it is answered, so no second offer can
    // be chosen meanwhile.
    for (auto& b : shop->allButtons)
        EXPECT_FALSE(b->isEnabled);
    shop->Confirm();
    shop->Confirm(); // a second press without a new question pays nothing
    EXPECT_EQ(keys::Cash.Get(), 31000);
    EXPECT_EQ(keys::Diamond.Get(), 70);
    EXPECT_EQ(Label("Header/DiamondPill/Value"), "70");
    for (auto& b : shop->allButtons)
        EXPECT_TRUE(b->isEnabled);

    // Diamonds spent elsewhere between the question and the answer: nothing is paid.
    shop->AskOffer(0); // 10 for 5,000
    keys::Diamond.Set(3);
    // The balance is checked again on confirming, so 3 diamonds do not pay for an offer of 10.
    shop->Confirm();
    EXPECT_EQ(keys::Cash.Get(), 31000);
    EXPECT_EQ(keys::Diamond.Get(), 3);

    shop->AskOffer(0);
    // With 3 diamonds the offer is refused before any question is asked, and the Confirm that
    // follows finds nothing to pay.
    EXPECT_TRUE(Find("/MarketParent/NotEnoughDiamonds")->activeSelf());
    EXPECT_FALSE(Find("/MarketParent/Confirmation")->activeSelf());
    shop->Confirm();
    EXPECT_EQ(keys::Diamond.Get(), 3);
    shop->CloseNotEnoughDiamonds();
    EXPECT_FALSE(Find("/MarketParent/NotEnoughDiamonds")->activeSelf());

    keys::Diamond.Set(10); // exactly enough leaves none
    shop->AskOffer(0);
    shop->Confirm();
    EXPECT_EQ(keys::Diamond.Get(), 0);
    EXPECT_EQ(keys::Cash.Get(), 36000);
}

TEST_F(MarketTest, WalletAdditionsSaturate) {
    keys::Cash.Set(std::numeric_limits<int32_t>::max() - 5);
    // The plain sum would pass the int32 limit by 9,995, so the wallet stops at the maximum.
    ShopManager::AddToWallet(keys::Cash.Key(), 10000);
    EXPECT_EQ(keys::Cash.Get(), std::numeric_limits<int32_t>::max());
    keys::Diamond.Set(std::numeric_limits<int32_t>::max());
    LoadScene("MainGarage");
    OpenMarket();
    shop->AskOffer(2);
    shop->Confirm();
    // Cash was already full from the first part, so a payment made through an exchange must stop
    // at the maximum as well.
    EXPECT_EQ(keys::Cash.Get(), std::numeric_limits<int32_t>::max());
}

// The cool-down as the game starts with it, read before main, so before any fixture or timer set it.
const float coolDownAtStart = RewardedAdTimer::value;

TEST(RewardedAdTimerAtStart, IsReadySoARewardBeforeAnyTimerHasStartedIsNotWithheld) {
    // The value is static, so it is kept and put back to leave other tests unaffected.
    const float kept = RewardedAdTimer::value;
    RewardedAdTimer::value = coolDownAtStart;
    EXPECT_TRUE(RewardedAdTimer::Ready()) << "the reward handlers pay only when the cool-down is ready";
    RewardedAdTimer::value = kept;
}

TEST_F(MarketTest, TheRewardedVideoCoolDownStartsReadyAndTakesAHundredSecondsOfGameTime) {
    LoadScene("Elsewhere");
    GameObject* g = GameObject::Create("VideoButton");
    auto* sprite = g->AddComponent<engine::Sprite>();
    auto* button = g->AddComponent<engine::Button>();
    auto* timer = g->AddComponent<RewardedAdTimer>();
    timer->sprite = sprite;
    timer->button = button;
    Frames(1);
    EXPECT_TRUE(RewardedAdTimer::Ready());
    EXPECT_TRUE(button->isEnabled);
    RewardedAdTimer::StartCoolDown();
    Seconds(50);
    // The value rises from 0 to 1 over 100 s, so 50 s give one half, and the sprite's fill follows
    // it.
    EXPECT_NEAR(RewardedAdTimer::value, 0.5f, 0.01f);
    EXPECT_NEAR(sprite->fillAmount, 0.5f, 0.01f);
    EXPECT_FALSE(button->isEnabled);
    Time::timeScale = 0;
    // With the time scale at 0 the cool-down stands still, so these 30 s add nothing.
    Seconds(30);
    EXPECT_NEAR(RewardedAdTimer::value, 0.5f, 0.01f);
    Time::timeScale = 1;
    // Together with the first 50 s this makes 100.1 s of game time, just past the end.
    Seconds(50.1);
    EXPECT_GE(RewardedAdTimer::value, 1.0f);
    // One more frame lets the button follow the finished value.
    Frames(1);
    EXPECT_TRUE(button->isEnabled);
    EXPECT_EQ(sprite->fillAmount, 1);
    // A later timer shows the shared state and does not reset it.
    RewardedAdTimer::StartCoolDown();
    GameObject::Create("Another")->AddComponent<RewardedAdTimer>();
    Frames(1);
    // The value is still near 0 one frame after the restart; a new timer that set it back to ready
    // would raise it to 1.
    EXPECT_LT(RewardedAdTimer::value, 0.1f);
    EXPECT_EQ(RewardedAdTimer::opened, 2);
}

} // namespace
} // namespace adstest
