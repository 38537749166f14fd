// Start-up, consent, requests and the interstitial slot.
#include "game/ads/Advertisements.h"

#include "game/state/SavedKeys.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace game {

using namespace engine;

// Keeps one ad controller alive across scenes and tries to have an interstitial loaded ahead of
// need. Awake() claims Instance and starts the network, whose callback begins the first loads
// while consent is requested alongside. A load ends in HoldInterstitial(), in nextInterstitial_ if
// an ad is on screen, or in a timed retry. When an ad closes or fails to show, it is destroyed and
// the waiting one takes its place, or another load starts. Callbacks that touch the controller
// hold a Ref and test it, since they can arrive after it is gone.
void Advertisements::Awake() {
    if (Instance && Instance.get() != this) {
        Scene::Current().Destroy(gameObject()); // only the first controller lives
        return;
    }
    Instance = this;
    SceneManager::DontDestroyOnLoad(gameObject());
    Init();
}

void Advertisements::OnDestroy() {
    // A duplicate turned away by Awake() comes through here too and must not clear the live
    // controller's Instance.
    if (Instance.get() != this) return;
    Instance = nullptr;
    // The casts give all four pointers the one type that the braced list needs.
    for (auto* ad : {static_cast<kits::FullScreenAd*>(interstitial.get()),
                     static_cast<kits::FullScreenAd*>(rewardedAd.get()),
                     static_cast<kits::FullScreenAd*>(nextInterstitial_.get()),
                     static_cast<kits::FullScreenAd*>(nextRewarded_.get())})
        if (ad) ad->Destroy();
}

void Advertisements::Init() {
    // Set before Initialize() so that it is already in force for the first callback.
    kits::AdNetwork::SetRaiseEventsOnMainThread(true);
    Ref<Advertisements> self(this);
    kits::AdNetwork::Initialize([self] {
        if (!self) return;
        Log::Info("Ads: {} initialized", kits::AdNetwork::Name());
        self->initialized_ = true;
        self->LoadInterstitial();
        self->LoadRewardedVideo();
    });
    RequestConsent(); // alongside the first loads; ads never wait for it
}

void Advertisements::RequestConsent() {
    kits::ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    // The form is requested only after a successful update. None of these callbacks touches the
    // controller, so they capture no Ref.
    kits::ConsentInformation::Update(parameters, [](std::optional<kits::AdError> error) {
        if (error) {
            Log::Info("Ads: CMP update failed (ignored, ads unaffected): {}", error->message);
            return;
        }
        kits::ConsentForm::LoadAndShowConsentFormIfRequired([](std::optional<kits::AdError> formError) {
            if (formError) {
                Log::Info("Ads: CMP form error (ignored, ads unaffected): {}", formError->message);
                return;
            }
            kits::ConsentStatus status = kits::ConsentStatus::Unknown;
            // Reading the status may throw. Unknown is then logged, and the exception does not
            // leave the callback.
            try {
                status = kits::ConsentInformation::consentStatus();
            } catch (const std::exception&) {
            }
            Log::Info("Ads: CMP consent state = {}", kits::ConsentStatusName(status));
        });
    });
}

void Advertisements::ShowPrivacyOptions() {
    kits::ConsentForm::ShowPrivacyOptionsForm([](std::optional<kits::AdError> error) {
        if (error) Log::Warning("Ads: CMP privacy options error: {}", error->message);
    });
}

void Advertisements::SetGDPRSettings(bool) {
    keys::GDPR.Set(1); // the answer itself is kept by the consent client
}

// The status is read anew for each load, so a changed answer counts from the next request on.
// NotRequired and Obtained return the request without extras; any other status gets the npa entry.
kits::AdRequest Advertisements::BuildRequest() const {
    kits::AdRequest request;
    try {
        const kits::ConsentStatus status = kits::ConsentInformation::consentStatus();
        if (status == kits::ConsentStatus::NotRequired || status == kits::ConsentStatus::Obtained)
            return request;
    } catch (const std::exception&) {
        // A status that cannot be read asks for non-personalised ads, like no answer.
    }
    request.extras["npa"] = "1";
    return request;
}

