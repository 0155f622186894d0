"""Type mistakes a user could make with tavrilo, one a line, each marked with the comment at its
end; mypy --strict against the module's stub reports each of them and nothing else."""

import tavrilo

UNIT = "6/16Ar90/6 --coat 2=0.04"

tavrilo.evaluate(UNIT, tilt="20")  # mistake: a number as text
tavrilo.evaluate(UNIT, indoor_film="sideways")  # mistake: not one of the modes
tavrilo.evaluate(UNIT, conditions={"indoor_c": 20, "outdoor_C": -10, "indoor_convective_W_m2K": 3.6, "outdoor_convective_W_m2K": 20, "room_emissivity": 0.837})  # mistake: misspelt key
tavrilo.evaluate(UNIT, conditions={"indoor_C": 20, "outdoor_C": -10})  # mistake: keys missing
tavrilo.evaluate_many([UNIT], jobs=2.5)  # mistake: a thread count that is not whole
tavrilo.evaluate_iter([UNIT], progress=5)  # mistake: not callable
tavrilo.evaluate(UNIT, window={"width": 1230, "height_mm": 1480, "frame_mm": 132, "frame_u_W_m2K": 0.96, "psi_W_mK": 0.06})  # mistake: width for width_mm
tavrilo.evaluate(UNIT, window={"width_mm": 1230, "height_mm": 1480, "frame_mm": {"left": 90, "right": 90}, "frame_u_W_m2K": 0.96, "psi_W_mK": 0.06})  # mistake: frame sides missing
first = tavrilo.evaluate(UNIT)[0]  # mistake: the result is a dict, not a list
tavrilo.evaluate(UNIT, solar="yes")  # mistake: a flag as text
tavrilo.evaluate(UNIT, optics=[{"tau": 0.8, "rho_e": 0.07, "rho_e_back": 0.07, "tau_v": 0.88, "rho_v": 0.08, "rho_v_back": 0.08}, None])  # mistake: tau for tau_e
tavrilo.evaluate(UNIT, unit_optics={"tau_e": 0.38})  # mistake: absorptance missing
tavrilo.evaluate(UNIT, interlayer_conductivity={"PVC": 0.2})  # mistake: not an interlayer
tavrilo.evaluate(UNIT, frame_absorptance="0.5")  # mistake: a number as text
tavrilo.evaluate(UNIT, 90)  # mistake: the keys are keyword-only
tavrilo.parse_notation(["6/12A/6"])  # mistake: a list for the notation
tavrilo.evaluate_many(UNIT, detail=1)  # mistake: a number for the flag
for result in tavrilo.evaluate_iter([UNIT]):
    result.append(None)  # mistake: a result is a dict
