"""The solar and light figures: the keywords give the batch's results bit for bit, the
published NFRC 200 check holds, and the refusals carry the batch's messages."""

import pytest

import tavrilo
from comparison import assert_identical
from units import UNITS

LOW_E = {"tau_e": 0.42, "rho_e": 0.33, "rho_e_back": 0.28, "tau_v": 0.70, "rho_v": 0.06,
         "rho_v_back": 0.05}
SOLAR_NAMES = ["g EN 410", "g JGJ/T 151", "g ISO 15099", "SHGC NFRC 200", "SC JGJ/T 151"]


@pytest.mark.parametrize("keywords, keys", [
    ({"solar": True}, {"solar": True}),
    ({"optics": [LOW_E, None]}, {"optics": [LOW_E, None]}),
    ({"unit_optics": {"tau_e": 0.38, "absorptance": [0.31, 0.04]}},
     {"unit_optics": {"tau_e": 0.38, "absorptance": [0.31, 0.04]}}),
], ids=["solar", "optics", "unit_optics"])
def test_the_keywords_equal_the_batch_s_keys(calc, keywords, keys):
    names = ["double_air_lowe", "double_wide_air_uncoated", "double_sf6"]
    expected = calc.batch([dict(UNITS[name], **keys) for name in names], "--detail")
    for name, line in zip(names, expected):
        assert "g EN 410" in line, name
        assert_identical(tavrilo.evaluate(UNITS[name], detail=True, **keywords), line, name)
    assert_identical(tavrilo.evaluate_many([UNITS[n] for n in names], detail=True, jobs=2,
                                           **keywords), expected)


def test_the_published_nfrc_200_double():
    unit = {"panes": [3.048, 3.048], "gaps": [{"width": 12.7, "gas": "air"}],
            "emissivity": [0.84, 0.84, 0.84, 0.84]}
    result = tavrilo.evaluate(unit, unit_optics={
        "tau_e": 0.703296, "absorptance": [0.096489921212, 0.072256758809]})
    assert result["SHGC NFRC 200"] == pytest.approx(0.763304, abs=1e-4)


def test_without_a_request_there_are_no_solar_keys():
    result = tavrilo.evaluate(UNITS["double_wide_air_uncoated"])
    assert not set(SOLAR_NAMES + ["optics"]) & set(result)


def test_a_coated_pane_without_data_names_itself():
    result = tavrilo.evaluate(UNITS["double_air_lowe"], solar=True)
    for name in SOLAR_NAMES:
        assert result[name] is None
        assert result["notes"][name] == (
            "pane 1 is coated: give its optical data from the maker's data sheet"
            "; 第 1 片玻璃有镀膜：请按厂家数据表给出其光学数据")
    assert result["optics"] is None


@pytest.mark.parametrize("keywords, message", [
    ({"optics": [None]}, "optics must have one entry per pane (2)"),
    ({"optics": [dict(LOW_E, tau_e=1.5), None]},
     "pane 1's optical data: tau_e must be 0 to 1, got 1.5"),
    ({"unit_optics": {"tau_e": 0.5, "absorptance": [0.3, 0.4]}},
     "tau_e and the absorptances must add up to at most 1, got 1.2"),
], ids=["list_length", "value", "unit_sum"])
def test_refusals_carry_the_batch_s_message(calc, keywords, message):
    with pytest.raises(tavrilo.UnitError) as refused:
        tavrilo.evaluate(UNITS["double_air_lowe"], **keywords)
    assert message in str(refused.value)
    line = dict(UNITS["double_air_lowe"], **keywords)
    assert calc.batch([line])[0]["error"] == str(refused.value)


@pytest.mark.parametrize("keywords, argument", [
    ({"solar": 1}, "solar"), ({"optics": "x"}, "optics"), ({"unit_optics": [0.4]}, "unit_optics"),
])
def test_a_wrong_type_names_the_argument(keywords, argument):
    with pytest.raises(TypeError, match=f"argument '{argument}'"):
        tavrilo.evaluate("6/12A/6", **keywords)
