"""The riding screen's free-ride scoring and rewards, added to the session template by
tools/make_ride_session.py: the score popup (the jump's or drift's name, its size, the best jump), the
cash-bonus counter, the pickup notes (cash, diamonds, maps, extra nitrous, double score, repair), the
low-gravity tint, the free-money offer and the video rewards' panels, all laid out at 1280 x 720 from the
screen's edges so they keep their places on wider screens. Also writes the sounds and templates the
scoring creates: content/Audios/Gravity*.wav and SmallCrash.wav, Misc/GravitySound and
Misc/EngineCrashedSmoke."""
import math
import random
import struct
import wave

from content_writer import CONTENT, write_json
import ui_builders as ui
from ui_builders import node

TOOL = "ride_score.py"
HUD = "UI Root/GamePlay"
SCORE = HUD + "/Score"
REWARDS = "UI Root/Rewards"
VIDEO_BUTTON = "UI Root/Pause/VideoReward/Holder/VideoButton"

INK = [0.95, 0.96, 0.98, 1]
MUTED = [0.70, 0.74, 0.80, 1]
CARD = [0.05, 0.06, 0.09, 0.78]
ACCENT = [0.98, 0.62, 0.10, 1]
CASH = [0.46, 0.86, 0.42, 1]
DIAMOND = [0.40, 0.82, 1.0, 1]
NOS = [0.30, 0.70, 1.0, 1]
GOLD = [1.0, 0.86, 0.18, 1]
RED = [0.92, 0.26, 0.22, 1]
GREY = [0.26, 0.28, 0.34, 1]
OUTLINE = [0.0, 0.0, 0.0, 0.85]


def call(method):
    return {"target": ".", "method": method}


def sprite(w, h, color, depth=1, shape="RoundedRectangle", radius=14, **kw):
    return ui.sprite(w, h, color, depth, shape, radius, **kw)


def text(name, txt, size, w, h, pos=(0, 0), color=INK, depth=4, align="Center", outline=False, active=True):
    extra = {"effect": "Outline", "effectColor": OUTLINE, "effectDistance": [2, 2]} if outline else {}
    return node(name, pos, [ui.label(txt, size, w, h, depth, align, color, **extra)], active=active)


def widget(w=0, h=0, depth=1):
    return {"type": "Widget", "width": w, "height": h, "depth": depth}


def fade(frm, to, dur, delay=0, finished=None, easing="easeOutQuad"):
    t = {"type": "TweenAlpha", "from": frm, "to": to, "duration": dur, "easing": easing, "enabled": False}
    if delay:
        t["delay"] = delay
    if finished:
        t["onFinished"] = [call(finished)]
    return t


def move(frm, to, dur, delay=0, easing="easeOutQuad"):
    t = {"type": "TweenPosition", "from": [frm[0], frm[1], 0], "to": [to[0], to[1], 0], "duration": dur,
         "easing": easing,
         "enabled": False}
    if delay:
        t["delay"] = delay
    return t


def grow(frm, to, dur, easing="easeOutBack", finished=None):
    t = {"type": "TweenScale", "from": [frm, frm, 1], "to": [to, to, 1], "duration": dur, "easing": easing,
         "enabled": False}
    if finished:
        t["onFinished"] = [call(finished)]
    return t


def turn(frm, to, dur, easing="easeOutQuad"):
    return {"type": "TweenRotation", "from": [0, 0, frm], "to": [0, 0, to], "duration": dur, "easing": easing,
            "enabled": False}


def corner(name, rx, ry, children, active=True):
    w = {"type": "Widget", "width": 0, "height": 0, "leftAnchor": {"target": "Screen", "relative": rx},
         "bottomAnchor": {"target": "Screen", "relative": ry}}
    return node(name, None, [w], children, active=active)


def button(name, pos, w, h, caption, method, color=GREY, size=22, depth=6, text_color=INK, comps=None,
           children=None):
    c = [sprite(w, h, color, depth), {"type": "ClickArea"}, {"type": "Button", "onClick": [call(method)]}]
    return node(name, pos, c + (comps or []),
                (children or []) + [text("Text", caption, size, w - 12, h - 6, depth=depth + 2, color=text_color)])


