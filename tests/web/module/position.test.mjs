// Tilt, indoor film and own conditions through the module, against the native command line:
// the batch keys in evaluate and compute, the options in the notation the page's field and
// address hold.
import assert from "node:assert/strict";
import { before, describe, test } from "node:test";

import { loadSiteEngine, nativeBatch, nativeNotationError } from "./engine_support.mjs";

const noValue =
  "EN 673 gives gas-space convection for 0°, 45° and 90° only; EN 673 只给出 0°、45° 和 90° 倾角的气体间隔层对流换热";
const winter = {
  indoor_C: 20,
  outdoor_C: -10,
  indoor_convective_W_m2K: 3.6,
  outdoor_convective_W_m2K: 20,
  room_emissivity: 0.9,
};

function line(extra, unit = {}) {
  return JSON.stringify({
    panes: [6, 6],
    gaps: [{ width: 16, gas: "argon", fraction: 90 }],
    emissivity: [0.837, 0.04, 0.837, 0.837],
    ...unit,
    ...extra,
  });
}

// Every angle range of both families, both films, own conditions with a fixed and a computed
// indoor coefficient, summer and winter, one to three panes.
function placedLines() {
  const lines = [];
  for (const tilt of [0, 7.5, 20, 33.3, 45, 59.999, 60, 75, 88.8, 90, 91, 120, 150, 179.5, 180]) {
    lines.push(line({ tilt }));
    lines.push(line({ tilt, indoor_film: "computed" }));
  }
  lines.push(line({ tilt: 20, conditions: winter }));
  lines.push(line({ conditions: { ...winter, indoor_convective_W_m2K: "computed" } }));
  lines.push(line({ tilt: 0, conditions: { ...winter, indoor_C: 24, outdoor_C: 35 } }));
  lines.push(line({ tilt: 20 }, { panes: [6], gaps: [], emissivity: [0.837, 0.837] }));
  lines.push(
    line(
      { tilt: 45, indoor_film: "computed", conditions: winter },
      {
        panes: [4, 4, 4],
        gaps: [
          { width: 12, gas: "krypton", fraction: 90 },
          { width: 12, gas: "air" },
        ],
        emissivity: [0.837, 0.04, 0.837, 0.837, 0.02, 0.837],
      },
    ),
  );
  return lines;
}

let engine;
before(async () => {
  engine = await loadSiteEngine();
});

describe("evaluate with the new keys", () => {
  test("equals the command line's batch byte for byte", () => {
    const lines = placedLines();
    const native = nativeBatch(lines);
    lines.forEach((input, i) => {
      const result = engine.evaluate(input);
      assert.ok(!("error" in result), `${input}: ${result.error}`);
      assert.equal(JSON.stringify(result), native[i], input);
    });
  });

  test("gives null with the reason for the simplified family, and Custom beside the six", () => {
    const result = engine.evaluate(line({ tilt: 20, conditions: winter }));
    for (const standard of ["GB/T 22476", "ISO 10292", "EN 673"]) {
      assert.equal(result[standard], null);
      assert.equal(result.notes[standard], noValue);
    }
    assert.equal(typeof result["JGJ/T 151"], "number");
    assert.equal(typeof result.Custom, "number");
    assert.deepEqual(result.labels.slice(0, 2), ["K = 1.91", "U = n/a"]);
    assert.equal(result.clipboard, "");
    // An upright unit keeps its shape: no notes, no Custom.
    assert.deepEqual(Object.keys(engine.evaluate(line({ tilt: 90 }))), [
      "GB/T 22476",
      "ISO 10292",
      "EN 673",
      "JGJ/T 151",
      "ISO 15099",
      "NFRC 100",
      "clipboard",
      "labels",
    ]);
  });

  test("refuses what the batch refuses, line by line, with its message", () => {
    const bad = [
      line({ tilt: "20" }),
      line({ tilt: -0.5 }),
      line({ tilt: 180.5 }),
      line({ indoor_film: "auto" }),
      line({ conditions: [20, -10, 3.6, 20, 0.9] }),
      line({ conditions: { ...winter, outdoor_C: 20 } }),
      line({ conditions: { ...winter, indoor_C: -101 } }),
      line({ conditions: { ...winter, indoor_convective_W_m2K: 0 } }),
      line({ conditions: { ...winter, outdoor_convective_W_m2K: 1001 } }),
      line({ conditions: { ...winter, room_emissivity: 0 } }),
      line({ conditions: { ...winter, wind: 3 } }),
      line({ conditions: { indoor_C: 20, outdoor_C: -10 } }),
    ];
    const native = nativeBatch(bad);
    bad.forEach((input, i) => {
      const expected = JSON.parse(native[i]);
      assert.equal(typeof expected.error, "string", native[i]);
      assert.deepEqual(engine.evaluate(input), { ...expected, line: 1 }, input);
    });
  });
});

