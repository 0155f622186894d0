// Editing the unit as a reader does, key by key: what the fields, the results and the history
// hold while a field is being typed in, after a refused text, and after Back, Forward and a
// reload.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { launch, openPage, readResults } from "./browser.mjs";
import { typeNotation } from "./fields.mjs";
import { nativeResult } from "./native.mjs";

const defaultNotation = "6/12A/6 --coat 2=0.04";

const nativeLabels = (notation) => nativeResult(notation).labels;

// What the fields show of each pane and gas space of the unit on screen: the chosen preset, or
// the typed text when "Other" is chosen, as the reader sees it.
function shownFields(page) {
  return page.evaluate(() => {
    const value = (id) => {
      const choice = document.getElementById(`${id}-choice`);
      return choice.value === "other" ? document.getElementById(id).value : choice.value;
    };
    const count = Number(document.getElementById("pane-count").value);
    return {
      panes: Array.from({ length: count }, (_, p) => value(`pane-${p + 1}-thickness`)),
      gaps: Array.from({ length: count - 1 }, (_, g) => value(`gap-${g + 1}-width`)),
      notation: document.getElementById("notation").value,
      // A typed field in sight beside a select that shows a preset.
      strays: [...document.querySelectorAll("#layers input.typed")]
        .filter((input) => document.getElementById(`${input.id}-choice`))
        .filter(
          (input) =>
            !input.hidden &&
            !input.closest("fieldset").hidden &&
            document.getElementById(`${input.id}-choice`).value !== "other",
        )
        .map((input) => input.id),
    };
  });
}

async function historyLength(page) {
  await readResults(page); // the address follows in a task of its own
  return page.evaluate(() => history.length);
}

// Types `text` key by key into a field that "Other" opens, and ends the edit with `key`.
async function typeKeys(page, fieldId, text, key) {
  await page.select(`#${fieldId}-choice`, "other");
  await page.$eval(`#${fieldId}`, (input) => {
    input.value = "";
  });
  await page.type(`#${fieldId}`, text);
  await page.keyboard.press(key);
}