def diamond_icon(name, pos, size, depth=3):
    """A cut stone: a square on its point with a lighter facet."""
    return node(name, pos, [widget()], [
        node("Stone", None, [sprite(size, size, DIAMOND, depth, radius=size // 8)], rot=[0, 0, 45]),
        node("Facet", (0, size * 0.12), [sprite(size * 0.45, size * 0.45, [0.85, 0.97, 1, 0.9], depth + 1,
                                                radius=size // 12)], rot=[0, 0, 45]),
    ])


def cash_icon(name, pos, size, depth=3):
    return node(name, pos, [sprite(size, size, CASH, depth, shape="Circle")],
                [text("Sign", "$", int(size * 0.7), size, size, color=[0.05, 0.22, 0.06, 1], depth=depth + 1)])


# --- The score popup, the best jump and the cash bonus, upper middle of the screen -----------------

def score_centre():
    """The popup's pivot sits at the card's lower edge, so the larger popup of a jump-X (1.4) or a drift-X
    (1.2) grows upwards, clear of the challenges' banners below it (the jump-X banner, the wrong way)."""
    # 380 wide: a jump-X's 1.4 keeps it between the wallet and the buttons of the top corners.
    popup = node("ScorePopup", None, [widget(380, 116, 10), grow(0.6, 1, 0.3)], [
        node("Pivot", None, [widget()], [
            node("Card", (0, 58), [sprite(380, 116, CARD, 10, radius=24)]),
            text("Type", "JUMP", 36, 364, 46, (0, 84), outline=True, depth=12),
            text("Score", "0 m", 50, 364, 58, (0, 36), outline=True, depth=12),
            text("DriftMultiplier", "x2", 28, 70, 36, (158, 98), color=GOLD, outline=True, depth=13, active=False),
        ]),
    ], active=False)
    # Where the popup was: the record is news about the jump just made, shown as the popup goes.
    best = node("BestJump", (0, 58), [sprite(320, 38, [0.22, 0.13, 0.02, 0.88], 9, radius=14),
                                     fade(1, 0, 0.6, delay=2.2)],
                [text("Label", "BEST JUMP: 0 m", 22, 300, 30, color=GOLD, depth=11)], active=False)
    # Below the challenges' banners under the popup, above the rider.
    bonus = node("CashBonus", (0, -126), [widget(0, 0, 9)], [
        node("Pivot", None, [widget(220, 54, 9), move((0, 0), (0, 70), 0.9, easing="easeInQuad"),
                             fade(1, 0, 0.9, easing="easeInQuad")], [
            node("Card", None, [sprite(220, 54, [0.04, 0.14, 0.06, 0.85], 9, radius=18)]),
            cash_icon("Icon", (-78, 0), 34, 11),
            text("Caption", "BONUS", 14, 150, 18, (18, 15), color=MUTED, depth=11),
            text("Label", "0", 30, 150, 34, (18, -7), color=CASH, outline=True, depth=12),
        ])], active=False)
    # The popup's lower edge 180 of the 720 points from the top, under the top-speed note.
    return corner("ScoreCentre", 0.5, 0.75, [popup, best, bonus])


# --- Notes of what was picked up, on the left ----------------------------------------------------

def pickup_notes():
    cash = node("GeneralCash", None, [widget(0, 0, 8)], [
        node("Pivot", (170, 0), [widget(240, 60, 8), move((170, 0), (170, 70), 1.4, easing="easeOutQuad"),
                                 fade(1, 0, 0.7, delay=0.7, finished="DisableGeneralCash")], [
            node("Card", None, [sprite(240, 60, CARD, 8, radius=18)]),
            cash_icon("Icon", (-84, 0), 38, 10),
            text("Label", "+200", 36, 160, 44, (24, 0), color=CASH, outline=True, depth=11, align="Left"),
        ])], active=False)
    swirl = node("Swirl", (-80, 0), [sprite(110, 110, [0.55, 0.90, 1, 0.9], 8, shape="Ring", thickness=8),
                                     fade(0.9, 0, 1.0), grow(0.4, 1.5, 1.0, easing="easeOutQuad"), turn(0, 180, 1.0)])
    diamond = node("Diamond", None, [widget(0, 0, 8)], [
        node("Pivot", (170, -80), [widget(260, 64, 8), turn(-25, 0, 0.5, easing="easeOutBack"),
                                   fade(1, 0, 0.6, delay=1.4, finished="DisableDiamond")], [
            node("Card", None, [sprite(260, 64, CARD, 8, radius=18)]),
            diamond_icon("Icon", (-80, 0), 30, 10),
            text("Label", "+1 DIAMOND", 28, 170, 40, (30, 0), color=DIAMOND, outline=True, depth=11),
        ]),
        node("SwirlPivot", (170, -80), [widget()], [swirl]),
    ], active=False)
    return corner("PickupNotes", 0, 0.64, [cash, diamond])


def centre_notes():
    """Big, short-lived notes in the middle: a map found, the score doubled, the motorcycle repaired."""
    mapc = node("MapCollected", (0, 40), [widget(480, 150, 14), fade(0, 1, 0.35)], [
        node("Background", None, [sprite(480, 150, [0.10, 0.08, 0.03, 0.90], 14, radius=26),
                                  grow(0.85, 1, 2.6, easing="easeOutQuad", finished="DisableMapCollected")]),
        text("Title", "MAP COLLECTED!", 44, 460, 54, (0, 24), color=GOLD, outline=True, depth=16),
        text("Sub", "ITS PLACES ARE MARKED ON YOUR MAP", 18, 460, 26, (0, -32), color=MUTED, depth=16),
    ], active=False)
    double = node("DoubleScore", (0, 150), [widget(0, 0, 14), fade(1, 0, 0.7, delay=0.9, finished="DisableEffects")],
                  [text("Label", "SCORE x2", 54, 420, 64, color=GOLD, outline=True, depth=16)], active=False)
    repaired = node("Repaired", (0, 150), [widget(0, 0, 14), fade(1, 0, 0.7, delay=0.9, finished="DisableEffects")],
                    [text("Label", "REPAIRED", 54, 420, 64, color=CASH, outline=True, depth=16)], active=False)
    warning = node("CrashWarning", (0, -60), [sprite(360, 44, [0.30, 0.04, 0.03, 0.85], 9, radius=14)],
                   [text("Label", "ENGINE DAMAGED: FIND A REPAIR", 20, 340, 30, color=[1, 0.75, 0.7, 1], depth=11)],
                   active=False)
    return corner("CentreNotes", 0.5, 0.5, [mapc, double, repaired, warning])


def gravity_tint():
    s = sprite(0, 0, [0.50, 0.42, 1.0, 0.55], -8, shape="Rectangle")
    s.update({"leftAnchor": {"target": "Screen", "relative": 0}, "rightAnchor": {"target": "Screen", "relative": 1},
              "bottomAnchor": {"target": "Screen", "relative": 0}, "topAnchor": {"target": "Screen", "relative": 1}})
    s["alpha"] = 0
    t = fade(0, 0.5, 0.8, finished="DisableGravityEffect")
    return node("GravityEffect", None, [s, t], [
        corner("Caption", 0.5, 0.86, [text("Label", "LOW GRAVITY", 30, 360, 40, color=[0.85, 0.82, 1, 1],
                                           outline=True, depth=-6)])], active=False)


def extra_nos():
    label = node("ExtraNos", (-110, 330), [widget(0, 0, 8), fade(1, 0, 0.7, delay=1.0, finished="DisableExtraNosLabel"),
                                           move((-110, 330), (-110, 380), 1.7)], [
        node("Card", None, [sprite(170, 50, CARD, 8, radius=16)]),
        text("Label", "+0", 32, 100, 40, (-28, 0), color=NOS, outline=True, depth=10, align="Right"),
        text("Caption", "NOS", 20, 56, 30, (54, -2), color=MUTED, depth=10, align="Left"),
    ], active=False)
    return corner("NosNote", 1, 0, [label])


def ride_video_button():
    b = button("RewardedGameplayButton", (-170, -96), 220, 46, "VIDEO  +1,000", "ShowRewardedVideo",
               color=[0.12, 0.36, 0.16, 0.92], size=18,
               children=[cash_icon("Icon", (-88, 0), 24, 8)])
    return corner("VideoCorner", 1, 1, [b])


def free_money_offer():
    pivot = node("Pivot", None, [widget(540, 300, 20), move((0, -60), (0, 0), 0.35, easing="easeOutBack")], [
        node("Card", None, [sprite(540, 300, [0.06, 0.07, 0.10, 0.94], 20, radius=26)]),
        node("Stripe", (0, 118), [sprite(540, 64, [0.12, 0.36, 0.16, 1], 21, radius=26)]),
        text("Title", "FREE MONEY", 38, 500, 48, (0, 118), color=INK, outline=True, depth=23),
        text("Sub", "WATCH A SHORT VIDEO AND TAKE IT", 18, 500, 26, (0, 66), color=MUTED, depth=23),
        node("CashView", (0, 8), [widget()], [
            cash_icon("Icon", (-130, 0), 58, 23),
            text("Amount", "2,000", 64, 300, 72, (40, 0), color=CASH, outline=True, depth=24),
        ]),
        node("DiamondView", (0, 8), [widget()], [
            diamond_icon("Icon", (-110, 0), 44, 23),
            text("Amount", "1 DIAMOND", 52, 320, 64, (50, 0), color=DIAMOND, outline=True, depth=24),
        ], active=False),
        button("Watch", (90, -100), 230, 62, "WATCH VIDEO", "ShowAdEventOkey", color=ACCENT, size=24,
               depth=24, text_color=[0.08, 0.06, 0.03, 1]),
        button("Later", (-140, -100), 170, 62, "LATER", "CloseAdEventOffer", size=22, depth=24),
    ])
    return corner("FreeMoney", 0.5, 0.52, [node("Offer", None, [widget(0, 0, 20), fade(0, 1, 0.25)], [pivot],
                                                 active=False)])


def dim(depth):
    """A shade over the screen behind a panel that waits for its button, taking the clicks it covers."""
    d = sprite(0, 0, [0.01, 0.01, 0.03, 0.6], depth, shape="Rectangle")
    d.update({"leftAnchor": {"target": "Screen", "relative": 0}, "rightAnchor": {"target": "Screen", "relative": 1},
              "bottomAnchor": {"target": "Screen", "relative": 0}, "topAnchor": {"target": "Screen", "relative": 1}})
    return node("Dim", None, [d, {"type": "ClickArea"}])


def reward_card(w, h, depth):
    return [node("Card", None, [sprite(w, h, [0.10, 0.12, 0.16, 1], depth, radius=26)]),
            node("Stripe", (0, h / 2 - 26), [sprite(w, 52, [0.12, 0.36, 0.16, 1], depth + 1, radius=26)])]


def reward_panels():
    """Over everything, the pause screen too: what a finished video gave."""
    success = node("AdEventSuccess", None, [widget(0, 0, 30), fade(0, 1, 0.3)], [dim(29)] + reward_card(460, 260, 30) + [
        text("Title", "YOU GOT", 28, 400, 38, (0, 104), color=INK, outline=True, depth=33),
        node("CashView", (0, 20), [widget()], [
            cash_icon("Icon", (-110, 0), 52, 32),
            text("Amount", "2,000", 58, 260, 66, (40, 0), color=CASH, outline=True, depth=33)]),
        node("DiamondView", (0, 20), [widget()], [
            diamond_icon("Icon", (-60, 0), 40, 32),
            text("Amount", "1", 58, 120, 66, (30, 0), color=DIAMOND, outline=True, depth=33)], active=False),
        button("Ok", (0, -84), 180, 56, "GREAT", "CloseAdEventSuccess", color=ACCENT, size=24, depth=33,
               text_color=[0.08, 0.06, 0.03, 1]),
    ], active=False)
    reward = node("RewardAdSuccess", None, [widget(0, 0, 30), fade(0, 1, 0.3)], [dim(29)] + reward_card(420, 230, 30) + [
        text("Title", "THANKS FOR WATCHING", 24, 400, 34, (0, 89), color=INK, outline=True, depth=33),
        node("CashView", (0, 10), [widget()], [
            cash_icon("Icon", (-100, 0), 46, 32),
            text("Amount", "+1,000", 52, 240, 60, (30, 0), color=CASH, outline=True, depth=33)]),
        button("Ok", (0, -72), 170, 52, "OK", "CloseRewardAdSuccess", color=ACCENT, size=24, depth=33,
               text_color=[0.08, 0.06, 0.03, 1]),
    ], active=False)
    return node("Rewards", None, [{"type": "Panel", "depth": 30, "width": 1280, "height": 720}],
                [corner("Centre", 0.5, 0.5, [success, reward])])


def pause_video_button():
    """The pause screen's video button; its fill shows the shared cool-down."""
    fill = node("Fill", (0, -24), [sprite(284, 6, CASH, 8, radius=3, fillType="Horizontal", fillAmount=1)])
    b = button("VideoButton", (0, 0), 300, 54, "WATCH A VIDEO  +1,000", "ShowRewardedVideoPanel",
               color=[0.12, 0.36, 0.16, 0.95], size=20,
               comps=[{"type": "RewardedAdTimer", "sprite": VIDEO_BUTTON + "/Fill:Sprite",
                       "button": VIDEO_BUTTON + ":Button"}])
    b["children"].insert(0, fill)
    return corner("VideoReward", 0.5, 0, [node("Holder", (0, 56), [widget()], [b])])


def fields():
    C, P, N, F, R = SCORE + "/ScoreCentre", SCORE + "/PickupNotes", SCORE + "/CentreNotes", \
        SCORE + "/FreeMoney/Offer", REWARDS + "/Centre"
    return {
        "scorePopup": C + "/ScorePopup",
        "scorePopupPivot": C + "/ScorePopup/Pivot",
        "scoreTypeLabel": C + "/ScorePopup/Pivot/Type:Label",
        "scoreLabel": C + "/ScorePopup/Pivot/Score:Label",
        "driftMultiplierLabelObject": C + "/ScorePopup/Pivot/DriftMultiplier",
        "bestJumpParent": C + "/BestJump",
        "bestJumpLabel": C + "/BestJump/Label:Label",
        "cashBonusParent": C + "/CashBonus",
        "bonusCashPivot": C + "/CashBonus/Pivot",
        "bonusCashLabel": C + "/CashBonus/Pivot/Label:Label",
        "generalCashParent": P + "/GeneralCash",
        "generalCashPivot": P + "/GeneralCash/Pivot",
        "generalCashLabel": P + "/GeneralCash/Pivot/Label:Label",
        "diamondCollectedParent": P + "/Diamond",
        "diamondPivot": P + "/Diamond/Pivot",
        "diamondSwirl": P + "/Diamond/SwirlPivot/Swirl",
        "mapCollectedParent": N + "/MapCollected",
        "mapCollectedBackground": N + "/MapCollected/Background",
        "doubleScoreEffect": N + "/DoubleScore",
        "repairedEffect": N + "/Repaired",
        "crashWarningParent": N + "/CrashWarning",
        "gravityEffect": SCORE + "/GravityEffect",
        "extraNosParent": SCORE + "/NosNote/ExtraNos",
        "extraNosLabel": SCORE + "/NosNote/ExtraNos/Label:Label",
        "scoreAudioSource": "ScoreSounds:AudioSource",
        "rewardedGameplayButton": SCORE + "/VideoCorner/RewardedGameplayButton",
        "adEventParent": F,
        "adEventPivot": F + "/Pivot",
        "adEventCashView": F + "/Pivot/CashView",
        "adEventDiamondView": F + "/Pivot/DiamondView",
        "adEventCashLabel": F + "/Pivot/CashView/Amount:Label",
        "adEventSuccessParent": R + "/AdEventSuccess",
        "adEventSuccessCashView": R + "/AdEventSuccess/CashView",
        "adEventSuccessDiamondView": R + "/AdEventSuccess/DiamondView",
        "adEventSuccessCashLabel": R + "/AdEventSuccess/CashView/Amount:Label",
        "adEventSuccessDiamondLabel": R + "/AdEventSuccess/DiamondView/Amount:Label",
        "rewardAdSuccesParent": R + "/RewardAdSuccess",
        "rewardedVideoButton": VIDEO_BUTTON + ":Button",
    }


def child(n, name):
    return next(c for c in n.get("children", []) if c["name"] == name)


def descendant(n, path):
    for name in path.split("/"):
        n = child(n, name)
    return n


ACCEPT_VIDEO = "UI Root/Challenge/Accept/Pivot/Video"


def panel_video_timers(root):
    """The challenge panels' video buttons share the videos' cool-down: disabled while it runs."""
    video = descendant(root, ACCEPT_VIDEO)
    video["components"].append({"type": "RewardedAdTimer", "button": ACCEPT_VIDEO + ":Button"})


def extend(root):
    """Adds the scoring's interface and wiring to the session template `root` (make_ride_session's)."""
    interface = child(root, "UI Root")
    game_play = child(interface, "GamePlay")
    score = node("Score", None, [widget()], [gravity_tint(), score_centre(), pickup_notes(), centre_notes(),
                                             extra_nos(), ride_video_button(), free_money_offer()])
    game_play.setdefault("children", []).append(score)
    pause = child(interface, "Pause")
    video = pause_video_button()
    pause.setdefault("children", []).append(video)
    interface["children"].append(reward_panels())
    panel_video_timers(root)
    root.setdefault("children", []).append({"name": "ScoreSounds", "components": [
        {"type": "AudioSource", "playOnAwake": False, "volume": 0.8}]})
    mc = next(c for c in root["components"] if c["type"] == "MenuController")
    mc.update(fields())
    write_sounds()
    write_templates()
    return root


# --- Sounds and templates the scoring creates -----------------------------------------------------

RATE = 22050


def write_wav(name, samples):
    path = CONTENT / "Audios" / (name + ".wav")
    path.parent.mkdir(parents=True, exist_ok=True)
    peak = max(abs(s) for s in samples) or 1
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(s / peak * 0.7 * 32767)) for s in samples))
    print("wrote", path.relative_to(CONTENT.parent))


def sweep(f0, f1, seconds, wobble=0.0):
    out, phase = [], 0.0
    n = int(RATE * seconds)
    for i in range(n):
        t = i / n
        f = f0 * (f1 / f0) ** t
        phase += 2 * math.pi * f / RATE
        env = min(1.0, i / (0.03 * RATE)) * min(1.0, (n - i) / (0.08 * RATE))
        out.append(env * (math.sin(phase) + 0.3 * math.sin(2 * phase) + wobble * math.sin(phase * 0.5)))
    return out


def hum(seconds):
    # Whole cycles of 110 Hz and a slow 2 Hz shimmer, so the loop joins cleanly.
    n = int(RATE * seconds)
    return [(math.sin(2 * math.pi * 110 * i / RATE) + 0.4 * math.sin(2 * math.pi * 220 * i / RATE)) *
            (0.7 + 0.3 * math.sin(2 * math.pi * 2 * i / RATE)) for i in range(n)]


def thud(seconds):
    r = random.Random(7)
    n = int(RATE * seconds)
    out, low = [], 0.0
    for i in range(n):
        low += (r.uniform(-1, 1) - low) * 0.2
        out.append(low * math.exp(-6 * i / n) + 0.6 * math.sin(2 * math.pi * 70 * i / RATE) * math.exp(-9 * i / n))
    return out


def write_sounds():
    write_wav("GravityLoopUp", sweep(140, 520, 0.9))
    write_wav("GravityDown", sweep(480, 120, 0.6))
    write_wav("GravityLoop", hum(1.0))
    write_wav("SmallCrash", thud(0.35))


def write_templates():
    write_json(CONTENT / "Misc" / "GravitySound.json", {"name": "GravitySound", "components": [
        {"type": "AudioSource", "clip": "Audios/GravityLoop", "loop": True, "playOnAwake": True, "volume": 0.5}]},
        TOOL, "the hum while gravity is off")
    write_json(CONTENT / "Misc" / "EngineCrashedSmoke.json", {"name": "EngineCrashedSmoke", "components": [
        {"type": "ParticleSystem", "material": "Materials/Props/ExhaustSmoke",
         "main": {"startLifetime": 2.2, "startSpeed": 1.4, "startSize": 0.35, "startVariation": 0.4,
                  "startColor": [0.22, 0.22, 0.24, 0.9], "gravityModifier": -0.08, "simulationSpace": "World",
                  "maxParticles": 160},
         "emission": {"rateOverTime": 30}, "shape": {"shape": "Cone", "angle": 18, "radius": 0.15},
         "lifetime": {"endSize": 6, "endAlpha": 0}}]},
        TOOL, "smoke from a wrecked engine")
