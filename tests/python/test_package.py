"""The package as Python tools see it: real signatures, help without the compiled core's
internals, and functions, results and errors that pickle, so that multiprocessing and Dask
can send them to other processes."""

import inspect
import multiprocessing
import pickle
import pydoc

import pytest

import tavrilo
from comparison import assert_identical
from units import UNITS

PUBLIC = [tavrilo.evaluate, tavrilo.evaluate_many, tavrilo.evaluate_iter,
          tavrilo.parse_notation, tavrilo.notation]

SIGNATURES = {
    "evaluate": "(unit, *, tilt=None, indoor_film=None, conditions=None, "
                "interlayer_conductivity=None, window=None, optics=None, unit_optics=None, "
                "solar=None, frame_absorptance=None, detail=False)",
    "evaluate_many": "(units, *, jobs=None, tilt=None, indoor_film=None, conditions=None, "
                     "interlayer_conductivity=None, window=None, optics=None, "
                     "unit_optics=None, solar=None, frame_absorptance=None, detail=False, "
                     "progress=None)",
    "parse_notation": "(text)",
    "notation": "(unit_dict)",
}


def test_signatures_are_python_s_own():
    for name, signature in SIGNATURES.items():
        assert str(inspect.signature(getattr(tavrilo, name))) == signature
    assert (inspect.signature(tavrilo.evaluate_iter).parameters.keys()
            == inspect.signature(tavrilo.evaluate_many).parameters.keys())


@pytest.mark.parametrize("function", [tavrilo.evaluate, tavrilo.evaluate_many,
                                      tavrilo.evaluate_iter], ids=lambda f: f.__name__)
def test_every_optional_key_of_the_batch_line_is_a_keyword(function):
    # The core's list of the line's optional keys is what the keywords are read by: a key
    # added there and not here, or here and not there, would be lost without a word.
    keywords = [name for name, parameter in inspect.signature(function).parameters.items()
                if parameter.kind is inspect.Parameter.KEYWORD_ONLY]
    options = [name for name, _ in tavrilo._core.OPTION_KEYS]
    assert [name for name in keywords if name in options] == options
    assert set(keywords) - set(options) <= {"jobs", "detail", "progress"}


def test_the_vocabulary_s_gases_and_interlayers_are_those_a_line_takes():
    assert tavrilo._core.GASES[0] == "air"
    for gas in tavrilo._core.GASES:
        unit = {"panes": [6, 6], "gaps": [{"width": 16, "gas": gas}],
                "emissivity": [0.837, 0.04, 0.837, 0.837]}
        assert "EN 673" in tavrilo.evaluate(unit)
    for interlayer in tavrilo._core.INTERLAYERS:
        assert "EN 673" in tavrilo.evaluate(f"6+1.52{interlayer}+6/12A/6")
    assert tavrilo._core.UNIT_KEYS == ("panes", "gaps", "emissivity")
    assert tavrilo.STANDARDS == tuple(tavrilo.evaluate("6/12A/6"))[:6]


@pytest.mark.parametrize("function", PUBLIC, ids=lambda f: f.__name__)
def test_help_shows_the_function_and_its_example(function):
    text = pydoc.render_doc(function, renderer=pydoc.plaintext)
    assert f"{function.__name__}(" in text and ">>> import tavrilo" in text
    assert "PyCapsule" not in text and "_core" not in text


@pytest.mark.parametrize("function", PUBLIC, ids=lambda f: f.__name__)
def test_functions_pickle_by_reference(function):
    assert pickle.loads(pickle.dumps(function)) is function


def test_results_and_errors_pickle():
    result = tavrilo.evaluate(UNITS["triple_argon_krypton"], detail=True)
    assert_identical(pickle.loads(pickle.dumps(result)), result)
    error = pickle.loads(pickle.dumps(tavrilo.UnitError("gaps[0].width is not a finite number")))
    assert type(error) is tavrilo.UnitError and str(error) == "gaps[0].width is not a finite number"


def test_a_process_pool_maps_evaluate():
    units = list(UNITS.values())
    with multiprocessing.get_context("spawn").Pool(2) as pool:
        results = pool.map(tavrilo.evaluate, units)
    assert_identical(results, tavrilo.evaluate_many(units))


def test_completion_offers_the_public_names_only():
    import rlcompleter
    completer = rlcompleter.Completer({"tavrilo": tavrilo})
    offered = set()
    while (name := completer.complete("tavrilo.", len(offered))) is not None:
        offered.add(name.removeprefix("tavrilo.").rstrip("("))
    assert not offered & {"os", "operator", "time", "_core"}
    assert set(tavrilo.__all__) <= offered
