// Tilt, the computed indoor film and own conditions on the page: set in the "Position and
// conditions" fields or by the notation's options, kept in the address, and computed as the
// command line's batch computes the same unit.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { launch, openPage, readResults } from "./browser.mjs";
import { typeNotation, typeOther } from "./fields.mjs";
import { nativeBatch, nativeResult } from "./native.mjs";

const displayedStandards = ["JGJ/T 151", "EN 673", "ISO 15099", "NFRC 100"];
const double = {
  panes: [6, 6],
  gaps: [{ width: 16, gas: "argon", fraction: 90 }],
  emissivity: [0.837, 0.04, 0.837, 0.837],
};
const winterDay = {
  indoor_C: 20,
  outdoor_C: -10,
  indoor_convective_W_m2K: 3.6,
  outdoor_convective_W_m2K: 20,
  room_emissivity: 0.9,
};

// What the page must show for a batch line: the labels, the four-decimal texts ("n/a" where a
// standard has no value) and the reasons.
function expectedFor(line) {
  const [native] = nativeBatch([JSON.stringify(line)]);
  assert.equal(native.error, undefined, native.error);
  const results = Object.keys(native).filter((key) => !["clipboard", "labels", "notes"].includes(key));
  return {
    labels: Object.fromEntries(displayedStandards.map((standard, i) => [standard, native.labels[i]])),
    fixed4: Object.fromEntries(results.map((key) => [key, native[key] === null ? "n/a" : native[key].toFixed(4)])),
    notes: Object.entries(native.notes ?? {}).map(([standard, reason]) => `${standard}: n/a, ${reason}`),
  };
}

async function shown(page) {
  const results = await readResults(page);
  return {
    labels: results.labels,
    fixed4: results.fixed4,
    notes: await page.$$eval("#no-value-notes li", (items) => items.map((item) => item.textContent)),
    notation: results.notation,
    fragment: results.fragment,
    stale: results.stale,
  };
}

