"""evaluate_many() keeps the input's order, puts errors in place and equals the batch."""

import pytest

import tavrilo
from comparison import assert_identical
from test_errors import BAD_DICTS
from units import NOTATIONS, UNITS


def mixed_units():
    """Good and refused units interleaved, long enough for threads to overtake each other."""
    good = list(UNITS.values())
    bad = list(BAD_DICTS.values())
    return [good[i % len(good)] if i % 3 else bad[i % len(bad)] for i in range(60)]


@pytest.mark.parametrize("jobs", [1, 2])
def test_results_and_errors_in_the_batch_s_order(calc, jobs):
    units = mixed_units()
    expected = [
        {"error": line["error"]} if "error" in line else line
        for line in calc.batch(units, "--jobs", str(jobs))
    ]
    assert_identical(tavrilo.evaluate_many(units, jobs=jobs), expected)


@pytest.mark.parametrize("jobs", [1, 2])
def test_notation_and_dicts_from_any_iterable(calc, jobs):
    units = [*NOTATIONS, "6/12Q/6", *UNITS.values()]
    results = tavrilo.evaluate_many(iter(units), jobs=jobs, detail=True)
    expected = [calc.single(n, "--detail") for n in NOTATIONS] + [calc.single("6/12Q/6")]
    expected += calc.batch(UNITS.values(), "--detail")
    assert_identical(results, expected)


def test_no_units_give_an_empty_list():
    assert tavrilo.evaluate_many([]) == []
    assert tavrilo.evaluate_many(u for u in ()) == []
