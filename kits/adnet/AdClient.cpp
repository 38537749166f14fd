// The client operations, each answered by the house network later from the frame loop.
#include "kits/adnet/AdClient.h"

#include "kits/adnet/HouseAdOverlay.h"
#include "kits/adnet/HouseAds.h"

#include "engine/prefs/Prefs.h"

#include <stdexcept>

namespace kits {

namespace {
// Client calls become work queued with HouseAds::After, so the initialise, load and consent
// answers arrive on a later frame. A load creates its ad object at once but hands it over only if
// the answer says it was filled. Showing goes through FullScreenAd to HouseAds::Show, and both
// consent forms end in HouseAds::AskConsent. The two flags here last until ResetClientState, while
// the player's consent answer lives in Prefs and is read afresh through StoredStatus.
bool initialized_ = false;
bool consentUpdated_ = false;
} // namespace

const char* ConsentStatusName(ConsentStatus status) {
    switch (status) {
    case ConsentStatus::Unknown:
        return "Unknown";
    case ConsentStatus::NotRequired:
        return "NotRequired";
    case ConsentStatus::Required:
        return "Required";
    case ConsentStatus::Obtained:
        return "Obtained";
    }
    // Reached only by a value outside the enum, for example one cast from the integer 7.
    return "Unknown";
}

void AdNetwork::Initialize(std::function<void()> onComplete) {
    HouseAds::After(HouseAds::initSeconds, [onComplete = std::move(onComplete)] {
        // Set before onComplete runs, so the callback already sees initialized() as true. It stays
        // true even if the overlay cannot be created, because HouseAds::Show tries again.
        initialized_ = true;
        HouseAds::EnsureOverlay();
        if (onComplete) onComplete();
    });
}

bool AdNetwork::initialized() {
    return initialized_;
}

std::string AdNetwork::Name() {
    return "House Ads";
}

bool FullScreenAd::CanShowAd() const {
    return !shown_ && !destroyed_ && !HouseAds::showing();
}

void FullScreenAd::ShowAd(std::function<void(AdReward)> onReward) {
    HouseAds::Show(*this, std::move(onReward));
}

void FullScreenAd::Destroy() {
    // The destructor calls Destroy too, so a second call after an explicit one has to do nothing.
    if (destroyed_) return;
    destroyed_ = true;
    // Only the ad on the card may take it down; destroying another loaded ad leaves the overlay
    // alone.
    if (HouseAdOverlay* o = HouseAds::OverlayIfAny(); o && o->ad() == this) o->Dismiss();
    OnAdFullScreenContentClosed = {};
    OnAdFullScreenContentFailed = {};
}

void InterstitialAd::Load(
    const std::string&, const AdRequest& request,
    std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)> callback) {
    auto ad = std::make_shared<InterstitialAd>();
    // The captured pointer keeps the ad alive until the answer; without a fill the callback gets
    // null and the ad goes with the lambda.
    HouseAds::Load(ad, request,
                   [ad, callback = std::move(callback)](bool filled, std::optional<AdError> error) {
                       if (callback) callback(filled ? ad : nullptr, std::move(error));
                   });
}

void RewardedAd::Load(const std::string&, const AdRequest& request,
                      std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)> callback) {
    auto ad = std::make_shared<RewardedAd>();
    HouseAds::Load(ad, request,
                   [ad, callback = std::move(callback)](bool filled, std::optional<AdError> error) {
                       if (callback) callback(filled ? ad : nullptr, std::move(error));
                   });
}

namespace {
ConsentStatus StoredStatus() {
    // Obtained means answered, not agreed: a saved 1 (accepted) and a saved 2 (declined) both give
    // it.
    if (engine::Prefs::GetInt(HouseAds::kConsentKey, 0) != 0) return ConsentStatus::Obtained;
    return HouseAds::consentRequired ? ConsentStatus::Required : ConsentStatus::NotRequired;
}
} // namespace

void ConsentInformation::Update(const ConsentRequestParameters&, FormErrorCallback callback) {
    HouseAds::After(0.1f, [callback = std::move(callback)] {
        if (!HouseAds::consentUpdateError.empty()) {
            if (callback) callback(AdError{1, HouseAds::consentUpdateError});
            return;
        }
        // A failed update returns above, so it neither sets this flag nor clears one set by an
        // earlier update.
        consentUpdated_ = true;
        if (callback) callback(std::nullopt);
    });
}

ConsentStatus ConsentInformation::consentStatus() {
    if (HouseAds::consentStatusError) throw std::runtime_error("the consent status cannot be read");
    // Unknown until the first update of the run has answered, as a real client is.
    return consentUpdated_ ? StoredStatus() : ConsentStatus::Unknown;
}

void ConsentForm::LoadAndShowConsentFormIfRequired(FormErrorCallback callback) {
    HouseAds::After(0.1f, [callback = std::move(callback)]() mutable {
        if (!HouseAds::consentFormError.empty()) {
            if (callback) callback(AdError{2, HouseAds::consentFormError});
            return;
        }
        if (StoredStatus() != ConsentStatus::Required) {
            if (callback) callback(std::nullopt);
            return;
        }
        // The lambda is mutable so the callback can be moved on to the dialog, which runs it once
        // the player has answered.
        HouseAds::AskConsent(false, std::move(callback));
    });
}

void ConsentForm::ShowPrivacyOptionsForm(FormErrorCallback callback) {
    HouseAds::After(0.1f, [callback = std::move(callback)]() mutable {
        if (!HouseAds::privacyOptionsError.empty()) {
            if (callback) callback(AdError{3, HouseAds::privacyOptionsError});
            return;
        }
        HouseAds::AskConsent(true, std::move(callback));
    });
}

// Tests start every run afresh.
void ResetClientState() {
    initialized_ = false;
    consentUpdated_ = false;
}

} // namespace kits
