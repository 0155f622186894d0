// What the layers of a unit in its batch-line form are made of, for the fields, the picture and
// the sheet: a pane is a number (glass) or the engine's text of a laminate, whose plies and
// thickness only the engine reads and writes; a gas space names one gas with its fraction or a
// blend of gases with their percentages, the rest air.
(function (web) {
  "use strict";

  let engine;
  // The engine's readings and writings of laminates, kept while the page lives: a change
  // elsewhere draws and describes the same panes again. Few laminates are composed in a visit.
  const readings = new Map();
  const writings = new Map();

  function init(theEngine) {
    engine = theEngine;
  }

  // {thickness, plies} of a pane: plies null for glass, else [{material, thickness}] from
  // outdoors, material "glass" or an interlayer's name, thickness in mm.
  function pane(value) {
    if (typeof value === "number") return { thickness: value, plies: null };
    if (!readings.has(value)) {
      const reply = engine.readPane(value);
      if (reply.error) throw new Error(`the engine cannot read its own pane ${value}: ${reply.error}`);
      readings.set(value, { thickness: reply.thickness, plies: reply.plies });
    }
    return readings.get(value);
  }

  // The batch-line text of a laminate of `plies`, as the engine writes it. Written whatever the
  // plies hold: the engine's reading of the unit says what it refuses.
  function laminateText(plies) {
    const key = JSON.stringify(plies);
    if (!writings.has(key)) {
      const reply = engine.writePane(plies);
      if (reply.error) throw new Error(`the engine cannot write a pane of ${key}: ${reply.error}`);
      writings.set(key, reply.pane);
    }
    return writings.get(key);
  }

  // The gases of a gas space as [{gas, percent}], none for air.
  function gases(gap) {
    if (typeof gap.gas === "object") return Object.entries(gap.gas).map(([gas, percent]) => ({ gas, percent }));
    return gap.gas === "air" ? [] : [{ gas: gap.gas, percent: gap.fraction ?? 100 }];
  }

  // The percentage of air beside the gases, 0 for a gas space without air.
  function airPercent(gap) {
    const named = gases(gap);
    if (named.length === 0) return 100;
    return Math.max(
      0,
      named.reduce((rest, { percent }) => rest - percent, 100),
    );
  }

  web.layers = { init, pane, laminateText, gases, airPercent };
})((window.TavriloWeb = window.TavriloWeb || {}));
