"""Centre-of-glazing U-values of insulating glass units.

The same engine as the tavrilo-calc command line and its batch: every result is the
same number, bit for bit, as tavrilo-calc --batch gives for the same unit.

>>> import tavrilo
>>> round(tavrilo.evaluate("6/16Ar90/6 --coat 2=0.04")["EN 673"], 2)
1.13

evaluate() takes one unit; evaluate_many() a list of them, on several threads; for
large studies, evaluate_iter() streams the results in order with bounded memory. All
of them are plain functions that pickle, so that multiprocessing and Dask can send them
to other processes.

STANDARDS names the six standards in the order of the batch's output. A result also
holds "Custom", the U-value under the unit's own conditions, when it has them: a
calculation rather than a standard, so STANDARDS does not list it.
"""

import numbers as _numbers
import operator
import os
import time

# Absolute, so that python3 -m doctest can run this file on its own.
from tavrilo import _core
from tavrilo._shapes import (Conditions, FrameWidths, IndoorFilm, InterlayerConductivity,
                             PaneOptics, UnitOptics, Window)

__all__ = [
    "STANDARDS",
    "Conditions",
    "FrameWidths",
    "IndoorFilm",
    "InterlayerConductivity",
    "PaneOptics",
    "UnitError",
    "UnitOptics",
    "Window",
    "evaluate",
    "evaluate_iter",
    "evaluate_many",
    "notation",
    "parse_notation",
]

__version__ = _core.VERSION
STANDARDS = _core.STANDARDS
UnitError = _core.UnitError
UnitError.__doc__ = "A unit that cannot be read or computed; the message is tavrilo-calc's."

# The command line's bound on --jobs.
_MAX_JOBS = 1024
# Units in flight per thread: enough that the other threads go on while one is on a slow unit (a
# refusal whose bound search takes as long as thousands of units) or while the interpreter
# collects garbage in the caller's, for tens of milliseconds on a large heap; few enough that a
# stream's memory stays a few megabytes.
_UNITS_PER_JOB = 1024
# How often evaluate_iter's progress callback is called at most.
_PROGRESS_INTERVAL_S = 0.5


def _type_error(argument, expected, value):
    return TypeError(f"argument '{argument}' must be {expected}, not '{type(value).__name__}'")


def _is_real_number(value):
    """Whether a value stands for one real number as the unit's dicts take them: a numbers.Real or
    a Decimal; of NumPy's, a scalar or an array of no dimensions of an integer or floating kind.
    Not a bool, a complex number, NumPy's bool, dates and durations, nor a longer array or
    Series, though they may convert to a float all the same."""
    dtype = getattr(value, "dtype", None)
    if dtype is not None:
        return getattr(value, "ndim", 1) == 0 and dtype.kind in ("i", "u", "f")
    if isinstance(value, bool) or not isinstance(value, _numbers.Number):
        return False
    return isinstance(value, _numbers.Real) or not isinstance(value, _numbers.Complex)


def _real(argument, value):
    """Any real number (int, float, numpy's, Decimal, Fraction) as the int or float it is."""
    if isinstance(value, (int, float)) and not isinstance(value, bool):
        return value
    if _is_real_number(value):
        if hasattr(type(value), "__index__"):
            try:
                return operator.index(value)
            except TypeError:
                pass
        if hasattr(type(value), "__float__"):
            try:
                return float(value)
            except (TypeError, ValueError):
                pass
    raise _type_error(argument, "a real number", value)


def _keys(arguments):
    """The batch line's optional keys among a call's arguments (its locals()), those not None."""
    keys = {}
    for name, kind in _core.OPTION_KEYS:
        value = arguments[name]
        if value is None:
            continue
        if kind == "number":
            value = _real(name, value)
        elif kind == "text" and not isinstance(value, str):
            raise _type_error(name, "a str", value)
        elif kind == "object" and not isinstance(value, dict):
            raise _type_error(name, "a dict", value)
        elif kind == "array":
            if not isinstance(value, (list, tuple)):
                raise _type_error(name, "a list", value)
            value = list(value)
        elif kind == "boolean":
            value = _flag(name, value)
        keys[name] = value
    return keys


def _flag(argument, value):
    if not isinstance(value, bool):
        raise _type_error(argument, "a bool", value)
    return value


def _jobs(jobs):
    if jobs is None:
        return min(os.cpu_count() or 1, _MAX_JOBS)
    if isinstance(jobs, bool) or not hasattr(type(jobs), "__index__"):
        raise _type_error("jobs", "an int", jobs)
    count = operator.index(jobs)
    if not 1 <= count <= _MAX_JOBS:
        raise ValueError(f"jobs must be from 1 to {_MAX_JOBS}, not {count}")
    return count


