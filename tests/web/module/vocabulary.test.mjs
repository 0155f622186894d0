// The engine's vocabulary as the page takes it, held to what the engine itself reads and writes:
// every gas it lists is one a batch line may name and the notation writes with its symbol, every
// standard and label is the batch's, every preset is a value a unit may take, and the usual
// ranges' notes are the window's own.
import assert from "node:assert/strict";
import { before, describe, test } from "node:test";

import { loadSiteEngine, nativeBatch } from "./engine_support.mjs";

const plainUnit = (gap) => ({ panes: [6, 6], gaps: [{ width: 16, ...gap }], emissivity: [0.837, 0.04, 0.837, 0.837] });

describe("the vocabulary", () => {
  let engine;
  let vocabulary;
  before(async () => {
    engine = await loadSiteEngine();
    vocabulary = engine.vocabulary();
  });

  test("names every gas as the batch line does, and the notation writes each one's symbol", () => {
    assert.equal(vocabulary.gases[0].name, "air");
    for (const gas of vocabulary.gases) {
      const line = plainUnit({ gas: gas.name, fraction: gas.in_blend ? 90 : 100 });
      assert.equal(engine.evaluate(line).error, undefined, gas.name);
      const notation = engine.writeNotation(line).notation;
      assert.match(notation, new RegExp(`^6/16${gas.symbol}(90)?/6`), gas.name);
      assert.equal(engine.readNotation(notation).error, undefined, notation);
    }
    // What is not in the list is refused with the list itself.
    const names = vocabulary.gases.map((gas) => gas.name).join(", ");
    assert.match(engine.evaluate(plainUnit({ gas: "neon" })).error, new RegExp(`must be one of ${names},`));
    // Only air is never named in a blend: it is the rest.
    assert.deepEqual(
      vocabulary.gases.filter((gas) => !gas.in_blend).map((gas) => gas.name),
      ["air"],
    );
  });

  test("lists the standards in the batch's order and the labelled ones in the labels' order", () => {
    const results = engine.compute(plainUnit({ gas: "argon", fraction: 90 }), ".");
    assert.deepEqual(
      vocabulary.standards.map((s) => s.name),
      Object.keys(results.values),
    );
    assert.deepEqual(
      vocabulary.standards.map((s) => s.family),
      engine.conditions().map((c) => c.method),
    );
    const prefixes = vocabulary.displayed_standards.map((s) => s.prefix);
    assert.deepEqual(
      results.labels.map((label, i) => label.slice(0, prefixes[i].length)),
      prefixes,
    );
    assert.deepEqual(
      vocabulary.interlayers,
      engine.laminates().interlayers.map((i) => i.name),
    );
  });

  test("offers only presets that a unit may take, the chart's gases among the gases", () => {
    const { presets } = vocabulary;
    for (const width of presets.gap_width_mm) {
      for (const fraction of presets.gas_fraction_percent) {
        assert.equal(engine.evaluate(plainUnit({ width, gas: "argon", fraction })).error, undefined);
      }
    }
    for (const { emissivity } of vocabulary.coatings) assert.ok(emissivity > 0 && emissivity <= 1);
    const gasNames = vocabulary.gases.map((gas) => gas.name);
    for (const { name } of vocabulary.chart_gases) assert.ok(gasNames.includes(name), name);
  });

  test("gives the batch line's keys, each of which a line may hold", () => {
    const { keys } = vocabulary;
    assert.deepEqual(
      keys.unit.map((k) => k.name),
      ["panes", "gaps", "emissivity"],
    );
    assert.deepEqual(keys.gap, ["width", "gas", "fraction"]);
    const sample = {
      tilt: 45,
      indoor_film: "computed",
      conditions: {
        indoor_C: 20,
        outdoor_C: 0,
        indoor_convective_W_m2K: 3.6,
        outdoor_convective_W_m2K: 20,
        room_emissivity: 0.9,
      },
      interlayer_conductivity: { PVB: 0.2 },
      window: { width_mm: 1000, height_mm: 1200, frame_mm: 80, frame_u_W_m2K: 1.4, psi_W_mK: 0.05 },
      optics: [null, null],
      unit_optics: { tau_e: 0.4, absorptance: [0.1, 0.1] },
      solar: true,
      frame_absorptance: 0.5,
    };
    assert.deepEqual(
      keys.options.map((k) => k.name),
      Object.keys(sample),
    );
    assert.deepEqual(keys.conditions, Object.keys(sample.conditions));
    const line = { ...plainUnit({ gas: "argon", fraction: 90 }), ...sample };
    const [native] = nativeBatch([JSON.stringify(line)]);
    assert.equal(JSON.parse(native).error, undefined);
    assert.equal(engine.evaluate(line).error, undefined);
  });
});
