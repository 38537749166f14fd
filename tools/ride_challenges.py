"""The riding screen's challenge panels, for tools/make_ride_session.py: the offer beside the road, the
accept panel with the stake, the countdown, the dashboard of a running challenge (its clock, checkpoints,
laps and points), the boosts, the results and failed screens and the next-league notice; and the
ChallengePanels component that names them for the session."""
from ride_widgets import (ACCENT, CARD, CASH, DARK_INK, DIAMOND, GREY, INK, MODAL, MUTED, RED,  # noqa: F401
                          anchored, button, fade, fade_out, fullscreen, pop, sprite, text)
from ui_builders import node
from ride_cameras import speed_cameras, fields as speed_camera_fields  # the speed cameras' panels

ROOT = "UI Root/Challenge"


def offer():
    """Beside the road on the left, under the wallet and over the steering arrows, clear of the speed
    camera's card and the video reward on the right: what it is, what it pays, and START."""
    card = node("Card", None, [sprite(300, 210, CARD, 1, radius=18)], [
        node("TitlePivot", None, None, [text("Title", "TIME TRIAL", 28, 280, 36, (0, 70), color=ACCENT)]),
        text("WinCaption", "WIN", 16, 120, 22, (0, 30), color=MUTED),
        text("Win", "0", 34, 260, 40, (0, 0), color=CASH),
        text("Best", "", 16, 260, 22, (0, -30), color=MUTED),
        button("Start", (0, -72), 200, 52, "START", "ActivateAcceptBetParent", color=ACCENT, size=24,
               text_color=DARK_INK),
    ])
    return anchored("Offer", 0, 0.5, [node("FirstPage", (182, -20), None, [card])], active=False, comps=[fade()])


def accept():
    panel = node("Pivot", None, [pop(0.85)], [
        node("Card", None, [sprite(560, 340, MODAL, 1, radius=22)]),
        text("Title", "ACCEPT THE CHALLENGE?", 30, 520, 40, (0, 130)),
        node("WinBox", (-130, 50), [sprite(220, 96, [0.10, 0.30, 0.14, 0.9], 2, radius=14)], [
            text("Caption", "WIN", 16, 200, 22, (0, 24), color=MUTED),
            text("Win", "0", 32, 200, 40, (0, -10), color=CASH)]),
        node("LoseBox", (130, 50), [sprite(220, 96, [0.55, 0.12, 0.10, 0.9], 2, radius=14)], [
            text("Caption", "STAKE", 16, 200, 22, (0, 24), color=MUTED),
            text("Lose", "0", 32, 200, 40, (0, -10), color=INK)]),
        text("Tip", "BIGGER RISKS MEANS BIGGER REWARDS!", 18, 520, 26, (0, -30), color=MUTED),
        button("Cancel", (-150, -110), 180, 56, "CANCEL", "DisableAcceptBetParent", size=22),
        button("Accept", (90, -110), 220, 56, "ACCEPT", "StartEvent", color=ACCENT, size=24, text_color=DARK_INK),
        node("Video", (0, -200), [sprite(300, 48, [0.20, 0.45, 0.85, 1], 4), {"type": "ClickArea"},
                                  {"type": "Button", "onClick": [{"target": ".", "method": "ShowRewardedVideo"}]}],
             [text("Text", "ONCE PER GAME DAY OFFER", 16, 290, 40, depth=5)], active=False),
    ])
    return node("Accept", None, [{"type": "Widget", "width": 0, "height": 0}, fade()],
                [fullscreen("Dim", [0.02, 0.02, 0.04, 0.55], -2, comps=[{"type": "ClickArea"}]), panel],
                active=False)


def countdown():
    return node("Countdown", (0, 60), [fade(0.15), pop(1.8, 0.4)],
                [text("Label", "3", 120, 400, 140, color=ACCENT, depth=6)], active=False)


