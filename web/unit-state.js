// The one state object of the page: the unit being composed, with room for five panes and four
// gas spaces so that panes hidden by a smaller structure keep their values, as in the window.
// The URL fragment and the notation field mirror the unit that this state gives.
(function (web) {
  "use strict";

  const maxPanes = 5;
  const defaultNotation = "6/12A/6 --coat 2=0.04";
  const verticalTilt = 90;
  // What the fields of own conditions start from: a winter design day.
  const startingConditions = {
    indoor_C: 20,
    outdoor_C: -10,
    indoor_convective_W_m2K: 3.6,
    outdoor_convective_W_m2K: 20,
    room_emissivity: 0.9,
  };
  // What the window's fields start from: a casement of 1230 × 1480 mm in a 132 mm frame.
  const startingWindow = {
    width_mm: 1230,
    height_mm: 1480,
    frame: { left: 132, right: 132, top: 132, bottom: 132 },
    mullions: 0,
    transoms: 0,
    bar_mm: 80,
    frame_u_W_m2K: 0.96,
    psi_W_mK: 0.06,
  };
  const frameSides = ["left", "right", "top", "bottom"];

  // What a pane made laminated starts as: its glass on both sides of the commonest interlayer.
  function startingPlies(thickness) {
    return [
      { material: "glass", thickness },
      { material: "PVB", thickness: 0.76 },
      { material: "glass", thickness },
    ];
  }

  // `blank` is the engine's reading of a one-pane unit: the thickness and uncoated
  // emissivity that a newly shown pane starts with.
  function create(blank) {
    const [thickness] = blank.panes;
    const clear = blank.emissivity[0];
    return {
      paneCount: 1,
      clearEmissivity: clear,
      // A pane is glass of `thickness`, or when `laminated` the laminate of `plies` (null
      // until it is first made one); each keeps its values while the other is shown.
      // `optics`: the pane's six values from the maker's data sheet (each null until typed),
      // used while `opticsOn` and all six are given; otherwise the built-in data or none.
      panes: Array.from({ length: maxPanes }, () => ({
        thickness,
        emissivity: [clear, clear],
        laminated: false,
        plies: null,
        opticsOn: false,
        optics: null,
      })),
      // A gas space's `gas` with its `fraction`, and the further gases of a blend, each
      // {gas, fraction}; the rest air.
      gaps: Array.from({ length: maxPanes - 1 }, () => ({ width: 12, gas: "air", fraction: 100, blend: [] })),
      // The interlayers' conductivities the reader gives instead of the engine's typical ones,
      // by the interlayer's name; in the unit only while one of its panes is a laminate.
      interlayerConductivity: {},
      // Degrees from horizontal, and where the detailed family's indoor film comes from.
      tilt: verticalTilt,
      indoorFilm: "standard",
      // The reader's own conditions, kept while they are switched off.
      ownConditions: false,
      conditions: { ...startingConditions },
      indoorFilmComputed: false,
      // The window the unit is glazed into, kept while it is switched off.
      hasWindow: false,
      window: structuredClone(startingWindow),
      // The frame's solar absorptance for the window's g; null while not given.
      frameAbsorptance: null,
    };
  }

  // A gas space in its batch-line form. Air in air is air, as the notation writes it; the
  // state keeps the fraction and blend typed for another gas, for when it is chosen again.
  function gasSpaceOf(gap) {
    if (gap.gas === "air") return { width: gap.width, gas: "air", fraction: 100 };
    if (gap.blend.length === 0) return { width: gap.width, gas: gap.gas, fraction: gap.fraction };
    const gases = [[gap.gas, gap.fraction], ...gap.blend.map((other) => [other.gas, other.fraction])];
    return { width: gap.width, gas: Object.fromEntries(gases) };
  }

  // The batch line's "window": one frame width where all sides are alike, and the bars only
  // where there are any.
  function windowOf(state) {
    const { frame, mullions, transoms, bar_mm, ...rest } = state.window;
    const even = frameSides.every((side) => frame[side] === frame.left);
    const opening = {
      width_mm: rest.width_mm,
      height_mm: rest.height_mm,
      frame_mm: even ? frame.left : { ...frame },
      frame_u_W_m2K: rest.frame_u_W_m2K,
      psi_W_mK: rest.psi_W_mK,
    };
    return mullions + transoms > 0 ? { ...opening, mullions, transoms, bar_mm } : opening;
  }

  // The pane's data when they are on and complete, in the batch line's form; else null.
  function paneOpticsOf(pane) {
    if (!pane.opticsOn || pane.optics === null) return null;
    const values = web.vocabulary.keys.pane_optics.map((key) => pane.optics[key]);
    return values.every((value) => typeof value === "number") ? { ...pane.optics } : null;
  }

  // The batch-line form of the unit that the state shows.
  // Position and conditions only where they differ from an upright unit under the standards'
  // own conditions, as the engine writes a unit.
  function unitOf(state) {
    const panes = state.panes.slice(0, state.paneCount);
    const unit = {
      panes: panes.map((pane) => (pane.laminated ? web.layers.laminateText(pane.plies) : pane.thickness)),
      gaps: state.gaps.slice(0, state.paneCount - 1).map(gasSpaceOf),
      emissivity: panes.flatMap((pane) => pane.emissivity),
    };
    if (panes.some((pane) => pane.laminated) && Object.keys(state.interlayerConductivity).length > 0) {
      unit.interlayer_conductivity = { ...state.interlayerConductivity };
    }
    if (state.tilt !== verticalTilt) unit.tilt = state.tilt;
    if (state.indoorFilm !== "standard") unit.indoor_film = state.indoorFilm;
    if (state.ownConditions) {
      unit.conditions = { ...state.conditions };
      if (state.indoorFilmComputed) unit.conditions.indoor_convective_W_m2K = "computed";
    }
    const optics = panes.map(paneOpticsOf);
    if (optics.some((entry) => entry !== null)) unit.optics = optics;
    if (state.hasWindow) unit.window = windowOf(state);
    if (state.hasWindow && state.frameAbsorptance !== null) unit.frame_absorptance = state.frameAbsorptance;
    return unit;
  }

  // A copy of the state showing `unit`; panes beyond it keep what they held.
  function withUnit(state, unit) {
    const next = structuredClone(state);
    next.paneCount = unit.panes.length;
    unit.panes.forEach((value, p) => {
      const { thickness, plies } = web.layers.pane(value);
      next.panes[p] = {
        ...next.panes[p],
        emissivity: unit.emissivity.slice(2 * p, 2 * p + 2),
        laminated: plies !== null,
        ...(plies === null ? { thickness } : { plies }),
      };
    });
    unit.gaps.forEach((gap, g) => {
      const [first = { gas: "air", percent: 100 }, ...others] = web.layers.gases(gap);
      next.gaps[g] = {
        width: gap.width,
        gas: first.gas,
        fraction: first.percent,
        blend: others.map(({ gas, percent }) => ({ gas, fraction: percent })),
      };
    });
    unit.panes.forEach((_, p) => {
      const given = unit.optics?.[p] ?? null;
      // A pane's typed data stay while a unit without them is shown, switched off.
      next.panes[p].opticsOn = given !== null;
      if (given !== null) next.panes[p].optics = { ...given };
    });
    next.interlayerConductivity = { ...(unit.interlayer_conductivity ?? {}) };
    next.tilt = unit.tilt ?? verticalTilt;
    next.indoorFilm = unit.indoor_film ?? "standard";
    next.ownConditions = unit.conditions !== undefined;
    if (next.ownConditions) {
      const computed = unit.conditions.indoor_convective_W_m2K === "computed";
      next.conditions = {
        ...unit.conditions,
        indoor_convective_W_m2K: computed
          ? state.conditions.indoor_convective_W_m2K
          : unit.conditions.indoor_convective_W_m2K,
      };
      next.indoorFilmComputed = computed;
    }
    next.hasWindow = unit.window !== undefined;
    next.frameAbsorptance = unit.frame_absorptance ?? (next.hasWindow ? null : state.frameAbsorptance);
    if (next.hasWindow) {
      const { frame_mm, ...rest } = unit.window;
      const frame =
        typeof frame_mm === "number" ? Object.fromEntries(frameSides.map((side) => [side, frame_mm])) : frame_mm;
      next.window = { ...next.window, mullions: 0, transoms: 0, ...rest, frame };
    }
    return next;
  }

  // A copy of the state with one change applied by `edit(copy)`.
  function edited(state, edit) {
    const next = structuredClone(state);
    edit(next);
    return next;
  }

  web.unitState = {
    maxPanes,
    defaultNotation,
    create,
    unitOf,
    withUnit,
    edited,
    startingPlies,
    gasSpaceOf,
    paneOpticsOf,
  };
})((window.TavriloWeb = window.TavriloWeb || {}));
