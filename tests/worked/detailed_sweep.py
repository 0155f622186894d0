#!/usr/bin/python3
"""Works the pinned figures of the engine's tests out again, from the laws as they are written and
independently of the C++: ISO 15099's gas-space and indoor-face convection, the detailed sweep
under the three standards' winter conditions and under a user's own, and EN 673's simplified
method at its three tabulated positions. Plain Python 3, standard library only.

    detailed_sweep.py                 prints every case of worked_figures.json, worked here
    detailed_sweep.py --check         also compares each with the figure the C++ tests pin, within
                                      the tolerance the test uses, and fails on any difference
"""

import argparse
import json
import math
import pathlib
import sys

FIGURES = pathlib.Path(__file__).with_name("worked_figures.json")

SIGMA = 5.67e-8  # W/(m²·K⁴)
KELVIN = 273.15
CLEAR_GLASS = 0.837

AIR, ARGON, KRYPTON, XENON, SF6 = range(5)
GAS_CODES = {"air": AIR, "argon": ARGON, "krypton": KRYPTON, "xenon": XENON, "sf6": SF6}

# --- Mixture gas properties of the detailed family (ISO 15099, annex B) ----------------------

R_GAS = 8314.4598  # J/(kmol·K)
PRESSURE = 101300.0  # Pa
# molar mass kg/kmol; cp a, b J/(kg·K); viscosity a, b Pa·s; conductivity a, b W/(m·K): a + b·T
PURE = {
    AIR: (28.97, 1002.737, 0.012324, 3.723e-6, 4.94e-8, 0.002873, 7.76e-5),
    ARGON: (39.948, 521.9285, 0.0, 3.379e-6, 6.451e-8, 0.002285, 5.149e-5),
    KRYPTON: (83.8, 248.0907, 0.0, 2.213e-6, 7.777e-8, 0.0009443, 2.826e-5),
    XENON: (131.3, 158.3397, 0.0, 1.069e-6, 7.414e-8, 0.0004538, 1.723e-5),
}
PURE[SF6] = PURE[XENON]


def linear(row, column, t):
    return row[column] + row[column + 1] * t


def mixture(gas, fraction, t):
    """Density, specific heat, viscosity and conductivity of `fraction` % of `gas` in air at t K."""
    g, a = PURE[gas], PURE[AIR]
    fraction = min(fraction, 100.0)
    mg, ma = g[0], a[0]
    if fraction >= 100.0:
        m = mg
        return (PRESSURE * m / R_GAS / t, linear(g, 1, t), linear(g, 3, t), linear(g, 5, t))
    m = (1 - 0.01 * fraction) * ma + mg * fraction * 0.01
    xg, xa = fraction / 100, 1 - fraction / 100
    cp = (linear(g, 1, t) * xg * mg + linear(a, 1, t) * xa * ma) / m
    mug, mua = linear(g, 3, t), linear(a, 3, t)
    root8 = 2 * math.sqrt(2)
    phi_ga = (1 + (mug / mua) ** 0.5 * (ma / mg) ** 0.25) ** 2 / (root8 * (1 + mg / ma) ** 0.5)
    phi_ag = (1 + (mua / mug) ** 0.5 * (mg / ma) ** 0.25) ** 2 / (root8 * (1 + ma / mg) ** 0.5)
    rest, share = (100 - fraction) / fraction, fraction / (100 - fraction)
    mu = mug / (1 + phi_ga * rest) + mua / (1 + phi_ag * share)
    lg1, la1 = 3.75 * R_GAS * mug / mg, 3.75 * R_GAS * mua / ma
    lg2, la2 = linear(g, 5, t) - lg1, linear(a, 5, t) - la1
    phi_ga = (1 + (lg1 / la1) ** 0.5 * (mg / ma) ** 0.25) ** 2 / (root8 * (1 + mg / ma) ** 0.5)
    phi_ag = (1 + (la1 / lg1) ** 0.5 * (ma / mg) ** 0.25) ** 2 / (root8 * (1 + ma / mg) ** 0.5)
    psi_ga = phi_ga * (1 + 2.41 * (mg - ma) * (mg - 0.142 * ma) / (mg + ma) ** 2)
    psi_ag = phi_ag * (1 + 2.41 * (ma - mg) * (ma - 0.142 * mg) / (ma + mg) ** 2)
    lam1 = lg1 / (1 + psi_ga * rest) + la1 / (1 + psi_ag * share)
    lam2 = lg2 / (1 + phi_ga * rest) + la2 / (1 + phi_ag * share)
    return (PRESSURE * m / R_GAS / t, cp, mu, lam1 + lam2)


