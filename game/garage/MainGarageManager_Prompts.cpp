// The prompts around the garage: the rating prompt of the fifth opening, the follow prompt, the
// follow-for-reward offers, the consent and privacy panels, the storage permission's end, the
// new-version panels, the exit confirmation, and the pages they open in the desktop's browser.
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/os/Application.h"
#include "engine/os/OpenUrl.h"
#include "engine/render/Blur.h"
#include "engine/ui/Widget.h"
#include "game/ads/AdsSettings.h"
#include "game/ads/Advertisements.h"
#include "game/garage/GaragePages.h"
#include "game/garage/GarageServices.h"
#include "game/garage/MainGarageManager.h"
#include "game/state/SavedKeys.h"
#include "game/state/ShowObject.h"
#include "game/state/TheManager.h"
#include "kits/adnet/AdClient.h"
#include "kits/adnet/ConsentDialog.h"
#include "kits/adnet/HouseAds.h"

namespace game {

using namespace engine;

namespace {

bool Shown(const Ref<GameObject>& g) {
    return g && g->activeInHierarchy();
}

// Alpha 0, the fade restarted, shown: how a panel comes in.
GameObject* ParentOf(const Ref<GameObject>& g) {
    Transform* p = g ? g->transform()->parent() : nullptr;
    return p ? p->gameObject() : nullptr;
}

} // namespace

// --- The rating prompt: each step fades its pivot in and slides it up, and hides the step before.

void MainGarageManager::ShowStep(const GO& show, const GO& hide) {
    if (show) {
        FadeInFromClear(show);
        TheManager::PositionTweener(show.get());
    }
    Show(hide, false);
}

void MainGarageManager::EnyingButton() {
    Show(askForEnyingParent, false);
    OpenStore();
}

void MainGarageManager::NotEnyingButton() {
    ShowStep(notEnyingPivot, askForEnyingPivot);
}

// With no follow page configured the thanks stand in for the follow step, which would be empty.
void MainGarageManager::ReviewButton() {
    const bool follow = !GaragePages::facebookURL.empty() || !GaragePages::instagramURL.empty() ||
                        !GaragePages::twitterURL.empty();
    ShowStep(follow ? enyingFollowPivot : thanksForEnyingPivot, enyingPivot);
    OpenStore();
}

void MainGarageManager::NoReviewButton() {
    const bool follow = !GaragePages::facebookURL.empty() || !GaragePages::instagramURL.empty() ||
                        !GaragePages::twitterURL.empty();
    ShowStep(follow ? enyingFollowPivot : thanksForEnyingPivot, enyingPivot);
}

void MainGarageManager::OpenFacebookFromWindow() {
    OpenFacebook();
    ShowStep(thanksForEnyingPivot, enyingFollowPivot);
}

void MainGarageManager::OpenInstagramFromWindow() {
    OpenInstagram();
    ShowStep(thanksForEnyingPivot, enyingFollowPivot);
}

void MainGarageManager::OpenTwitterFromWindow() {
    OpenTwitter();
    ShowStep(thanksForEnyingPivot, enyingFollowPivot);
}

void MainGarageManager::DisableEnyingAsk() {
    Show(askForEnyingParent, false);
    // Opened over the settings page, the page keeps its backdrop.
    if (currentAltMenu.empty()) DisableBlur();
}

// --- The follow prompt.

void MainGarageManager::AskForFollowing() {
    FadeInFromClear(askForFollowingParent);
    Show(askForFollowingPivot, true);
    Show(thanksForFollowingPivot, false);
    if (askForFollowingPivot) TheManager::PositionTweener(askForFollowingPivot.get());
}

void MainGarageManager::OpenFacebookFromWindowAsk() {
    OpenFacebook();
    ShowStep(thanksForFollowingPivot, askForFollowingPivot);
}

void MainGarageManager::OpenTwitterFromWindowAsk() {
    OpenTwitter();
    ShowStep(thanksForFollowingPivot, askForFollowingPivot);
}

void MainGarageManager::DisableFollowAsk() {
    Show(askForFollowingParent, false);
    if (currentAltMenu.empty()) DisableBlur();
}

// --- Follow for a reward. A page without an address is not offered; each reward is paid once per
// installation, from whichever of its buttons the player reaches first.

void MainGarageManager::OfferFollowButtons() {
    if (!GarageServices::NetworkReachable()) return;
    if (keys::YoutubeFollowed.Get() != 1 && !GaragePages::youtubeURL.empty())
        ShowYoutubeButton();
    else if (keys::InstagramFollowed.Get() != 1 && !GaragePages::instagramURL.empty())
        ShowInstagramButton();
}

void MainGarageManager::ShowYoutubeButton() {
    if (GameObject* p = youtubeButtonParent ? youtubeButtonParent.get() : ParentOf(youtubeFollowButton))
        p->SetActive(true);
    Show(youtubeFollowMain, true);
    if (youtubeFollowButton) TheManager::PositionTweener(youtubeFollowButton.get());
}

void MainGarageManager::ShowInstagramButton() {
    if (keys::InstagramFollowed.Get() == 1 || GaragePages::instagramURL.empty()) return;
    if (GameObject* p = instagramButtonParent ? instagramButtonParent.get() : ParentOf(instaFollowButton))
        p->SetActive(true);
    if (instaFollowButton) TheManager::PositionTweener(instaFollowButton.get());
}

void MainGarageManager::GrantFollowReward(bool youtube, bool cashOffer) {
    const auto& followed = youtube ? keys::YoutubeFollowed : keys::InstagramFollowed;
    const bool first = followed.Get() != 1;
    if (youtube)
        OpenYoutube();
    else
        OpenInstagram();
    if (first) {
        if (cashOffer)
            keys::Cash.Set(keys::Cash.Get() + 10000);
        else
            keys::Diamond.Set(keys::Diamond.Get() + 10);
        followed.Set(1);
        if (!cashOffer) FadeInFromClear(instaFollowSuccessParent);
    }
    // Either way in, both offers of the page go: neither can pay a second time.
    if (youtube) {
        if (GameObject* p = youtubeButtonParent ? youtubeButtonParent.get() : ParentOf(youtubeFollowButton))
            p->SetActive(false);
        Show(youtubeFollowMain, false);
    } else if (GameObject* p =
                   instagramButtonParent ? instagramButtonParent.get() : ParentOf(instaFollowButton)) {
        p->SetActive(false);
    }
    UpdateMainLabels();
    if (youtube) ShowInstagramButton();
}

void MainGarageManager::OpenYoutubeFromRewarded() {
    GrantFollowReward(true, false);
}

void MainGarageManager::OpenInstagramFromRewarded() {
    GrantFollowReward(false, false);
}

void MainGarageManager::OpenYoutubeFromRewardedMain() {
    GrantFollowReward(true, true);
}

void MainGarageManager::CloseYoutubeMain() {
    Show(youtubeFollowMain, false);
}

void MainGarageManager::CloseInstaFollowSuccess() {
    Show(instaFollowSuccessParent, false);
}

// --- Consent and privacy. The consent prompt is the ad network's own dialog, opened to review the
// answer; either answer records that it was given.

void MainGarageManager::ActivateGDPR() {
    Ref<MainGarageManager> self(this);
    kits::ConsentForm::ShowPrivacyOptionsForm([self](std::optional<kits::AdError> error) {
        if (!self) return;
        self->gdprParent = nullptr;
        if (error) {
            Log::Warning("Ads: CMP privacy options error: {}", error->message);
            self->MainWarning("THE CONSENT CHOICE CANNOT BE SHOWN NOW");
            return;
        }
        if (Advertisements::Instance)
            Advertisements::Instance->SetGDPRSettings(true);
        else
            keys::GDPR.Set(1); // what the ad controller records, before it has started
    });
    // The dialog comes up a moment later; until then there is nothing to answer.
    if (GameObject* dialog = kits::HouseAds::consentDialog()) gdprParent = dialog;
}

void MainGarageManager::AcceptGDPRButton() {
    GameObject* dialog = kits::HouseAds::consentDialog();
    if (auto* d = dialog ? dialog->GetComponent<kits::ConsentDialog>() : nullptr; d && d->isOpen())
        d->Accept();
    Show(gdprParent, false);
}

void MainGarageManager::DeclineGDPRButton() {
    GameObject* dialog = kits::HouseAds::consentDialog();
    if (auto* d = dialog ? dialog->GetComponent<kits::ConsentDialog>() : nullptr; d && d->isOpen())
        d->Decline();
    Show(gdprParent, false);
}

void MainGarageManager::OpenPrivacyPanel() {
    FadeInFromClear(PrivacyPolicyPanel);
}

void MainGarageManager::PrivacyPolicyAccept() {
    keys::AcceptPrivacyPolicy.Set(1);
    Show(PrivacyPolicyPanel, false);
}

// --- The storage permission's end: thanks, a fade, and the garage again with its data readable.

void MainGarageManager::PermissionGranted() {
    StartRoutine(PermissionGrantedRoutine(), "PermissionGranted");
}

Routine MainGarageManager::PermissionGrantedRoutine() {
    Show(thanksForPermissionParent, true);
    Show(permissionRequiredWindowParent, false);
    Show(permissionDeniedParent, false);
    Show(permissionAskParent, false);
    co_await WaitSeconds(0.2);
    Show(restartSceneFirstFader, true);
    co_await WaitSeconds(0.5);
    SceneManager::LoadScene("MainGarage");
}

// --- New version and exit.

void MainGarageManager::UpdateButton() {
    OpenStore();
}

void MainGarageManager::ContinueGameButton() {
    Show(updateParentPanel, false);
    Show(forceUpdatePanel, false);
    Show(optionalUpdatePanel, false);
}

void MainGarageManager::ExitGameButton() {
    FadeInFromClear(exitGameConfirmation);
    if (exitGamePivot) TheManager::ScaleTweener(exitGamePivot.get());
}

void MainGarageManager::CloseExitGame() {
    Show(exitGameConfirmation, false);
}

void MainGarageManager::ExitGame() {
    Application::Quit();
}

bool MainGarageManager::promptOpen() const {
    for (const GO* g :
         {&askForFollowingParent, &instaFollowSuccessParent, &rewardAdSuccesParent, &adLoadingParent,
          &PrivacyPolicyPanel, &permissionRequiredWindowParent, &updateParentPanel, &exitGameConfirmation})
        if (Shown(*g)) return true;
    return overAdsPanel();
}

bool MainGarageManager::overAdsPanel() const {
    GameObject* dialog = kits::HouseAds::consentDialog();
    return (dialog && dialog->activeInHierarchy()) || kits::HouseAds::showing();
}

// --- Pages.

void MainGarageManager::OpenStore() {
    DisableBlur();
    _OpenURL(AdsSettings::storeURL);
    if (blurEffect) blurEffect->SetEnabled(false);
}

void MainGarageManager::OpenFacebook() {
    _OpenURL(GaragePages::facebookURL);
}

void MainGarageManager::OpenTwitter() {
    _OpenURL(GaragePages::twitterURL);
}

void MainGarageManager::OpenInstagram() {
    _OpenURL(GaragePages::instagramURL);
}

void MainGarageManager::OpenYoutube() {
    _OpenURL(GaragePages::youtubeURL);
}

void MainGarageManager::OpenWebsite() {
    _OpenURL(GaragePages::websiteURL);
}

void MainGarageManager::OpenPrivacyPolicy() {
    _OpenURL(GaragePages::privacyPolicyURL);
}

void MainGarageManager::_OpenURL(std::string url) {
    OpenUrl::Open(url);
}

void MainGarageManager::HidePagesWithoutAddress() {
    const std::pair<std::vector<GO>*, const std::string*> pages[] = {
        {&facebookLinks, &GaragePages::facebookURL},   {&twitterLinks, &GaragePages::twitterURL},
        {&instagramLinks, &GaragePages::instagramURL}, {&youtubeLinks, &GaragePages::youtubeURL},
        {&websiteLinks, &GaragePages::websiteURL},     {&privacyLinks, &GaragePages::privacyPolicyURL}};
    for (auto [links, url] : pages)
        for (auto& g : *links)
            Show(g, !url->empty());
    Show(followPromptButton, !GaragePages::facebookURL.empty() || !GaragePages::twitterURL.empty());
}

} // namespace game
