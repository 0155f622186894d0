"""Centre-of-glazing U-values of insulating glass units."""

from typing import Any, Callable, Iterable, Iterator, SupportsFloat, SupportsIndex, Union

__version__: str
# The six standards in the batch's order; a result's "Custom" is not one of them.
STANDARDS: tuple[str, str, str, str, str, str]

Unit = Union[str, dict[str, Any]]
Real = Union[SupportsFloat, SupportsIndex]

class UnitError(ValueError):
    """A unit that cannot be read or computed; the message is tavrilo-calc's."""

def evaluate(
    unit: Unit,
    *,
    tilt: Real | None = None,
    indoor_film: str | None = None,
    conditions: dict[str, Any] | None = None,
    interlayer_conductivity: dict[str, Real] | None = None,
    window: dict[str, Any] | None = None,
    optics: list[dict[str, Real] | None] | None = None,
    unit_optics: dict[str, Any] | None = None,
    solar: bool | None = None,
    frame_absorptance: Real | None = None,
    detail: bool = False,
) -> dict[str, Any]:
    """Evaluates one unit by all six standards, as tavrilo-calc --batch does."""

def evaluate_many(
    units: Iterable[Unit],
    *,
    jobs: int | None = None,
    tilt: Real | None = None,
    indoor_film: str | None = None,
    conditions: dict[str, Any] | None = None,
    interlayer_conductivity: dict[str, Real] | None = None,
    window: dict[str, Any] | None = None,
    optics: list[dict[str, Real] | None] | None = None,
    unit_optics: dict[str, Any] | None = None,
    solar: bool | None = None,
    frame_absorptance: Real | None = None,
    detail: bool = False,
    progress: Callable[[int], object] | None = None,
) -> list[dict[str, Any]]:
    """Evaluates many units on several threads; {"error": message} for a unit refused."""

def evaluate_iter(
    units: Iterable[Unit],
    *,
    jobs: int | None = None,
    tilt: Real | None = None,
    indoor_film: str | None = None,
    conditions: dict[str, Any] | None = None,
    interlayer_conductivity: dict[str, Real] | None = None,
    window: dict[str, Any] | None = None,
    optics: list[dict[str, Real] | None] | None = None,
    unit_optics: dict[str, Any] | None = None,
    solar: bool | None = None,
    frame_absorptance: Real | None = None,
    detail: bool = False,
    progress: Callable[[int], object] | None = None,
) -> Iterator[dict[str, Any]]:
    """Yields the results of many units in order with bounded memory: for large studies."""

def parse_notation(text: str) -> dict[str, Any]:
    """Reads a unit's notation into the batch line's form."""

def notation(unit_dict: dict[str, Any]) -> str:
    """Writes the notation of a unit given in the batch line's form."""
