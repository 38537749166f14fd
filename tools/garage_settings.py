"""The garage's settings page and the prompts around it, for tools/make_garage.py: the page (units,
graphics, controls, camera distance, music, privacy, consent, follow and exit), the rating and follow
prompts, the follow-for-reward offers and the rewarded-video button over the showroom, their success
panels, the privacy notice, the exit confirmation, the new-version panels and the storage-permission
window (a phone's; the desktop never shows it). `settings_and_prompts(g)` builds the nodes with the
garage's own builders (g is make_garage), `add_fields(f)` points the controller at them."""

ROOT = "/UI Root/SettingsAndPrompts"
PAGE = ROOT + "/Settings"
PIVOT = PAGE + "/Centre/Pivot"
OFFERS = ROOT + "/Offers"

RED = [0.86, 0.22, 0.2, 1]
VIDEO = [0.55, 0.36, 0.95, 1]
PINK = [0.86, 0.32, 0.62, 1]
DARK_TEXT = [0.05, 0.04, 0.03, 1]

# Option groups: (row name, caption, y, [(button name, caption, method)]).
OPTIONS = [
    ("Units", "UNITS", 150, [("Km", "KILOMETRES", "UseKM"), ("Mile", "MILES", "UseMile")]),
    ("Graphics", "GRAPHICS", 92, [("Low", "LOW", "LowGraphics"), ("Medium", "MEDIUM", "MediumGraphics"),
                                  ("High", "HIGH", "HighGraphics")]),
    ("Controls", "CONTROLS", 34, [("Arrows", "ARROWS", "ActivateArrowsController"),
                                  ("Wheel", "WHEEL", "ActivateSteeringController"),
                                  ("Tilt", "TILT", "ActivateTiltController")]),
]
OPTION_X = [-80, 64, 208]
OPTION_W = 136
SLIDER_W = 424
SLIDER_X = 64


def _option_row(g, name, caption, y, choices):
    kids = [g.text("Caption", caption, 16, 180, 24, (-250, 0), color=g.MUTED, spacingX=2)]
    for x, (bname, bcaption, method) in zip(OPTION_X, choices):
        kids.append(g.button(bname, [x, 0], OPTION_W, 42, bcaption, [g.call(method)], color=g.GREY,
                             text_color=g.INK, size=16))
    return g.node(name, [0, y], None, kids)


def _slider(g, name, caption, y, method, low, high):
    path = PIVOT + "/" + name + "/Bar"
    bar = g.node("Bar", [SLIDER_X, 0], [
        g.sprite(SLIDER_W, 10, [1, 1, 1, 0.12], 2, radius=5),
        {"type": "ClickArea"},
        {"type": "Slider", "value": 0.4, "foreground": path + "/Fill:Sprite", "thumb": path + "/Thumb",
         "onChange": [g.call(method)]},
    ], [
        g.node("Fill", None, [g.sprite(SLIDER_W, 10, g.ACCENT, 3, radius=5, fillType="Horizontal")]),
        g.node("Thumb", None, [g.sprite(26, 26, g.INK, 4, shape="Circle")]),
    ])
    return g.node(name, [0, y], None, [
        g.text("Caption", caption, 16, 180, 24, (-250, 0), color=g.MUTED, spacingX=2),
        bar,
        g.text("Low", low, 12, 120, 16, (SLIDER_X - SLIDER_W / 2 + 60, -22), color=g.MUTED, spacingX=1),
        g.text("High", high, 12, 120, 16, (SLIDER_X + SLIDER_W / 2 - 60, -22), align="Right", color=g.MUTED,
               spacingX=1),
    ])


