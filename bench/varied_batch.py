#!/usr/bin/env python3
"""Writes a batch of varied units, one JSON line each, to standard output. Not a test: the input
of the throughput benchmark and of by-hand checks that a change leaves every output byte alone.

    python3 bench/varied_batch.py --units 20000 > varied.jsonl
    python3 bench/varied_batch.py --units 100000 --mixed > mixed.jsonl

Plain: upright units of 1 to 5 panes under the standards' conditions, every gas and fraction,
coatings on random surfaces (what any implementation of the method reads). --mixed adds what a
study feeds in besides: tilts, the computed indoor film, own conditions (some that never
settle), whole windows, units the engine refuses, and lines that cannot be read.
"""

import argparse
import json
import random
import sys

GASES = ["air", "argon", "krypton", "xenon", "sf6"]
TILTS = [0, 20, 45, 60, 75, 90, 90, 90, 120, 180]


def plain_unit(rng):
    panes = rng.randint(1, 5)
    emissivity = [0.837] * (2 * panes)
    for surface in rng.sample(range(2 * panes), rng.randint(0, panes)):
        emissivity[surface] = round(rng.uniform(0.01, 0.3), 3)
    return {
        "panes": [round(rng.uniform(3, 12), 1) for _ in range(panes)],
        "gaps": [{"width": rng.randint(6, 24), "gas": rng.choice(GASES),
                  "fraction": rng.choice([100, 90, 80, 50])} for _ in range(panes - 1)],
        "emissivity": emissivity,
    }


def mixed_line(rng):
    unit = plain_unit(rng)
    if rng.random() < 0.5:
        unit["tilt"] = rng.choice(TILTS) if rng.random() < 0.8 else round(rng.uniform(0, 180), 2)
    if rng.random() < 0.3:
        unit["indoor_film"] = rng.choice(["standard", "computed"])
    if rng.random() < 0.3:
        unit["conditions"] = {
            "indoor_C": rng.choice([20, 21, 24]),
            "outdoor_C": rng.choice([-20, -10, 0, 35]),
            "indoor_convective_W_m2K": rng.choice([2.5, 3.6, "computed"]),
            "outdoor_convective_W_m2K": 1000 if rng.random() < 0.01 else rng.choice([8, 16, 25]),
            "room_emissivity": rng.choice([0.9, 1.0]),
        }
    if rng.random() < 0.1:
        unit["window"] = {"width_mm": rng.choice([600, 1230]), "height_mm": 1480,
                          "frame_mm": rng.choice([90, 132]), "frame_u_W_m2K": 0.96,
                          "psi_W_mK": 0.06}
    chance = rng.random()
    if chance < 0.0005:
        unit["panes"][-1] = 200  # the sweeps run away: refused with a bound
    elif chance < 0.01 and unit["gaps"]:
        unit["gaps"][0]["width"] = 0  # refused before any sweep
    elif chance < 0.015:
        return "{\"panes\":[6,6],\"gaps\":[{\"width\":12,\"gas\":\"neon\"}]}"
    elif chance < 0.02:
        return ""
    return json.dumps(unit)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--units", type=int, default=20000)
    parser.add_argument("--seed", type=int, default=15)
    parser.add_argument("--mixed", action="store_true")
    arguments = parser.parse_args()
    rng = random.Random(arguments.seed)
    out = sys.stdout
    for _ in range(arguments.units):
        out.write((mixed_line(rng) if arguments.mixed else json.dumps(plain_unit(rng))) + "\n")


if __name__ == "__main__":
    main()