# --- Convection laws --------------------------------------------------------------------------


def positive(x):
    return (x + abs(x)) / 2


def sin_deg(degrees):
    return math.sin(math.radians(degrees))


def cos_deg(degrees):
    return math.cos(math.radians(degrees))


def vertical_nusselt(ra, aspect):
    """ISO 15099, 5.3.3.3, the upright cavity: the larger of the two laws."""
    if ra > 50000:
        nu1 = 0.0673838 * ra ** (1 / 3)
    elif ra > 10000:
        nu1 = 0.028154 * ra**0.4134
    else:
        nu1 = 1 + 1.7596678e-10 * ra**2.2984755
    nu2 = 0.242 * (ra / aspect) ** 0.272
    return max(nu1, nu2)


def sixty_nusselt(ra, aspect):
    """ISO 15099, 5.3.3.2, the cavity at 60°."""
    g = 0.5 / (1 + (ra / 3160) ** 20.6) ** 0.1
    nu1 = (1 + (0.0936 * ra**0.314 / (1 + g)) ** 7) ** (1 / 7)
    nu2 = (0.104 + 0.175 / aspect) * ra**0.283
    return max(nu1, nu2)


def cavity_nusselt(ra, aspect, angle):
    """ISO 15099, 5.3.3, by the angle of the cavity from horizontal, degrees."""
    if angle < 60:
        rc = ra * cos_deg(angle)
        if rc == 0:
            return 1.0
        return (1 + 1.44 * positive(1 - 1708 / rc) * (1 - 1708 * sin_deg(1.8 * angle) ** 1.6 / rc)
                + positive((rc / 5830) ** (1 / 3) - 1))
    if angle == 60:
        return sixty_nusselt(ra, aspect)
    if angle < 90:
        at60, at90 = sixty_nusselt(ra, aspect), vertical_nusselt(ra, aspect)
        return at60 + (at90 - at60) * (angle - 60) / 30
    if angle == 90:
        return vertical_nusselt(ra, aspect)
    return 1 + (vertical_nusselt(ra, aspect) - 1) * sin_deg(angle)


def indoor_face_nusselt(ra, angle):
    """ISO 15099, 8.3.2.2, natural convection on the indoor face, by its angle."""
    if angle < 15:
        return 0.13 * ra ** (1 / 3)
    if angle <= 90:
        sine = sin_deg(angle)
        critical = 2.5e5 * (math.exp(0.72 * angle) / sine) ** 0.2
        if ra <= critical:
            return 0.56 * (ra * sine) ** 0.25
        return 0.13 * (ra ** (1 / 3) - critical ** (1 / 3)) + 0.56 * (critical * sine) ** 0.25
    if angle <= 179:
        return 0.56 * (ra * sin_deg(angle)) ** 0.25
    return 0.58 * ra**0.2


def indoor_convective(glass, room, tilt):
    """The computed indoor convective coefficient, W/(m²·K): air at a quarter of the way from the
    room air to the glass, a face 1 m high, facing down when the glass is warmer than the room."""
    tm = room + (glass - room) / 4
    rho, cp, mu, lam = mixture(AIR, 100.0, tm)
    ra = rho**2 * 9.8 * cp * abs(glass - room) / (tm * mu * lam)
    angle = 180 - tilt if glass > room else tilt
    return indoor_face_nusselt(ra, angle) * lam


# --- The detailed sweep -----------------------------------------------------------------------

# Indoor air °C, outdoor air °C, indoor and outdoor convective coefficients, room emissivity.
WINTER = {
    "JGJ/T 151": (20.0, -20.0, 3.6, 16.0, 0.9),
    "ISO 15099": (20.0, 0.0, 3.6, 20.0, 0.9),
    "NFRC 100": (21.0, -18.0, 2.5, 26.0, 1.0),
}


def unit_of(case):
    layout = case["unit"]
    panes = layout["panes"]
    emissivity = [CLEAR_GLASS] * (2 * len(panes))
    for surface in layout["coated"]:
        emissivity[surface] = 0.04
    return panes, layout["gap"], emissivity