def evaluate(unit, *, tilt=None, indoor_film=None, conditions=None,
             interlayer_conductivity=None, window=None, optics=None, unit_optics=None,
             solar=None, frame_absorptance=None, detail=False):
    """Evaluates one unit by all six standards.

    unit: the notation tavrilo-calc reads ("6/16Ar60Kr30/6+1.52PVB+6 --coat 2=0.04"), or
    a dict in the batch line's form ({"panes": [...], "gaps": [...], "emissivity": [...]}):
    a pane is a number (mm of glass) or a laminate's notation ("6+1.52PVB+6", plies from
    outdoors, interlayers PVB, SGP or EVA); a gas space's "gas" is one gas with an optional
    "fraction" ({"width": 16, "gas": "argon", "fraction": 90}) or a blend of up to three
    ({"width": 16, "gas": {"argon": 60, "krypton": 30}}), the rest air. Its numbers may be
    of any real type (int, float, numpy's, Decimal).
    tilt, indoor_film, conditions: when not None, the batch line's keys of the same name,
    in place of any the unit holds: tilt in degrees from horizontal (0 to 180, 90 is
    vertical), indoor_film "standard" or "computed", conditions a dict with indoor_C,
    outdoor_C, indoor_convective_W_m2K (a number or "computed"),
    outdoor_convective_W_m2K and room_emissivity. None leaves what the unit or the
    standards say.
    interlayer_conductivity: when not None, the batch line's key of that name: the
    conductivity in W/(m K) of the laminates' interlayers that differ from the typical
    makers' data (PVB 0.23, SGP 0.35, EVA 0.35, not a standard's), as {"PVB": 0.20}.
    window: when not None, the batch line's "window": the whole window around the glass,
    a dict with width_mm, height_mm, frame_mm (a number, or a dict of left, right, top
    and bottom), frame_u_W_m2K, psi_W_mK and optionally mullions, transoms and bar_mm.
    The result then holds "window" with the glass and frame areas, the glass perimeter,
    the frame fraction, "Uw EN ISO 10077-1" and "K JGJ/T 151".
    optics: when not None, the batch line's "optics": one entry per pane, None for the
    built-in data (an uncoated glass pane of 2 to 25 mm is the generic clear float) or a
    dict of the six values from the maker's data sheet, tau_e, rho_e, rho_e_back, tau_v,
    rho_v and rho_v_back, "rho" from the face looking outdoors as the pane sits.
    unit_optics: when not None, the maker's unit figures, {"tau_e": 0.38,
    "absorptance": [0.31, 0.04]}, in place of the computed ones: the exact g.
    solar: True to also compute the solar and light figures (optics and unit_optics ask
    for them already): "g EN 410", "g JGJ/T 151", "g ISO 15099", "SHGC NFRC 200", "SC JGJ/T 151"
    and "optics" with tau_v, rho_v, rho_v_indoor, tau_e, rho_e, rho_e_indoor and each
    pane's absorptance (None where unknown, with the reason under "notes"). They come
    from integrated pane values; a coating's optics are never guessed from its emissivity.
    frame_absorptance: when not None, the frame's solar absorptance (0 to 1), for the
    whole window's g; needs window.
    detail: also return what each result is made of, under "detail".

    Returns the batch output line as a dict: a float per standard (None where a standard
    has no value, with the reason under "notes"), "Custom" for own conditions, "labels",
    "clipboard", and "detail" when asked for. It equals json.loads of the line
    tavrilo-calc --batch writes for the unit.
    Raises UnitError with tavrilo-calc's message when the unit cannot be read or
    computed, and TypeError naming the argument that has the wrong type.

    >>> import tavrilo
    >>> result = tavrilo.evaluate({"panes": [6, 6],
    ...     "gaps": [{"width": 16, "gas": "argon", "fraction": 90}],
    ...     "emissivity": [0.837, 0.04, 0.837, 0.837]})
    >>> result["labels"]
    ['K = 1.45', 'U = 1.13', 'U = 1.22', 'U = 1.45']
    >>> round(tavrilo.evaluate("6/12A/6", solar=True)["g EN 410"], 4)
    0.696
    """
    return _core.evaluate(unit, _keys(locals()), _flag("detail", detail))


