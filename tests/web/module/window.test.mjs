// The whole window through the module, against the native command line: the batch key in
// evaluate and compute, its options in the notation the page's link holds, and its refusals.
import assert from "node:assert/strict";
import { before, describe, test } from "node:test";

import { loadSiteEngine, nativeBatch, nativeNotationError } from "./engine_support.mjs";

const worked = { width_mm: 1230, height_mm: 1480, frame_mm: 132, frame_u_W_m2K: 0.96, psi_W_mK: 0.06 };
const barred = {
  ...worked,
  frame_mm: { left: 90, right: 90, top: 90, bottom: 120 },
  mullions: 1,
  transoms: 1,
  bar_mm: 80,
};

function line(extra) {
  return JSON.stringify({
    panes: [6, 6],
    gaps: [{ width: 16, gas: "argon", fraction: 90 }],
    emissivity: [0.837, 0.04, 0.837, 0.837],
    ...extra,
  });
}

let engine;
before(async () => {
  engine = await loadSiteEngine();
});

describe("the whole window in the module", () => {
  test("evaluate equals the command line's batch byte for byte, refusals too", () => {
    const lines = [
      line({ window: worked }),
      line({ window: barred, tilt: 20 }),
      line({ window: { ...worked, psi_W_mK: 0 }, indoor_film: "computed" }),
      line({ window: { ...worked, frame_u_W_m2K: 0 } }),
      line({ window: { ...worked, psi_W_mK: 1.5 } }),
      line({ window: { ...worked, width_mm: -1 } }),
      line({ window: { ...worked, frame_mm: 615 } }),
      line({ window: { ...barred, mullions: 0.5 } }),
      line({ window: { ...worked, mullions: 2 } }),
      line({ window: { ...worked, sill_mm: 20 } }),
    ];
    const native = nativeBatch(lines);
    lines.forEach((input, i) => {
      const result = engine.evaluate(input);
      const expected = JSON.parse(native[i]);
      assert.deepEqual(result, "error" in expected ? { ...expected, line: 1 } : expected, input);
    });
  });

  test("compute gives the areas, both results in every U unit, and n/a with the reason", () => {
    const result = engine.compute(line({ window: barred, tilt: 20 }), ",");
    const batch = engine.evaluate(line({ window: barred, tilt: 20 }));
    assert.equal(result.window.glass_area_m2, batch.window.glass_area_m2);
    assert.equal(result.window.field_width_mm, 485);
    assert.equal(result.window.field_height_mm, 595);
    assert.equal(result.window.values["Uw EN ISO 10077-1"], null);
    assert.equal(result.window.fixed4["Uw EN ISO 10077-1"], "n/a");
    assert.deepEqual(result.window.notes, batch.window.notes);
    assert.equal(result.window.values["K JGJ/T 151"], batch.window["K JGJ/T 151"]);
    assert.deepEqual(
      result.window.labels,
      batch.window.labels.map((label) => label.replace(".", ",")),
    );
    for (const texts of Object.values(result.units)) {
      assert.deepEqual(Object.keys(texts.window), ["fixed4", "labels"]);
    }
    assert.ok(!("window" in engine.compute(line({}), ".")));
  });

  test("the notation holds the window, so the page's link does", () => {
    for (const window of [worked, barred]) {
      const unit = JSON.parse(line({ window }));
      const { notation } = engine.writeNotation(unit);
      assert.deepEqual(engine.readNotation(notation).unit, unit, notation);
    }
    assert.equal(
      engine.writeNotation(JSON.parse(line({ window: barred }))).notation,
      "6/16Ar90/6 --coat 2=0.04 --window 1230,1480 --frame 90,90,90,120 --frame-u 0.96 --psi 0.06 --bars 1,1,80",
    );
  });

  test("an option the command line refuses is refused with its message", () => {
    for (const args of [
      ["6/12A/6", "--frame", "132"],
      ["6/12A/6", "--window", "1230,1480", "--frame", "132", "--frame-u", "0.96"],
      ["6/12A/6", "--window", "1230,1480", "--frame", "132", "--frame-u", "21", "--psi", "0"],
      ["6/12A/6", "--window", "1230,1480", "--frame", "1,2", "--frame-u", "1", "--psi", "0"],
    ]) {
      const native = nativeNotationError(args);
      assert.equal(native.status, 2, args.join(" "));
      assert.deepEqual(engine.readNotation(args.join(" ")), { error: native.message });
    }
  });
});
