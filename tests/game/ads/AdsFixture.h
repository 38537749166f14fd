// A headless game for the ad tests: the real ad templates and market panel, scenes named "MainGarage",
// "Freeroam" and "Elsewhere", and stand-ins for the scene controllers that record every outcome.
#pragma once

#include "game/ads/AdsSettings.h"
#include "game/ads/AdsTypes.h"
#include "game/ads/Advertisements.h"
#include "game/ads/FreeCashClock.h"
#include "game/ads/RewardedAdTimer.h"
#include "kits/adnet/HouseAds.h"
#include "tests/support/HeadlessFixture.h"

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/UiSystem.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace adstest {

// Every handler call, as "Type.Method result [kind]".
inline std::vector<std::string> calls;

struct FakeGarage : engine::Behaviour {
    static inline engine::Ref<FakeGarage> Instance;
    void Awake() override { Instance = this; }
    void HandleShowResult(game::Result r) {
        calls.push_back("MainGarageManager.HandleShowResult " + std::to_string(int(r)));
    }
    void HandleShowResultFreeCash(game::Result r) {
        calls.push_back("MainGarageManager.HandleShowResultFreeCash " + std::to_string(int(r)));
    }
    // Publishes Instance and the handlers under fixed strings. A renamed C++ method must keep its
    // string, or lookups by name no longer find it.
    static void Describe(engine::TypeInfo<FakeGarage>& t) {
        t.Static("Instance", &FakeGarage::Instance)
            .Method("HandleShowResult", &FakeGarage::HandleShowResult)
            .Method("HandleShowResultFreeCash", &FakeGarage::HandleShowResultFreeCash);
    }
};

struct FakeSession : engine::Behaviour {
    static inline engine::Ref<FakeSession> Instance;
    void Awake() override { Instance = this; }
    // Shared by the handlers that receive only a result; m must be the handler's own name, since
    // tests compare the whole entry.
    void Record(const char* m, game::Result r) {
        calls.push_back(std::string("MenuController.") + m + " " + std::to_string(int(r)));
    }
    void HandleShowResult(game::Result r) { Record("HandleShowResult", r); }
    void HandleShowResultDoubleCash(game::Result r) { Record("HandleShowResultDoubleCash", r); }
    // Writes its entry itself because the reward kind follows the result: result 2 with kind 1
    // reads "MenuController.ShowAdEventCompleted 2 1".
    void ShowAdEventCompleted(game::Result r, game::RewardType k) {
        calls.push_back("MenuController.ShowAdEventCompleted " + std::to_string(int(r)) + " " +
                        std::to_string(int(k)));
    }
    void ShowAdEventClose(game::Result r) { Record("ShowAdEventClose", r); }
    static void Describe(engine::TypeInfo<FakeSession>& t) {
        t.Static("Instance", &FakeSession::Instance)
            .Method("HandleShowResult", &FakeSession::HandleShowResult)
            .Method("HandleShowResultDoubleCash", &FakeSession::HandleShowResultDoubleCash)
            .Method("ShowAdEventCompleted", &FakeSession::ShowAdEventCompleted)
            .Method("ShowAdEventClose", &FakeSession::ShowAdEventClose);
    }
};

// Collects the log down to its info lines (the test main keeps only warnings) while it lives.
class InfoLog : public engine::LogCapture {
public:
    // The old level is saved in the initialiser list, before the body changes it. Nested captures
    // must end in reverse order, or the wrong level is restored.
    InfoLog() : level_(engine::Log::Level()) { engine::Log::SetLevel(engine::LogLevel::Info); }
    ~InfoLog() { engine::Log::SetLevel(level_); }

private:
    engine::LogLevel level_;
};

// Builds a temporary content folder for each test and puts the ad code's static state back to
// known values. Tests call StartAds or load a scene, advance time, then compare the entries in
// calls. Settings a test needs must be made after SetUp, which overwrites them.
class AdsFixture : public testsupport::HeadlessFixture {
protected:
    void RegisterTypes(engine::TypeRegistry& r) override {
        engine::RegisterUiTypes(r);
        kits::RegisterAdNetTypes(r);
        game::RegisterAdsTypes(r);
        // These names must match the "type" strings in the scenes written by SetUp.
        r.Register<FakeGarage>("MainGarageManager");
        r.Register<FakeSession>("MenuController");
    }

    void SetUp() override {
        HeadlessFixture::SetUp();
        namespace fs = std::filesystem;
        // The process id and test name keep test processes running side by side out of each
        // other's folders.
        root_ = fs::temp_directory_path() / ("moto_ads_" + std::to_string(::getpid()) + "_" +
                                             testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process id can come round again, so leftovers from an earlier run are cleared first;
        // creating a link that already exists would throw.
        fs::remove_all(root_);
        fs::create_directories(root_ / "Scenes");
        // Only these folders are linked to the real content. Scenes is a real folder of its own,
        // so writing scenes leaves the real ones untouched.
        for (const char* folder : {"AdNet", "MenuObjects", "Textures", "Fonts"})
            fs::create_directory_symlink(fs::path(MOTO_CONTENT_DIR) / folder, root_ / folder);
        // Ads starts inactive, and the JsonController refers to it and to the cross-promotion
        // panel by path, so renaming either object means changing the path too.
        WriteScene("MainGarage", R"([
          {"name": "Ads", "active": false, "components": [{"type": "Advertisements"}]},
          {"name": "Garage", "components": [{"type": "MainGarageManager"}]},
          {"name": "CrossPromo", "active": false,
           "components": [{"type": "Panel"}, {"type": "TweenAlpha", "from": 0, "to": 1, "duration": 0.3, "enabled": false}]},
          {"name": "Config", "components": [{"type": "JsonController", "advertisementsManager": "/Ads", "crossPromoPanel": "/CrossPromo"}]}
        ])");
        WriteScene("Freeroam", R"([{"name": "Session", "components": [{"type": "MenuController"}]}])");
        WriteScene("Elsewhere", "[]");
        engine::Resources::SetRoot(root_.string());
        engine::Prefs::OpenMemory();
        kits::HouseAds::Reset();
        kits::HouseAds::Install();
        engine::HttpClient::Reset();
        engine::HttpClient::Install();
        // Statics outlive a test within one process, so what the previous test left in them is
        // replaced here.
        game::Advertisements::Instance = nullptr;
        game::RewardedAdTimer::value = 1;
        game::RewardedAdTimer::opened = 0;
        game::AdsSettings::remoteConfigURL.clear();
        game::AdsSettings::crossPromoURL.clear();
        game::AdsSettings::remoteConfigTimeoutSeconds = 10;
        // Reads nowTicks at each call, so a test moves the clock just by changing that field. The
        // lambda holds this fixture's pointer and must not outlive it; TearDown clears it.
        game::FreeCashClock::testClock = [this] { return nowTicks; };
        engine::Time::timeScale = 1;
        calls.clear();
    }

    // The base class tears down first, while the ad network, HTTP client and test clock are still
    // in place.
    void TearDown() override {
        HeadlessFixture::TearDown();
        kits::HouseAds::Reset();
        engine::HttpClient::Reset();
        game::FreeCashClock::testClock = {};
        // remove_all deletes the links themselves and does not follow them, so the real content
        // stays.
        std::filesystem::remove_all(root_);
    }

    void WriteScene(const std::string& name, const std::string& objects) {
        // The objects text must be a complete JSON array. The temporary stream closes at the end
        // of the statement, so the file is fully written before a scene load can read it; an
        // existing scene of that name is replaced.
        std::ofstream(root_ / "Scenes" / (name + ".json")) << "{\"objects\": " << objects << "}";
    }

    // The garage scene with the ad controller started (the fetch fails at once: no address) and both
    // slots loaded.
    game::Advertisements& StartAds() {
        LoadScene("MainGarage");
        // Initialising and loading take their time one after the other, so the two are added, with
        // 0.2 seconds to spare.
        Seconds(kits::HouseAds::initSeconds + kits::HouseAds::loadSeconds + 0.2);
        // EXPECT is used because ASSERT needs a function that returns void.
        EXPECT_TRUE(game::Advertisements::Instance);
        return *game::Advertisements::Instance;
    }

    // The cast makes the multiplication 64-bit; 1,800,000,000 is already close to the limit of a
    // 32-bit int. Adding kTicksPerSecond moves the clock on by one second.
    int64_t nowTicks =
        game::FreeCashClock::kUnixEpochTicks + int64_t(1'800'000'000) * game::FreeCashClock::kTicksPerSecond;
    std::filesystem::path root_;
};

} // namespace adstest
