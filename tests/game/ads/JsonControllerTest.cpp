// The remote configuration from a loopback server: what each answer leaves in the controller, that the
// ad controller waits for the fetch's end and then always starts, and the cross-promotion panel.
#include "tests/game/ads/AdsFixture.h"

#include "game/ads/JsonController.h"
#include "game/ads/config/RemoteConfig.h"
#include "game/state/SavedKeys.h"
#include "tests/support/LoopbackHttpServer.h"

#include "engine/core/Scene.h"
#include "engine/os/OpenUrl.h"

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

using namespace engine;
using namespace game;
using testsupport::CannedAnswer;
using testsupport::LoopbackHttpServer;

namespace adstest {
namespace {

// Points the configuration controller at a loopback server, loads the garage and steps frames
// until the fetch ends, then compares the five numbers it holds. While the fetch runs the Ads
// object must stay inactive; afterwards it must be active with a controller in place, whether the
// answer was good, bad or absent. The panel test builds on the same fetch, as blackFridayGP
// switches the panel on, and the number parser is tested directly without a scene.
class JsonControllerTest : public AdsFixture {
protected:
    // Loads the garage and runs frames (with real pauses, for the server) until the fetch ends.
    JsonController& Fetch(const std::string& url) {
        // Set before the scene loads, because loading the garage is what starts the fetch.
        AdsSettings::remoteConfigURL = url;
        LoadScene("MainGarage");
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        // Measured on the real clock, since the server does not follow game time. The limit keeps
        // a fetch that never ends from hanging the test.
        while (!JsonController::Instance->fetchEnded && std::chrono::steady_clock::now() < until) {
            EXPECT_FALSE(Find("/Ads")->activeSelf()) << "the ads started before the fetch ended";
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(JsonController::Instance->fetchEnded);
        EXPECT_TRUE(Find("/Ads")->activeSelf());
        EXPECT_TRUE(Advertisements::Instance);
        return *JsonController::Instance;
    }
    // Every expected list uses this order, so {0, 0, 0, 1, 20} means adid 1 and adtime 20 with the
    // rest at 0.
    std::vector<int32_t> Values(const JsonController& c) {
        return {c.blackFridayGP, c.crosspromoGP, c.crosspromoAppstore, c.adid, c.adtime};
    }
    LoopbackHttpServer server;
};

TEST_F(JsonControllerTest, EachAnswerLeavesItsValuesAndTheAdsAlwaysStart) {
    // What a failed fetch leaves. It differs from an accepted empty object, whose absent members
    // read as 0, so adid is 1 here but 0 there.
    const std::vector<int32_t> failed = {0, 0, 0, 1, 20};
    struct Case {
        const char* name;
        CannedAnswer answer;
        std::vector<int32_t> values;
        const char* logged; // "" for nothing in particular
    };
    // The member crosspromoAS fills crosspromoAppstore. In the row of bad members the log names
    // adid because its 2 is a bare number, not a string. The 404 body holds a readable adid of 9,
    // yet the status alone makes it a failure.
    const Case cases[] = {
        {"full",
         {200, R"({"blackFridayGP":"1","crosspromoGP":"2","crosspromoAS":"3","adid":"4","adtime":"-5"})"},
         {1, 2, 3, 4, -5},
         ""},
        {"empty object", {200, "{}"}, {0, 0, 0, 0, 0}, ""},
        {"unknown members",
         {200, R"({"adtime":"30","theme":{"x":[1,2]},"extra":"7"})"},
         {0, 0, 0, 0, 30},
         ""},
        {"not an object", {200, R"(["adid","1"])"}, failed, "not a JSON object"},
        {"not JSON", {200, "<html>busy</html>"}, failed, "not JSON"},
        {"bad members",
         {200, R"({"adid":2,"adtime":"12.5","blackFridayGP":"99999999999","crosspromoGP":" 1"})"},
         failed,
         "\"adid\" is not a whole number in a string"},
        {"404", {404, R"({"adid":"9"})"}, failed, "Something Wrong the server answered HTTP 404"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene::ResetAll();
        Advertisements::Instance = nullptr;
        // The answer must be in place before Fetch loads the scene and sends the request.
        server.Answer("/config.json", c.answer);
        InfoLog log;
        JsonController& config = Fetch(server.Url("/config.json"));
        EXPECT_EQ(Values(config), c.values);
        // Logged for every answer, including those that are then rejected.
        EXPECT_TRUE(log.Contains("Processing Data "));
        if (*c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << testing::PrintToString(log.Lines());
        }
    }
}

TEST_F(JsonControllerTest, AClosedPortOrASlowServerEndsInTheFailureValues) {
    Fetch(LoopbackHttpServer::ClosedPortUrl("/config.json"));
    EXPECT_EQ(Values(*JsonController::Instance), (std::vector<int32_t>{0, 0, 0, 1, 20}));

    Scene::ResetAll();
    Advertisements::Instance = nullptr;
    CannedAnswer slow{200, R"({"adid":"5"})"};
    slow.delay = std::chrono::milliseconds(3000);
    server.Answer("/slow.json", slow);
    AdsSettings::remoteConfigTimeoutSeconds = 0.5;
    auto start = std::chrono::steady_clock::now();
    JsonController& config = Fetch(server.Url("/slow.json")); // checks the ads wait until the end
    // The limit of 2.5 s lies below the server's delay of 3 s, so it holds only if the 0.5 s
    // timeout ended the wait.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 2.5);
    // The failure value; a 5 would mean that the late answer had been used.
    EXPECT_EQ(config.adid, 1);
}

TEST_F(JsonControllerTest, WithNoAddressNothingIsFetchedAndTheAdsStartAtOnce) {
    LoadScene("MainGarage");
    EXPECT_TRUE(JsonController::Instance->fetchEnded);
    EXPECT_TRUE(Find("/Ads")->activeSelf());
    EXPECT_EQ(server.requestCount(), 0);
    // One day in seconds, 24 x 3600, present although no fetch took place.
    EXPECT_EQ(keys::Time24.Get(), 86400);
}

TEST_F(JsonControllerTest, TheCrossPromotionShowsOnceWhenSwitchedOn) {
    server.Answer("/on.json", {200, R"({"blackFridayGP":"1"})"});
    JsonController& config = Fetch(server.Url("/on.json"));
    GameObject* panel = Find("/CrossPromo");
    config.ShowCrossPromoOnGarage();
    EXPECT_TRUE(panel->activeSelf());
    // This stored mark is what keeps the second call below from opening the panel again.
    EXPECT_EQ(keys::firstCrossPromoGarage.Get(), "true");
    config.HideCrossPromox();
    EXPECT_FALSE(panel->activeSelf());
    config.ShowCrossPromoOnGarage();
    EXPECT_FALSE(panel->activeSelf()) << "shown a second time";

    std::vector<std::string> opened;
    // Records addresses instead of opening them, and returns true to report success.
    OpenUrl::SetLauncher([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    config.OpenCrossPromoLink(); // no address configured: nothing
    AdsSettings::crossPromoURL = "https://example.invalid/other-game";
    config.OpenCrossPromoLink();
    AdsSettings::crossPromoURL = "file:///etc/passwd";
    // A file address must not reach the launcher, so the list keeps its single entry.
    config.OpenCrossPromoLink();
    // The launcher holds a reference to the local list, so it must be removed before the test
    // returns.
    OpenUrl::SetLauncher({});
    EXPECT_THAT(opened, testing::ElementsAre("https://example.invalid/other-game"));

    Prefs::DeleteKey(keys::firstCrossPromoGarage.Key().Name());
    config.blackFridayGP = 0;
    config.ShowCrossPromoOnGarage();
    EXPECT_FALSE(panel->activeSelf());
    // A call while the switch is 0 leaves no mark, so the panel can still appear once it is
    // switched on.
    EXPECT_FALSE(keys::firstCrossPromoGarage.Exists());
}

TEST(RemoteConfigReader, OnlyWholeDecimal32BitNumbersRead) {
    // The limits are exact: 2147483647 reads and 2147483648 does not. Leading zeros are accepted,
    // while a plus sign, spaces, exponents, fractions and digits outside ASCII are refused.
    const std::pair<const char*, bool> cases[] = {
        {"0", true},    {"-2147483648", true}, {"2147483647", true}, {"007", true}, {"2147483648", false},
        {"", false},    {"-", false},          {"+1", false},        {" 1", false}, {"1 ", false},
        {"1e3", false}, {"0x10", false},       {"1.0", false},       {"١", false},
    };
    for (auto [text, ok] : cases) {
        int32_t v = 0;
        EXPECT_EQ(ParseDecimalInt32(text, v), ok) << text;
    }
}

} // namespace
} // namespace adstest