def settings_page(g):
    small = dict(color=g.GREY, text_color=g.INK, size=15)
    more = g.node("More", [0, -158], None, [
        g.text("Caption", "MORE", 16, 180, 24, (-250, 0), color=g.MUTED, spacingX=2),
        g.button("PrivacyButton", [-80, 0], OPTION_W, 40, "PRIVACY", [g.call("OpenPrivacyPanel")], **small),
        g.button("ConsentButton", [64, 0], OPTION_W, 40, "AD CONSENT", [g.call("ActivateGDPR")], **small),
        g.button("FollowButton", [208, 0], OPTION_W, 40, "FOLLOW US", [g.call("AskForFollowing")], **small),
    ])
    card_w, card_h = 700, 500
    return g.node("Settings", None, [{"type": "Panel", "depth": 40, "width": 1280, "height": 720},
                                     g.alpha_tween(0, 1, 0.3)], [
        g.fullscreen("Dim", [0.02, 0.02, 0.04, 0.6], -5, block=True),
        g.corner("Centre", 0.5, 0.5, [g.node("Pivot", [0, -14], None, g.card(card_w, card_h, 1) + [
            g.text("Heading", "SETTINGS", 26, 600, 32, (0, 212), align="Center", spacingX=3),
            *[_option_row(g, *row) for row in OPTIONS],
            _slider(g, "Camera", "CAMERA", -30, "SetCameraViewDistance", "NEARER", "FURTHER"),
            _slider(g, "Music", "MUSIC", -94, "SetAudioVolume", "SILENT", "FULL"),
            more,
            g.node("Rule", [0, -190], [g.sprite(card_w - 60, 2, [1, 1, 1, 0.08], 2, shape="Rectangle")]),
            g.button("ExitButton", [-200, -220], 200, 44, "EXIT GAME", [g.call("ExitGameButton")], color=RED,
                     text_color=g.INK, size=17),
            g.button("DoneButton", [200, -220], 200, 44, "DONE", [g.call("BackButton")], size=18),
            g.text("Hint", "ESC TO CLOSE", 12, 200, 16, (0, -220), align="Center", color=g.MUTED, spacingX=2),
        ])]),
    ], active=False)


def _step(g, name, children, active=True, w=460, h=220):
    """One step of a prompt: faded in and slid up when it comes."""
    return g.node(name, None, [{"type": "Widget", "width": w, "height": h}, g.alpha_tween(0, 1, 0.25),
                               {"type": "TweenPosition", "from": [0, -30, 0], "to": [0, 0, 0], "duration": 0.3,
                                "easing": "easeOutQuad", "enabled": False}],
                  children, active=active)


def _social(g, y, methods):
    """A row of the page buttons whose addresses are set (the garage hides the others)."""
    xs = {1: [0], 2: [-80, 80], 3: [-140, 0, 140]}[len(methods)]
    colours = {"Facebook": [0.26, 0.42, 0.85, 1], "Instagram": PINK, "Twitter": [0.25, 0.62, 0.92, 1]}
    return g.node("Pages", [0, y], None, [
        g.button(page + "Button", [x, 0], 128, 42, page.upper(), [g.call(method)], color=colours[page],
                 text_color=g.INK, size=15) for x, (page, method) in zip(xs, methods)])


def _solid(panel):
    """A prompt's card without the see-through of the garage's own cards: prompts come over the settings
    page, whose rows would show through."""
    for child in panel["children"]:
        if child["name"] == "Pivot":
            for part in child["children"]:
                if part["name"] == "Card":
                    part["components"][0]["color"] = [0.075, 0.085, 0.115, 1]
    return panel


def _close(g, w, h, method):
    """The corner's close button of a prompt (what Esc presses)."""
    return g.button("CloseButton", [w / 2 - 28, h / 2 - 28], 36, 36, "\u00d7", [g.call(method)], color=g.GREY,
                    text_color=g.INK, size=20)


