"""Units that cannot be read or computed raise UnitError with the command line's message; values
of the wrong Python type raise TypeError naming the argument."""

import decimal
import re

import numpy
import pandas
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
    # Keys that differ only in case name one gas or interlayer twice; a blend keeps its rules with
    # one gas.
    "blend_gas_twice": dict(GOOD, gaps=[{"width": 12, "gas": {"argon": 60, "Argon": 30}}]),
    "interlayer_twice": dict(GOOD, interlayer_conductivity={"PVB": 0.2, "pvb": 0.3}),
    "blend_of_one_gas_at_zero": dict(GOOD, gaps=[{"width": 12, "gas": {"argon": 0}}]),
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


# A text where a number belongs is of the wrong type, wherever the unit or a keyword holds it.
SITE = {"indoor_C": 20, "outdoor_C": -10, "indoor_convective_W_m2K": 3.6,
        "outdoor_convective_W_m2K": 20, "room_emissivity": 0.9}
TEXT_NUMBERS = {
    "width": (lambda: tavrilo.evaluate(_width("12")), "'unit'", "unit['gaps'][0]['width']"),
    "blend_share": (lambda: tavrilo.evaluate(dict(GOOD, gaps=[
        {"width": 12, "gas": {"argon": "60"}}])), "'unit'", "unit['gaps'][0]['gas']['argon']"),
    "emissivity": (lambda: tavrilo.notation(dict(GOOD, emissivity=[0.837, "0.04", 1, 1])),
                   "'unit_dict'", "unit_dict['emissivity'][1]"),
    "own_condition": (lambda: tavrilo.evaluate(dict(GOOD, conditions=dict(SITE, indoor_C="20"))),
                      "'unit'", "unit['conditions']['indoor_C']"),
    "keyword_condition": (lambda: tavrilo.evaluate("6/12A/6", conditions=dict(
        SITE, outdoor_C="-10")), "'conditions'", "conditions['outdoor_C']"),
    "many": (lambda: tavrilo.evaluate_many([GOOD, _width("12")], jobs=2), "'units[1]'",
             "units[1]['gaps'][0]['width']"),
    "iter": (lambda: list(tavrilo.evaluate_iter([GOOD, GOOD, _width("12")])), "'units[2]'",
             "units[2]['gaps'][0]['width']"),
}


@pytest.mark.parametrize("call, argument, where", TEXT_NUMBERS.values(), ids=TEXT_NUMBERS.keys())
def test_a_text_where_a_number_belongs_raises_type_error(call, argument, where):
    with pytest.raises(TypeError) as raised:
        call()
    assert str(raised.value) == (f"argument {argument} holds a value of type 'str' at {where}, "
                                 "where a number belongs")


class _Key(str):
    """A key that only equals itself, so that a dict holds two of one text."""

    __hash__ = object.__hash__

    def __eq__(self, other):
        return self is other


def _twice(into, key, first, second):
    unit = dict(into)
    unit[_Key(key)] = first
    unit[_Key(key)] = second
    return unit


# As the batch refuses a line with a key twice, so the module a dict with two keys of one text.
KEYS_TWICE = {
    "tilt": (_twice(GOOD, "tilt", 20, 90), '"tilt" is named twice'),
    "gap_width": (dict(GOOD, gaps=[_twice({"gas": "air"}, "width", 12, 16)]),
                  'gaps[0]: "width" is named twice'),
    "blend": (dict(GOOD, gaps=[{"width": 12, "gas": _twice({}, "argon", 60, 30)}]),
              "gas space 1: argon is named twice (第 1 个气体间隔层：argon 列出了两次)"),
}


@pytest.mark.parametrize("unit, message", KEYS_TWICE.values(), ids=KEYS_TWICE.keys())
def test_two_keys_of_one_text_are_refused(unit, message):
    with pytest.raises(tavrilo.UnitError) as raised:
        tavrilo.evaluate(unit)
    assert str(raised.value) == message
    assert tavrilo.evaluate_many([unit]) == [{"error": message}]


@pytest.mark.parametrize("value, named", [(None, "None"), (True, "True"), (False, "False")])
def test_values_are_named_as_python_writes_them(value, named):
    message = "gaps[0].width is not a finite number: " + named
    with pytest.raises(tavrilo.UnitError) as raised:
        tavrilo.evaluate(_width(value))
    assert str(raised.value) == message
    assert tavrilo.evaluate_many([_width(value)]) == [{"error": message}]


def test_real_numbers_of_other_kinds_are_taken():
    expected = tavrilo.evaluate(_width(12))
    for value in (numpy.int64(12), numpy.uint8(12), numpy.float32(12), decimal.Decimal(12),
                  numpy.array(12.0), numpy.array(12)):
        assert tavrilo.evaluate(_width(value)) == expected, type(value)
        assert tavrilo.evaluate(GOOD, tilt=value) == tavrilo.evaluate(GOOD, tilt=12)


# A lone surrogate (as Python holds a byte of the command line that is not UTF-8) is refused as
# the reader refuses a byte that is not UTF-8, with U+FFFD in its place.
@pytest.mark.parametrize("surrogate", ["\udc80", "\ud800"])
def test_a_lone_surrogate_is_refused_by_the_reader(surrogate):
    message = "gas space 1: '12\ufffd\ufffd\ufffd' is not a width in mm"
    for call in (tavrilo.evaluate, tavrilo.parse_notation):
        with pytest.raises(tavrilo.UnitError, match=message):
            call(f"6/12{surrogate}/6")
    assert tavrilo.evaluate_many([f"6/12{surrogate}/6"])[0]["error"].startswith(message)
    with pytest.raises(tavrilo.UnitError, match="must be one of air, argon"):
        tavrilo.evaluate(dict(GOOD, gaps=[{"width": 12, "gas": "air" + surrogate}]))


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

# Values that convert to a float without being one real number.
def _width(value):
    return dict(GOOD, gaps=[{"width": value, "gas": "air"}])


NOT_REAL = {
    "numpy_bool": numpy.bool_(True),
    "complex": 12 + 0j,
    "numpy_complex": numpy.complex128(12),
    "numpy_complex64": numpy.complex64(12),
    "numpy_timedelta": numpy.timedelta64(12),
    "series": pandas.Series([12.0]),
}
for _name, _value in NOT_REAL.items():
    WRONG_TYPES["width_" + _name] = (lambda value=_value: tavrilo.evaluate(_width(value)),
                                     "at unit['gaps'][0]['width']")
    WRONG_TYPES["tilt_" + _name] = (lambda value=_value: tavrilo.evaluate(GOOD, tilt=value),
                                    "'tilt'")
    WRONG_TYPES["many_width_" + _name] = (
        lambda value=_value: tavrilo.evaluate_many([GOOD, _width(value)]),
        "at units[1]['gaps'][0]['width']")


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
