"""What tavrilo's README and docstrings show, typed as a user would write it: mypy --strict
against the module's stub reports nothing."""

from decimal import Decimal
from fractions import Fraction

import tavrilo

UNIT = {"panes": [6, 6], "gaps": [{"width": 16, "gas": "argon", "fraction": 90}],
        "emissivity": [0.837, 0.04, 0.837, 0.837]}

result = tavrilo.evaluate(UNIT)
labels: list[str] = result["labels"]
if "error" not in result:
    en673: float | None = result["EN 673"]
tavrilo.evaluate("6/16Ar90/6 --coat 2=0.04", tilt=45, indoor_film="computed")
tavrilo.evaluate("6/12A/6", tilt=Decimal("60"), frame_absorptance=Fraction(1, 2))
conditions: tavrilo.Conditions = {"indoor_C": 20, "outdoor_C": -10.5,
                                  "indoor_convective_W_m2K": "computed",
                                  "outdoor_convective_W_m2K": 20, "room_emissivity": 0.837}
tavrilo.evaluate("6/12A/6", conditions=conditions)
tavrilo.evaluate("6+1.52PVB+6/16Ar/6", interlayer_conductivity={"PVB": 0.2})
window: tavrilo.Window = {"width_mm": 1230, "height_mm": 1480,
                          "frame_mm": {"left": 90, "right": 90, "top": 90, "bottom": 120},
                          "frame_u_W_m2K": 0.96, "psi_W_mK": 0.06, "mullions": 1, "bar_mm": 80}
tavrilo.evaluate("6/12A/6", window=window, solar=True, frame_absorptance=0.6)
tavrilo.evaluate("6/12A/6", optics=[None, {"tau_e": 0.8, "rho_e": 0.07, "rho_e_back": 0.07,
                                           "tau_v": 0.88, "rho_v": 0.08, "rho_v_back": 0.08}])
absorptance = [0.31, 0.04]
tavrilo.evaluate("6/12A/6", unit_optics={"tau_e": 0.38, "absorptance": absorptance})
tavrilo.evaluate("6/12A/6", detail=True)
many = tavrilo.evaluate_many(["6/12A/6", UNIT], jobs=2, progress=print)
refused = ["error" in r for r in many]
for streamed in tavrilo.evaluate_iter((UNIT for _ in range(3)), jobs=1, tilt=90.0):
    print(streamed.get("labels"))
text: str = tavrilo.notation(tavrilo.parse_notation("6/12Ar/6 --coat 2=0.04"))
standards: tuple[str, ...] = tavrilo.STANDARDS
try:
    tavrilo.evaluate("6/12Q/6")
except tavrilo.UnitError as error:
    print(error)
