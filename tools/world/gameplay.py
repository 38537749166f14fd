"""What the riding session plays with, placed in the world: start points, the events parent and the spots
of the challenges, the free-money spawn groups, the pickups ("CashParents/0".."3", "DiamondParents/0".."3"),
boxes, explosives, boosters, restart zones, the cash-bonus and no-gravity zones, shops, locked borders
and the detail areas, with the templates the trigger handling creates.

Records the riding session reads off a trigger (`InteractiveTrigger`, `LockedMapKeeper`, `ItemProperties`,
`DiamondProperties`, `DestructibleProp`, `InteractivePickup`) are the session's types: the tool writes
them onto the triggers (`SESSION_RECORDS`, on since the session registers them), and the game checks
the operation names they carry when the world loads. A trigger whose handler needs a
running challenge ("checkpoint", "event", "jumpx", "speedCamera", "eventInfoTrigger") comes with the
session's challenge templates; the world gives each challenge its spot."""
from .common import TRIGGER_LAYER, box_collider, obj, renderer, trigger

SESSION_RECORDS = True  # the riding session registers its trigger records

# The challenges of the catalogue: kind and count.
CATALOGUE = [("TimeTrial", 7), ("Parkour", 5), ("SpeedCamera", 10), ("DriftExtreme", 4), ("JumpX", 7),
             ("StreetShow", 5)]


def record(kind, **fields):
    """A session record for a trigger, written only once the game has the type."""
    if not SESSION_RECORDS and kind not in REGISTERED_RECORDS:
        return []
    doc = {"type": kind}
    doc.update(fields)
    return [doc]


def interactive(name, centre, size, enter, exit_=None, yaw=0.0):
    fields = {"voidEnterName": enter}
    if exit_:
        fields["voidExitName"] = exit_
    return trigger(name, "interactiveTrigger", centre, size, yaw, record("InteractiveTrigger", **fields))


def free_money():
    """The "Events/FreeMoney" template: a pickup whose first child carries the challenge record; the
    session moves that child to a spawn point on the ground and sets its number ("0" pays cash, "1" a
    diamond), so the volume and its look stand above the child's origin."""
    rec = {"type": "EventProperties", "eventType": 7, "eventNo": "0", "eventName": "FreeMoney"}
    spawner = {"type": "EventIconSpawner", "iconNameToSpawn": "FreeMoney"}
    look = [marker("Look", "FreeMoney", (1.4, 1.4, 1.4), 1.6, "box", 45),
            obj("Ring", (0, 0.04, 0), None, (5, 0.04, 5), [renderer("cylinder", "FreeMoneyZone", False, False)])]
    return {"name": "FreeMoney", "children": [
        obj("Trigger", comps=[box_collider((5, 3.6, 5), (0, 1.8, 0), trigger=True), rec, spawner], children=look,
            tag="event", layer=TRIGGER_LAYER)]}


def marker(name, mat, size, y=0.0, mesh="box", yaw=0.0):
    return obj(name, (0, y, 0), [0, yaw, 0] if yaw else None, size, [renderer(mesh, mat, False)])


def pickup(name, tag, pos, mat, comps=None):
    return trigger(name, tag, (pos[0], pos[1] + 1.2, pos[2]), (2.2, 2.4, 2.2), comps=comps,
                   children=[marker("Look", mat, (0.9, 0.9, 0.9), 0, "box", 45)])


def box_prop(name, tag, pos, mat, size=1.2):
    """A score box or an explosive: a solid-looking box in a trigger a little larger than itself."""
    return trigger(name, tag, (pos[0], pos[1] + size / 2, pos[2]), (size + 0.4, size + 0.4, size + 0.4),
                   children=[marker("Look", mat, (size, size, size))])


def destructible(name, pos, template, mat, size):
    return obj(name, (pos[0], pos[1] + size[1] / 2, pos[2]), tag="destructibleProp",
               comps=[box_collider(trigger=True)] + record("DestructibleProp", objectToInstantiate=template,
                                                           bountyPower=10),
               scale=size, children=[obj("Look", comps=[renderer("box", "Crate")])], layer=TRIGGER_LAYER)


def restart_zone(name, centre, size, points):
    """Falling into it puts the rider back at the nearest of its points."""
    kids = [obj("Restart%d" % i, p, [0, yaw, 0]) for i, (p, yaw) in enumerate(points)]
    return trigger(name, "restartZone", centre, size, children=kids)


