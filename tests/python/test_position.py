"""Tilt, the computed indoor film and own conditions: as keyword arguments, as the unit's own
keys and in the notation, equal to the command line bit for bit."""

import pytest

import tavrilo
from comparison import assert_identical
from units import UNITS

SITE = {"indoor_C": 20, "outdoor_C": -10, "indoor_convective_W_m2K": 3.6,
        "outdoor_convective_W_m2K": 20, "room_emissivity": 0.9}
SITE_COMPUTED_FILM = dict(SITE, indoor_convective_W_m2K="computed")

# Keyword arguments, from a skylight to a floor, with and without own conditions.
POSITIONS = {
    "skylight_20": {"tilt": 20},
    "horizontal_up": {"tilt": 0},
    "slope_45": {"tilt": 45, "indoor_film": "computed"},
    "overhead_down": {"tilt": 135},
    "floor_180": {"tilt": 180, "indoor_film": "computed"},
    "site_vertical": {"conditions": SITE},
    "site_skylight_computed_film": {"tilt": 20, "conditions": SITE_COMPUTED_FILM},
}

CASES = ["single_pane", "double_argon90", "triple_argon_krypton", "five_panes_every_gas"]


@pytest.mark.parametrize("position", POSITIONS.values(), ids=POSITIONS.keys())
def test_keywords_equal_the_batch_s_keys_bit_for_bit(calc, position):
    lines = [dict(UNITS[name], **position) for name in CASES]
    for name, line in zip(CASES, calc.batch(lines, "--detail")):
        assert "error" not in line, name
        assert_identical(tavrilo.evaluate(UNITS[name], detail=True, **position), line, name)


def test_the_notation_s_options_and_the_keywords_agree(calc):
    notation = "6/16Ar90/6 --coat 2=0.04 --tilt 20 --indoor-film computed"
    expected = calc.single(notation, "--conditions=20,-10,computed,20,0.9")
    assert "Custom" in expected and expected["EN 673"] is None
    assert_identical(tavrilo.evaluate(notation, conditions=SITE_COMPUTED_FILM), expected)
    assert_identical(
        tavrilo.evaluate("6/16Ar90/6 --coat 2=0.04", tilt=20, indoor_film="computed",
                         conditions=SITE_COMPUTED_FILM), expected)
    unit = tavrilo.parse_notation(f"{notation} --conditions=20,-10,computed,20,0.9")
    assert unit["tilt"] == 20 and unit["conditions"]["indoor_convective_W_m2K"] == "computed"
    assert_identical(tavrilo.evaluate(unit), expected)


def test_a_keyword_takes_the_place_of_the_unit_s_own_key():
    own = dict(UNITS["double_argon90"], tilt=90, indoor_film="computed")
    assert_identical(tavrilo.evaluate(own, tilt=20),
                     tavrilo.evaluate(dict(own, tilt=20)))
    assert tavrilo.evaluate(own) != tavrilo.evaluate(own, tilt=20)


REFUSED = {
    "tilt_above_180": {"tilt": 181},
    "tilt_below_0": {"tilt": -1},
    "unknown_film": {"indoor_film": "warm"},
    "equal_temperatures": {"conditions": dict(SITE, outdoor_C=20)},
    "room_emissivity_zero": {"conditions": dict(SITE, room_emissivity=0)},
    "conditions_incomplete": {"conditions": {"indoor_C": 20}},
}


def test_refusals_carry_the_batch_s_messages(calc):
    lines = [dict(UNITS["double_air_lowe"], **keys) for keys in REFUSED.values()]
    for (name, keys), line in zip(REFUSED.items(), calc.batch(lines)):
        with pytest.raises(tavrilo.UnitError) as raised:
            tavrilo.evaluate(UNITS["double_air_lowe"], **keys)
        assert str(raised.value) == line["error"], name
    results = tavrilo.evaluate_many(lines, jobs=2)
    assert results == [{"error": line["error"]} for line in calc.batch(lines)]
