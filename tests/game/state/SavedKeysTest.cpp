// Key names as the catalogue forms them, and the defaults of absent keys.
#include "game/state/SavedKeys.h"
#include "game/state/CareerKeys.h"
#include "tests/game/state/StateTest.h"

namespace game::test {
namespace {

// Pins the names under which values are stored, since a changed name would orphan what players
// have already saved. Keys are formed from a vehicle, map or event ID and, for player keys, the
// current player name, which the fixture clears. The tests also cover what absent keys read as,
// and the static assertions check at compile time which value types a key accepts.
class SavedKeysTest : public StateTest {};

TEST_F(SavedKeysTest, FormsEveryKindOfName) {
    // The names are formed while the table is being filled, so they use the player name as it
    // stands at that moment, which is empty.
    struct Case {
        std::string formed, expected;
    } cases[] = {
        {keys::Cash.Key().Name(), "Cash"}, // the player prefix is empty
        {keys::CarOwned("010").Name(), "010"},
        {keys::CurrentRimID("010").Name(), "010CurrentRimID"},
        {keys::MapUnlocked("020").Name(), "Map020"},
        {keys::MapBestScore("020").Name(), "Map020BestScore"},
        {keys::MapTotalDrift("020").Name(), "Map020TotalDrift"},
        {keys::CarBestScore("010").Name(), "Car010BestScore"},
        {keys::CarTotalDrift("010").Name(), "Car010TotalDrift"},
        {keys::ChallengeLevel(GameEventType::TimeTrial, "0").Name(), "TimeTrialLevel0"},
        {keys::ChallengeLevel(GameEventType::JumpX, "6").Name(), "JumpXLevel6"},
        {keys::SpeedCameraLowerSpeed(3, "9").Name(), "3SpeedCamera9LowerSpeed"},
        {keys::DiamondCollected("125587").Name(), "DiamondCollected125587"},
        {keys::ItemCollected("CollectibleMap", "4").Name(), "CollectibleMap4"},
        {keys::Cup("").Name(), "Cup"},
        {keys::career::MyCarsID("Rider").Name(), "RiderMyCarsID"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.formed, c.expected);
}

TEST_F(SavedKeysTest, PlayerPrefixedAndBareNamesAreOneKeyWhileThePrefixIsEmpty) {
    // The bare key writes and the player key reads and adds. 250 + 100 gives 350 only if both
    // reach the same entry.
    keys::Cash.Bare().Set(250);
    keys::Cash.Set(keys::Cash.Get() + 100);
    EXPECT_EQ(engine::Prefs::GetInt("Cash"), 350);

    // A prefix, were one set, goes in front of player keys only.
    TheManager::currentPlayerName = "Rider";
    // The same key object gave "Cash" before, so the prefix is taken when the name is asked for,
    // not when the key is made.
    EXPECT_EQ(keys::Cash.Key().Name(), "RiderCash");
    EXPECT_EQ(keys::DiamondCollected("7").Name(), "RiderDiamondCollected7");
    EXPECT_EQ(keys::SpeedCameraLowerSpeed(0, "1").Name(), "Rider0SpeedCamera1LowerSpeed");
    EXPECT_EQ(keys::GameStatus.Key().Name(), "GameStatus");
    EXPECT_EQ(keys::Cash.Bare().Key().Name(), "Cash");
}

TEST_F(SavedKeysTest, AbsentKeysReadAsTheirTypesDefault) {
    EXPECT_EQ(keys::CurrentEngineLevel("010").Get(), 0);
    EXPECT_EQ(keys::TopSpeed("010").Get(), 0.0f);
    EXPECT_EQ(keys::CurrentRimID("010").Get(), "");
    EXPECT_EQ(keys::CurrentCarLedColor("010").Get(), engine::Color(0, 0, 0, 0)); // underglow never set
    EXPECT_TRUE(keys::career::PlayerNames.Get().empty());
    // Get cannot tell an absent key from one holding its default; Exists can.
    EXPECT_FALSE(keys::firstCrossPromoGarage.Exists());
    keys::firstCrossPromoGarage.Set("true");
    EXPECT_TRUE(keys::firstCrossPromoGarage.Exists());
}

// These are the mistakes the catalogue exists to stop; each must fail to compile.
template <class Key, class Value>
concept Settable = requires(const Key& k, const Value& v) {
    // The key is const here, so Set has to be a const member. A type that Set does not accept
    // makes the concept false instead of stopping the build.
    k.Set(v);
};
static_assert(Settable<decltype(keys::Cash), int>);
// C++ would turn a float into an int by itself and store 2.5 as 2, so Set has to refuse the type
// outright.
static_assert(!Settable<decltype(keys::Cash), float>);
static_assert(!Settable<decltype(keys::Cash), const char*>);
static_assert(!Settable<SavedKey<std::string>, int>);
static_assert(Settable<SavedKey<std::string>, const char*>);
static_assert(!Settable<SavedKey<engine::Color>, float>);
static_assert(Settable<decltype(keys::AudioVolume), int>);
static_assert(!Settable<decltype(keys::career::PlayerNames), const char*>);
// An inaccessible constructor counts as not constructible, just as a missing one does.
static_assert(!std::is_constructible_v<SavedKey<int32_t>, std::string>); // only the catalogue makes keys

} // namespace
} // namespace game::test