def rating_prompt(g):
    w, h = 480, 230
    later = dict(color=g.GREY, text_color=g.INK, size=17)
    ask = _step(g, "AskPivot", [
        g.text("Heading", "ENJOYING THE RIDE?", 26, 440, 32, (0, 60), align="Center", spacingX=1),
        g.text("Body", "TELL US HOW WE ARE DOING.", 16, 440, 22, (0, 22), align="Center", color=g.MUTED),
        g.button("YesButton", [-90, -50], 160, 48, "YES!", [g.call("EnyingButton")], color=g.GREEN,
                 text_color=[0.03, 0.1, 0.05, 1]),
        g.button("NoButton", [90, -50], 160, 48, "NOT REALLY", [g.call("NotEnyingButton")], **later),
    ])
    review = _step(g, "ReviewPivot", [
        g.text("Heading", "SORRY TO HEAR IT", 26, 440, 32, (0, 64), align="Center", spacingX=1),
        g.text("Body", "A REVIEW TELLS US WHAT TO MEND FIRST.\nWOULD YOU WRITE ONE?", 16, 440, 48, (0, 16),
               align="Center", color=g.MUTED),
        g.button("ReviewButton", [-90, -60], 160, 48, "WRITE ONE", [g.call("ReviewButton")]),
        g.button("NoReviewButton", [90, -60], 160, 48, "NO, THANKS", [g.call("NoReviewButton")], **later),
    ], active=False)
    follow = _step(g, "FollowPivot", [
        g.text("Heading", "THANK YOU", 26, 440, 32, (0, 66), align="Center", spacingX=1),
        g.text("Body", "FOLLOW US FOR NEWS OF THE GAME:", 16, 440, 22, (0, 28), align="Center", color=g.MUTED),
        _social(g, -20, [("Facebook", "OpenFacebookFromWindow"), ("Instagram", "OpenInstagramFromWindow"),
                         ("Twitter", "OpenTwitterFromWindow")]),
        g.button("CloseButton", [0, -78], 150, 40, "CLOSE", [g.call("DisableEnyingAsk")], **later),
    ], active=False)
    thanks = _step(g, "ThanksPivot", [
        g.text("Heading", "THANKS!", 30, 440, 36, (0, 40), align="Center", color=g.GOLD, spacingX=2),
        g.text("Body", "SEE YOU ON THE ROAD.", 16, 440, 22, (0, 0), align="Center", color=g.MUTED),
        g.button("CloseButton", [0, -60], 150, 44, "CLOSE", [g.call("DisableEnyingAsk")], **later),
    ], active=False)
    return _solid(g.modal("AskForEnying", 58, w, h, [ask, review, follow, thanks, _close(g, w, h, "DisableEnyingAsk")]))


def follow_prompt(g):
    later = dict(color=g.GREY, text_color=g.INK, size=17)
    ask = _step(g, "AskPivot", [
        g.text("Heading", "FOLLOW THE GAME", 26, 440, 32, (0, 62), align="Center", spacingX=1),
        g.text("Body", "NEWS, NEW MOTORCYCLES AND MAPS FIRST.", 16, 440, 22, (0, 24), align="Center",
               color=g.MUTED),
        _social(g, -22, [("Facebook", "OpenFacebookFromWindowAsk"), ("Twitter", "OpenTwitterFromWindowAsk")]),
        g.button("CloseButton", [0, -80], 150, 40, "NOT NOW", [g.call("DisableFollowAsk")], **later),
    ])
    thanks = _step(g, "ThanksPivot", [
        g.text("Heading", "THANKS FOR FOLLOWING!", 26, 440, 32, (0, 40), align="Center", color=g.GOLD,
               spacingX=1),
        g.button("CloseButton", [0, -50], 150, 44, "CLOSE", [g.call("DisableFollowAsk")], **later),
    ], active=False)
    return _solid(g.modal("AskForFollowing", 58, 480, 230, [ask, thanks, _close(g, 480, 230, "DisableFollowAsk")]))


