// The fetch waits for the HTTP client, which the frame loop polls; the answer is kept on the controller
// rather than in the routine, so a controller destroyed mid-fetch leaves nothing dangling.
#include "game/ads/JsonController.h"

#include "game/ads/AdsSettings.h"
#include "game/ads/FreeCashClock.h"
#include "game/state/SavedKeys.h"
#include "game/state/TheManager.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/os/OpenUrl.h"

namespace game {

using namespace engine;

void JsonController::Awake() {
    Instance = this;
    if (!AdsSettings::remoteConfigURL.empty()) jsonURL = AdsSettings::remoteConfigURL;
}

void JsonController::Start() {
    StartRoutine(Fetch(), "Fetch");
    if (keys::Time24.Get() <= 0) keys::Time24.Set(86400);
    time24Left = static_cast<float>(keys::Time24.Get());
}

void JsonController::Update() {
    // The countdown only reports itself, once a second and at debug level (nothing reads it).
    time24Left -= Time::deltaTime;
    // The cast cuts toward zero, so 86399.5 is logged as 23:59:59 and nothing more until the whole
    // second changes. The count runs on below zero, where DisplayTime shows the absolute value.
    const int whole = static_cast<int>(time24Left);
    if (whole != lastLoggedSecond_) {
        lastLoggedSecond_ = whole;
        Log::Debug("Time24 {}", FreeCashClock::DisplayTime(whole));
    }
}

void JsonController::OnDestroy() {
    // Zero means that no request is outstanding; the answer callback sets it back.
    if (request_) HttpClient::Cancel(request_);
    // Another controller may have taken Instance in its own Awake since then, and clearing it
    // without the check would lose that one.
    if (Instance.get() == this) Instance = nullptr;
}

// Each way out goes through Apply and then EndFetch, so the ad controller's object is switched on
// even without an address, after a failed request or with an unreadable document.
Routine JsonController::Fetch() {
    Log::Info("Processing Data ");
    if (jsonURL.empty()) {
        answer_ = HttpResult{};
        answer_.error = "no remote configuration address is set";
    } else {
        HttpOptions options;
        options.timeoutSeconds = AdsSettings::remoteConfigTimeoutSeconds;
        // Reset before the request goes out, because the wait below ends on this flag alone.
        answered_ = false;
        Ref<JsonController> self(this);
        request_ = HttpClient::Get(
            jsonURL,
            [self](const HttpResult& r) {
                // The answer may arrive after the controller is gone, which the Ref can tell and a
                // bare this pointer could not.
                if (!self) return;
                self->answer_ = r;
                self->answered_ = true;
                self->request_ = 0;
            },
            options);
        co_await WaitUntil([this] { return answered_; });
    }
    if (!answer_.ok) {
        // The defaults of RemoteConfig replace whatever the fields held, so a failed fetch leaves
        // known values behind.
        Apply(RemoteConfig{});
        // No address is the default game's normal start, not a fault worth a warning.
        if (jsonURL.empty())
            Log::Info("Something Wrong {}", answer_.error);
        else
            Log::Warning("Something Wrong {}", answer_.error);
        EndFetch();
        co_return;
    }
    RemoteConfigRead read = ReadRemoteConfig(answer_.body);
    for (const std::string& problem : read.problems)
        Log::Warning("{}", problem);
    // This is no exit: the config that ReadRemoteConfig returned is applied even when read.ok is
    // false.
    if (!read.ok) Log::Warning("Something Wrong ");
    Apply(read.config);
    EndFetch();
}

void JsonController::Apply(const RemoteConfig& c) {
    blackFridayGP = c.blackFridayGP;
    crosspromoGP = c.crosspromoGP;
    crosspromoAppstore = c.crosspromoAppstore;
    adid = c.adid;
    adtime = c.adtime;
}

void JsonController::EndFetch() {
    // Set before SetActive, so code woken by the activation already sees the fetch as ended.
    fetchEnded = true;
    if (advertisementsManager)
        advertisementsManager->SetActive(true);
    else
        Log::Warning("JsonController: no advertisementsManager to switch on");
}

void JsonController::ShowCrossPromoOnGarage() {
    // While blackFridayGP is not 1 this returns without writing the key, so a call made before the
    // configuration brings a 1 does not use up the single showing.
    if (keys::firstCrossPromoGarage.Exists() || blackFridayGP != 1) return;
    if (GameObject* panel = crossPromoPanel.get()) {
        TheManager::AlphaTweener(panel);
        panel->SetActive(true);
    }
    keys::firstCrossPromoGarage.Set("true");
}

void JsonController::HideCrossPromox() {
    if (crossPromoPanel) crossPromoPanel->SetActive(false);
}

void JsonController::OpenCrossPromoLink() {
    OpenUrl::Open(AdsSettings::crossPromoURL);
}

void JsonController::Describe(TypeInfo<JsonController>& t) {
    t.Field("jsonURL", &JsonController::jsonURL)
        .Field("advertisementsManager", &JsonController::advertisementsManager)
        .Field("crossPromoPanel", &JsonController::crossPromoPanel)
        .Field("blackFridayGP", &JsonController::blackFridayGP)
        .Field("crosspromoGP", &JsonController::crosspromoGP)
        .Field("crosspromoAppstore", &JsonController::crosspromoAppstore)
        .Field("adid", &JsonController::adid)
        .Field("adtime", &JsonController::adtime)
        .Field("fetchEnded", &JsonController::fetchEnded)
        .Static("Instance", &JsonController::Instance)
        .Method("ShowCrossPromoOnGarage", &JsonController::ShowCrossPromoOnGarage)
        .Method("HideCrossPromox", &JsonController::HideCrossPromox)
        .Method("OpenCrossPromoLink", &JsonController::OpenCrossPromoLink);
}

} // namespace game
