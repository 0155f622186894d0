"""The shapes of the batch line's keys that tavrilo's functions take as dicts, for type checkers
and for annotating a dict made before the call (conditions: tavrilo.Conditions = {...}). The
keys are the batch line's; the module checks every value when called."""

from collections.abc import Sequence
from typing import Literal, NotRequired, SupportsFloat, SupportsIndex, TypedDict, Union

# Any real number: int, float, numpy's, Decimal, Fraction.
Real = Union[SupportsFloat, SupportsIndex]

IndoorFilm = Literal["standard", "computed"]


class Conditions(TypedDict):
    indoor_C: Real
    outdoor_C: Real
    indoor_convective_W_m2K: Real | Literal["computed"]
    outdoor_convective_W_m2K: Real
    room_emissivity: Real


class InterlayerConductivity(TypedDict, total=False):
    PVB: Real
    SGP: Real
    EVA: Real


class FrameWidths(TypedDict):
    left: Real
    right: Real
    top: Real
    bottom: Real


class Window(TypedDict):
    width_mm: Real
    height_mm: Real
    frame_mm: Real | FrameWidths
    frame_u_W_m2K: Real
    psi_W_mK: Real
    mullions: NotRequired[Real]
    transoms: NotRequired[Real]
    bar_mm: NotRequired[Real]


# A pane's figures from the maker's data sheet, "rho" from the face looking outdoors.
class PaneOptics(TypedDict):
    tau_e: Real
    rho_e: Real
    rho_e_back: Real
    tau_v: Real
    rho_v: Real
    rho_v_back: Real


# The maker's figures of the whole unit: its solar transmittance and each pane's absorptance.
class UnitOptics(TypedDict):
    tau_e: Real
    absorptance: Sequence[Real]
