"""A dict of the plain kind is read without the general JSON tree, any other through it: both
give the command line's answer for the same line, whichever way a unit near the border goes."""

import enum
import json
import math
import re

import numpy
import pytest

import tavrilo
from comparison import assert_identical
from units import UNITS

GOOD = UNITS["double_argon90"]
TRIPLE = UNITS["triple_argon_krypton"]
SITE = {"indoor_C": 20, "outdoor_C": -10, "indoor_convective_W_m2K": 3.6,
        "outdoor_convective_W_m2K": 20, "room_emissivity": 0.9}


class Millimetres(enum.IntEnum):
    SIX = 6


class Name(str):
    pass


def gap(**changes):
    return [dict(GOOD["gaps"][0], **changes)]


# Each unit as the module is given it; the command line gets the same dict as JSON.
UNITS_NEAR_THE_BORDER = {
    "bool": dict(GOOD, tilt=True),
    "bool_in_a_list": dict(GOOD, panes=[6, False]),
    "none": dict(GOOD, indoor_film=None),
    "none_in_a_gap": dict(GOOD, gaps=gap(fraction=None)),
    "int64_largest": dict(GOOD, tilt=2**63 - 1),
    "int64_smallest": dict(GOOD, tilt=-2**63),
    "int_between_doubles": dict(GOOD, tilt=2**62 + 513),  # the nearest double is above it
    "beyond_64_bits": dict(GOOD, panes=[2**64, 6]),
    "beyond_a_double_s_digits": dict(GOOD, gaps=gap(width=2**53 + 1)),
    "tiniest_float": dict(GOOD, tilt=5e-324),
    "negative_zero": dict(GOOD, tilt=-0.0),
    "just_below_180": dict(GOOD, tilt=math.nextafter(180.0, 0.0)),
    "just_above_180": dict(GOOD, tilt=math.nextafter(180.0, 200.0)),
    "seventeen_digits": dict(GOOD, emissivity=[0.1 + 0.2, 0.04, 0.837, 0.837]),
    "largest_float": dict(GOOD, emissivity=[1.7976931348623157e308, 0.04, 0.837, 0.837]),
    "int_pane": dict(GOOD, panes=[6, 4]),
    "int_subclass": dict(GOOD, panes=[Millimetres.SIX, 6]),
    "numpy_float": dict(GOOD, panes=[numpy.float64(5.5), 6]),
    "numpy_int": dict(GOOD, panes=[numpy.int64(5), 6]),
    "tuple": dict(GOOD, panes=(6, 6)),
    "non_ascii_gas": dict(GOOD, gaps=gap(gas="árgon")),
    "non_ascii_key": dict(GOOD, tílt=20),
    "backslash": dict(GOOD, gaps=gap(gas="ar\\gon")),
    "control_character": dict(GOOD, gaps=gap(gas="argon\t")),
    "delete_character": dict(GOOD, gaps=gap(gas="argon\x7f")),
    "upper_case_gas": dict(GOOD, gaps=gap(gas="ARGON")),
    "key_differing_by_case": dict(GOOD, Tilt=20),
    "blend_keys_differing_by_case": dict(
        GOOD, gaps=[{"width": 16, "gas": {"argon": 60, "Argon": 30}}]),
    "blend_in_key_order": dict(
        TRIPLE, gaps=[{"width": 12, "gas": {"xenon": 10, "argon": 60, "krypton": 20}},
                      TRIPLE["gaps"][1]]),
    "str_subclass_key": {Name("panes"): [6, 6], "gaps": GOOD["gaps"],
                         "emissivity": GOOD["emissivity"]},
    "str_subclass_value": dict(GOOD, gaps=gap(gas=Name("argon"))),
    "laminate": dict(GOOD, panes=["6+1.52PVB+6", 6]),
    "more_values_than_a_plain_document_holds": dict(GOOD, emissivity=[0.837] * 200),
    "every_optional_key": dict(
        GOOD, tilt=45, indoor_film="computed", conditions=SITE,
        interlayer_conductivity={"PVB": 0.2, "SGP": 0.3, "EVA": 0.25},
        window={"width_mm": 1200, "height_mm": 1500,
                "frame_mm": {"left": 80, "right": 80, "top": 90, "bottom": 100},
                "frame_u_W_m2K": 1.4, "psi_W_mK": 0.04, "mullions": 1, "transoms": 1,
                "bar_mm": 60}),
}


# The batch quotes a value last in its message; the module names None, True and False as Python
# writes them where the batch writes JSON's null, true and false.
PYTHON_NAMES = {"null": "None", "true": "True", "false": "False"}


def in_python_s_words(message):
    return re.sub(r"\b(null|true|false)$", lambda name: PYTHON_NAMES[name.group(1)], message)


def answers(calc, units):
    lines = [json.dumps(unit, default=lambda number: number.item()) for unit in units]
    return [{"error": in_python_s_words(line["error"])} if "error" in line else line
            for line in calc.batch(lines)]


def evaluated(unit, **keys):
    try:
        return tavrilo.evaluate(unit, **keys)
    except tavrilo.UnitError as refused:
        return {"error": str(refused)}


@pytest.mark.parametrize("jobs", [1, 2])
def test_units_near_the_border_are_the_command_line_s(calc, jobs):
    units = list(UNITS_NEAR_THE_BORDER.values())
    expected = answers(calc, units)
    assert_identical(tavrilo.evaluate_many(units, jobs=jobs), expected)
    for name, unit, line in zip(UNITS_NEAR_THE_BORDER, units, expected):
        assert_identical(evaluated(unit), line, name)


# The unit's own keys and the keyword arguments that take their place.
KEYED = {
    "own_bool_replaced": (dict(GOOD, tilt=True), {"tilt": 20}),
    "own_conditions_replaced": (dict(GOOD, conditions=dict(SITE, indoor_C=25)),
                                {"conditions": SITE}),
    "own_film_kept": (dict(GOOD, indoor_film="computed"), {"tilt": 45}),
    "keyword_with_a_bool": (GOOD, {"conditions": dict(SITE, room_emissivity=True)}),
    "keyword_refused": (GOOD, {"conditions": dict(SITE, indoor_C=-10)}),
}


@pytest.mark.parametrize("unit, keys", KEYED.values(), ids=KEYED.keys())
def test_keywords_take_the_place_of_the_unit_s_keys_as_the_batch_s(calc, unit, keys):
    expected = answers(calc, [dict(unit, **keys)])
    assert_identical(evaluated(unit, **keys), expected[0])
    assert_identical(tavrilo.evaluate_many([unit, GOOD], jobs=2, **keys)[:1], expected)


# The unit is taken from Python before the keywords replace its keys, as it always was.
OWN_VALUES_REFUSED = {
    "wrong_type": (object(), TypeError, r"at unit\['tilt'\]"),
    "beyond_a_double": (10**400, tavrilo.UnitError, "^tilt is not a finite number: 1000"),
}


@pytest.mark.parametrize("tilt, error, message", OWN_VALUES_REFUSED.values(),
                         ids=OWN_VALUES_REFUSED.keys())
def test_an_own_value_is_refused_though_a_keyword_replaces_it(tilt, error, message):
    with pytest.raises(error, match=message):
        tavrilo.evaluate(dict(GOOD, tilt=tilt), tilt=20)
    if error is tavrilo.UnitError:
        assert "error" in tavrilo.evaluate_many([dict(GOOD, tilt=tilt)], tilt=20)[0]