def dashboard():
    """Top left, under the wallet and the leave button, clear of the jump and drift popup at the top
    centre: the challenge, its clock, how far along it is and its points."""
    points = node("Points", (0, -46), None, [
        node("Back", (0, 0), [sprite(170, 10, [1, 1, 1, 0.15], 2, radius=5)]),
        node("Slider", (0, 0), [sprite(170, 10, CASH, 3, radius=5, fillType="Horizontal", fillAmount=0)]),
        text("Points", "0", 17, 64, 24, (-124, 0), color=CASH),
        text("Required", "0", 17, 64, 24, (124, 0), color=MUTED),
    ], active=False)
    card = node("Card", (0, 0), [sprite(320, 124, CARD, 1, radius=16)], [
        text("Title", "TIME TRIAL", 15, 260, 22, (0, 42), color=ACCENT),
        node("Time", (0, 14), None, [text("Timer", "00:00:00", 32, 220, 38)]),
        node("Checkpoints", (-76, -20), None, [
            text("Caption", "CHECKPOINT", 13, 90, 20, (-20, 0), align="Right", color=MUTED),
            text("Done", "0", 18, 36, 24, (44, 0), align="Right"),
            text("Slash", "/", 18, 14, 24, (70, 0), color=MUTED),
            text("Total", "0", 18, 36, 24, (96, 0), align="Left")]),
        node("Laps", (86, -20), None, [
            text("Caption", "LAP", 13, 40, 20, (-22, 0), align="Right", color=MUTED),
            text("Current", "0", 18, 30, 24, (14, 0), align="Right"),
            text("Slash", "/", 18, 14, 24, (36, 0), color=MUTED),
            text("Total", "0", 18, 30, 24, (58, 0), align="Left")], active=False),
        node("NoLaps", (106, -20), None, [text("Caption", "ONE PASS", 13, 90, 20, color=MUTED)], active=False),
        node("Loading", (140, 42), [sprite(12, 12, ACCENT, 3, shape="Circle")], active=False),
        points,
    ])
    # Under the dashboard, in the same column: the points popup, the wrong way, the boosts' notices; and,
    # where the dashboard stands when no challenge runs, the jump-X banners.
    popup = node("PointPopup", (172, -290), [fade(0.15), pop(0.7, 0.2)],
                 [text("Label", "Smash:  +300", 28, 320, 38, color=[0, 1, 0, 1])], active=False)
    wrong = node("WrongWay", (172, -290), [sprite(320, 44, [0.75, 0.10, 0.08, 0.9], 1, radius=14)],
                 [text("Label", "WRONG WAY!", 26, 300, 36)], active=False)
    extra = node("ExtraTime", (172, -342), [sprite(320, 40, CARD, 1, radius=12), fade(0.2)],
                 [text("Label", "EXTRA TIME:  +5 SECONDS!", 17, 304, 28, color=ACCENT)], active=False)
    jump = node("JumpX", (172, -170), [sprite(240, 44, [0.95, 0.75, 0.10, 0.92], 1, radius=14)],
                [text("Label", "JUMP-X!", 26, 220, 34, color=DARK_INK)], active=False)
    jump_failed = node("JumpXFailed", (172, -170), [sprite(320, 44, [0.55, 0.12, 0.10, 0.92], 1, radius=14), fade()],
                       [text("Label", "NOT FAR ENOUGH", 24, 300, 34)], active=False)
    advisor = node("ReturnAdvisor", (172, -342), [sprite(320, 40, CARD, 1, radius=12)],
                   [text("Label", "FELL OFF? BACK TO THE CHECKPOINT", 15, 304, 26)], active=False)
    dash = node("Dashboard", (172, -200), None, [card], active=False)
    return [anchored("TopLeft", 0, 1, [dash, popup, wrong, extra, jump, jump_failed, advisor])]


def boosts():
    """Right side above the pedals: the one-diamond boost, the parkour return and the double-drift gauge."""
    boost = node("Boost", (-110, 0), [sprite(170, 56, [0.20, 0.45, 0.85, 0.95], 4), {"type": "ClickArea"},
                                      {"type": "Button", "onClick": [{"target": ".", "method": "ChallengeBoost"}]}],
                 [text("Text", "+5 secs", 20, 110, 30, (-18, 0), depth=5),
                  node("Diamond", (56, 0), [sprite(16, 16, DIAMOND, 5, shape="Circle")]),
                  text("Price", "1", 16, 20, 20, (70, 0), depth=5)], active=False)
    ret = node("Return", (-110, -70), [sprite(170, 52, GREY, 4), {"type": "ClickArea"},
                                       {"type": "Button", "onClick": [{"target": ".", "method": "ReturnParkour"}]},
                                       pop(1.25, 0.3)],
               [text("Text", "RETURN", 20, 160, 30, depth=5)], active=False)
    dd = node("DoubleDrift", (-110, 0), [sprite(170, 56, CARD, 4)], [
        text("Caption", "DRIFT x2", 18, 160, 24, (0, 10), color=ACCENT, depth=5),
        node("Slider", (0, -14), [sprite(140, 8, ACCENT, 5, radius=4, fillType="Horizontal", fillAmount=1)])],
        active=False)
    return anchored("Boosts", 1, 0.62, [boost, ret, dd])