def offers(g):
    """Over the showroom: the rewarded video under the wallet, the follow-for-reward offers on the left."""
    video_path = OFFERS + "/TopRight/VideoButton"
    video = g.node("VideoButton", [-254, -94], [
        g.sprite(140, 38, VIDEO, 2, radius=19), {"type": "ClickArea"},
        {"type": "Button", "onClick": [g.call("ShowRewardedVideo")], "disabledColor": [0.22, 0.2, 0.3, 0.9]},
        {"type": "RewardedAdTimer", "sprite": video_path + "/CoolDown:Sprite", "button": video_path + ":Button"},
    ], [
        g.text("Text", "\u25b6  WATCH  +1 \u25c6", 15, 130, 24, align="Center", color=g.INK, depth=3, spacingX=1),
        g.node("CoolDown", [0, -25], [g.sprite(110, 3, [1, 1, 1, 0.55], 3, radius=1.5, fillType="Horizontal")]),
    ], active=False)
    yt = g.node("YoutubeButtonParent", None, None, [
        g.button("YoutubeFollowButton", [24 + 110, -128], 220, 40, "\u25b6 FOLLOW US  +10 \u25c6",
                 [g.call("OpenYoutubeFromRewarded")], color=RED, text_color=g.INK, size=15,
                 extra=[{"type": "TweenPosition", "from": [-240, -128, 0], "to": [134, -128, 0], "duration": 0.5,
                         "easing": "easeOutQuad", "enabled": False}])], active=False)
    insta = g.node("InstagramButtonParent", None, None, [
        g.button("InstaFollowButton", [24 + 110, -128], 220, 40, "\u25ce FOLLOW US  +10 \u25c6",
                 [g.call("OpenInstagramFromRewarded")], color=PINK, text_color=g.INK, size=15,
                 extra=[{"type": "TweenPosition", "from": [-240, -128, 0], "to": [134, -128, 0], "duration": 0.5,
                         "easing": "easeOutQuad", "enabled": False}])], active=False)
    main = g.node("YoutubeFollowMain", [24 + 160, -232], None, g.card(320, 136, 1) + [
        g.text("Heading", "SUBSCRIBE TO OUR CHANNEL", 16, 290, 22, (0, 40), align="Center", spacingX=1),
        g.text("Reward", "GET $10,000", 24, 290, 30, (0, 8), align="Center", color=g.CASH, spacingX=1),
        g.button("SubscribeButton", [-14, -40], 200, 40, "\u25b6 SUBSCRIBE", [g.call("OpenYoutubeFromRewardedMain")],
                 color=RED, text_color=g.INK, size=16),
        g.button("CloseButton", [122, -40], 40, 40, "\u00d7", [g.call("CloseYoutubeMain")], color=g.GREY,
                 text_color=g.INK, size=22),
    ], active=False)
    return g.node("Offers", None, [{"type": "Panel", "depth": 20, "width": 1280, "height": 720}], [
        g.corner("TopRight", 1, 1, [video]),
        g.corner("TopLeft", 0, 1, [yt, insta, main]),
    ])


def success_panels(g):
    reward = g.modal("RewardAdSucces", 58, 420, 200, [
        g.text("Heading", "VIDEO WATCHED", 26, 380, 32, (0, 54), align="Center", spacingX=2),
        g.text("RewardLabel", "+1 DIAMOND", 24, 380, 30, (0, 12), align="Center", color=g.DIAMOND, spacingX=1),
        g.button("OkButton", [0, -54], 160, 46, "GREAT", [g.call("CloseRewardedAdSucces")]),
    ])
    follow = g.modal("InstaFollowSuccess", 58, 420, 200, [
        g.text("Heading", "THANKS FOR FOLLOWING!", 24, 380, 30, (0, 54), align="Center", spacingX=1),
        g.text("Reward", "+10 DIAMONDS", 24, 380, 30, (0, 12), align="Center", color=g.DIAMOND, spacingX=1),
        g.button("OkButton", [0, -54], 160, 46, "GREAT", [g.call("CloseInstaFollowSuccess")]),
    ])
    loading = g.modal("AdLoading", 67, 360, 120, [
        g.text("Text", "LOADING VIDEO...", 20, 320, 26, (0, 0), align="Center", color=g.MUTED, spacingX=2),
    ])
    return [_solid(reward), _solid(follow), _solid(loading)]


def privacy_panel(g):
    return _solid(g.modal("PrivacyPolicy", 58, 560, 290, [
        g.text("Heading", "YOUR PRIVACY", 26, 520, 32, (0, 106), align="Center", spacingX=2),
        g.text("Body", "YOUR GARAGE, YOUR RIDES AND THEIR STATISTICS STAY ON THIS COMPUTER. THE ADS ARE THE "
                       "GAME'S OWN AND SEND NOTHING ANYWHERE.", 16, 500, 70, (0, 46), align="Center",
               color=g.MUTED, overflow="ClampContent"),
        g.button("ReadButton", [0, -24], 220, 38, "READ THE POLICY", [g.call("OpenPrivacyPolicy")],
                 color=g.GREY, text_color=g.INK, size=15),
        g.button("AcceptButton", [0, -90], 180, 46, "OK", [g.call("PrivacyPolicyAccept")]),
    ]))


