"""Units that cannot be read or computed raise UnitError with the command line's message; values
of the wrong Python type raise TypeError naming the argument."""

import re

import pytest

import tavrilo
from units import UNITS

GOOD = UNITS["double_air_lowe"]

# Batch lines the reader or the engine refuses.
BAD_DICTS = {
    "missing_gaps": {"panes": [6, 6], "emissivity": [0.837] * 4},
    "unknown_gas": dict(GOOD, gaps=[{"width": 12, "gas": "neon", "fraction": 100}]),
    "emissivity_count": dict(GOOD, emissivity=[0.837] * 3),
    "zero_pane": dict(GOOD, panes=[0, 6]),
    "six_panes": {"panes": [4] * 6, "gaps": [{"width": 12, "gas": "air"}] * 5,
                  "emissivity": [0.837] * 12},
    "not_computable": dict(GOOD, panes=[200, 6]),
    "misspelt_field": dict(GOOD, fracton=90),
    "not_a_number": dict(GOOD, panes=["6", 6]),
    "longer_than_a_line": dict(GOOD, note="x" * 70000),
}

BAD_NOTATIONS = [
    "6/12Q/6",
    "6/12A",
    "6/12A/6 --coat 9=0.04",
    "6/12A/6/12A/6/12A/6/12A/6/12A/6",
    "200/12A/6",
]


def test_dict_errors_are_the_batch_s(calc):
    expected = calc.batch(BAD_DICTS.values())
    for (name, unit), line in zip(BAD_DICTS.items(), expected):
        with pytest.raises(tavrilo.UnitError) as raised:
            tavrilo.evaluate(unit)
        assert str(raised.value) == line["error"], name


@pytest.mark.parametrize("notation", BAD_NOTATIONS)
def test_notation_errors_are_the_command_line_s(calc, notation):
    expected = calc.single(notation)["error"]
    with pytest.raises(tavrilo.UnitError) as raised:
        tavrilo.evaluate(notation)
    assert str(raised.value) == expected
    assert tavrilo.evaluate_many([notation]) == [{"error": expected}]


# The options after the layers are read by the notation line's reader (as on the page), not by
# the command line's option parser, so their messages are the reader's own.
OPTION_ERRORS = {
    "6/12A/6 --coat": "--coat needs SURFACE=EMISSIVITY (e.g. --coat 2=0.04)",
    "6/12A/6 --colour red": "'--colour' is not --coat SURFACE=EMISSIVITY (e.g. --coat 2=0.04)",
}


@pytest.mark.parametrize("notation, message", OPTION_ERRORS.items())
def test_option_errors_name_the_option(notation, message):
    with pytest.raises(tavrilo.UnitError) as raised:
        tavrilo.evaluate(notation)
    assert str(raised.value) == message


def test_values_that_are_not_finite_are_refused():
    with pytest.raises(tavrilo.UnitError, match="finite"):
        tavrilo.evaluate(dict(GOOD, panes=[float("nan"), 6]))
    with pytest.raises(tavrilo.UnitError, match="finite"):
        tavrilo.evaluate(dict(GOOD, panes=[6, 10**400]))


def test_notation_functions_refuse_with_the_reader_s_message(calc):
    with pytest.raises(tavrilo.UnitError) as raised:
        tavrilo.parse_notation("6/12Q/6")
    assert str(raised.value) == calc.single("6/12Q/6")["error"]
    with pytest.raises(tavrilo.UnitError) as raised:
        tavrilo.notation(BAD_DICTS["unknown_gas"])
    assert str(raised.value) == calc.batch([BAD_DICTS["unknown_gas"]])[0]["error"]


WRONG_TYPES = {
    "unit_int": (lambda: tavrilo.evaluate(6), "'unit'"),
    "unit_bytes": (lambda: tavrilo.evaluate(b"6/12A/6"), "'unit'"),
    "unit_list": (lambda: tavrilo.evaluate(["6/12A/6"]), "'unit'"),
    "unit_holds_a_set": (lambda: tavrilo.evaluate(dict(GOOD, panes={6})), "'unit'"),
    "unit_int_key": (lambda: tavrilo.evaluate({1: 2}), "'unit'"),
    "tilt_str": (lambda: tavrilo.evaluate(GOOD, tilt="20"), "'tilt'"),
    "tilt_bool": (lambda: tavrilo.evaluate(GOOD, tilt=True), "'tilt'"),
    "indoor_film_int": (lambda: tavrilo.evaluate(GOOD, indoor_film=1), "'indoor_film'"),
    "conditions_list": (lambda: tavrilo.evaluate(GOOD, conditions=[20, -10]), "'conditions'"),
    "conditions_holds_a_set": (lambda: tavrilo.evaluate(GOOD, conditions={"a": {1}}),
                               "'conditions'"),
    "detail_str": (lambda: tavrilo.evaluate(GOOD, detail="yes"), "'detail'"),
    "units_int": (lambda: tavrilo.evaluate_many(6), "'units'"),
    "units_str": (lambda: tavrilo.evaluate_many("6/12A/6"), "'units'"),
    "units_dict": (lambda: tavrilo.evaluate_many(GOOD), "'units'"),
    "units_item": (lambda: tavrilo.evaluate_many([GOOD, "6/12A/6", 6]), "'units[2]'"),
    "jobs_float": (lambda: tavrilo.evaluate_many([GOOD], jobs=1.5), "'jobs'"),
    "many_detail_none": (lambda: tavrilo.evaluate_many([GOOD], detail=None), "'detail'"),
    "parse_notation_int": (lambda: tavrilo.parse_notation(6), "'text'"),
    "notation_str": (lambda: tavrilo.notation("6/12A/6"), "'unit_dict'"),
}


@pytest.mark.parametrize("call, argument", WRONG_TYPES.values(), ids=WRONG_TYPES.keys())
def test_wrong_types_raise_type_error_naming_the_argument(call, argument):
    with pytest.raises(TypeError, match=re.escape(argument)):
        call()


def test_jobs_below_one_are_refused():
    with pytest.raises(ValueError, match="jobs"):
        tavrilo.evaluate_many([GOOD], jobs=0)
