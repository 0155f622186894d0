"""The whole window around the glass: the window keyword and the unit's own "window" key give
the batch's results bit for bit, and its refusals carry the batch's messages."""

import pytest

import tavrilo
from comparison import assert_identical
from units import UNITS

WINDOWS = {
    "worked_psi_0": {"width_mm": 1230, "height_mm": 1480, "frame_mm": 132,
                     "frame_u_W_m2K": 0.96, "psi_W_mK": 0},
    "worked_psi_006": {"width_mm": 1230, "height_mm": 1480, "frame_mm": 132,
                       "frame_u_W_m2K": 0.96, "psi_W_mK": 0.06},
    "mullion_and_transom": {"width_mm": 1800, "height_mm": 1500, "frame_mm": 90,
                            "frame_u_W_m2K": 1.3, "psi_W_mK": 0.04, "mullions": 1,
                            "transoms": 1, "bar_mm": 80},
    "frame_per_side": {"width_mm": 1000, "height_mm": 2100,
                       "frame_mm": {"left": 90, "right": 90, "top": 90, "bottom": 120},
                       "frame_u_W_m2K": 1.1, "psi_W_mK": 0.05},
}

CASES = ["double_argon90", "triple_argon_krypton", "single_pane"]


@pytest.mark.parametrize("window", WINDOWS.values(), ids=WINDOWS.keys())
def test_the_window_keyword_equals_the_batch_s_key(calc, window):
    lines = [dict(UNITS[name], window=window) for name in CASES]
    expected = calc.batch(lines, "--detail")
    for name, line in zip(CASES, expected):
        assert "window" in line, name
        assert_identical(tavrilo.evaluate(UNITS[name], window=window, detail=True), line, name)
    assert_identical(tavrilo.evaluate_many([UNITS[n] for n in CASES], window=window,
                                           detail=True, jobs=2), expected)


def test_the_worked_window():
    result = tavrilo.evaluate("6/16Ar90/6 --coat 2=0.04", window=WINDOWS["worked_psi_006"])
    window = result["window"]
    assert (window["glass_area_m2"], window["frame_area_m2"], window["glass_perimeter_m"]) == (
        pytest.approx(1.174656), pytest.approx(0.645744), pytest.approx(4.364))


def test_the_keyword_takes_the_place_of_the_unit_s_window_and_the_notation_s():
    own = dict(UNITS["double_argon90"], window=WINDOWS["worked_psi_0"])
    assert_identical(tavrilo.evaluate(own, window=WINDOWS["worked_psi_006"]),
                     tavrilo.evaluate(dict(own, window=WINDOWS["worked_psi_006"])))
    notation = tavrilo.notation(UNITS["double_argon90"])
    assert_identical(tavrilo.evaluate(notation, window=WINDOWS["mullion_and_transom"]),
                     tavrilo.evaluate(dict(UNITS["double_argon90"],
                                           window=WINDOWS["mullion_and_transom"])))


REFUSED = {
    "no_glass": dict(WINDOWS["worked_psi_0"], frame_mm=700),
    "frame_u_zero": dict(WINDOWS["worked_psi_0"], frame_u_W_m2K=0),
    "psi_above_1": dict(WINDOWS["worked_psi_0"], psi_W_mK=1.5),
    "width_negative": dict(WINDOWS["worked_psi_0"], width_mm=-1),
    "width_nan": dict(WINDOWS["worked_psi_0"], width_mm=float("nan")),
    "misspelt": dict(WINDOWS["worked_psi_0"], fram_mm=90),
}


def test_refusals_carry_the_batch_s_messages(calc):
    lines = [dict(UNITS["double_argon90"], window=window) for window in REFUSED.values()]
    # A line cannot hold nan; the batch's words for it are checked in test_errors.
    expected = calc.batch(lines[:4] + lines[5:])
    expected.insert(4, {"error": "window.width_mm is not a finite number: nan"})
    for (name, window), line in zip(REFUSED.items(), expected):
        with pytest.raises(tavrilo.UnitError) as raised:
            tavrilo.evaluate(UNITS["double_argon90"], window=window)
        assert str(raised.value) == line["error"], name
    assert tavrilo.evaluate_many(lines) == [{"error": line["error"]} for line in expected]


def test_a_window_that_is_not_a_dict_is_a_type_error():
    with pytest.raises(TypeError, match="argument 'window' must be a dict, not 'int'"):
        tavrilo.evaluate(UNITS["double_argon90"], window=1230)
