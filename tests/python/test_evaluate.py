"""evaluate() gives the command line's results, bit for bit, for dicts and notation alike."""

import decimal
import doctest
import fractions

import numpy
import pytest

import tavrilo
from comparison import assert_identical
from units import NOTATIONS, UNITS


@pytest.mark.parametrize("detail", [False, True], ids=["values", "detail"])
def test_dicts_equal_the_batch_bit_for_bit(calc, detail):
    options = ["--detail"] if detail else []
    expected = calc.batch(UNITS.values(), *options)
    for (name, unit), line in zip(UNITS.items(), expected):
        assert "error" not in line, name
        assert_identical(tavrilo.evaluate(unit, detail=detail), line, name)


@pytest.mark.parametrize("notation", NOTATIONS)
def test_notation_equals_the_command_line_and_its_dict(calc, notation):
    result = tavrilo.evaluate(notation, detail=True)
    assert_identical(result, calc.single(notation, "--detail"), notation)
    assert_identical(tavrilo.evaluate(tavrilo.parse_notation(notation), detail=True), result)


def test_the_result_has_a_float_per_standard_labels_and_clipboard():
    result = tavrilo.evaluate("6/12A/6 --coat 2=0.04")
    assert list(result) == [*tavrilo.STANDARDS, "clipboard", "labels"]
    assert all(isinstance(result[name], float) for name in tavrilo.STANDARDS)
    assert result["labels"] == ["K = 1.65", "U = 1.61", "U = 1.63", "U = 1.66"]
    assert result["clipboard"] == "1.654\n1.614\n1.626\n1.663"


def test_a_dict_is_not_changed_and_may_be_evaluated_again():
    unit = UNITS["triple_argon_krypton"]
    before = repr(unit)
    first = tavrilo.evaluate(unit)
    assert repr(unit) == before
    assert_identical(tavrilo.evaluate(unit), first)


def test_numbers_of_other_kinds_are_taken_as_the_numbers_they_stand_for():
    plain = tavrilo.evaluate(UNITS["double_argon90"])
    for panes in ([fractions.Fraction(6), 6.0], [numpy.int64(6), numpy.float64(6)], (6, 6),
                  [decimal.Decimal("6"), numpy.float32(6)]):
        unit = dict(UNITS["double_argon90"], panes=panes)
        assert_identical(tavrilo.evaluate(unit), plain)
    with pytest.raises(TypeError, match="'unit' holds a value of type 'ndarray'"):
        tavrilo.evaluate(dict(UNITS["double_argon90"], panes=numpy.array([6, 6])))


@pytest.mark.parametrize("tilt", [numpy.int64(45), numpy.float64(45), decimal.Decimal(45),
                                  fractions.Fraction(90, 2), numpy.array(45)],
                         ids=["int64", "float64", "Decimal", "Fraction", "0-d array"])
def test_keywords_take_any_real_number(tilt):
    expected = tavrilo.evaluate(UNITS["double_argon90"], tilt=45)
    assert_identical(tavrilo.evaluate(UNITS["double_argon90"], tilt=tilt), expected)
    assert_identical(tavrilo.evaluate_many([UNITS["double_argon90"]], tilt=tilt), [expected])


def test_module_facts():
    assert tavrilo.STANDARDS == ("GB/T 22476", "ISO 10292", "EN 673", "JGJ/T 151", "ISO 15099",
                                 "NFRC 100")
    assert issubclass(tavrilo.UnitError, ValueError)


def test_the_version_is_the_command_line_s(calc):
    assert calc.run("--version").stdout.strip() == f"tavrilo-calc {tavrilo.__version__}"


def test_the_docstring_examples_run_as_written():
    failures, attempted = doctest.testmod(tavrilo)
    assert attempted >= 8 and failures == 0