def exit_confirmation(g):
    p = g.modal("ExitGame", 68, 440, 200, [
        g.text("Heading", "LEAVE THE GAME?", 26, 400, 32, (0, 50), align="Center", spacingX=1),
        g.text("Body", "YOUR GARAGE IS SAVED.", 16, 400, 22, (0, 12), align="Center", color=g.MUTED),
        g.button("YesButton", [-84, -54], 150, 48, "QUIT", [g.call("ExitGame")], color=RED, text_color=g.INK),
        g.button("NoButton", [84, -54], 150, 48, "STAY", [g.call("CloseExitGame")], color=g.GREY,
                 text_color=g.INK),
    ])
    return _solid(p)


def update_panels(g):
    def version(name, heading, body, buttons):
        return g.node(name, None, None, [
            g.text("Heading", heading, 26, 440, 32, (0, 56), align="Center", spacingX=1),
            g.text("Body", body, 16, 440, 22, (0, 16), align="Center", color=g.MUTED)] + buttons, active=False)
    update = g.button("UpdateButton", [0, -56], 170, 48, "UPDATE", [g.call("UpdateButton")], color=g.GREEN,
                      text_color=[0.03, 0.1, 0.05, 1])
    forced = version("ForceUpdate", "A NEW VERSION IS OUT", "THIS ONE CAN NO LONGER RIDE ONLINE.", [update])
    optional = version("OptionalUpdate", "A NEW VERSION IS OUT", "NEW MOTORCYCLES AND MENDS ARE WAITING.", [
        g.button("UpdateButton", [-90, -56], 160, 48, "UPDATE", [g.call("UpdateButton")], color=g.GREEN,
                 text_color=[0.03, 0.1, 0.05, 1]),
        g.button("ContinueButton", [90, -56], 160, 48, "LATER", [g.call("ContinueGameButton")], color=g.GREY,
                 text_color=g.INK)])
    return _solid(g.modal("UpdatePanel", 58, 480, 210, [forced, optional]))


def permission_window(g):
    ask_button = g.button("AskButton", [0, -58], 200, 48, "ALLOW", [], extra=[
        {"type": "AskPermissionButton", "mgm": g.MG}])
    ask = g.node("Ask", None, None, [
        g.text("Heading", "THE GAME NEEDS YOUR LEAVE", 24, 440, 30, (0, 60), align="Center"),
        g.text("Body", "TO READ ITS DATA ON THIS DEVICE.", 16, 440, 22, (0, 22), align="Center", color=g.MUTED),
        ask_button])
    denied = g.node("Denied", None, None, [
        g.text("Heading", "PERMISSION REFUSED", 24, 440, 30, (0, 60), align="Center", color=g.GOLD),
        g.text("Body", "WITHOUT IT THE GAME CANNOT START.", 16, 440, 22, (0, 22), align="Center", color=g.MUTED),
        g.button("AskAgainButton", [0, -58], 200, 48, "ASK AGAIN", [], extra=[
            {"type": "AskPermissionButton", "mgm": g.MG}])], active=False)
    thanks = g.node("Thanks", None, None, [
        g.text("Heading", "THANK YOU", 26, 440, 32, (0, 0), align="Center", color=g.GOLD)], active=False)
    window = _solid(g.modal("PermissionWindow", 70, 480, 220, [ask, denied, thanks]))
    fader = g.fullscreen("RestartFader", [0, 0, 0, 1], 95, comps=[g.alpha_tween(0, 1, 0.4)], active=False)
    check = g.node("PermissionCheck", None, [{"type": "CheckPermission",
                                              "PermissionRequiredParent": ROOT + "/PermissionWindow",
                                              "mainButtons": "/UI Root/Main/MainButtons",
                                              "upBarParent": "/UI Root/Main/TopRight"}])
    return [window, fader, check]


def settings_and_prompts(g):
    """Everything of this module under one always-shown node of the interface root."""
    return g.node("SettingsAndPrompts", None, None, [
        offers(g), settings_page(g), rating_prompt(g), follow_prompt(g), *success_panels(g), privacy_panel(g),
        exit_confirmation(g), update_panels(g), *permission_window(g)])


