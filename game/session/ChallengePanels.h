// The riding screen's challenge panels, as one component on the session's object so the controller's
// challenge code reaches them by name: the offer and the accept panel, the countdown, each kind's
// dashboard, the boosts, the results and failed screens and the next-league notice.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
template <class T> class TypeInfo;
class Button;
class Label;
class Sprite;
} // namespace engine

namespace game {

class ChallengePanels : public engine::Component {
public:
    using GO = engine::Ref<engine::GameObject>;
    using LabelRef = engine::Ref<engine::Label>;
    using SpriteRef = engine::Ref<engine::Sprite>;

    // Offer (entering a starter) and accept (the stake, time stopped).
    GO offerParent, offerFirstPage, offerTitlePivot;
    LabelRef offerTitleLabel, offerWinLabel, bestTimeLabel;
    engine::Ref<engine::Button> startButton;
    GO acceptParent, acceptVideoButton;
    LabelRef acceptWinLabel, acceptLoseLabel, acceptTipLabel, acceptVideoLabel;
    engine::Ref<engine::Button> acceptButton, acceptCancelButton;
    SpriteRef loseBackground;
    engine::Color loseColor{0.55f, 0.12f, 0.10f, 0.9f};

    // The run: countdown, dashboards, boosts.
    GO countdownParent;
    LabelRef countdownLabel;
    GO dashboardParent, loadingIndicator;
    LabelRef dashboardTitle, timerLabel, checkpointTotalLabel, checkpointCompletedLabel;
    GO checkpointCounter, lapParent, noLapParent, timePanel;
    LabelRef lapTotalLabel, lapCurrentLabel;
    GO pointsParent, pointPopup, wrongWayPanel;
    LabelRef pointsLabel, requiredPointsLabel, pointPopupLabel;
    SpriteRef pointsSlider;
    GO boostButton, doubleDriftPanel, extraTimePanel, returnButton, returnAdvisor, jumpXBanner,
        jumpXFailedBanner;
    LabelRef boostLabel, extraTimeLabel;
    SpriteRef doubleDriftSlider;
    GO leaveButton, flash;

    // The end: results, failed, continue, next league.
    GO resultsParent, finishedText, failedPanel, resultsTotal, resultsCashPivot, topLeftText;
    LabelRef resultsCashLabel, resultsTitleLabel, resultsBestLabel;
    GO continueButton, continueRacingButton, doubleCashButton, finalButtons;
    engine::Ref<engine::Button> resultsContinueButton, retryButton, leaveFailedButton;
    GO challengeFlash, challengeFader, continueFlash;
    GO nextLeagueParent;
    LabelRef nextLeagueLabel;

    // Speed cameras: the capture, the too-slow notice and the info on approach.
    GO capturedParent, tooSlowParent, lowerSpeedButton, cameraInfoParent, cameraFlash;
    LabelRef capturedCashLabel, capturedSpeedLabel, capturedUnitLabel, tooSlowRequiredLabel,
        tooSlowMeasuredLabel, tooSlowUnitLabel, lowerSpeedDiamondLabel, cameraInfoNameLabel,
        cameraInfoPurposeLabel, cameraInfoCashLabel;

    static void Describe(engine::TypeInfo<ChallengePanels>& t);
};

} // namespace game