def leave():
    return anchored("LeaveCorner", 0, 1, [button("Leave", (66, -100), 110, 44, "LEAVE", "LeaveButton", size=18,
                                                color=[0.55, 0.12, 0.10, 0.95], active=False)])


def results():
    pivot = node("Pivot", None, [pop(0.8, 0.3)], [
        node("Card", None, [sprite(560, 360, MODAL, 1, radius=22)]),
        text("Title", "COMPLETED!", 40, 520, 50, (0, 130), color=ACCENT),
        node("FinishedText", (0, 60), None, [text("Label", "CHALLENGE COMPLETE", 22, 520, 30, color=MUTED)]),
        text("Best", "", 18, 400, 26, (0, 92), color=MUTED),
        node("Failed", (0, 60), None, [text("Label", "OUT OF TIME", 26, 520, 34, color=RED)], active=False),
        node("Total", (0, 20), [fade()], [
            text("Caption", "REWARD", 16, 200, 22, (0, 30), color=MUTED),
            node("CashPivot", None, [{"type": "TweenPosition", "from": [0, -40, 0], "to": [0, 0, 0], "duration": 0.3,
                                      "enabled": False}],
                 [text("Cash", "0", 48, 360, 56, (0, -14), color=CASH)])], active=False),
        button("Continue", (110, -120), 220, 58, "CONTINUE", "FinishedContinue", color=ACCENT, size=24,
               text_color=DARK_INK, active=False),
        button("ContinueRacing", (-130, -120), 220, 58, "NEXT CHALLENGE", "ContinueRacingBtn", size=20, active=False),
        button("DoubleCash", (-130, -50), 220, 52, "DOUBLE CASH", "DoubleCashAD", color=[0.20, 0.45, 0.85, 1],
               size=20, active=False),
        node("FinalButtons", None, [fade()], [
            button("Retry", (110, -120), 200, 58, "RETRY", "RetryButton", color=ACCENT, size=24, text_color=DARK_INK),
            button("Leave", (-110, -120), 200, 58, "LEAVE", "LeaveButton", size=22)], active=False),
    ])
    return node("Results", None, [{"type": "Widget", "width": 0, "height": 0}, fade(0.2)],
                [fullscreen("Dim", [0.02, 0.02, 0.04, 0.55], -2, comps=[{"type": "ClickArea"}]), pivot], active=False)


def next_league():
    return node("NextLeague", (0, 200), [sprite(480, 120, MODAL, 1, radius=18), fade()], [
        text("Caption", "NEW LEAGUE", 18, 440, 24, (0, 36), color=MUTED),
        text("League", "NOVICE", 36, 440, 44, (0, 4), color=ACCENT),
        button("Ok", (0, -38), 140, 40, "OK", "DisableNextLeagueParent", size=18)], active=False)


def flashes():
    flash = {"type": "TweenAlpha", "from": 0.8, "to": 0, "duration": 0.5, "enabled": False}
    return [fullscreen("Flash", [1, 1, 1, 0.8], 8, active=False, comps=[dict(flash)]),
            fullscreen("ChallengeFlash", [1, 1, 1, 0.8], 8, active=False, comps=[dict(flash)]),
            fullscreen("ChallengeFader", [0, 0, 0, 1], 9, active=False,
                       comps=[{"type": "TweenAlpha", "from": 1, "to": 0, "duration": 1.6, "enabled": False,
                               "onFinished": [{"target": ".", "method": "DisableFaderPanel"}]}]),
            fullscreen("ContinueFlash", [0, 0, 0, 1], 9, active=False,
                       comps=[{"type": "TweenAlpha", "from": 1, "to": 0, "duration": 0.6, "enabled": False,
                               "onFinished": [{"target": ".", "method": "DisableFaderPanel"}]}])]


def markers_layer():
    """Where the world's icons are drawn: under the HUD's controls, over the world."""
    return node("Markers", None, [{"type": "Panel", "depth": 0, "width": 1280, "height": 720},
                                  {"type": "WorldMarkerLayer"}])


def panels():
    """The panel tree, under the UI root (between the HUD and the pause screen)."""
    return node("Challenge", None, [{"type": "Panel", "depth": 10, "width": 1280, "height": 720}],
                [offer()] + dashboard() + [boosts(), leave(), countdown(), accept(), results(), next_league()] + speed_cameras() +
                flashes())


