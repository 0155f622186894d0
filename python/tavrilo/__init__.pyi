"""Centre-of-glazing U-values of insulating glass units."""

from collections.abc import Callable, Iterable, Iterator, Sequence
from typing import Any, SupportsIndex, Union

from tavrilo._shapes import Conditions as Conditions
from tavrilo._shapes import FrameWidths as FrameWidths
from tavrilo._shapes import IndoorFilm as IndoorFilm
from tavrilo._shapes import InterlayerConductivity as InterlayerConductivity
from tavrilo._shapes import PaneOptics as PaneOptics
from tavrilo._shapes import Real
from tavrilo._shapes import UnitOptics as UnitOptics
from tavrilo._shapes import Window as Window

__version__: str
# The six standards in the batch's order; a result's "Custom" is not one of them.
STANDARDS: tuple[str, str, str, str, str, str]

Unit = Union[str, dict[str, Any]]
# The batch's output line as Python objects.
Result = dict[str, Any]

class UnitError(ValueError):
    """A unit that cannot be read or computed; the message is tavrilo-calc's."""

def evaluate(
    unit: Unit,
    *,
    tilt: Real | None = None,
    indoor_film: IndoorFilm | None = None,
    conditions: Conditions | None = None,
    interlayer_conductivity: InterlayerConductivity | None = None,
    window: Window | None = None,
    optics: Sequence[PaneOptics | None] | None = None,
    unit_optics: UnitOptics | None = None,
    solar: bool | None = None,
    frame_absorptance: Real | None = None,
    detail: bool = False,
) -> Result:
    """Evaluates one unit by all six standards, as tavrilo-calc --batch does."""

def evaluate_many(
    units: Iterable[Unit],
    *,
    jobs: SupportsIndex | None = None,
    tilt: Real | None = None,
    indoor_film: IndoorFilm | None = None,
    conditions: Conditions | None = None,
    interlayer_conductivity: InterlayerConductivity | None = None,
    window: Window | None = None,
    optics: Sequence[PaneOptics | None] | None = None,
    unit_optics: UnitOptics | None = None,
    solar: bool | None = None,
    frame_absorptance: Real | None = None,
    detail: bool = False,
    progress: Callable[[int], object] | None = None,
) -> list[Result]:
    """Evaluates many units on several threads; {"error": message} for a unit refused."""

def evaluate_iter(
    units: Iterable[Unit],
    *,
    jobs: SupportsIndex | None = None,
    tilt: Real | None = None,
    indoor_film: IndoorFilm | None = None,
    conditions: Conditions | None = None,
    interlayer_conductivity: InterlayerConductivity | None = None,
    window: Window | None = None,
    optics: Sequence[PaneOptics | None] | None = None,
    unit_optics: UnitOptics | None = None,
    solar: bool | None = None,
    frame_absorptance: Real | None = None,
    detail: bool = False,
    progress: Callable[[int], object] | None = None,
) -> Iterator[Result]:
    """Yields the results of many units in order with bounded memory: for large studies."""

def parse_notation(text: str) -> dict[str, Any]:
    """Reads a unit's notation into the batch line's form."""

def notation(unit_dict: dict[str, Any]) -> str:
    """Writes the notation of a unit given in the batch line's form."""