def add_fields(f):
    def btn(path):
        return path + ":Button"
    for row, _, _, choices in OPTIONS:
        for bname, _, method in choices:
            key = {"Km": "kmButton", "Mile": "mileButton", "Low": "lowGraphicsButton",
                   "Medium": "mediumGraphicsButton", "High": "highGraphicsButton",
                   "Arrows": "arrowsActivateButton", "Wheel": "steeringactivateButton",
                   "Tilt": "tiltActivateButton"}[bname]
            f[key] = btn(PIVOT + "/" + row + "/" + bname)
    rating = ROOT + "/AskForEnying/Pivot"
    follow = ROOT + "/AskForFollowing/Pivot"
    f.update({
        "settingsParent": PAGE,
        "cameraViewDistanceSlider": PIVOT + "/Camera/Bar:Slider",
        "audioVolumeSlider": PIVOT + "/Music/Bar:Slider",
        "askForEnyingParent": ROOT + "/AskForEnying",
        "askForEnyingPivot": rating + "/AskPivot",
        # The step after "not really" asks for the review itself.
        "notEnyingPivot": rating + "/ReviewPivot",
        "enyingPivot": rating + "/ReviewPivot",
        "enyingFollowPivot": rating + "/FollowPivot",
        "thanksForEnyingPivot": rating + "/ThanksPivot",
        "askForFollowingParent": ROOT + "/AskForFollowing",
        "askForFollowingPivot": follow + "/AskPivot",
        "thanksForFollowingPivot": follow + "/ThanksPivot",
        "youtubeButtonParent": OFFERS + "/TopLeft/YoutubeButtonParent",
        "youtubeFollowButton": OFFERS + "/TopLeft/YoutubeButtonParent/YoutubeFollowButton",
        "youtubeFollowMain": OFFERS + "/TopLeft/YoutubeFollowMain",
        "instagramButtonParent": OFFERS + "/TopLeft/InstagramButtonParent",
        "instaFollowButton": OFFERS + "/TopLeft/InstagramButtonParent/InstaFollowButton",
        "instaFollowSuccessParent": ROOT + "/InstaFollowSuccess",
        "rewardedVideoButton": btn(OFFERS + "/TopRight/VideoButton"),
        "offersParent": OFFERS,
        "adLoadingParent": ROOT + "/AdLoading",
        "rewardAdSuccesParent": ROOT + "/RewardAdSucces",
        "rewardAdSuccesLabel": ROOT + "/RewardAdSucces/Pivot/RewardLabel:Label",
        "PrivacyPolicyPanel": ROOT + "/PrivacyPolicy",
        "permissionRequiredWindowParent": ROOT + "/PermissionWindow",
        "permissionAskParent": ROOT + "/PermissionWindow/Pivot/Ask",
        "permissionDeniedParent": ROOT + "/PermissionWindow/Pivot/Denied",
        "thanksForPermissionParent": ROOT + "/PermissionWindow/Pivot/Thanks",
        "restartSceneFirstFader": ROOT + "/RestartFader",
        "updateParentPanel": ROOT + "/UpdatePanel",
        "forceUpdatePanel": ROOT + "/UpdatePanel/Pivot/ForceUpdate",
        "optionalUpdatePanel": ROOT + "/UpdatePanel/Pivot/OptionalUpdate",
        "exitGameConfirmation": ROOT + "/ExitGame",
        "exitGamePivot": ROOT + "/ExitGame/Pivot",
        "followPromptButton": PIVOT + "/More/FollowButton",
        "facebookLinks": [rating + "/FollowPivot/Pages/FacebookButton", follow + "/AskPivot/Pages/FacebookButton"],
        "twitterLinks": [rating + "/FollowPivot/Pages/TwitterButton", follow + "/AskPivot/Pages/TwitterButton"],
        "instagramLinks": [rating + "/FollowPivot/Pages/InstagramButton"],
        "privacyLinks": [ROOT + "/PrivacyPolicy/Pivot/ReadButton"],
    })
    # Esc closes what is on top first: the prompts, then the settings page.
    first = [btn(ROOT + p) for p in (
        "/ExitGame/Pivot/NoButton", "/RewardAdSucces/Pivot/OkButton", "/InstaFollowSuccess/Pivot/OkButton",
        "/PrivacyPolicy/Pivot/AcceptButton", "/AskForFollowing/Pivot/CloseButton",
        "/AskForEnying/Pivot/CloseButton", "/UpdatePanel/Pivot/OptionalUpdate/ContinueButton")]
    rest = [b for b in f["escapeButtons"] if "/AskForEnying/" not in b and "/Settings/" not in b]
    # The settings page's back comes after the prompts and before the garage's own back.
    at = next((i for i, b in enumerate(rest) if b.startswith("/UI Root/Main/BackCorner")), len(rest))
    f["escapeButtons"] = first + rest[:at] + [btn(PIVOT + "/DoneButton")] + rest[at:]


