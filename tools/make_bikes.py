#!/usr/bin/env python3
"""Writes the motorcycle templates content/CarPrefabs/<id>_Car.json from the catalogue table below.

The table is the one place the bikes' catalogue values live; run this after changing it and commit
what it writes. (The bodies, wheels and lights join these templates as the vehicle work lands.)
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent / "content" / "CarPrefabs"

# id, name, class level, price, diamonds?, torque, top speed, handling, gear delay, off-road, cross, colour
BIKES = [
    ("010", "starter",       1, 0,      False, 1100, 150, 0.20, 0.45, 1.0, False, [0.85, 0.12, 0.10, 1]),
    ("020", "city roadster",  2, 18000,  False, 1450, 175, 0.24, 0.40, 1.0, False, [0.10, 0.35, 0.80, 1]),
    ("030", "trail bike",     2, 26000,  False, 1600, 160, 0.28, 0.38, 1.8, True,  [0.95, 0.55, 0.05, 1]),
    ("040", "sport bike",     3, 52000,  False, 1900, 215, 0.30, 0.34, 0.95, False, [0.10, 0.65, 0.25, 1]),
    ("050", "superbike", 4, 60,    True,  2400, 260, 0.34, 0.28, 0.9, False, [0.95, 0.95, 0.95, 1]),
    ("060", "hyperbike",     5, 120,    True,  2900, 295, 0.38, 0.22, 0.9, False, [0.08, 0.08, 0.09, 1]),
]


def catalogue(row):
    cid, _name, level, price, diamonds, torque, top, handling, delay, offroad, cross, colour = row
    return {
        "type": "StockCarProperties",
        "carID": cid,
        "requiredLevel": level,
        "price": price,
        "diamondPrice": diamonds,
        "includedVehicle": cid == "010",
        "stockColor": colour,
        "stockBodySoftness": 0.97,
        "stockRimColor": [0.2, 0.2, 0.22, 1],
        "stockTireSizeID": "040",
        "stockRimID": "010",
        "crossBike": cross,
        "stockTorque": torque,
        "stockTopSpeed": top,
        "stockHandling": handling,
        "stockGearDelay": delay,
        "stockRimMetallic": 0.6,
        "stockRimSoftness": 0.7,
        "stockWindowColor": [0.1, 0.1, 0.12, 0.6],
        "stockCamber": 0,
        "stockSuspensionHeight": 0,
        "stockLevelPointMultiplier": 1 + 0.1 * (level - 1),
        "stockCarViewDistance": 3.6,
        "stockCaliperColor": [0.8, 0.1, 0.1, 1],
        "stockOffroadAbility": offroad,
        "weight": 150 + 20 * level,
        "headLensStrenght": 1,
    }


def main():
    ROOT.mkdir(parents=True, exist_ok=True)
    for row in BIKES:
        doc = {"name": row[0] + "_Car", "components": [catalogue(row)]}
        path = ROOT / (row[0] + "_Car.json")
        text = "// Written by tools/make_bikes.py: " + row[1] + ". Edit the table there, not this file.\n"
        path.write_text(text + json.dumps(doc, indent=2) + "\n")
        print("wrote", path.relative_to(ROOT.parent.parent))


if __name__ == "__main__":
    main()