describe("position and conditions", () => {
  let browser;
  before(async () => {
    browser = await launch();
  });
  after(() => browser?.close());

  it("opens a link with tilt, indoor film and conditions as the batch computes the unit", async () => {
    const cases = [
      {
        notation: "6/16Ar90/6 --coat 2=0.04 --tilt 20",
        line: { ...double, tilt: 20 },
        tilt: "20",
        film: "standard",
        own: false,
      },
      {
        notation: "6/16Ar90/6 --coat 2=0.04 --tilt 45 --indoor-film computed",
        line: { ...double, tilt: 45, indoor_film: "computed" },
        tilt: "45",
        film: "computed",
        own: false,
      },
      {
        notation: "6/16Ar90/6 --coat 2=0.04 --tilt 0 --conditions 20,-10,computed,20,0.9",
        line: { ...double, tilt: 0, conditions: { ...winterDay, indoor_convective_W_m2K: "computed" } },
        tilt: "0",
        film: "standard",
        own: true,
      },
      {
        notation: "6/16Ar90/6 --coat 2=0.04 --tilt 135 --conditions 21,-5.5,2.5,25,0.85",
        line: {
          ...double,
          tilt: 135,
          conditions: {
            indoor_C: 21,
            outdoor_C: -5.5,
            indoor_convective_W_m2K: 2.5,
            outdoor_convective_W_m2K: 25,
            room_emissivity: 0.85,
          },
        },
        tilt: "other",
        film: "standard",
        own: true,
      },
      // A single pane has no gas space and keeps its value at any tilt.
      {
        notation: "6 --tilt 20",
        line: { panes: [6], gaps: [], emissivity: [0.837, 0.837], tilt: 20 },
        tilt: "20",
        film: "standard",
        own: false,
      },
    ];
    for (const { notation, line, tilt, film, own } of cases) {
      const page = await openPage(browser, { fragment: `#${encodeURIComponent(notation)}` });
      const page_ = await shown(page);
      const expected = expectedFor(line);
      // The command line reads the same options from the notation.
      const fromNotation = nativeResult(notation);
      assert.deepEqual(Object.values(expected.labels), fromNotation.labels, notation);
      for (const [key, text] of Object.entries(expected.fixed4))
        assert.equal(fromNotation[key] === null ? "n/a" : fromNotation[key].toFixed(4), text, `${notation}: ${key}`);
      assert.deepEqual(page_.labels, expected.labels, notation);
      assert.deepEqual(page_.fixed4, expected.fixed4, notation);
      assert.deepEqual(page_.notes, expected.notes, notation);
      assert.equal(page_.notation, notation);
      assert.equal(page_.stale, false);
      const fields = await page.evaluate(() => ({
        tilt: document.getElementById("tilt-choice").value,
        film: document.getElementById("indoor-film").value,
        own: document.getElementById("own-conditions").checked,
        glyph: document.querySelector("#tilt-glyph svg").getAttribute("aria-label"),
      }));
      assert.deepEqual({ tilt: fields.tilt, film: fields.film, own: fields.own }, { tilt, film, own }, notation);
      assert.match(fields.glyph, new RegExp(`Tilt ${line.tilt}° from horizontal`));
      assert.deepEqual(page.pageErrors, []);
      await page.close();
    }
  });

  it("takes tilt, indoor film and conditions from its fields into the notation and the address", async () => {
    const page = await openPage(browser, { fragment: `#${encodeURIComponent("6/16Ar90/6 --coat 2=0.04")}` });
    await page.select("#tilt-choice", "20");
    let now = await shown(page);
    assert.equal(now.notation, "6/16Ar90/6 --coat 2=0.04 --tilt 20");
    assert.equal(now.fragment, now.notation);
    assert.deepEqual(now.fixed4, expectedFor({ ...double, tilt: 20 }).fixed4);
    // Copy has no four values to copy.
    assert.equal(await page.$eval("#copy", (button) => button.disabled), true);
    assert.match(await page.$eval("#copy-off", (note) => note.textContent), /n\/a/);

    await page.select("#indoor-film", "computed");
    await page.click("#own-conditions");
    await typeOther(page, "tilt", "30");
    now = await shown(page);
    assert.equal(
      now.notation,
      "6/16Ar90/6 --coat 2=0.04 --tilt 30 --indoor-film computed --conditions 20,-10,3.6,20,0.9",
    );
    assert.deepEqual(
      now.fixed4,
      expectedFor({ ...double, tilt: 30, indoor_film: "computed", conditions: winterDay }).fixed4,
    );
    assert.ok("Custom" in now.fixed4);

    await page.$eval("#condition-outdoor-c", (input) => {
      input.value = "";
    });
    await page.type("#condition-outdoor-c", "-20");
    await page.keyboard.press("Tab");
    await page.select("#condition-indoor-h-mode", "computed");
    await page.select("#tilt-choice", "90");
    now = await shown(page);
    assert.equal(now.notation, "6/16Ar90/6 --coat 2=0.04 --indoor-film computed --conditions 20,-20,computed,20,0.9");
    assert.deepEqual(
      now.fixed4,
      expectedFor({
        ...double,
        indoor_film: "computed",
        conditions: { ...winterDay, outdoor_C: -20, indoor_convective_W_m2K: "computed" },
      }).fixed4,
    );
    assert.equal(await page.$eval("#copy", (button) => button.disabled), false);

    // Switched off, the conditions leave the notation and the Custom result goes.
    await page.click("#own-conditions");
    now = await shown(page);
    assert.equal(now.notation, "6/16Ar90/6 --coat 2=0.04 --indoor-film computed");
    assert.ok(!("Custom" in now.fixed4));
    await page.goBack();
    assert.equal(
      (await shown(page)).notation,
      "6/16Ar90/6 --coat 2=0.04 --indoor-film computed --conditions 20,-20,computed,20,0.9",
    );
    assert.equal(await page.$eval("#condition-outdoor-c", (input) => input.value), "-20");
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });

  it("reads the options in a typed notation and refuses what cannot be used, with the reason", async () => {
    const page = await openPage(browser);
    await typeNotation(page, "6/16Ar90/6 --coat 2=0.04 --tilt 20");
    assert.equal(await page.$eval("#tilt-choice", (select) => select.value), "20");
    const refusals = [
      { field: "tilt", text: "200", message: /tilt must be 0 to 180/, chinese: /倾角/ },
      { field: "condition-room-e", text: "1.5", message: /emissivity/, chinese: /发射率/, own: true },
      { field: "condition-outdoor-c", text: "20", message: /must differ/, chinese: /气温/, own: true },
      { field: "condition-indoor-h", text: "0", message: /./, chinese: /对流换热系数/, own: true },
    ];
    for (const { field, text, message, chinese, own } of refusals) {
      if (own && !(await page.$eval("#own-conditions", (box) => box.checked))) await page.click("#own-conditions");
      const before = await shown(page);
      if (field === "tilt") await typeOther(page, "tilt", text);
      else {
        await page.$eval(`#${field}`, (input) => {
          input.value = "";
        });
        await page.type(`#${field}`, text);
        await page.keyboard.press("Tab");
      }
      const error = await page.$eval(`#${field}-error`, (box) => (box.hidden ? "" : box.textContent));
      assert.match(error, message, field);
      assert.match(error, chinese, field);
      const during = await shown(page);
      assert.equal(during.stale, true, field);
      assert.deepEqual(during.fixed4, before.fixed4, field);
      // Corrected, the field's value is used again.
      await page.$eval(`#${field}`, (input) => {
        input.value = "";
      });
      await page.type(
        `#${field}`,
        field === "tilt"
          ? "25"
          : field === "condition-outdoor-c"
            ? "-10"
            : field === "condition-room-e"
              ? "0.9"
              : "3.6",
      );
      await page.keyboard.press("Tab");
      assert.equal((await shown(page)).stale, false, `${field} corrected`);
    }
    await typeNotation(page, "6/16Ar90/6 --tilt 200");
    assert.match(await page.$eval("#notation-error", (box) => box.textContent), /tilt/);
    await page.close();
  });

  it("answers window.tavrilo.evaluate with the new keys as the batch does", async () => {
    const page = await openPage(browser);
    const lines = [
      { ...double, tilt: 20, conditions: { ...winterDay, indoor_convective_W_m2K: "computed" } },
      { ...double, tilt: 45, indoor_film: "computed" },
      { ...double, tilt: 181 },
      { ...double, indoor_film: "sometimes" },
      { ...double, conditions: { ...winterDay, room_emissivity: 0 } },
    ].map((line) => JSON.stringify(line));
    for (const line of lines) {
      const [expected] = nativeBatch([line]);
      const actual = await page.evaluate((l) => window.tavrilo.evaluate(l), line);
      // Bit for bit, tilted and computed films too: the angle laws take no sine or cosine
      // from the C library, whose last bit differs between the module and the native build.
      assert.deepEqual(actual, expected, line);
    }
    await page.close();
  });
});