void Advertisements::LoadInterstitial() {
    if (interstitialLoadInFlight) return;
    // Raised before Load(): if the callback ran during that call, setting the flag afterwards
    // would undo its reset and block later loads.
    interstitialLoadInFlight = true;
    Ref<Advertisements> self(this);
    kits::InterstitialAd::Load(
        InterstitialUnit(), BuildRequest(),
        [self](std::shared_ptr<kits::InterstitialAd> ad, std::optional<kits::AdError> error) {
            // With the controller gone, nothing else would release an ad that did load.
            if (!self) {
                if (ad) ad->Destroy();
                return;
            }
            // Cleared before the outcome is examined, since a retry would otherwise stop at the
            // guard on top of LoadInterstitial().
            self->interstitialLoadInFlight = false;
            if (!ad || error) {
                Log::Info("Ads: interstitial FAILED to load: {}", error ? error->message : "");
                // Cancelling first keeps a single retry pending, however many loads fail in a row.
                self->CancelInvoke("LoadInterstitial");
                self->Invoke("LoadInterstitial", kRetrySeconds);
                return;
            }
            Log::Info("Ads: interstitial LOADED");
            if (self->interstitialShowing_) {
                // Never replaces the ad on screen: it waits for the close.
                if (self->nextInterstitial_) self->nextInterstitial_->Destroy();
                self->nextInterstitial_ = std::move(ad);
                return;
            }
            self->HoldInterstitial(std::move(ad));
        });
}

// Takes over the ad and destroys the one held before. Both endings lead to OnInterstitialClosed(),
// so an ad that fails to show also frees the slot and gets a successor.
void Advertisements::HoldInterstitial(std::shared_ptr<kits::InterstitialAd> ad) {
    if (interstitial) interstitial->Destroy();
    interstitial = std::move(ad);
    Ref<Advertisements> self(this);
    interstitial->OnAdFullScreenContentClosed = [self] {
        if (self) self->OnInterstitialClosed();
    };
    interstitial->OnAdFullScreenContentFailed = [self](const kits::AdError& e) {
        Log::Info("Ads: interstitial FAILED to show: {}", e.message);
        if (self) self->OnInterstitialClosed();
    };
}

void Advertisements::ShowInterstitial(bool) {
    if (interstitial && interstitial->CanShowAd()) {
        // Raised before Show(), so that a failure reported during the call can clear it again; set
        // afterwards, it would stay true.
        interstitialShowing_ = true;
        interstitial->Show();
        return;
    }
    // This only starts a load; the ad is not shown when it arrives. While one is on screen, its
    // close takes care of the next.
    if (!interstitialShowing_) LoadInterstitial();
}

void Advertisements::OnInterstitialClosed() {
    if (!interstitial) return;
    interstitialShowing_ = false;
    // Emptied first so that HoldInterstitial() does not destroy the same ad again. The local
    // pointer also keeps the ad alive to the end of this function, which may be running inside
    // that ad's own callback.
    std::shared_ptr<kits::InterstitialAd> old = std::move(interstitial);
    old->Destroy();
    if (nextInterstitial_)
        HoldInterstitial(std::move(nextInterstitial_));
    else
        LoadInterstitial();
}

bool Advertisements::IsInterstitialRedy() const {
    return interstitial && interstitial->CanShowAd();
}

// The order of the tests decides: a load can run while an ad is on screen, and Showing wins. Ready
// means only that an ad is held, so IsInterstitialRedy() can still be false if CanShowAd()
// refuses.
AdSlotState Advertisements::interstitialState() const {
    if (interstitialShowing_) return AdSlotState::Showing;
    if (interstitialLoadInFlight) return AdSlotState::Loading;
    if (interstitial) return AdSlotState::Ready;
    if (IsInvoking("LoadInterstitial")) return AdSlotState::Waiting;
    return AdSlotState::Idle;
}

// Same precedence for the rewarded slot: with an ad held and another load under way, it reads
// Loading, not Ready.
AdSlotState Advertisements::rewardedState() const {
    if (rewardedShowing_) return AdSlotState::Showing;
    if (rewardedLoadInFlight) return AdSlotState::Loading;
    if (rewardedAd) return AdSlotState::Ready;
    if (IsInvoking("LoadRewardedVideo")) return AdSlotState::Waiting;
    return AdSlotState::Idle;
}

} // namespace game