def detailed(case, conditions, computed_film):
    panes, gap, eps = unit_of(case)
    n = len(panes)
    tin, tout, hcin, hcout, room = conditions
    tin, tout = tin + KELVIN, tout + KELVIN
    ein, eout = SIGMA * tin**4, SIGMA * tout**4
    tilt = case.get("tilt", 90)
    resistance = [0.001 * t for t in panes]
    theta = [tout - i * (tout - tin) / (2 * n - 1) for i in range(2 * n)]
    tf, tb = theta[0::2], theta[1::2]
    jf, jb = [0.0] * n, [0.0] * n
    gas, fraction, d = GAS_CODES[gap["gas"]], gap["fraction"], 0.001 * gap["width"]
    h, hr = [0.0] * (n + 1), [0.0] * (n + 1)
    last = {}
    for sweep in range(1, 20001):
        before = tf + tb
        for j in range(n):
            jf[j] = (eps[2 * j] * SIGMA * tf[j] ** 4
                     + (1 - eps[2 * j]) * (eout if j == 0 else jb[j - 1]))
            jb[j] = (eps[2 * j + 1] * SIGMA * tb[j] ** 4
                     + (1 - eps[2 * j + 1]) * (ein if j == n - 1 else jf[j + 1]))
        h[0] = hcout
        h[n] = indoor_convective(tb[n - 1], tin, tilt) if computed_film else hcin
        for k in range(1, n):
            tm = (tb[k - 1] + tf[k]) * 0.5
            rho, cp, mu, lam = mixture(gas, fraction, tm)
            beta = 2 / (tb[k - 1] + tf[k])
            ra = rho**2 * d**3 * 9.8 * beta * cp * abs(tf[k] - tb[k - 1]) / mu / lam
            # Heat flowing indoors turns the cavity over.
            angle = 180 - tilt if tf[k] < tb[k - 1] else tilt
            nu = cavity_nusselt(ra, 1.0 / d, angle)
            h[k] = nu * lam / d
            hr[k] = 4 * SIGMA * tm**3 / (1 / eps[2 * k - 1] + 1 / eps[2 * k] - 1)
            last = {"rayleigh": ra, "nusselt": nu}
        q = [0.0] * (n + 1)
        q[0] = jf[0] + h[0] * (tf[0] - tout) - eout
        for k in range(1, n):
            q[k] = h[k] * (tf[k] - tb[k - 1]) + jf[k] - jb[k - 1]
        q[n] = h[n] * (tin - tb[n - 1]) + ein - jb[n - 1]
        for j in range(n):
            tf[j] = tb[j] - q[j] * resistance[j]
            tb[j] = tf[j] + q[j + 1] * resistance[j]
        if all(abs(a - b) <= 0.001 for a, b in zip(tf + tb, before)):
            break

    def film(glass, air, emissivity):
        if glass == air:
            return 4 * SIGMA * air**3 * emissivity
        return emissivity * SIGMA * (glass**4 - air**4) / (glass - air)

    hout = film(tf[0], tout, eps[0]) + hcout
    hin = film(tb[n - 1], tin, 1.0) / (1 / eps[2 * n - 1] + 1 / room - 1) + h[n]
    total = 1 / hout + 1 / hin + sum(resistance) + sum(1 / (h[k] + hr[k]) for k in range(1, n))
    state = {"u": 1 / total, "sweeps": sweep, "outdoor_film": hout, "indoor_film": hin,
             "temperatures_K": [t for j in range(n) for t in (tf[j], tb[j])]}
    if n > 1:
        state.update(last, gas_conductance=h[1], radiative_conductance=hr[1])
    return state


def conditions_of(case):
    own = case.get("conditions")
    if own is None:
        return WINTER[case["standard"]], case.get("indoor_film") == "computed"
    hcin = own["indoor_convective_W_m2K"]
    computed = hcin == "computed"
    return ((own["indoor_C"], own["outdoor_C"], 0.0 if computed else hcin,
             own["outdoor_convective_W_m2K"], own["room_emissivity"]), computed)


# --- EN 673 -----------------------------------------------------------------------------------

# EN 673, table of gas properties at 263, 273, 283 and 293 K: density kg/m³, viscosity 1e-5 Pa·s,
# conductivity 1e-2 W/(m·K); specific heat J/(kg·K). Only 283 K is used.
EN673_AT_283 = {
    AIR: (1.232, 1.761e-5, 0.02496, 1008.0),
    ARGON: (1.699, 2.164e-5, 0.01684, 519.0),
    KRYPTON: (3.560, 2.400e-5, 0.00900, 245.0),
    SF6: (6.360, 1.459e-5, 0.01275, 614.0),
}
EN673_AT_283[XENON] = EN673_AT_283[KRYPTON]
# EN 673's Nusselt law Nu = A·(Gr·Pr)^n by the gas space's position.
EN673_POSITIONS = {90: (0.035, 0.38), 45: (0.10, 0.31), 0: (0.16, 0.28)}


def en673_gas(gas, fraction):
    air, pure = EN673_AT_283[AIR], EN673_AT_283[gas]
    if fraction >= 100:
        return pure
    x = fraction * 0.01
    return tuple((1 - x) * a + p * x for a, p in zip(air, pure))


