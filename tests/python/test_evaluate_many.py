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


SITE = {"indoor_C": 20, "outdoor_C": -10, "indoor_convective_W_m2K": "computed",
        "outdoor_convective_W_m2K": 20, "room_emissivity": 0.9}


@pytest.mark.parametrize("jobs", [1, 2])
def test_keywords_apply_to_every_unit_as_the_batch_s_keys(calc, jobs):
    keys = {"tilt": 20, "indoor_film": "computed", "conditions": SITE}
    units = [*UNITS.values(), NOTATIONS[1], dict(UNITS["double_argon90"], tilt=90)]
    lines = [dict(tavrilo.parse_notation(u) if isinstance(u, str) else u, **keys) for u in units]
    expected = calc.batch(lines, "--detail")
    assert_identical(tavrilo.evaluate_many(units, jobs=jobs, detail=True, **keys), expected)


@pytest.mark.parametrize("jobs", [1, 2, 3])
def test_evaluate_iter_yields_what_evaluate_many_returns(jobs):
    units = mixed_units() * 5
    assert_identical(list(tavrilo.evaluate_iter(units, jobs=jobs)),
                     tavrilo.evaluate_many(units, jobs=1))


def test_evaluate_iter_reads_only_a_little_ahead():
    read = 0

    def endless():
        nonlocal read
        while True:
            read += 1
            yield UNITS["double_argon90"]

    results = tavrilo.evaluate_iter(endless(), jobs=2)
    for _ in range(100):
        next(results)
    # Of an endless stream, the results taken and up to 1,024 units a thread ahead of them.
    assert read <= 100 + 2 * 1024
    results.close()


def test_evaluate_iter_checks_its_arguments_at_once_and_its_units_as_they_come():
    with pytest.raises(TypeError, match="'tilt'"):
        tavrilo.evaluate_iter([UNITS["single_pane"]], tilt="steep")
    results = tavrilo.evaluate_iter([UNITS["single_pane"], 6], jobs=1)
    with pytest.raises(TypeError, match="'units\\[1\\]'"):
        list(results)


def test_progress_counts_the_results_and_ends_with_all_of_them():
    counts = []
    units = list(UNITS.values()) * 3
    results = tavrilo.evaluate_many(units, jobs=2, progress=counts.append)
    assert len(results) == len(units)
    assert counts and counts[-1] == len(units) and counts == sorted(counts)
