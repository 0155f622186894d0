"""Gas blends, laminated panes and the interlayers' conductivity: in dicts, in notation and as
keywords, equal to the command line bit for bit, with its refusals."""

import decimal

import numpy
import pytest

import tavrilo
from comparison import assert_identical

CLEAR = 0.837

# The façade unit of a tender's glazing line, and others that cover blends and laminates.
GLASS = {
    "facade_blend_laminate": {
        "panes": [6, "6+1.52PVB+6"],
        "gaps": [{"width": 16, "gas": {"argon": 60, "krypton": 30}}],
        "emissivity": [CLEAR, 0.03, CLEAR, CLEAR]},
    "three_gas_blend": {
        "panes": [4, 4, 4],
        "gaps": [{"width": 14, "gas": {"argon": 50, "krypton": 30, "xenon": 10}},
                 {"width": 12, "gas": "krypton", "fraction": 90}],
        "emissivity": [CLEAR, 0.02, CLEAR, CLEAR, 0.02, CLEAR]},
    "laminates_of_every_interlayer": {
        "panes": ["4+0.76PVB+4+0.76PVB+4", "8+1.52SGP+8", "4+0.38EVA+4"],
        "gaps": [{"width": 12, "gas": "air"}, {"width": 12, "gas": {"krypton": 90, "xenon": 10}}],
        "emissivity": [CLEAR, 0.04, CLEAR, CLEAR, CLEAR, CLEAR]},
    "xenon": {"panes": [6, 6], "gaps": [{"width": 12, "gas": "xenon"}],
              "emissivity": [CLEAR, 0.04, CLEAR, CLEAR]},
    "sf6_blend": {"panes": [6, 6], "gaps": [{"width": 12, "gas": {"argon": 50, "sf6": 40}}],
                  "emissivity": [CLEAR, 0.04, CLEAR, CLEAR]},
}


@pytest.mark.parametrize("detail", [False, True], ids=["values", "detail"])
def test_blends_and_laminates_equal_the_batch_bit_for_bit(calc, detail):
    options = ["--detail"] if detail else []
    expected = calc.batch(GLASS.values(), *options)
    for (name, unit), line in zip(GLASS.items(), expected):
        assert "error" not in line, name
        assert_identical(tavrilo.evaluate(unit, detail=detail), line, name)
    assert_identical(tavrilo.evaluate_many(GLASS.values(), jobs=2, detail=detail), expected)


@pytest.mark.parametrize("name", GLASS)
def test_the_notation_reads_back_to_the_same_unit_and_results(calc, name):
    notation = tavrilo.notation(GLASS[name])
    assert_identical(tavrilo.evaluate(notation), calc.single(notation))
    assert_identical(tavrilo.evaluate(notation), tavrilo.evaluate(GLASS[name]))


@pytest.mark.parametrize("conductivity", [{"PVB": 0.20}, {"SGP": 0.3, "EVA": 0.25},
                                          {"PVB": numpy.float64(0.2), "EVA": decimal.Decimal("0.3")}],
                         ids=["PVB", "SGP_EVA", "numbers_of_other_kinds"])
def test_the_interlayer_keyword_equals_the_batch_s_key(calc, conductivity):
    unit = GLASS["laminates_of_every_interlayer"]
    plain = {k: float(v) for k, v in conductivity.items()}
    expected = calc.batch([dict(unit, interlayer_conductivity=plain)], "--detail")[0]
    assert "error" not in expected
    result = tavrilo.evaluate(unit, interlayer_conductivity=conductivity, detail=True)
    assert_identical(result, expected)
    assert result["EN 673"] != tavrilo.evaluate(unit)["EN 673"]
    notation = tavrilo.notation(unit)
    assert_identical(tavrilo.evaluate(notation, interlayer_conductivity=conductivity,
                                      detail=True), expected)


def test_a_laminate_conducts_less_than_glass_of_its_thickness():
    laminate = tavrilo.evaluate("6/16Ar90/6+1.52PVB+6 --coat 2=0.04")["EN 673"]
    glass = tavrilo.evaluate("6/16Ar90/13.52 --coat 2=0.04")["EN 673"]
    assert laminate < glass


REFUSED = {
    "blend_over_100": {"gas": {"argon": 60, "krypton": 50}},
    "blend_names_air": {"gas": {"argon": 60, "air": 40}},
    "blend_zero": {"gas": {"argon": 0, "krypton": 30}},
    "blend_nan": {"gas": {"argon": float("nan"), "krypton": 30}},
    "blend_unknown_gas": {"gas": {"neon": 60}},
}


def test_refused_glass_carries_the_batch_s_messages(calc):
    unit = GLASS["facade_blend_laminate"]
    lines = [dict(unit, gaps=[dict({"width": 16}, **gap)]) for gap in REFUSED.values()]
    lines += [dict(unit, panes=[6, "6+1.52PVC+6"]), dict(unit, panes=[6, "6+1.52PVB"]),
              dict(unit, interlayer_conductivity={"PVB": 0}),
              dict(unit, interlayer_conductivity={"PVC": 0.2})]
    expected = calc.batch([line for i, line in enumerate(lines) if i != 3])
    expected.insert(3, {"error": "gaps[0].gas.argon is not a finite number: nan"})
    results = tavrilo.evaluate_many(lines, jobs=2)
    for line, want, got in zip(lines, expected, results):
        assert "error" in want, line
        assert got == {"error": want["error"]}
        with pytest.raises(tavrilo.UnitError) as raised:
            tavrilo.evaluate(line)
        assert str(raised.value) == want["error"]


def test_an_interlayer_keyword_that_is_not_a_dict_is_a_type_error():
    with pytest.raises(TypeError, match="argument 'interlayer_conductivity' must be a dict"):
        tavrilo.evaluate(GLASS["xenon"], interlayer_conductivity=0.2)