def component():
    R, T, A, B, S = ROOT, ROOT + "/TopLeft", ROOT + "/Accept/Pivot", ROOT + "/Boosts", ROOT + "/Results/Pivot"
    L = T
    D = L + "/Dashboard/Card"
    P = D + "/Points"
    return {
        "type": "ChallengePanels",
        "offerParent": R + "/Offer", "offerFirstPage": R + "/Offer/FirstPage",
        "offerTitlePivot": R + "/Offer/FirstPage/Card/TitlePivot",
        "offerTitleLabel": R + "/Offer/FirstPage/Card/TitlePivot/Title:Label",
        "offerWinLabel": R + "/Offer/FirstPage/Card/Win:Label", "bestTimeLabel": R + "/Offer/FirstPage/Card/Best:Label",
        "startButton": R + "/Offer/FirstPage/Card/Start:Button",
        "acceptParent": R + "/Accept", "acceptVideoButton": A + "/Video",
        "acceptWinLabel": A + "/WinBox/Win:Label", "acceptLoseLabel": A + "/LoseBox/Lose:Label",
        "acceptTipLabel": A + "/Tip:Label", "acceptVideoLabel": A + "/Video/Text:Label",
        "acceptButton": A + "/Accept:Button", "acceptCancelButton": A + "/Cancel:Button",
        "loseBackground": A + "/LoseBox:Sprite",
        "countdownParent": R + "/Countdown", "countdownLabel": R + "/Countdown/Label:Label",
        "dashboardParent": L + "/Dashboard", "loadingIndicator": D + "/Loading",
        "dashboardTitle": D + "/Title:Label", "timerLabel": D + "/Time/Timer:Label",
        "checkpointTotalLabel": D + "/Checkpoints/Total:Label", "checkpointCompletedLabel": D + "/Checkpoints/Done:Label",
        "checkpointCounter": D + "/Checkpoints", "lapParent": D + "/Laps", "noLapParent": D + "/NoLaps",
        "timePanel": D + "/Time",
        "lapTotalLabel": D + "/Laps/Total:Label", "lapCurrentLabel": D + "/Laps/Current:Label",
        "pointsParent": P, "pointPopup": T + "/PointPopup", "wrongWayPanel": T + "/WrongWay",
        "pointsLabel": P + "/Points:Label", "requiredPointsLabel": P + "/Required:Label",
        "pointPopupLabel": T + "/PointPopup/Label:Label", "pointsSlider": P + "/Slider:Sprite",
        "boostButton": B + "/Boost", "doubleDriftPanel": B + "/DoubleDrift", "extraTimePanel": T + "/ExtraTime",
        "returnButton": B + "/Return", "returnAdvisor": T + "/ReturnAdvisor", "jumpXBanner": T + "/JumpX",
        "jumpXFailedBanner": T + "/JumpXFailed", "boostLabel": B + "/Boost/Text:Label",
        "extraTimeLabel": T + "/ExtraTime/Label:Label", "doubleDriftSlider": B + "/DoubleDrift/Slider:Sprite",
        "leaveButton": R + "/LeaveCorner/Leave", "flash": R + "/Flash",
        "resultsParent": R + "/Results", "finishedText": S + "/FinishedText", "failedPanel": S + "/Failed",
        "resultsTotal": S + "/Total", "resultsCashPivot": S + "/Total/CashPivot", "topLeftText": S + "/Title",
        "resultsCashLabel": S + "/Total/CashPivot/Cash:Label", "resultsTitleLabel": S + "/Title:Label",
        "resultsBestLabel": S + "/Best:Label",
        "continueButton": S + "/Continue", "continueRacingButton": S + "/ContinueRacing",
        "doubleCashButton": S + "/DoubleCash", "finalButtons": S + "/FinalButtons",
        "resultsContinueButton": S + "/Continue:Button", "retryButton": S + "/FinalButtons/Retry:Button",
        "leaveFailedButton": S + "/FinalButtons/Leave:Button",
        "challengeFlash": R + "/ChallengeFlash", "challengeFader": R + "/ChallengeFader",
        "continueFlash": R + "/ContinueFlash", "nextLeagueParent": R + "/NextLeague",
        "nextLeagueLabel": R + "/NextLeague/League:Label",
        **speed_camera_fields(R),  # the speed cameras' panels
    }


def ghost():
    return {"type": "GhostRun", "alpha": 0.5}


def controller_fields():
    """What MenuController names of these panels."""
    top = "UI Root/GamePlay/TopRight/"
    return {"challengePanels": ".:ChallengePanels", "ghostRun": ".:GhostRun",
            "allGamePlayButtons": [top + n for n in ("PauseButton", "CameraButton", "HeadLightsButton", "ResetButton")],
            "currentTimerLabel": ROOT + "/TopLeft/Dashboard/Card/Time/Timer:Label"}
