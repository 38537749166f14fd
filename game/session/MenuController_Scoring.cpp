// MenuController's free-ride scoring: each frame it measures the jump under way (straight from the
// take-off point) or the drift under way (the path drifted), names it on the score popup by its size, and
// closes it when the rider lands or has stopped drifting for a second. A collision loses the drift.
#include "engine/audio/AudioSource.h"
#include "engine/content/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/Widget.h"
#include "game/session/MenuController.h"
#include "game/session/SessionWallet.h"
#include "game/state/SavedKeys.h"
#include "game/state/TheManager.h"
#include "game/vehicle/CarCollision.h"
#include "game/vehicle/VehicleController.h"

#include <array>

namespace game {

using namespace engine;

namespace {

const Color kWhite{1, 1, 1, 1};
const Color kYellow{1, 0.92156863f, 0.015686275f, 1};
const Color kGreen{0, 1, 0, 1};
const Color kRed{1, 0, 0, 1};
const Color kMagenta{1, 0, 1, 1};
const Color kCyan{0, 1, 1, 1};
const Color kGrey{0.5f, 0.5f, 0.5f, 1};

// One row of a label table: a score above `over` (below it, for the first row) earns the name.
struct ScoreName {
    float over;
    const char* text;
    Color color;
};
constexpr float kBelow = -1; // the first row tests "below", the rest "above"

const std::array<ScoreName, 7> kJumpNames{{{10, "JUMP", kWhite},
                                           {10, "GOOD JUMP!", kYellow},
                                           {20, "AWESOME JUMP!", kGreen},
                                           {50, "AMAZING JUMP!", kRed},
                                           {100, "INSANE JUMP!", kMagenta},
                                           {200, "OUTRAGEOUS JUMP!", kCyan},
                                           {500, "YOU ARE FLYING!", kGrey}}};
const std::array<ScoreName, 7> kDriftNames{{{5, "DRIFT", kWhite},
                                            {20, "GOOD DRIFT!", kYellow},
                                            {50, "AWESOME DRIFT!", kGreen},
                                            {100, "AMAZING DRIFT!", kRed},
                                            {200, "INSANE DRIFT!", kMagenta},
                                            {500, "OUTRAGEOUS DRIFT!", kCyan},
                                            {1000, "WOW!!!", kRed}}};

// Applies every passing row in turn, so the last passing row names the score; returns the index of
// that row, or -1 when none passed (the label stays as it was).
int NameScore(const std::array<ScoreName, 7>& rows, float score, Label* label) {
    int last = -1;
    for (size_t i = 0; i < rows.size(); ++i) {
        const bool passes = i == 0 ? score < rows[i].over : score > rows[i].over;
        if (!passes) continue;
        last = static_cast<int>(i);
        if (label) {
            label->text = rows[i].text;
            label->color = rows[i].color;
        }
    }
    return last;
}

bool Shown(const Ref<GameObject>& g) {
    return g && g->activeSelf();
}

void SetAlpha(GameObject* g, float alpha) {
    if (!g) return;
    if (auto* w = g->GetComponent<Widget>()) w->alpha = alpha;
}

std::string Metres(float m) {
    return FormatGrouped(RoundHalfEven(m)) + " m";
}

} // namespace

void MenuController::ScoringStep() {
    GameObject* bike = TheManager::carObject.get();
    VehicleController* c = TheManager::vehicleController.get();
    CarCollision* cc = TheManager::carCollision.get();
    if (!bike || !c) return;
    if (!rideVideoOffered_) { // the in-ride video is offered until it is watched once in the run
        rideVideoOffered_ = true;
        if (rewardedGameplayButton) rewardedGameplayButton->SetActive(!TheManager::rewardedGameplayWatched);
    }
    const vec3 at = bike->transform()->position();

    // Jumps and drifts exclude each other: neither is measured while the other is.
    if (cc && !cc->grounded && cc->firstTimeGrounded && !cc->touched && !resetingCar && !driftActivated) {
        jumpScore = glm::length(at - cc->jumpedPoint);
        JumpedScore();
        jumpActivated = true;
        scoreType = "jump";
        if (jumpScore > 5 && !Shown(scorePopup)) StartedScore();
    }
    if (jumpActivated && !driftActivated && cc && cc->grounded) {
        FinishedJumpScore();
        jumpActivated = false;
    }

    if (c->isDrifting && !jumpActivated) {
        if (!driftActivated) {
            prevDriftPoint = at;
            driftActivated = true;
        }
        lastDriftingTime_ = Time::time;
        scoreToShow += glm::length(at - prevDriftPoint) * driftMultiplier;
        prevDriftPoint = at;
        if (wrongWay) scoreToShow = 0; // the wrong way scores nothing
        if (scoreToShow > 3 && !Shown(scorePopup)) {
            StartedScore();
            scoreType = "drift";
        }
        DriftingScore();
    }
    WrongWayStep(); // a drift-X through checkpoints: riding away from the marker
    // One routine per frame without drifting: the drift ends once a whole second had none.
    if (!c->isDrifting && driftActivated) StartRoutine(FinalizeDrifting(), "FinalizeDrifting");

    if (!collidedDrifting && scoreToShow < 2 && jumpScore < 3 && Shown(scorePopup))
        scorePopup->SetActive(false);

    if (cashBonusActive) {
        if (!Shown(cashBonusParent) || bonusPanelLeaving_) ShowBonusPanel();
        CashBonusArea();
    }
}

void MenuController::JumpedScore() {
    const int row = NameScore(kJumpNames, jumpScore, scoreTypeLabel.get());
    if (row >= 1 && !cashBonusActive) { // a good jump starts the bonus
        cashBonusActive = true;
        bonusStartedScore = scoreToShow;
    }
    if (Label* l = scoreLabel.get()) {
        l->text = Metres(jumpScore);
        l->color = kWhite; // a jump after a lost drift does not stay red
    }
}

void MenuController::DriftingScore() {
    if (Label* l = scoreLabel.get()) {
        l->color = kWhite;
        l->text = Metres(scoreToShow);
    }
    const int row = NameScore(kDriftNames, scoreToShow, scoreTypeLabel.get());
    if (row == 0 || row == 1)
        if (driftMultiplierLabelObject) driftMultiplierLabelObject->SetActive(false);
    if (row >= 1 && !cashBonusActive) { // "GOOD DRIFT!" or better
        cashBonusActive = true;
        bonusStartedScore = scoreToShow;
    }
}

void MenuController::StartedScore() {
    GameObject* popup = scorePopup.get();
    if (!popup) return;
    if (auto* fade = popup->GetComponent<TweenAlpha>()) fade->SetEnabled(false);
    SetAlpha(popup, 1);
    popup->SetActive(true);
    TheManager::ScaleTweener(popup);
    float inner = 1;
    if (driftEventMode) inner = 1.2f;
    if (jumpXActivated) {
        JumpXPopupOpened(); // the jump-X challenge: this jump is the one the ramp's window opened
        inner = 1.4f;
    }
    if (scorePopupPivot) scorePopupPivot->transform()->localScale = vec3(inner, inner, 1);
}

void MenuController::FinishedJumpScore() {
    if (jumpScore > bestJump) {
        bestJump = jumpScore;
        keys::BestJump(TheManager::currentCarID).Set(bestJump);
        if (bestJumpLabel) bestJumpLabel->text = "BEST JUMP: " + Metres(bestJump);
        // A hop off a kerb is kept as the record but not announced: only a jump the popup showed is.
        if (bestJumpParent && jumpScore > 5) {
            bestJumpParent->SetActive(true);
            TheManager::AlphaTweener(bestJumpParent.get());
        }
    }
    if (cashBonusActive) StopCashBonus();
    jumpKM += jumpScore / 1000;
    if (jumpXStarted) {
        JumpXLanded(jumpScore); // the jump-X challenge is settled on this jump's distance
    }
    jumpScore = 0;
}

Routine MenuController::FinalizeDrifting() {
    co_await WaitSeconds(1);
    VehicleController* c = TheManager::vehicleController.get();
    // The drift ends after a whole second without drifting: a routine that began before a short
    // break leaves it to the routines of the frames after it.
    if ((c && c->isDrifting) || !driftActivated || Time::time - lastDriftingTime_ < 0.999) co_return;
    FinishedScore();
    driftActivated = false;
    // A drift mode the handbrake holds stays on until it is let go.
    if (!TheManager::driftExtremeMode && !(c && c->handbrakeInput > 0)) {
        TheManager::driftMode = false;
        if (c) c->ReapplyWheelSettings();
    }
}

void MenuController::FinishedScore() {
    if (cashBonusActive) StopCashBonus();
    if (scoreType == "drift") {
        driftKM += scoreToShow / 1000;
        // The ride's drift score, for the map's and the motorcycle's best scores at the save.
        totalDriftScore = SaturatingAdd(totalDriftScore, RoundHalfEven(scoreToShow));
        // A running drift-X counts the finished drift towards its target.
        if (driftEventMode && runningEventType() == GameEventType::DriftExtreme) {
            currentDriftPoints += scoreToShow;
            SetDriftExtremeDashboard();
        }
    }
    scoreToShow = 0;
}

void MenuController::CollidedCar() {
    if (AudioSource* s = scoreAudioSource.get()) {
        if (!smallCrashClip_) smallCrashClip_ = Resources::Load<AudioClip>("Audios/SmallCrash");
        if (smallCrashClip_) s->PlayOneShot(smallCrashClip_, 0.5f);
    }
    if (Label* l = scoreTypeLabel.get()) {
        l->text = "LOST!";
        l->color = kRed;
    }
    if (Label* l = scoreLabel.get()) l->color = kRed;
    StartRoutine(LostDrift(), "LostDrift");
}

Routine MenuController::LostDrift() {
    collidedDrifting = true;
    scoreToShow = 0;
    co_await WaitSeconds(1);
    collidedDrifting = false;
    if (scorePopup) scorePopup->SetActive(false);
}

void MenuController::DisableScorePopup() {
    if (scorePopup) scorePopup->SetActive(false);
}

void MenuController::DisableGeneralScore() {
    if (generalScoreParent) generalScoreParent->SetActive(false);
}

} // namespace game
