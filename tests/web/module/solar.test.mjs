// The solar and light figures through the module, against the native command line: compute's
// figures beside U for every unit (the page always asks for them), the notation the page's link
// holds, the names the page takes from the vocabulary, and the refusals of optical data.
import assert from "node:assert/strict";
import { before, describe, test } from "node:test";

import { loadSiteEngine, nativeBatch, runCalc } from "./engine_support.mjs";

const lowE = { tau_e: 0.42, rho_e: 0.33, rho_e_back: 0.28, tau_v: 0.7, rho_v: 0.06, rho_v_back: 0.05 };
const window = { width_mm: 1230, height_mm: 1480, frame_mm: 132, frame_u_W_m2K: 0.96, psi_W_mK: 0.06 };

function unit(extra, emissivity = [0.837, 0.04, 0.837, 0.837]) {
  return { panes: [6, 6], gaps: [{ width: 16, gas: "argon", fraction: 90 }], emissivity, ...extra };
}

// Each case is a unit the page may show: the engine's figures must be the command line's.
const cases = {
  "maker's data for the coated pane": unit({ optics: [lowE, null] }),
  "clear double, the built-in float": unit({}, [0.837, 0.837, 0.837, 0.837]),
  "coated without data": unit({}),
  "maker's unit figures": unit({ unit_optics: { tau_e: 0.38, absorptance: [0.31, 0.04] } }),
  SF6: unit({ optics: [lowE, null], gaps: [{ width: 12, gas: "sf6", fraction: 100 }] }),
  "tilted 30°": unit({ optics: [lowE, null], tilt: 30 }),
  "laminated outdoor pane": unit({ panes: ["4+0.76PVB+4", 6] }, [0.837, 0.837, 0.837, 0.837]),
  "window with the frame's absorptance": unit({ optics: [lowE, null], window, frame_absorptance: 0.5 }),
  "window without it": unit({ optics: [lowE, null], window }),
  "triple, clear outer panes": unit(
    {
      panes: [4, 4, 4],
      gaps: [
        { width: 12, gas: "air" },
        { width: 12, gas: "air" },
      ],
      optics: [null, lowE, null],
    },
    [0.837, 0.837, 0.837, 0.04, 0.837, 0.837],
  ),
};

let engine;
let vocabulary;
before(async () => {
  engine = await loadSiteEngine();
  vocabulary = engine.vocabulary();
});

const solarNames = () => [...vocabulary.solar.ratings, vocabulary.solar.shading_coefficient];

describe("the solar figures in compute", () => {
  test("equal the command line's at full precision, with its reasons and optics", () => {
    const lines = Object.values(cases).map((line) => JSON.stringify({ ...line, solar: true }));
    const native = nativeBatch(lines);
    Object.entries(cases).forEach(([name, line], i) => {
      const expected = JSON.parse(native[i]);
      const { solar, window: wholeWindow } = engine.compute(line, ".");
      for (const result of solarNames()) {
        assert.equal(solar.values[result], expected[result], `${name}: ${result}`);
        assert.equal(solar.notes[result], expected.notes?.[result], `${name}: ${result}'s reason`);
      }
      if (expected.optics === null) {
        // Nothing of the unit's optics is known: every member empty, for the reason the page shows.
        for (const member of vocabulary.solar.optics.slice(0, -1))
          assert.equal(solar.optics[member], null, `${name}: ${member}`);
        assert.ok(
          solar.optics.absorptance.every((a) => a === null),
          name,
        );
        assert.equal(solar.notes.optics, expected.notes[vocabulary.solar.ratings[0]], name);
      } else {
        for (const member of vocabulary.solar.optics)
          assert.deepEqual(solar.optics[member], expected.optics[member], `${name}: ${member}`);
        assert.equal(solar.notes.optics, expected.notes?.optics, name);
      }
      if (expected.window) {
        for (const member of ["tau_v", "g JGJ/T 151"]) {
          assert.equal(wholeWindow.solar.values[member], expected.window[member], `${name}: window ${member}`);
          assert.equal(
            wholeWindow.solar.notes[member],
            expected.window.notes?.[member],
            `${name}: window ${member}'s reason`,
          );
        }
      }
    });
  });

  test("write the figures as the command line's table does, n/a where there is none", () => {
    for (const [name, line] of Object.entries(cases)) {
      const notation = engine.compute(line, ".").notation;
      const table = runCalc([
        ...notation.match(/"[^"]*"|\S+/g).map((word) => word.replace(/^"|"$/g, "")),
        "--solar",
      ]).stdout;
      const { solar } = engine.compute(line, ".");
      const rows = { ...solar.fixed4, tau_v: solar.optics_fixed4.tau_v, tau_e: solar.optics_fixed4.tau_e };
      for (const [result, text] of Object.entries(rows)) {
        const shown = new RegExp(`^${result.replace(/[/]/g, "\\/")} +(\\S+)`, "m").exec(
          table.slice(table.indexOf("Solar and light")),
        );
        assert.equal(text, shown[1], `${name}: ${result}`);
      }
    }
  });

  test("are computed for every unit without asking, and the link asks for nothing more", () => {
    const plain = unit({}, [0.837, 0.837, 0.837, 0.837]);
    const result = engine.compute(plain, ",");
    assert.equal(result.notation, "6/16Ar90/6");
    assert.match(result.solar.fixed4["g EN 410"], /^0,\d{4}$/);
    assert.deepEqual(result.solar.built_in_clear_float, [true, true]);
    assert.match(result.solar.source, /integrated values/);
    const given = engine.compute(cases["maker's data for the coated pane"], ".");
    assert.deepEqual(given.solar.built_in_clear_float, [false, true]);
    // The link's notation gives the same unit back, its data and all.
    const read = engine.readNotation(given.notation).unit;
    assert.deepEqual(read.optics, [lowE, null]);
    assert.deepEqual(engine.compute(read, ".").solar, given.solar);
  });

  test("a refused optical value is refused with the command line's words in both languages", () => {
    const refused = [
      unit({ optics: [{ ...lowE, tau_e: 1.42 }, null] }),
      unit({ optics: [{ ...lowE, rho_v: 0.4 }, null] }),
      unit({ optics: [lowE] }),
      unit({ unit_optics: { tau_e: 0.8, absorptance: [0.3, 0.04] } }),
      unit({ optics: [lowE, null], window, frame_absorptance: 1.5 }),
    ];
    const native = nativeBatch(refused.map((line) => JSON.stringify(line)));
    refused.forEach((line, i) => {
      const expected = JSON.parse(native[i]).error;
      assert.match(expected, /\p{Script=Han}/u, expected);
      assert.equal(engine.compute(line, ".").error, expected);
    });
  });
});

describe("the solar names in the vocabulary", () => {
  test("are the members of the command line's JSON, in its order", () => {
    const [native] = nativeBatch([JSON.stringify({ ...cases["clear double, the built-in float"], solar: true })]);
    const members = Object.keys(JSON.parse(native));
    const first = members.indexOf(vocabulary.solar.ratings[0]);
    assert.deepEqual(members.slice(first, first + 6), [...solarNames(), "optics"]);
    assert.deepEqual(Object.keys(JSON.parse(native).optics), vocabulary.solar.optics);
    assert.deepEqual(vocabulary.keys.pane_optics, Object.keys(lowE));
    assert.deepEqual(vocabulary.keys.unit_optics, ["tau_e", "absorptance"]);
  });
});