describe("editing the unit", () => {
  let browser;
  before(async () => {
    browser = await launch();
  });
  after(() => browser?.close());

  it("shows the unit on screen in every field after Back, Forward and a reload", async () => {
    const page = await openPage(browser);
    await typeKeys(page, "pane-1-thickness", "5.5", "Enter");
    await typeKeys(page, "gap-1-width", "13", "Enter");
    const steps = [
      { notation: defaultNotation, panes: ["6", "6"], gaps: ["12"] },
      { notation: "5.5/12A/6 --coat 2=0.04", panes: ["5.5", "6"], gaps: ["12"] },
      { notation: "5.5/13A/6 --coat 2=0.04", panes: ["5.5", "6"], gaps: ["13"] },
    ];
    const expect = async (step, when) => {
      const shown = await shownFields(page);
      assert.deepEqual({ notation: shown.notation, panes: shown.panes, gaps: shown.gaps }, step, when);
      assert.deepEqual(shown.strays, [], `${when}: a typed field beside a preset`);
      assert.deepEqual(
        (await readResults(page)).labels,
        Object.fromEntries(
          ["JGJ/T 151", "EN 673", "ISO 15099", "NFRC 100"].map((s, i) => [s, nativeLabels(step.notation)[i]]),
        ),
        when,
      );
    };
    await expect(steps[2], "after typing");
    await page.goBack();
    await expect(steps[1], "after one Back");
    await page.goBack();
    await expect(steps[0], "after two Backs");
    await page.goForward();
    await expect(steps[1], "after Forward");
    await page.reload();
    await page.waitForSelector("html[data-ready=true]");
    await expect(steps[1], "after a reload");

    // The notation field too, with the focus still in it after Enter.
    await page.$eval("#notation", (input) => {
      input.value = "";
      input.focus();
    });
    await page.type("#notation", "4/16Ar/4");
    await page.keyboard.press("Enter");
    assert.equal((await readResults(page)).notation, "4/16Ar/4");
    await page.goBack();
    await expect(steps[1], "after Back from a typed notation");
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });

  it("keeps the results of the unit before an edit while its field holds a refused text", async () => {
    const page = await openPage(browser);
    const entries = await historyLength(page);
    const opened = await readResults(page);
    // "2" on the way to "2o" is a width the engine takes; it is no unit of the reader's.
    await typeKeys(page, "gap-1-width", "2o", "Tab");
    let results = await readResults(page);
    assert.equal(results.stale, true);
    assert.deepEqual(Object.values(results.labels), nativeLabels(defaultNotation));
    assert.equal(results.notation, defaultNotation);
    assert.equal(results.fragment, opened.fragment);

    // Another change is made to the unit as it was, not to the half-typed one.
    await page.select("#gap-1-gas", "argon");
    results = await readResults(page);
    assert.equal(results.notation, "6/12Ar/6 --coat 2=0.04");
    assert.deepEqual(Object.values(results.labels), nativeLabels("6/12Ar/6 --coat 2=0.04"));
    assert.equal(results.stale, true);

    // Corrected key by key: one history entry for the edit, none for the keys on the way.
    await page.$eval("#gap-1-width", (input) => {
      input.value = "";
    });
    await page.type("#gap-1-width", "20");
    await page.keyboard.press("Enter");
    results = await readResults(page);
    assert.equal(results.notation, "6/20Ar/6 --coat 2=0.04");
    assert.equal(results.stale, false);
    assert.equal(await historyLength(page), entries + 2);
    await page.goBack();
    assert.equal((await readResults(page)).notation, "6/12Ar/6 --coat 2=0.04");
    await page.goBack();
    assert.equal((await readResults(page)).notation, defaultNotation);
    await page.close();
  });

  it("changes nothing while a notation is being typed, and makes one history entry when it is done", async () => {
    const page = await openPage(browser);
    const entries = await historyLength(page);
    // What the structure and the results were after each key, as the reader saw them.
    await page.evaluate(() => {
      window.seen = [];
      document.addEventListener("input", () => {
        window.seen.push([document.getElementById("pane-count").value, document.querySelector("output").value]);
      });
    });
    await page.$eval("#notation", (input) => {
      input.value = "";
      input.focus();
    });
    await page.type("#notation", "4/16Ar/4/9Xe70/4");
    const seen = await page.evaluate(() => window.seen);
    assert.equal(seen.length, "4/16Ar/4/9Xe70/4".length);
    const before = nativeLabels(defaultNotation)[0];
    assert.deepEqual(new Set(seen.map(JSON.stringify)), new Set([JSON.stringify(["2", before])]));
    await page.keyboard.press("Tab");
    const results = await readResults(page);
    assert.equal(results.notation, "4/16Ar/4/9Xe70/4");
    assert.equal(await page.$eval("#pane-count", (select) => select.value), "3");
    assert.equal(await historyLength(page), entries + 1);
    await page.close();
  });

  it("keeps both surfaces of a pane in view when one of them is then coated", async () => {
    const page = await openPage(browser);
    await page.select("#pane-2-surface", "both");
    await page.select("#pane-2-coating-0-choice", "0.09");
    assert.equal((await readResults(page)).notation, "6/12A/6 --coat 2=0.04 --coat 3=0.09");
    const rows = () =>
      page.evaluate(() => ({
        surface: document.getElementById("pane-2-surface").value,
        rows: [0, 1].map((row) => {
          const part = document.querySelector(`#pane-2 [data-part="coating-${row}"]`);
          return part.hidden ? null : document.getElementById(`pane-2-coating-${row}-choice`).value;
        }),
      }));
    assert.deepEqual(await rows(), { surface: "both", rows: ["0.09", "clear"] });
    await page.select("#pane-2-coating-1-choice", "0.02");
    assert.equal((await readResults(page)).notation, "6/12A/6 --coat 2=0.04 --coat 3=0.09 --coat 4=0.02");
    assert.deepEqual(await rows(), { surface: "both", rows: ["0.09", "0.02"] });
    await page.select("#pane-2-coating-0-choice", "clear");
    assert.equal((await readResults(page)).notation, "6/12A/6 --coat 2=0.04 --coat 4=0.02");
    assert.deepEqual(await rows(), { surface: "both", rows: ["clear", "0.02"] });
    await page.close();
  });
});

describe("editing the unit in a German browser", () => {
  let browser;
  before(async () => {
    browser = await launch({ language: "de-DE" });
  });
  after(() => browser?.close());

  it("says that the notation writes its decimals with a point", async () => {
    const page = await openPage(browser);
    for (const text of ["6,5/12A/6", "6/12Ar87,5/6", "6/12A/6 --coat 2=0,04"]) {
      await typeNotation(page, text);
      const message = await page.$eval("#notation-error", (box) => (box.hidden ? "" : box.textContent));
      assert.match(message, /point|“\.”/, text);
      assert.match(message, /小数点/, text);
      assert.equal((await readResults(page)).stale, true);
    }
    // A notation without a comma gets no such hint.
    await typeNotation(page, "6/12Q/6");
    assert.doesNotMatch(await page.$eval("#notation-error", (box) => box.textContent), /point/);
    await page.close();
  });
});