# --- Screenshots ----------------------------------------------------------------------------------

PAGES = {"facebookUrl": "https://example.org/facebook", "twitterUrl": "https://example.org/twitter",
         "instagramUrl": "https://example.org/photos", "youtubeUrl": "https://example.org/channel",
         "websiteUrl": "https://example.org", "privacyPolicyUrl": "https://example.org/privacy"}


def screenshot_script(shots):
    """The settings page and every prompt as a player meets them: the ad service started (the ads demo
    switches it on and it stays), every page configured, and the fifth opening's rating prompt."""
    def shot(name):
        return 'screenshot "%s"\n' % (shots / ("garage-settings%s-1280x720.png" % name))

    def call(method):
        return "call MainGarageManager %s\n" % method
    s = ("set QualitySettings autoRenderScale false\nset QualitySettings renderScale 1\n"
         "load AdsDemo\nseconds 1.5\ncall @ConsentDialog:ConsentDialog Accept\nseconds 0.3\n"
         "prefs set int MainGarageOpenedNew 4\nprefs set int Cash 24500\nprefs set int Diamond 35\n"
         "set TheManager mainGarageOpenedCount 0\nload MainGarage\nseconds 1.5\n")
    s += shot("-rating") + call("NotEnyingButton") + "seconds 0.6\n" + shot("-rating-review")
    s += call("NoReviewButton") + "seconds 0.6\n" + shot("-rating-follow")
    s += call("DisableEnyingAsk") + "seconds 0.6\n" + shot("-offers")
    s += call("ShowRewardedVideo") + "seconds 5.5\ncall /HouseAdOverlay:HouseAdOverlay Close\nseconds 0.8\n"
    s += shot("-video-watched") + call("CloseRewardedAdSucces")
    s += call("OpenYoutubeFromRewarded") + "seconds 0.8\n" + shot("-follow-reward") + call("CloseInstaFollowSuccess")
    s += call("OpenSettings") + "seconds 1\n" + shot("")
    s += call("AskForFollowing") + "seconds 0.8\n" + shot("-follow") + call("DisableFollowAsk")
    s += call("ActivateGDPR") + "seconds 0.8\n" + shot("-consent") + call("AcceptGDPRButton") + "seconds 0.5\n"
    s += call("OpenPrivacyPanel") + "seconds 0.8\n" + shot("-privacy") + call("PrivacyPolicyAccept")
    s += call("ExitGameButton") + "seconds 0.8\n" + shot("-exit") + call("CloseExitGame")
    s += 'set "%s/UpdatePanel:GameObject" activeSelf true\n' % ROOT
    s += 'set "%s/UpdatePanel/Pivot/OptionalUpdate:GameObject" activeSelf true\nseconds 0.8\n' % ROOT
    s += shot("-update") + "quit\n"
    return s


def main():
    """Takes docs/screenshots/garage-settings*.png from the release game (./moto build first). The pages
    open in a stand-in for the browser, so nothing leaves the machine."""
    import json
    import os
    import pathlib
    import tempfile
    import garage_screenshots as shots
    if not shots.GAME.exists():
        raise SystemExit("build the release game first: ./moto build")
    with tempfile.TemporaryDirectory() as tmp:
        tmp = pathlib.Path(tmp)
        (tmp / "moto").mkdir()
        (tmp / "moto" / "settings.json").write_text(json.dumps(PAGES))
        (tmp / "bin").mkdir()
        browser = tmp / "bin" / "xdg-open"
        browser.write_text("#!/bin/sh\nexit 0\n")
        browser.chmod(0o755)
        saved = dict(os.environ)
        os.environ.update(XDG_CONFIG_HOME=str(tmp), PATH=str(tmp / "bin") + os.pathsep + os.environ["PATH"])
        try:
            shots.run(1280, 720, screenshot_script(shots.SHOTS))
        finally:
            os.environ.clear()
            os.environ.update(saved)
    print("wrote the settings page's and the prompts' screenshots to docs/screenshots")


if __name__ == "__main__":
    main()