def wire_restart(zone, path):
    """Points the zone's RestartCarPositions at its own children once its scene path is known."""
    kids = [c["name"] for c in zone.get("children", [])]
    zone["components"].append({"type": "RestartCarPositions", "restartPositions": [path + "/" + k for k in kids]})
    return zone


def speed_pad(name, pos, yaw):
    return trigger(name, "speedBoost", (pos[0], pos[1] + 1.5, pos[2]), (6, 3, 8), yaw,
                   children=[obj("Pad", (0, -1.47, 0), None, (0.5, 1, 0.7), [renderer("plane", "BoostPad", False)])])


def locked_border(name, centre, yaw, width, depth=6.0, barrier=8.0):
    """The notice when a rider reaches it, and a barrier `barrier` m behind its centre that nobody passes;
    both stand on the ground (a notice past the ground's edge is only seen falling)."""
    return obj("Border " + name, centre, [0, yaw, 0], children=[
        trigger(name, "lockedMap", (0, 2, 0), (width, 4, depth), comps=record("LockedMapKeeper", mapName=name)),
        obj("Barrier", (0, 1.5, barrier), None, (width, 3, 1), [renderer("box", "Barrier"), box_collider()]),
        obj("Sign", (0, 4.2, barrier), None, (width * 0.6, 1.4, 0.3), [renderer("box", "BarrierSign", False)]),
    ])


def shop_trigger(name, pos):
    icon = {"type": "ShopIconSpawner", "iconNameToSpawn": name + "Icon"}  # "Misc/TuningShopIcon"
    return trigger(name, "ShopTrigger", (pos[0], 2, pos[1]), (12, 4, 6), comps=[icon])


# Templates the trigger handling creates --------------------------------------------------------

def flying_boxes(colour):
    """What a smashed score box leaves: a burst (its first child) and a few flying pieces."""
    burst = obj("Burst", comps=[{"type": "ParticleSystem", "main": {
        "duration": 0.6, "loop": False, "startLifetime": 0.8, "startSpeed": 6, "startSize": 0.35,
        "startColor": colour, "gravityModifier": 1, "maxParticles": 40},
        "emission": {"rateOverTime": 60}, "material": "Materials/World/Spark"}])
    pieces = []
    for i, (dx, dy, dz) in enumerate(((-0.3, 0.2, 0), (0.3, 0.4, 0.1), (0, 0.6, -0.3), (0.1, 0.1, 0.35))):
        pieces.append(obj("Piece%d" % i, (dx, 0.6 + dy, dz), None, (0.5, 0.5, 0.5),
                          [renderer("box", "ScoreBox" if colour[1] > 0.5 else "AntiBox"), box_collider(),
                           {"type": "Rigidbody", "mass": 5}]))
    return {"name": "Boxes", "children": [burst] + pieces}


def tnt_effect():
    return {"name": "TntEffect", "children": [obj("Fire", comps=[{"type": "ParticleSystem", "main": {
        "duration": 0.8, "loop": False, "startLifetime": 1.2, "startSpeed": 12, "startSize": 2.5,
        "startColor": [1, 0.55, 0.15, 0.9], "gravityModifier": -0.2, "maxParticles": 80},
        "emission": {"rateOverTime": 120}, "material": "Materials/World/Spark"}])]}


def broken(name, mat):
    pieces = []
    for i in range(6):
        pieces.append(obj("Piece%d" % i, ((i % 3 - 1) * 0.3, 0.2 + (i // 3) * 0.3, 0), None, (0.35, 0.35, 0.35),
                          [renderer("box", mat), box_collider(), {"type": "Rigidbody", "mass": 3}]))
    return {"name": name, "children": pieces}


def pickups_set(kind, index, spots, mat):
    """One of the four sets of pickups placed at the start of a ride, at the origin."""
    tag = "cash" if kind == "Cash" else "diamond"
    kids = []
    for i, p in enumerate(spots):
        comps = record("DiamondProperties", diamondID="0") if tag == "diamond" else None
        kids.append(pickup("%s%d" % (kind, i), tag, p, mat, comps))
    return {"name": "%sParent%d" % (kind, index), "children": kids}


def event_spots(spots):
    """Where the session's challenge starters go: "EventSpots/<kind>/<n>", one per challenge."""
    kinds = []
    for kind, count in CATALOGUE:
        kids = [obj(str(n), p, [0, yaw, 0]) for n, (p, yaw) in enumerate(spots[kind][:count])]
        kinds.append(obj(kind, children=kids))
    return obj("EventSpots", children=kinds)
