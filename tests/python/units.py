"""Units for the tests: a table that covers one to five panes, every gas and mixtures, and a
generator of many varied ones."""

import random

CLEAR = 0.837


def unit(panes, gaps, coatings=None):
    """The batch line's dict: gaps as (width, gas, fraction), coatings as {surface: e}."""
    emissivity = [CLEAR] * (2 * len(panes))
    for surface, value in (coatings or {}).items():
        emissivity[surface - 1] = value
    return {
        "panes": panes,
        "gaps": [{"width": w, "gas": g, "fraction": f} for w, g, f in gaps],
        "emissivity": emissivity,
    }


UNITS = {
    "single_pane": unit([8.76], []),
    "double_air_lowe": unit([6, 6], [(12, "air", 100)], {2: 0.04}),
    "double_argon90": unit([6, 6], [(16, "argon", 90)], {2: 0.04}),
    "double_krypton": unit([4, 4], [(10, "krypton", 100)], {3: 0.02}),
    "double_xenon_mixed": unit([4, 6], [(8, "xenon", 50)], {2: 0.1}),
    "double_sf6": unit([6, 6], [(12, "sf6", 100)]),
    "double_wide_air_uncoated": unit([10, 10], [(30, "air", 100)]),
    "triple_argon_krypton": unit([4, 4, 4], [(12, "argon", 90), (12, "krypton", 95)],
                                 {2: 0.04, 5: 0.02}),
    "quadruple": unit([4, 4, 4, 4], [(10, "argon", 100)] * 3, {2: 0.03, 4: 0.05, 7: 0.04}),
    "five_panes_every_gas": unit(
        [3, 4, 5, 6, 7],
        [(6, "air", 100), (8, "xenon", 80), (10, "sf6", 30), (14, "krypton", 60)],
        {2: 0.013, 9: 0.2},
    ),
}

# Units in notation, each with its dict above where there is one.
NOTATIONS = [
    "6/12A/6 --coat 2=0.04",
    "6/16Ar90/6 --coat 2=0.04",
    "4/12Ar90/4/12Kr95/4 --coat 2=0.04 --coat 5=0.02",
    "6/12SF6/6",
    "8.76",
    "3/6A/4/8Xe80/5/10SF630/6/14Kr60/7 --coat 2=0.013 --coat=9=0.2",
]


GASES = ["air", "argon", "krypton", "xenon", "sf6"]


def varied_units(count, seed=15):
    """One to five panes, every gas and fraction, coatings on random surfaces."""
    rng = random.Random(seed)
    units = []
    for _ in range(count):
        panes = rng.randint(1, 5)
        coatings = {s + 1: round(rng.uniform(0.01, 0.3), 3)
                    for s in rng.sample(range(2 * panes), rng.randint(0, panes))}
        gaps = [(rng.randint(6, 24), rng.choice(GASES), rng.choice([100, 90, 80, 50]))
                for _ in range(panes - 1)]
        units.append(unit([round(rng.uniform(3, 12), 1) for _ in range(panes)], gaps, coatings))
    return units
