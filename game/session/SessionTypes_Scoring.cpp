// What the free-ride scoring, the pickups, the zones and the ride's ad rewards show to content and to
// the console, and the collectible records' registration.
#include "engine/audio/AudioSource.h"
#include "engine/content/Asset.h"
#include "engine/content/Prefab.h"
#include "engine/content/RequiredResources.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/session/MenuController.h"
#include "game/session/SessionTypes.h"

namespace game {

using engine::TypeInfo;

// Adds the scoring, pickup, zone and ad reward part of MenuController's table, and lists the
// prefabs and sounds that work needs. MenuController::Describe calls the first function last of
// its helpers, with the TypeInfo it has been filling; RegisterSessionTypes calls the second, which
// enters no types. The table mixes running state, such as the active score and the pending bonus,
// with the labels and panels that display it, so a field set from the console may be live ride
// state and not just a setting.
void DescribeMenuControllerScoring(TypeInfo<MenuController>& t) {
    using M = MenuController;
    t.Field("jumpScore", &M::jumpScore);
    t.Field("jumpActivated", &M::jumpActivated);
    t.Field("driftActivated", &M::driftActivated);
    t.Field("prevDriftPoint", &M::prevDriftPoint);
    t.Field("scoreToShow", &M::scoreToShow);
    t.Field("scoreType", &M::scoreType);
    t.Field("collidedDrifting", &M::collidedDrifting);
    // The cash bonus state is spread over several fields: this flag, the score at the start, a
    // temporary amount and, further down, the pending cash. Setting one of them by name leaves the
    // others as they were.
    t.Field("cashBonusActive", &M::cashBonusActive);
    t.Field("bonusStartedScore", &M::bonusStartedScore);
    t.Field("bonusCashTemp", &M::bonusCashTemp);
    t.Field("jumpXActivated", &M::jumpXActivated);
    t.Field("jumpXStarted", &M::jumpXStarted);
    t.Field("pendingBonusCash", &M::pendingBonusCash);
    t.Field("noGravityZones", &M::noGravityZones);
    t.Field("scorePopup", &M::scorePopup);
    t.Field("scorePopupPivot", &M::scorePopupPivot);
    t.Field("driftMultiplierLabelObject", &M::driftMultiplierLabelObject);
    t.Field("scoreTypeLabel", &M::scoreTypeLabel);
    t.Field("scoreLabel", &M::scoreLabel);
    t.Field("bestJumpParent", &M::bestJumpParent);
    t.Field("bestJumpLabel", &M::bestJumpLabel);
    t.Field("cashBonusParent", &M::cashBonusParent);
    t.Field("bonusCashPivot", &M::bonusCashPivot);
    t.Field("bonusCashLabel", &M::bonusCashLabel);
    t.Field("generalCashParent", &M::generalCashParent);
    t.Field("generalCashPivot", &M::generalCashPivot);
    t.Field("generalCashLabel", &M::generalCashLabel);
    t.Field("mapCollectedParent", &M::mapCollectedParent);
    t.Field("mapCollectedBackground", &M::mapCollectedBackground);
    t.Field("diamondCollectedParent", &M::diamondCollectedParent);
    t.Field("diamondPivot", &M::diamondPivot);
    t.Field("diamondSwirl", &M::diamondSwirl);
    t.Field("doubleScoreEffect", &M::doubleScoreEffect);
    t.Field("repairedEffect", &M::repairedEffect);
    t.Field("tyreEffect", &M::tyreEffect);
    t.Field("generalScoreParent", &M::generalScoreParent);
    t.Field("crashWarningParent", &M::crashWarningParent);
    t.Field("crashSmoke", &M::crashSmoke);
    t.Field("gravityEffect", &M::gravityEffect);
    t.Field("gravitySoundObject", &M::gravitySoundObject);
    t.Field("extraNosParent", &M::extraNosParent);
    t.Field("extraNosLabel", &M::extraNosLabel);
    t.Field("scoreAudioSource", &M::scoreAudioSource);
    t.Field("adEventTemp", &M::adEventTemp);
    t.Field("totalReward", &M::totalReward);
    t.Field("adEventParent", &M::adEventParent);
    t.Field("adEventPivot", &M::adEventPivot);
    t.Field("adEventCashView", &M::adEventCashView);
    t.Field("adEventDiamondView", &M::adEventDiamondView);
    t.Field("adEventCashLabel", &M::adEventCashLabel);
    t.Field("adEventSuccessParent", &M::adEventSuccessParent);
    t.Field("adEventSuccessCashView", &M::adEventSuccessCashView);
    t.Field("adEventSuccessDiamondView", &M::adEventSuccessDiamondView);
    t.Field("adEventSuccessCashLabel", &M::adEventSuccessCashLabel);
    t.Field("adEventSuccessDiamondLabel", &M::adEventSuccessDiamondLabel);
    t.Field("rewardAdSuccesParent", &M::rewardAdSuccesParent);
    t.Field("rewardedGameplayButton", &M::rewardedGameplayButton);
    t.Field("drivingControlsParent", &M::drivingControlsParent);
    t.Field("rewardedVideoButton", &M::rewardedVideoButton);
    // The address is taken without a cast, which works while each name stands for one function.
    // Adding an overload of a method in this list can make its address ambiguous, so give the new
    // function its own name or cast the pointer here.
    t.Method("ScoringStep", &M::ScoringStep);
    t.Method("JumpedScore", &M::JumpedScore);
    t.Method("StartedScore", &M::StartedScore);
    t.Method("FinishedJumpScore", &M::FinishedJumpScore);
    t.Method("DriftingScore", &M::DriftingScore);
    t.Method("FinishedScore", &M::FinishedScore);
    t.Method("CashBonusArea", &M::CashBonusArea);
    t.Method("CashBonusAreaEnter", &M::CashBonusAreaEnter);
    t.Method("CashBonusAreaExit", &M::CashBonusAreaExit);
    t.Method("SettleCashBonus", &M::SettleCashBonus);
    t.Method("CollidedCar", &M::CollidedCar);
    t.Method("DisableScorePopup", &M::DisableScorePopup);
    t.Method("DisableGeneralScore", &M::DisableGeneralScore);
    t.Method("GeneralCash", &M::GeneralCash);
    t.Method("GeneralItem", &M::GeneralItem);
    t.Method("DiamondCollect", &M::DiamondCollect);
    t.Method("DoubleScoreTrigger", &M::DoubleScoreTrigger);
    t.Method("RepairCarTrigger", &M::RepairCarTrigger);
    t.Method("CrashedCarFinished", &M::CrashedCarFinished);
    t.Method("ExtraNos", &M::ExtraNos);
    t.Method("DisableGeneralCash", &M::DisableGeneralCash);
    t.Method("DisableMapCollected", &M::DisableMapCollected);
    t.Method("DisableDiamond", &M::DisableDiamond);
    t.Method("DisableExtraNosLabel", &M::DisableExtraNosLabel);
    t.Method("DisableEffects", &M::DisableEffects);
    // Entering and leaving are separate entries, and each has its own sound in the required list
    // below: GravityLoopUp for the entry, GravityDown for the exit.
    t.Method("EnterNoGravityZone", &M::EnterNoGravityZone);
    t.Method("ExitNoGravityZone", &M::ExitNoGravityZone);
    t.Method("DisableGravityEffect", &M::DisableGravityEffect);
    t.Method("ShowAdEvent", &M::ShowAdEvent);
    t.Method("ShowAdEventOkey", &M::ShowAdEventOkey);
    t.Method("ShowAdEventCompleted", &M::ShowAdEventCompleted);
    t.Method("ShowAdEventClose", &M::ShowAdEventClose);
    t.Method("ShowRewardedVideo", &M::ShowRewardedVideo);
    t.Method("ShowRewardedVideoPanel", &M::ShowRewardedVideoPanel);
    // The plain rewarded video and the double cash offer have separate result handlers, so a
    // change to how one ad's result is treated does not reach the other.
    t.Method("HandleShowResult", &M::HandleShowResult);
    t.Method("DoubleCashAD", &M::DoubleCashAD);
    t.Method("HandleShowResultDoubleCash", &M::HandleShowResultDoubleCash);
    t.Method("CloseAdEventOffer", &M::CloseAdEventOffer);
    t.Method("CloseAdEventSuccess", &M::CloseAdEventSuccess);
    t.Method("CloseRewardAdSuccess", &M::CloseRewardAdSuccess);
}

// Takes the registry only to keep the same signature as the other register functions. The
// collectible records, ItemProperties and DiamondProperties, are entered by
// RegisterSessionTriggerTypes, so registering them here as well would enter them twice.
void RegisterScoringTypes(engine::TypeRegistry& /*registry: its records are the triggers'*/) {
    using engine::RequiredResources;
    // The note in brackets names the work or method that needs the asset. Keep it in step when
    // that code moves, since it is the only link from the path back to its user.
    RequiredResources::Add<engine::Prefab>("Misc/GravitySound", "MenuController (zones without gravity)");
    RequiredResources::Add<engine::Prefab>("Misc/EngineCrashedSmoke", "MenuController (CrashedCarFinished)");
    // Sounds are listed as AudioClip and not as Prefab: the template argument must match the kind
    // of asset stored at the path.
    RequiredResources::Add<engine::AudioClip>("Audios/GravityLoopUp", "MenuController (EnterNoGravityZone)");
    RequiredResources::Add<engine::AudioClip>("Audios/GravityDown", "MenuController (ExitNoGravityZone)");
    RequiredResources::Add<engine::AudioClip>("Audios/SmallCrash", "MenuController (CollidedCar)");
}

} // namespace game