def en673(case):
    panes, gap, eps = unit_of(case)
    n, tilt, tm = len(panes), case["tilt"], 283.0
    he, hi = 25.0, 3.6 + 4.1 * eps[2 * len(panes) - 1] / CLEAR_GLASS
    glass = sum(0.001 * t for t in panes)
    if n < 2:
        return 1 / (1 / he + 1 / hi + glass)
    if tilt not in EN673_POSITIONS:
        return None
    a, exponent = EN673_POSITIONS[tilt]
    rho, mu, lam, c = en673_gas(GAS_CODES[gap["gas"]], gap["fraction"])
    s = gap["width"] * 0.001
    delta = [15.0 / (n - 1)] * (n - 1)

    def one_pass():
        resistances = []
        for k in range(n - 1):
            grpr = s**3 * 9.81 * delta[k] * rho**2 / (mu**2 * tm) * (mu * c / lam)
            nu = a * grpr**exponent
            if nu < 1 and grpr < 6800:
                nu = 1.0
            hr = 4 * SIGMA / (1 / eps[2 * k + 1] + 1 / eps[2 * k + 2] - 1) * tm**3
            resistances.append(1 / (nu * lam / s + hr))
        return resistances, 1 / (1 / he + 1 / hi + (sum(resistances) + glass))

    resistances, u = one_pass()
    for _ in range(20000):
        delta = [15 * r / sum(resistances) for r in resistances]
        resistances, new = one_pass()
        if abs(u - new) <= 0.001:
            return new
        u = new
    return u


# --- The cases --------------------------------------------------------------------------------


def worked(figures):
    """Every pinned figure as worked here: (table, case, quantity, derived, pinned, tolerance)."""
    rows = []
    for c in figures["cavity_angle"]:
        rows.append(("cavity_angle", c["name"], "nusselt",
                     cavity_nusselt(c["rayleigh"], 1 / 0.012, c["angle"]), c["nusselt"], 1e-9))
    for c in figures["indoor_face"]:
        rows.append(("indoor_face", c["name"], "nusselt",
                     indoor_face_nusselt(c["rayleigh"], c["angle"]), c["nusselt"],
                     1e-9 * c["nusselt"]))
    for c in figures["computed_indoor_film"]:
        rows.append(("computed_indoor_film", c["name"], "coefficient",
                     indoor_convective(c["glass_K"], c["room_K"], c["tilt"]), c["coefficient"],
                     1e-12))
    for c in figures["default_unit_states"]:
        state = detailed({"unit": figures["default_unit"]}, WINTER[c["standard"]], False)
        tolerances = {"u": 5e-5, "sweeps": 0, "outdoor_film": 5e-4, "indoor_film": 5e-4,
                      "rayleigh": 0.5, "nusselt": 5e-5, "gas_conductance": 5e-5,
                      "radiative_conductance": 5e-5}
        for quantity, tolerance in tolerances.items():
            rows.append(("default_unit_states", c["name"], quantity, state[quantity], c[quantity],
                         tolerance))
        for s in range(4):
            rows.append(("default_unit_states", c["name"], f"temperature {s + 1}",
                         state["temperatures_K"][s], c["temperatures_K"][s], 5e-3))
    for c in figures["sloped"]:
        conditions, computed = conditions_of(c)
        state = detailed(c, conditions, computed)
        rows.append(("sloped", c["name"], "u", state["u"], c["u"], 5e-5))
        rows.append(("sloped", c["name"], "sweeps", state["sweeps"], c["sweeps"], 1))
    for c in figures["simplified_tilt"]:
        rows.append(("simplified_tilt", c["name"], "EN 673", en673(c), c["en673"], 5e-5))
    return rows


def agrees(derived, pinned, tolerance):
    if derived is None or pinned is None:
        return derived is None and pinned is None
    return abs(derived - pinned) <= tolerance


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    figures = json.loads(FIGURES.read_text(encoding="utf-8"))
    failures = 0
    for table, name, quantity, derived, pinned, tolerance in worked(figures):
        ok = agrees(derived, pinned, tolerance)
        failures += not ok
        shown = "none" if derived is None else repr(derived)
        mark = "" if ok or not args.check else f"   DIFFERS from {pinned} (±{tolerance})"
        print(f"{table:22} {name:32} {quantity:22} {shown}{mark}")
    if args.check:
        print(f"{failures} figure(s) differ" if failures else "every pinned figure agrees")
        return 1 if failures else 0
    return 0


if __name__ == "__main__":
    sys.exit(main())