def evaluate_iter(units, *, jobs=None, tilt=None, indoor_film=None, conditions=None,
                  interlayer_conductivity=None, window=None, optics=None, unit_optics=None,
                  solar=None, frame_absorptance=None, detail=False, progress=None):
    """Evaluates units on several threads; an iterator of their results in order, as they come.

    The form for large studies: it reads the units as it goes and holds only a few of them
    and their results at a time, so that any number of units, from a generator or a file,
    takes the same small memory. Wrap it in tqdm for a progress bar, or give progress.

    units: any iterable of units, each a notation str or a dict as evaluate() takes them.
    jobs: the number of threads (1 to 1024); None means one per core.
    tilt, indoor_film, conditions, interlayer_conductivity, window, optics, unit_optics,
    solar, frame_absorptance, detail: as evaluate() takes them, for every unit.
    progress: None, or a function called with the number of results yielded so far, about
    twice a second and once at the end.

    Gives each unit's result dict as evaluate() gives it, or {"error": message} in the
    place of a unit that cannot be read or computed, the message being tavrilo-calc's.
    Raises TypeError for an item that is neither str nor dict, when it comes to it.
    close() stops it early; so does dropping it.
    Ctrl-C stops it within a moment with KeyboardInterrupt.

    >>> import tavrilo
    >>> for result in tavrilo.evaluate_iter(["6/12A/6", "6/16Ar90/6"], jobs=2):
    ...     print(result["labels"][1])
    U = 2.8
    U = 2.6
    """
    return _stream(units, jobs, locals(), detail, progress)


def _stream(units, jobs, arguments, detail, progress):
    """evaluate_iter; arguments as _keys takes them."""
    if isinstance(units, (str, bytes, dict)) or not hasattr(units, "__iter__"):
        raise _type_error("units", "an iterable of units (str or dict)", units)
    if progress is not None and not callable(progress):
        raise _type_error("progress", "callable or None", progress)
    count = _jobs(jobs)
    keys = _keys(arguments)
    results = _core.Stream(iter(units), count, count * _UNITS_PER_JOB, keys,
                           _flag("detail", detail))
    return results if progress is None else _reported(results, progress)


def _reported(results, progress):
    done = 0
    reported = time.monotonic()
    try:
        for result in results:
            yield result
            done += 1
            now = time.monotonic()
            if now - reported >= _PROGRESS_INTERVAL_S:
                reported = now
                progress(done)
    finally:
        results.close()
    progress(done)


def evaluate_many(units, *, jobs=None, tilt=None, indoor_film=None, conditions=None,
                  interlayer_conductivity=None, window=None, optics=None, unit_optics=None,
                  solar=None, frame_absorptance=None, detail=False, progress=None):
    """Evaluates many units on several threads, as tavrilo-calc --batch does.

    units: any iterable of units, each a notation str or a dict as evaluate() takes them.
    jobs: the number of threads (1 to 1024); None means one per core.
    tilt, indoor_film, conditions, interlayer_conductivity, window, optics, unit_optics,
    solar, frame_absorptance, detail: as evaluate() takes them, for every unit.
    progress: as evaluate_iter() takes it.

    Returns a list in the order of the units: each unit's result dict as evaluate() gives
    it, or {"error": message} in the place of a unit that cannot be read or computed, the
    message being tavrilo-calc's. Raises TypeError for an item that is neither str nor
    dict. The list holds every result: for hundreds of thousands of units, use
    evaluate_iter(), which holds only a few. Ctrl-C stops it within a moment with
    KeyboardInterrupt.

    >>> import tavrilo
    >>> ["error" in r for r in tavrilo.evaluate_many(["6/12A/6", "6/12Q/6"], jobs=2)]
    [False, True]
    """
    return list(_stream(units, jobs, locals(), detail, progress))


def parse_notation(text):
    """Reads a unit's notation into the batch line's form.

    text: the notation as tavrilo-calc reads it, the layers from outdoors and any coatings.
    Raises UnitError with tavrilo-calc's message when the notation cannot be read.

    >>> import tavrilo
    >>> tavrilo.parse_notation("6/12Ar/6 --coat 2=0.04")["gaps"]
    [{'width': 12, 'gas': 'argon', 'fraction': 100}]
    """
    if not isinstance(text, str):
        raise _type_error("text", "a str", text)
    return _core.parse_notation(text)


def notation(unit_dict):
    """Writes the notation of a unit given in the batch line's form.

    The notation reads back to the same unit: notation(parse_notation(text)) is the
    shortest notation of the unit that text describes.
    Raises UnitError with tavrilo-calc's message when the unit cannot be read.

    >>> import tavrilo
    >>> tavrilo.notation({"panes": [6, 6], "gaps": [{"width": 16, "gas": "argon"}],
    ...     "emissivity": [0.837, 0.04, 0.837, 0.837]})
    '6/16Ar/6 --coat 2=0.04'
    """
    if not isinstance(unit_dict, dict):
        raise _type_error("unit_dict", "a dict", unit_dict)
    return _core.notation(unit_dict)


def __dir__():
    # What completion and dir() offer: the public names, not the modules this one imports.
    return sorted(__all__ + ["__version__"])
