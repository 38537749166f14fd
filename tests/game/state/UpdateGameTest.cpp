// The career migration over small stores of the earlier layout.
#include "game/state/UpdateGame.h"
#include "engine/core/Log.h"
#include "game/state/CareerKeys.h"
#include "tests/game/state/StateTest.h"

namespace game::test {
namespace {

namespace career = keys::career;
using Store = std::map<std::string, engine::PrefValue, std::less<>>;

// Fills the preference store by hand, runs UpdateGame::UpdateCareerCurrentCarBug and inspects what
// the store holds afterwards. The migration walks the listed players, pairs each vehicle id with
// its number, and copies values from keys that start with id and number to keys with the player
// name in front: "0102CurrentRimID" goes to "Rider0102CurrentRimID". Window sticker ids are the
// exception and become "000". Several tests compare whole snapshots of the store, which also
// catches stray writes.
class UpdateGameTest : public StateTest {
protected:
    // Returns a copy, so a snapshot taken before the migration keeps the old contents for
    // comparison.
    static Store Snapshot() { return engine::Prefs::All(); }
    // The two arrays are parallel: ids[i] and numbers[i] together name one vehicle. They may
    // differ in length, which the test with missing numbers uses.
    static void Player(const std::string& name, const StringArray& ids, const StringArray& numbers) {
        SavedValues::SetStringArray(career::MyCarsID(name).Name(), ids);
        SavedValues::SetStringArray(career::MyCarsNo(name).Name(), numbers);
    }
};

// Three stores give the migration no vehicle to move: an empty one, one whose player is missing
// from PlayerNames, and one whose listed player has empty vehicle lists. In the second a source
// value is present, yet it must not be copied, because only listed players count.
TEST_F(UpdateGameTest, NothingToMigrateLeavesTheStoreAsItIs) {
    UpdateGame::UpdateCareerCurrentCarBug();
    EXPECT_TRUE(Snapshot().empty()); // empty store

    engine::Prefs::SetInt("Cash", 100);
    engine::Prefs::SetString("0102CurrentRimID", "005");
    Player("Rider", {"010"}, {"2"}); // a player nobody lists
    const Store before = Snapshot();
    UpdateGame::UpdateCareerCurrentCarBug();
    EXPECT_EQ(Snapshot(), before);

    career::PlayerNames.Key().Set(StringArray{"Rider"});
    Player("Rider", {}, {});
    const Store listed = Snapshot();
    UpdateGame::UpdateCareerCurrentCarBug(); // a player without vehicles
    EXPECT_EQ(Snapshot(), listed);
}

// Both players own a "010", but with numbers 2 and 1, so their source prefixes are "0102" and
// "0101". That difference is what lets the test see whether a value ends up with the wrong
// vehicle.
TEST_F(UpdateGameTest, MovesEveryValueOfEveryPlayersVehicles) {
    career::PlayerNames.Key().Set(StringArray{"Rider", "Ace"});
    Player("Rider", {"010", "020"}, {"2", "0"});
    Player("Ace", {"010", "030"}, {"1", "5"});
    // A sample of each kind under the source prefixes.
    engine::Prefs::SetString("0102CurrentRimID", "005");
    engine::Prefs::SetInt("0102CurrentEngineLevel", 4);
    engine::Prefs::SetFloat("0200StockTorque", 1234.5f);
    SavedValues::SetColor("0305CurrentRearBumperColor", {0.25f, -0.0f, 1, 0.5f});
    engine::Prefs::SetString("0101CurrentBackWindowStickerType", "Flames");
    engine::Prefs::SetFloat("0305StockCarViewDistance", 6.5f);
    engine::Prefs::SetString("0102CurrentFrontWindowStickerID", "007"); // stickers are reset, not copied

    UpdateGame::UpdateCareerCurrentCarBug();

    EXPECT_EQ(engine::Prefs::GetString("Rider0102CurrentRimID"), "005");
    EXPECT_EQ(engine::Prefs::GetInt("Rider0102CurrentEngineLevel"), 4);
    EXPECT_EQ(engine::Prefs::GetFloat("Rider0200StockTorque"), 1234.5f);
    EXPECT_EQ(SavedValues::GetColor("Ace0305CurrentRearBumperColor"), engine::Color(0.25f, -0.0f, 1, 0.5f));
    EXPECT_EQ(engine::Prefs::GetString("Ace0101CurrentBackWindowStickerType"), "Flames");
    EXPECT_EQ(engine::Prefs::GetFloat("Ace0305StockCarViewDistance"), 6.5f);
    for (const char* prefix : {"Rider0102", "Rider0200", "Ace0101", "Ace0305"})
        for (const char* sticker :
             {"CurrentFrontWindowStickerID", "CurrentRearWindowStickerID", "CurrentSideWindowStickerID"})
            EXPECT_EQ(engine::Prefs::GetString(std::string(prefix) + sticker), "000") << prefix << sticker;
    // Sources stay; nothing else of a vehicle leaks to another.
    EXPECT_EQ(engine::Prefs::GetString("0102CurrentFrontWindowStickerID"), "007");
    // Only "0102" had a rim id, so Ace's vehicle with the same id but number 1 gets the empty
    // default. The engine level of Rider's second vehicle stays 0 for the same reason.
    EXPECT_EQ(engine::Prefs::GetString("Ace0101CurrentRimID"), "");
    EXPECT_EQ(engine::Prefs::GetInt("Rider0200CurrentEngineLevel"), 0);
}

// No source key exists here, so what is written for each table entry shows its default and its
// stored type.
TEST_F(UpdateGameTest, AbsentSourcesWriteTheirDefaultsWithTheirTypes) {
    career::PlayerNames.Key().Set(StringArray{"Rider"});
    Player("Rider", {"010"}, {"2"});
    UpdateGame::UpdateCareerCurrentCarBug();
    size_t written = 0;
    for (const auto& value : career::kVehicleValues) {
        auto raw = engine::Prefs::GetRaw(std::string("Rider0102") + value.name);
        // Stops the test when the key is missing, since the cases below dereference the optional.
        ASSERT_TRUE(raw) << value.name; // destination keys always exist afterwards
        ++written;
        switch (value.kind) {
        case career::Kind::Int:
            // std::get throws when the variant holds another type, so this checks the stored type
            // as well as the value. The float and string cases work the same way.
            EXPECT_EQ(std::get<int32_t>(*raw), 0) << value.name;
            break;
        case career::Kind::Float:
            EXPECT_EQ(std::get<float>(*raw), 0.0f) << value.name;
            break;
        case career::Kind::String:
            EXPECT_EQ(std::get<std::string>(*raw), "") << value.name;
            break;
        case career::Kind::StickerReset:
            EXPECT_EQ(std::get<std::string>(*raw), "000") << value.name;
            break;
        case career::Kind::Color:
            // The colour is read back through SavedValues, the same route the other tests use to
            // store one, and not from the raw value.
            EXPECT_EQ(SavedValues::GetColor(std::string("Rider0102") + value.name),
                      engine::Color(0, 0, 0, 0));
            break;
        }
    }
    // The loop alone would pass for a table that lost an entry; the fixed total catches that.
    EXPECT_EQ(written, 109u); // 20 strings, 25 ints, 40 floats, 21 colours, 3 stickers
    // The vehicle lists and names, the three arrays, plus the 109 values.
    EXPECT_EQ(Snapshot().size(), 3u + 109u);
}

// With an empty name the source and destination keys are the same string. Copied values must
// survive being written onto themselves, while the sticker id is still reset from "011" to "000"
// and absent values such as the weight are created with their default.
TEST_F(UpdateGameTest, EmptyPlayerNameRewritesTheSourceInPlace) {
    career::PlayerNames.Key().Set(StringArray{""});
    Player("", {"010"}, {"2"});
    engine::Prefs::SetString("0102CurrentRimID", "005");
    engine::Prefs::SetInt("0102CurrentEngineLevel", 4);
    engine::Prefs::SetString("0102CurrentSideWindowStickerID", "011");
    UpdateGame::UpdateCareerCurrentCarBug();
    EXPECT_EQ(engine::Prefs::GetString("0102CurrentRimID"), "005");
    EXPECT_EQ(engine::Prefs::GetInt("0102CurrentEngineLevel"), 4);
    EXPECT_EQ(engine::Prefs::GetString("0102CurrentSideWindowStickerID"), "000");
    EXPECT_TRUE(engine::Prefs::HasKey("0102CurrentWeight"));
}

// The sources stay in place, so a second run copies the same values to the same keys. Comparing
// the whole store shows that no key is added and no prefix is applied twice.
TEST_F(UpdateGameTest, RunningItAgainChangesNothing) {
    career::PlayerNames.Key().Set(StringArray{"Rider", "Ace"});
    Player("Rider", {"010", "020"}, {"2", "0"});
    Player("Ace", {"010"}, {"1"});
    engine::Prefs::SetFloat("0102CurrentCamber", -1.25f);
    SavedValues::SetColor("0101CurrentVinylColor", {1, 0.5f, 0, 1});
    UpdateGame::UpdateCareerCurrentCarBug();
    const Store once = Snapshot();
    UpdateGame::UpdateCareerCurrentCarBug();
    EXPECT_EQ(Snapshot(), once);
}

// Three ids stand against one number. Only the first vehicle can form its key prefix; the others
// are logged by zero-based position and id and write nothing, not even defaults.
TEST_F(UpdateGameTest, AVehicleWithoutANumberIsSkippedAndTheRestMove) {
    career::PlayerNames.Key().Set(StringArray{"Rider"});
    Player("Rider", {"010", "020", "030"}, {"2"});
    engine::Prefs::SetString("0102CurrentRimID", "005");
    engine::LogCapture log;
    UpdateGame::UpdateCareerCurrentCarBug();
    EXPECT_EQ(engine::Prefs::GetString("Rider0102CurrentRimID"), "005");
    EXPECT_EQ(Snapshot().size(), 3u + 1u + 109u); // the lists, the one source, one vehicle moved
    EXPECT_TRUE(log.Contains("RiderMyCarsNo has no number for vehicle 1 (020)"));
    EXPECT_TRUE(log.Contains("RiderMyCarsNo has no number for vehicle 2 (030)"));
}

// The damaged text is stored directly as a string, because the array writer would produce a
// well-formed list. The store must be unchanged afterwards, with the damaged entry itself neither
// repaired nor removed.
TEST_F(UpdateGameTest, ACorruptListIsLoggedAndMigratesNothing) {
    engine::Prefs::SetString("PlayerNames", "AwU=|Ride"); // one entry of 5, only 4 there
    const Store before = Snapshot();
    engine::LogCapture log;
    UpdateGame::UpdateCareerCurrentCarBug();
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(log.Contains("Corrupt preference file for PlayerNames"));
}

} // namespace
} // namespace game::test
