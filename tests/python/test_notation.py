"""The notation's reader and writer: a round trip gives the same unit and the shortest text."""

import pytest

import tavrilo
from units import UNITS

ROUND_TRIPS = {
    "6/12A/6 --coat 2=0.04": "6/12A/6 --coat 2=0.04",
    "6/12Air/6 --coat=2=0.04": "6/12A/6 --coat 2=0.04",
    "6/16ar90/6": "6/16Ar90/6",
    "4/12Kr100/4/12xe/4 --coat 5=0.02 --coat 2=0.04": "4/12Kr/4/12Xe/4 --coat 2=0.04 --coat 5=0.02",
    "8.760": "8.76",
}


@pytest.mark.parametrize("text, shortest", ROUND_TRIPS.items())
def test_notation_round_trip(text, shortest):
    unit = tavrilo.parse_notation(text)
    assert tavrilo.notation(unit) == shortest
    assert tavrilo.parse_notation(shortest) == unit


@pytest.mark.parametrize("name", UNITS)
def test_dict_round_trip(name):
    unit = UNITS[name]
    assert tavrilo.parse_notation(tavrilo.notation(unit)) == unit


def test_parse_notation_gives_the_batch_line_s_form():
    assert tavrilo.parse_notation("6/16Ar90/6 --coat 2=0.04") == {
        "panes": [6, 6],
        "gaps": [{"width": 16, "gas": "argon", "fraction": 90}],
        "emissivity": [0.837, 0.04, 0.837, 0.837],
    }
