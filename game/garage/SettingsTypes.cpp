// What the settings page, the prompts, the rewarded video and the permission flow show to content and
// to the console.
#include "game/garage/SettingsTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/garage/AskPermissionButton.h"
#include "game/garage/GaragePages.h"
#include "game/garage/MainGarageManager.h"

namespace game {

using engine::TypeInfo;

// Gives the settings page, prompts and links of the garage manager their text names, then
// registers three small widget types. The work is pure binding: no handler runs and no setting is
// read or changed here. DescribeSettings covers this share of MainGarageManager and writes into
// the TypeInfo it is handed, so it can be combined with other describing functions for the same
// class. Being a member function, it may also name private members, which the free function
// RegisterSettingsTypes could not do.
void MainGarageManager::DescribeSettings(TypeInfo<MainGarageManager>& t) {
    using M = MainGarageManager;
    // From here to the link lists, each entry pairs a string with the data member of the same
    // spelling. A new widget reference on the manager needs its own entry before content can fill
    // it by name.
    t.Field("kmButton", &M::kmButton);
    t.Field("mileButton", &M::mileButton);
    t.Field("lowGraphicsButton", &M::lowGraphicsButton);
    t.Field("mediumGraphicsButton", &M::mediumGraphicsButton);
    t.Field("highGraphicsButton", &M::highGraphicsButton);
    t.Field("arrowsActivateButton", &M::arrowsActivateButton);
    // The small "a" in the middle follows the member's own spelling, unlike the entries on either
    // side. Lookup text has to match it exactly, so change the member, this string and the content
    // that uses it together or not at all.
    t.Field("steeringactivateButton", &M::steeringactivateButton);
    t.Field("tiltActivateButton", &M::tiltActivateButton);
    t.Field("cameraViewDistanceSlider", &M::cameraViewDistanceSlider);
    t.Field("audioVolumeSlider", &M::audioVolumeSlider);
    t.Field("notEnyingPivot", &M::notEnyingPivot);
    t.Field("enyingPivot", &M::enyingPivot);
    t.Field("enyingFollowPivot", &M::enyingFollowPivot);
    t.Field("thanksForEnyingPivot", &M::thanksForEnyingPivot);
    t.Field("askForFollowingParent", &M::askForFollowingParent);
    t.Field("askForFollowingPivot", &M::askForFollowingPivot);
    t.Field("thanksForFollowingPivot", &M::thanksForFollowingPivot);
    t.Field("youtubeFollowButton", &M::youtubeFollowButton);
    t.Field("youtubeFollowMain", &M::youtubeFollowMain);
    t.Field("instaFollowButton", &M::instaFollowButton);
    t.Field("instaFollowSuccessParent", &M::instaFollowSuccessParent);
    t.Field("rewardedVideoButton", &M::rewardedVideoButton);
    t.Field("offersParent", &M::offersParent);
    t.Field("adLoadingParent", &M::adLoadingParent);
    t.Field("rewardAdSuccesParent", &M::rewardAdSuccesParent);
    t.Field("rewardAdSuccesLabel", &M::rewardAdSuccesLabel);
    t.Field("gdprParent", &M::gdprParent);
    // This name starts with a capital, again as the member does; the neighbouring panels start
    // with a small letter.
    t.Field("PrivacyPolicyPanel", &M::PrivacyPolicyPanel);
    t.Field("thanksForPermissionParent", &M::thanksForPermissionParent);
    t.Field("permissionRequiredWindowParent", &M::permissionRequiredWindowParent);
    t.Field("permissionDeniedParent", &M::permissionDeniedParent);
    t.Field("permissionAskParent", &M::permissionAskParent);
    t.Field("restartSceneFirstFader", &M::restartSceneFirstFader);
    t.Field("updateParentPanel", &M::updateParentPanel);
    t.Field("forceUpdatePanel", &M::forceUpdatePanel);
    t.Field("optionalUpdatePanel", &M::optionalUpdatePanel);
    t.Field("exitGameConfirmation", &M::exitGameConfirmation);
    t.Field("exitGamePivot", &M::exitGamePivot);
    t.Field("followPromptButton", &M::followPromptButton);
    t.Field("facebookLinks", &M::facebookLinks);
    t.Field("twitterLinks", &M::twitterLinks);
    t.Field("instagramLinks", &M::instagramLinks);
    t.Field("youtubeLinks", &M::youtubeLinks);
    t.Field("websiteLinks", &M::websiteLinks);
    t.Field("privacyLinks", &M::privacyLinks);
    // Registered through ReadOnly rather than Field: the prompt state is there to be looked at,
    // while changing it stays with the manager's own code.
    t.ReadOnly("promptOpen", &M::promptOpen);
    // The handlers below are reached by name, so a search for C++ callers may find none for a
    // handler that a button still uses. Check the content for the string before removing or
    // renaming one.
    t.Method("LowGraphics", &M::LowGraphics);
    t.Method("MediumGraphics", &M::MediumGraphics);
    t.Method("HighGraphics", &M::HighGraphics);
    t.Method("ActivateArrowsController", &M::ActivateArrowsController);
    t.Method("ActivateSteeringController", &M::ActivateSteeringController);
    t.Method("ActivateTiltController", &M::ActivateTiltController);
    t.Method("SetCameraViewDistance", &M::SetCameraViewDistance);
    t.Method("SetAudioVolume", &M::SetAudioVolume);
    t.Method("ShowSettingsChoices", &M::ShowSettingsChoices);
    t.Method("EnyingButton", &M::EnyingButton);
    t.Method("NotEnyingButton", &M::NotEnyingButton);
    t.Method("ReviewButton", &M::ReviewButton);
    t.Method("NoReviewButton", &M::NoReviewButton);
    // Several handlers differ only in their ending: OpenFacebookFromWindow,
    // OpenFacebookFromWindowAsk and the plain OpenFacebook further down are three separate
    // methods. A binding that drops the suffix still resolves, but to a different handler.
    t.Method("OpenFacebookFromWindow", &M::OpenFacebookFromWindow);
    t.Method("OpenInstagramFromWindow", &M::OpenInstagramFromWindow);
    t.Method("OpenTwitterFromWindow", &M::OpenTwitterFromWindow);
    t.Method("AskForFollowing", &M::AskForFollowing);
    t.Method("OpenFacebookFromWindowAsk", &M::OpenFacebookFromWindowAsk);
    t.Method("OpenTwitterFromWindowAsk", &M::OpenTwitterFromWindowAsk);
    t.Method("DisableFollowAsk", &M::DisableFollowAsk);
    t.Method("ShowYoutubeButton", &M::ShowYoutubeButton);
    t.Method("ShowInstagramButton", &M::ShowInstagramButton);
    t.Method("OpenYoutubeFromRewarded", &M::OpenYoutubeFromRewarded);
    t.Method("OpenInstagramFromRewarded", &M::OpenInstagramFromRewarded);
    // Differs from OpenYoutubeFromRewarded only by "Main", and the two are bound to separate
    // methods, so a button's binding has to carry the full name.
    t.Method("OpenYoutubeFromRewardedMain", &M::OpenYoutubeFromRewardedMain);
    t.Method("CloseYoutubeMain", &M::CloseYoutubeMain);
    t.Method("CloseInstaFollowSuccess", &M::CloseInstaFollowSuccess);
    t.Method("ShowRewardedVideo", &M::ShowRewardedVideo);
    t.Method("HandleShowResult", &M::HandleShowResult);
    t.Method("CloseRewardedAdSucces", &M::CloseRewardedAdSucces);
    t.Method("ActivateGDPR", &M::ActivateGDPR);
    t.Method("AcceptGDPRButton", &M::AcceptGDPRButton);
    t.Method("DeclineGDPRButton", &M::DeclineGDPRButton);
    t.Method("OpenPrivacyPanel", &M::OpenPrivacyPanel);
    t.Method("PrivacyPolicyAccept", &M::PrivacyPolicyAccept);
    t.Method("PermissionGranted", &M::PermissionGranted);
    t.Method("UpdateButton", &M::UpdateButton);
    t.Method("ContinueGameButton", &M::ContinueGameButton);
    t.Method("ExitGameButton", &M::ExitGameButton);
    t.Method("CloseExitGame", &M::CloseExitGame);
    t.Method("ExitGame", &M::ExitGame);
    t.Method("OpenFacebook", &M::OpenFacebook);
    t.Method("OpenTwitter", &M::OpenTwitter);
    t.Method("OpenInstagram", &M::OpenInstagram);
    t.Method("OpenYoutube", &M::OpenYoutube);
    t.Method("OpenWebsite", &M::OpenWebsite);
    t.Method("OpenStore", &M::OpenStore);
    t.Method("OpenPrivacyPolicy", &M::OpenPrivacyPolicy);
    // The leading underscore is part of the text name too.
    t.Method("_OpenURL", &M::_OpenURL);
}

// Makes the three widgets known by name. MainGarageManager is not registered here although its
// settings are described above, so calling this function alone doesn't make the manager available.
void RegisterSettingsTypes(engine::TypeRegistry& registry) {
    registry.Register<AskPermissionButton>("AskPermissionButton");
    registry.Register<CheckPermission>("CheckPermission");
    registry.Register<QuitGameButton>("QuitGameButton");
}

} // namespace game
