// Gas blends, laminated panes and interlayer conductivities through the module as the page uses
// them, against the native command line: the same results bit for bit, the same notation, the
// same refusals word for word, and a laminate's plies read and written by the engine alone.
import assert from "node:assert/strict";
import { before, describe, test } from "node:test";

import { loadSiteEngine, nativeBatch, nativeNotationError, runCalc } from "./engine_support.mjs";

// A façade unit from a tender, and others that meet every interlayer, blends of two and three
// gases, xenon and SF6 alone and in a blend, and an override of each interlayer.
const units = [
  "6/16Ar60Kr30/6+1.52PVB+6 --coat 2=0.03",
  "6+1.52PVB+6/16Ar90/6 --coat 2=0.04",
  "4+0.76PVB+4+0.76PVB+4/14Kr90Xe10/6 --coat 3=0.02",
  "8+1.52SGP+8/12Ar50Kr30Xe10/4+0.38EVA+4 --coat 2=0.04 --coat 3=0.04",
  "6/12Xe/6 --coat 2=0.04",
  "6/12SF6/6 --coat 2=0.04",
  "6/12Ar70SF610/6 --coat 2=0.04",
  "6+1.52PVB+6/16Ar90/6 --coat 2=0.04 --interlayer PVB=0.2",
  "8+1.52SGP+8/16A/4+0.38EVA+4 --interlayer SGP=0.3 --interlayer EVA=0.18",
  "4+0.76PVB+4/12Ar60Kr30/4/12Kr/6+0.76SGP+6 --coat 2=0.02 --coat 5=0.02 --tilt 20",
];

// What the command line refuses in a notation, each for one reason that names the value.
const refusedNotations = [
  "6/16Ar60Ar30/6",
  "6/16Ar60Kr50/6",
  "6/16Ar0Kr30/6",
  "6+0PVB+6/12A/6",
  "6+1.52PVB/12A/6",
  "6+1.52XYZ+6/12A/6",
  "6+1.52PVB+6/12A/6 --interlayer PVB=0",
  "6+1.52PVB+6/12A/6 --interlayer PVB=-0.2",
];

let engine;
before(async () => {
  engine = await loadSiteEngine();
});

const notationArgs = (notation) => notation.split(" ");

describe("blends and laminates", () => {
  test("a unit read from its notation gives the command line's results and notation", () => {
    const lines = units.map((notation) => {
      const read = engine.readNotation(notation);
      assert.ok(!read.error, `${notation}: ${read.error}`);
      return JSON.stringify(read.unit);
    });
    const native = nativeBatch(lines);
    units.forEach((notation, i) => {
      assert.equal(JSON.stringify(engine.evaluate(lines[i])), native[i], notation);
      const computed = engine.compute(lines[i], ".");
      assert.equal(computed.notation, notation, "the notation reads back to itself");
      const json = JSON.parse(runCalc([...notationArgs(notation), "--json"]).stdout);
      for (const [standard, value] of Object.entries(computed.values)) {
        assert.equal(value, json[standard], `${notation}: ${standard}`);
      }
      assert.equal(computed.clipboard, json.clipboard, notation);
    });
  });

  test("the batch-line forms of blends and laminates are the ones the README names", () => {
    const { unit } = engine.readNotation("6+1.52PVB+6/16Ar60Kr30/6 --interlayer PVB=0.2");
    assert.deepEqual(unit.panes, ["6+1.52PVB+6", 6]);
    assert.deepEqual(unit.gaps[0].gas, { argon: 60, krypton: 30 });
    assert.deepEqual(unit.interlayer_conductivity, { PVB: 0.2 });
  });

  test("a laminate's plies and thickness come from the engine, both ways", () => {
    const cases = [
      [
        "6+1.52PVB+6",
        13.52,
        [
          ["glass", 6],
          ["PVB", 1.52],
          ["glass", 6],
        ],
      ],
      [
        "4+0.76PVB+4+0.76PVB+4",
        13.52,
        [
          ["glass", 4],
          ["PVB", 0.76],
          ["glass", 4],
          ["PVB", 0.76],
          ["glass", 4],
        ],
      ],
      [
        "8+1.52SGP+8",
        17.52,
        [
          ["glass", 8],
          ["SGP", 1.52],
          ["glass", 8],
        ],
      ],
      [
        "4+0.38EVA+4",
        8.38,
        [
          ["glass", 4],
          ["EVA", 0.38],
          ["glass", 4],
        ],
      ],
    ];
    for (const [text, thickness, plies] of cases) {
      const read = engine.readPane(text);
      const expected = plies.map(([material, mm]) => ({ material, thickness: mm }));
      assert.deepEqual(read, { thickness: read.thickness, plies: expected }, text);
      assert.ok(Math.abs(read.thickness - thickness) < 1e-12, `${text}: ${read.thickness}`);
      assert.deepEqual(engine.writePane(expected), { pane: text });
    }
    assert.deepEqual(engine.readPane("8.76"), { thickness: 8.76, plies: null });
    assert.match(engine.readPane("6/12A/6").error, /pane/);
  });

  test("the page writes what it composes, the engine refuses it when read", () => {
    // A ply of 0 mm is written as it stands; reading the unit refuses it, naming the value.
    const { pane } = engine.writePane([
      { material: "glass", thickness: 6 },
      { material: "PVB", thickness: 0 },
      { material: "glass", thickness: 6 },
    ]);
    const unit = {
      panes: [pane, 6],
      gaps: [{ width: 12, gas: "air", fraction: 100 }],
      emissivity: [0.837, 0.837, 0.837, 0.837],
    };
    const [native] = nativeBatch([JSON.stringify(unit)]);
    assert.equal(engine.compute(unit, ".").error, JSON.parse(native).error);
  });

  test("the interlayers and their typical conductivities are the engine's", () => {
    const laminates = engine.laminates();
    assert.deepEqual(
      laminates.interlayers.map(({ name }) => name),
      ["PVB", "SGP", "EVA"],
    );
    assert.deepEqual(
      laminates.interlayers.map(({ conductivity }) => conductivity),
      [0.23, 0.35, 0.35],
    );
    assert.ok(laminates.most_glass_plies >= 3);
  });

  test("a refused notation gives the command line's message, naming the value", () => {
    for (const notation of refusedNotations) {
      const native = nativeNotationError(notationArgs(notation));
      assert.equal(native.status, 2, notation);
      assert.equal(engine.readNotation(notation).error, native.message, notation);
    }
  });

  test("a refused batch line gives the batch's message", () => {
    const lines = [
      {
        panes: ["6+1.52PVB+6", 6],
        gaps: [{ width: 12, gas: { argon: 60, krypton: 50 } }],
        emissivity: [0.837, 0.837, 0.837, 0.837],
      },
      {
        panes: ["6+1.52PVB+6", 6],
        gaps: [{ width: 12, gas: "air" }],
        emissivity: [0.837, 0.837, 0.837, 0.837],
        interlayer_conductivity: { PVB: 0 },
      },
      {
        panes: ["6+1.52PVB+6", 6],
        gaps: [{ width: 12, gas: "air" }],
        emissivity: [0.837, 0.837, 0.837, 0.837],
        interlayer_conductivity: { XYZ: 0.2 },
      },
    ].map((unit) => JSON.stringify(unit));
    const native = nativeBatch(lines);
    lines.forEach((line, i) => {
      const expected = JSON.parse(native[i]).error;
      assert.equal(typeof expected, "string", native[i]);
      assert.equal(engine.compute(line, ".").error, expected, line);
      assert.equal(engine.writeNotation(line).error, expected, line);
    });
  });
});
