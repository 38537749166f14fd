// The house network's clock of pending answers, its overlay and dialog, and its failure switches.
#include "kits/adnet/HouseAds.h"

#include "kits/adnet/ConsentDialog.h"
#include "kits/adnet/HouseAdOverlay.h"

#include "engine/content/Prefab.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <vector>

namespace kits {

using namespace engine;

// Everything the network answers passes through one list of timed callbacks, which After fills and
// Update empties from the frame hook set by Install. Load queues a fill or a failure, Show opens
// the overlay and queues the closed or failed event, and AskConsent opens the dialog. The overlay
// and dialog are created on first need and held in one State with the pending list. The failure
// switches are read as each step runs, and Reset puts them and the State back for the next run.
void ResetClientState(); // AdClient.cpp

namespace {

struct Pending {
    // A moment on the Time::realtimeAsDouble clock, not a delay.
    double due;
    std::function<void()> fn;
};

struct State {
    Ref<HouseAdOverlay> overlay;
    Ref<ConsentDialog> dialog;
    // 0 means no hook is installed, which Install relies on.
    int hookId = 0;
    // Counts loads, not the cards in the overlay; each new ad takes the next number.
    int cards = 0;
    // Last, so it goes first at exit: the ads its answers hold still find the overlay.
    std::vector<Pending> pending;
};

State& S() {
    static State s;
    return s;
}

// Creates a kept, hidden object from a template; null (and the content error logged) when it fails.
template <class T> T* CreateKept(const std::string& path, const char* typeName) {
    GameObject* g = InstantiatePath(path);
    if (!g) return nullptr;
    T* c = g->GetComponent<T>();
    if (!c) {
        Log::Error("{}: its root carries no {}", path, typeName);
        // The object was already created, so it is removed rather than left behind in the scene.
        Scene::Current().Destroy(g);
        return nullptr;
    }
    SceneManager::DontDestroyOnLoad(g);
    // Hidden until Open activates it.
    g->SetActive(false);
    return c;
}

} // namespace

bool HouseAds::showing() {
    return S().overlay && S().overlay->isOpen();
}

GameObject* HouseAds::overlay() {
    return S().overlay ? S().overlay->gameObject() : nullptr;
}

GameObject* HouseAds::consentDialog() {
    return S().dialog ? S().dialog->gameObject() : nullptr;
}

// Never creates the overlay, so an ad being destroyed can ask for it without bringing one into
// being.
HouseAdOverlay* HouseAds::OverlayIfAny() {
    return S().overlay.get();
}

// A failed creation leaves the reference null, so the next call tries the template again.
HouseAdOverlay* HouseAds::EnsureOverlay() {
    if (!S().overlay) S().overlay = CreateKept<HouseAdOverlay>(overlayTemplate, "HouseAdOverlay");
    return S().overlay.get();
}

ConsentDialog* HouseAds::EnsureDialog() {
    if (!S().dialog) S().dialog = CreateKept<ConsentDialog>(consentTemplate, "ConsentDialog");
    return S().dialog.get();
}

void HouseAds::After(float seconds, std::function<void()> fn) {
    // Asked at 10.0 with 0.5 seconds, fn is due at 10.5 and runs in the first Update at or after
    // that time.
    S().pending.push_back({Time::realtimeAsDouble + seconds, std::move(fn)});
}

void HouseAds::Update() {
    // What is due now, in the order it was asked; answers that ask again wait for a later frame.
    std::vector<Pending>& list = S().pending;
    // Due callbacks leave the list before any of them runs, because a callback may call After, and
    // growing the vector mid-loop would invalidate the iterators.
    std::vector<std::function<void()>> due;
    for (auto it = list.begin(); it != list.end();) {
        if (it->due <= Time::realtimeAsDouble) {
            due.push_back(std::move(it->fn));
            it = list.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& fn : due) {
        // Caught one by one, so a callback that throws does not stop the others due in the same
        // frame.
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error("house ads: an ad callback failed: {}", e.what());
        }
    }
}

void HouseAds::Load(const std::shared_ptr<FullScreenAd>& ad, const AdRequest& request,
                    std::function<void(bool, std::optional<AdError>)> answer) {
    ++loadsRequested;
    auto npa = request.extras.find("npa");
    lastRequestExtras = npa != request.extras.end() ? "npa=" + npa->second : "";
    // Numbered when asked, so a load that later fails still uses up a card number.
    ad->card_ = S().cards++;
    After(loadSeconds, [answer = std::move(answer)] {
        // Checked when the answer is due, not when the load was asked: setting failLoads to 1
        // during the wait fails the load already pending.
        if (failLoads > 0) {
            --failLoads;
            if (failLoadMessage.empty())
                answer(false, std::nullopt); // no fill
            else
                answer(false, AdError{3, failLoadMessage});
            return;
        }
        answer(true, std::nullopt);
    });
}

void HouseAds::Show(FullScreenAd& ad, std::function<void(AdReward)> onReward) {
    // A weak handle: the game may destroy the ad before its events arrive.
    auto fail = [&ad](std::string message) {
        // A refused show also uses the ad up: CanShowAd is false from here on, even if the only
        // obstacle was another ad on screen.
        ad.shown_ = true;
        // The handler is copied now, so the queued event needs nothing from the ad. A destroyed ad
        // has its handlers cleared, so its failure reaches nobody.
        std::function<void(const AdError&)> handler = ad.OnAdFullScreenContentFailed;
        After(0, [handler, message = std::move(message)] {
            if (handler) handler(AdError{4, message});
        });
    };
    if (!ad.CanShowAd())
        return fail(ad.destroyed_ ? "the ad was destroyed"
                    : ad.shown_   ? "the ad was already shown"
                                  : "another ad is showing");
    // Only shows that pass CanShowAd count against failShows.
    if (failShows > 0) {
        --failShows;
        return fail("the ad could not be shown");
    }
    HouseAdOverlay* o = EnsureOverlay();
    if (!o) return fail("the ad overlay could not be created");
    ad.shown_ = true;
    // The raw pointer holds while the card is open: the ad's destructor calls Destroy, which
    // dismisses the overlay and drops this callback with it.
    FullScreenAd* self = &ad;
    o->Open(ad, std::move(onReward), [self] {
        std::function<void()> handler = self->OnAdFullScreenContentClosed;
        After(0, [handler] {
            if (handler) handler();
        });
    });
}

void HouseAds::AskConsent(bool review, FormErrorCallback callback) {
    ConsentDialog* d = EnsureDialog();
    if (!d) {
        // Called directly, yet still not inside the game's own call, because both consent forms
        // reach this from an answer queued with After.
        if (callback) callback(AdError{5, "the consent dialog could not be created"});
        return;
    }
    d->Open(review, std::move(callback));
}

void HouseAds::Install() {
    State& s = S();
    // Removing the old hook first keeps a repeated Install from running Update twice a frame.
    if (s.hookId) FrameLoop::RemoveHook(s.hookId);
    s.hookId = FrameLoop::AddHook(FramePhase::Input, [] { Update(); });
}

void HouseAds::Reset() {
    State& s = S();
    // Cleared while the overlay is still referenced, because dropping an answer can destroy the ad
    // it holds, and that ad looks for the overlay.
    s.pending.clear();
    // Gives time scale and volume back if an ad is showing, without a closed event.
    if (s.overlay) s.overlay->Dismiss();
    s.overlay = nullptr;
    s.dialog = nullptr;
    s.cards = 0;
    // These values repeat the initialisers in the header, so a default changed there must change
    // here too. The template paths, the frame hook and the saved consent answer are left as they
    // are.
    initSeconds = 0.2f;
    loadSeconds = 0.5f;
    interstitialCloseSeconds = 3;
    rewardedSeconds = 5;
    failLoads = 0;
    failLoadMessage.clear();
    failShows = 0;
    consentUpdateError.clear();
    consentFormError.clear();
    privacyOptionsError.clear();
    consentStatusError = false;
    consentRequired = true;
    loadsRequested = 0;
    lastRequestExtras.clear();
    ResetClientState();
}

void HouseAds::Describe(TypeInfo<HouseAds>& t) {
    // The switches and counters are registered under the names the console uses to set them.
    t.Static("initSeconds", &initSeconds)
        .Static("loadSeconds", &loadSeconds)
        .Static("interstitialCloseSeconds", &interstitialCloseSeconds)
        .Static("rewardedSeconds", &rewardedSeconds)
        .Static("failLoads", &failLoads)
        .Static("failLoadMessage", &failLoadMessage)
        .Static("failShows", &failShows)
        .Static("consentUpdateError", &consentUpdateError)
        .Static("consentFormError", &consentFormError)
        .Static("privacyOptionsError", &privacyOptionsError)
        .Static("consentStatusError", &consentStatusError)
        .Static("consentRequired", &consentRequired)
        .Static("loadsRequested", &loadsRequested)
        .Static("lastRequestExtras", &lastRequestExtras)
        .Method("showing", &HouseAds::showing);
}

void RegisterAdNetTypes(TypeRegistry& registry) {
    registry.Register<HouseAds>("HouseAds");
    registry.Register<HouseAdOverlay>("HouseAdOverlay");
    registry.Register<ConsentDialog>("ConsentDialog");
}

} // namespace kits