describe("compute with the new keys", () => {
  test("null values and n/a texts where a standard has none, with the reason", () => {
    const result = engine.compute(line({ tilt: 20, conditions: winter }), ",");
    const batch = engine.evaluate(line({ tilt: 20, conditions: winter }));
    assert.equal(result.values["EN 673"], null);
    assert.equal(result.fixed4["EN 673"], "n/a");
    assert.equal(result.values["ISO 15099"], batch["ISO 15099"]);
    assert.deepEqual(result.notes, batch.notes);
    assert.deepEqual(result.custom, {
      value: batch.Custom,
      fixed4: batch.Custom.toFixed(4).replace(".", ","),
    });
    assert.equal(result.notation, "6/16Ar90/6 --coat 2=0.04 --tilt 20 --conditions 20,-10,3.6,20,0.9");
    const upright = engine.compute(line({}), ".");
    assert.ok(!("notes" in upright) && !("custom" in upright));
  });
});

describe("notation with the new options", () => {
  const notations = [
    "6/16Ar90/6 --coat 2=0.04 --tilt 20",
    "6/16Ar90/6 --coat 2=0.04 --tilt 0 --indoor-film computed",
    "6/12A/6 --indoor-film computed --conditions 20,-10,computed,20,0.9",
    "4/12Kr/4/12A/4 --coat 2=0.04 --tilt 127.25 --conditions -5.5,35,3.6,1000,1",
    "8.76 --tilt 180",
  ];

  test("reads, writes and reads back to the same unit and the same batch line", () => {
    for (const notation of notations) {
      const { unit } = engine.readNotation(notation);
      assert.ok(unit, notation);
      assert.equal(engine.writeNotation(unit).notation, notation);
      assert.deepEqual(engine.readNotation(engine.writeNotation(unit).notation).unit, unit);
      // The unit the notation gives is the batch line the command line computes.
      assert.equal(JSON.stringify(engine.evaluate(unit)), nativeBatch([JSON.stringify(unit)])[0]);
    }
  });

  test("the address holds them: a fragment decodes to the same unit", () => {
    const notation = "6/16Ar90/6 --coat 2=0.04 --tilt 20";
    const fragment = "#" + encodeURIComponent(notation);
    assert.equal(fragment, "#6%2F16Ar90%2F6%20--coat%202%3D0.04%20--tilt%2020");
    const { unit } = engine.readNotation(decodeURIComponent(fragment.slice(1)));
    assert.equal(unit.tilt, 20);
    assert.deepEqual(unit, engine.readNotation("6/16Ar90/6 --tilt=20 --coat=2=0.04").unit);
  });

  test("an option the command line refuses is refused with its message", () => {
    const refused = [
      ["6/12A/6", "--tilt", "181"],
      ["6/12A/6", "--tilt", "steep"],
      ["6/12A/6", "--indoor-film", "auto"],
      ["6/12A/6", "--conditions", "20,-10,3.6,20"],
      ["6/12A/6", "--conditions", "20,20,3.6,20,0.9"],
      ["6/12A/6", "--conditions", "20,-10,3.6,20,1.5"],
      ["6/12A/6", "--conditions", "20,-10,3.6,computed,0.9"],
    ];
    for (const args of refused) {
      const native = nativeNotationError(args);
      assert.equal(native.status, 2, args.join(" "));
      assert.deepEqual(engine.readNotation(args.join(" ")), { error: native.message });
    }
    assert.deepEqual(engine.readNotation("6/12A/6 --tilt 20 --tilt 30"), {
      error: "--tilt is given twice (--tilt 给了两次)",
    });
  });
});
