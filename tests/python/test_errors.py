"""Units that cannot be read or computed raise UnitError with the command line's message; values
of the wrong Python type raise TypeError naming the argument."""

import decimal
import re

import numpy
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
    "not_a_number": dict(GOOD, panes=["six", 6]),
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
    "6/12A/6 --coat": "--coat needs SURFACE=EMISSIVITY (e.g. --coat 2=0.04) "
                      "(--coat 缺少“表面=校正辐射率”，例如 --coat 2=0.04)",
    "6/12A/6 --colour red": "'--colour' is not --coat SURFACE=EMISSIVITY (e.g. --coat 2=0.04) "
                            "('--colour' 不是选项，镀膜应写成 --coat 2=0.04)",
}


@pytest.mark.parametrize("notation, message", OPTION_ERRORS.items())
def test_option_errors_name_the_option(notation, message):
    with pytest.raises(tavrilo.UnitError) as raised:
        tavrilo.evaluate(notation)
    assert str(raised.value) == message


# Values no batch line can hold, each named in the message as Python writes it.
NOT_FINITE = {
    "nan_pane": ({"unit": dict(GOOD, panes=[float("nan"), 6])},
                 "panes[0] is not a finite number: nan"),
    "inf_width": ({"unit": dict(GOOD, gaps=[{"width": float("inf"), "gas": "air"}])},
                  "gaps[0].width is not a finite number: inf"),
    "huge_integer": ({"unit": dict(GOOD, panes=[6, 10**400])},
                     "panes[1] is not a finite number: " + "1" + "0" * 39
                     + "... is too large for a double"),
    "integer_beyond_str": ({"unit": dict(GOOD, emissivity=[-10**5000] * 4)},
                           "emissivity[0] is not a finite number: an integer of 16610 bits "
                           "is too large for a double"),
    "numpy_nan_film": ({"unit": dict(GOOD, conditions={
        "indoor_C": 20, "outdoor_C": -10, "indoor_convective_W_m2K": numpy.float64("nan"),
        "outdoor_convective_W_m2K": 20, "room_emissivity": 0.9})},
        "conditions.indoor_convective_W_m2K is not a finite number: nan"),
    "tilt_minus_inf": ({"unit": GOOD, "tilt": float("-inf")},
                       "tilt is not a finite number: -inf"),
    "tilt_decimal_nan": ({"unit": GOOD, "tilt": decimal.Decimal("NaN")},
                         "tilt is not a finite number: nan"),
    "tilt_huge": ({"unit": GOOD, "tilt": 10**400},
                  "tilt is not a finite number: " + "1" + "0" * 39
                  + "... is too large for a double"),
}


@pytest.mark.parametrize("arguments, message", NOT_FINITE.values(), ids=NOT_FINITE.keys())
def test_values_that_are_not_finite_are_named(arguments, message):
    with pytest.raises(tavrilo.UnitError) as raised:
        tavrilo.evaluate(**arguments)
    assert str(raised.value) == message
    if len(arguments) == 1:  # in the unit: refused in its place, the others go on
        results = tavrilo.evaluate_many([arguments["unit"], GOOD], jobs=2)
        assert results[0] == {"error": message} and "error" not in results[1]


def test_a_huge_unit_is_refused_for_what_it_is():
    unit = {"panes": [4] * 100000, "gaps": [{"width": 12, "gas": "air"}] * 99999,
            "emissivity": [0.837] * 200000}
    with pytest.raises(tavrilo.UnitError,
                       match=r"^a unit has 1 to 5 panes, got 100000 \(中空玻璃有 1 到 5 片玻璃，输入为 100000 片\)$"):
        tavrilo.evaluate(unit)


def test_a_nul_in_a_notation_is_kept_in_the_message():
    with pytest.raises(tavrilo.UnitError) as raised:
        tavrilo.evaluate("6/12A\0tail/6")
    # Kept in both languages' lines.
    assert str(raised.value).count("'12A\x00tail'") == 2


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
    "units_item_holds_a_set": (lambda: tavrilo.evaluate_many([GOOD, dict(GOOD, panes={6})]),
                               "at units[1]['panes']"),
    "iter_units_int": (lambda: tavrilo.evaluate_iter(6), "'units'"),
    "iter_progress": (lambda: tavrilo.evaluate_iter([GOOD], progress=5), "'progress'"),
    "tilt_array": (lambda: tavrilo.evaluate(GOOD, tilt=numpy.array([45, 50])), "'tilt'"),
    "many_tilt_str": (lambda: tavrilo.evaluate_many([GOOD], tilt="20"), "'tilt'"),
    "jobs_str": (lambda: tavrilo.evaluate_many([GOOD], jobs="2"), "'jobs'"),
    "jobs_float": (lambda: tavrilo.evaluate_many([GOOD], jobs=1.5), "'jobs'"),
    "many_detail_none": (lambda: tavrilo.evaluate_many([GOOD], detail=None), "'detail'"),
    "parse_notation_int": (lambda: tavrilo.parse_notation(6), "'text'"),
    "notation_str": (lambda: tavrilo.notation("6/12A/6"), "'unit_dict'"),
}


@pytest.mark.parametrize("call, argument", WRONG_TYPES.values(), ids=WRONG_TYPES.keys())
def test_wrong_types_raise_type_error_naming_the_argument(call, argument):
    with pytest.raises(TypeError, match=re.escape(argument)):
        call()


# Python's own words for calls that do not fit the signature.
BAD_CALLS = {
    "positional_tilt": (lambda: tavrilo.evaluate(GOOD, 45),
                        "evaluate() takes 1 positional argument but 2 were given"),
    "misspelt_keyword": (lambda: tavrilo.evaluate(GOOD, tlit=45),
                         "evaluate() got an unexpected keyword argument 'tlit'"),
    "many_misspelt": (lambda: tavrilo.evaluate_many([GOOD], job=2),
                      "evaluate_many() got an unexpected keyword argument 'job'"),
    "no_unit": (lambda: tavrilo.evaluate(),
                "evaluate() missing 1 required positional argument: 'unit'"),
}


@pytest.mark.parametrize("call, message", BAD_CALLS.values(), ids=BAD_CALLS.keys())
def test_calls_that_do_not_fit_are_refused_in_python_s_words(call, message):
    with pytest.raises(TypeError) as raised:
        call()
    assert str(raised.value) == message


@pytest.mark.parametrize("jobs", [0, -1, 1025, 10**30])
def test_jobs_outside_the_command_line_s_range_are_refused(jobs):
    with pytest.raises(ValueError, match=f"^jobs must be from 1 to 1024, not {jobs}$"):
        tavrilo.evaluate_many([GOOD], jobs=jobs)
    with pytest.raises(ValueError, match="jobs"):
        tavrilo.evaluate_iter([GOOD], jobs=jobs)


def test_a_unit_that_nests_without_end_is_refused():
    endless = []
    endless.append(endless)
    deep = [6]
    for _ in range(100000):
        deep = [deep]
    for panes in (endless, deep):
        with pytest.raises(ValueError, match="^argument 'unit' nests deeper than 64 levels$"):
            tavrilo.evaluate(dict(GOOD, panes=panes))
