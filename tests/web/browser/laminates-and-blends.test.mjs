// Gas blends, laminated panes and interlayer conductivities on the page, as a reader composes
// them: every result equal to the command line's for the notation the page shows, the link
// holding all of it, the picture drawing the interlayers, and each refused value named beside
// its field. Screenshots at desktop and phone widths, in English and German.
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import path from "node:path";
import { after, before, describe, it } from "node:test";
import { launch, openPage, readResults, repository } from "./browser.mjs";
import { typeOther } from "./fields.mjs";
import { nativeBatch, nativeResult } from "./native.mjs";

const outputDirectory = path.join(repository, "build/web-test-output");
mkdirSync(outputDirectory, { recursive: true });

const displayedStandards = ["JGJ/T 151", "EN 673", "ISO 15099", "NFRC 100"];

// The results on screen against the command line's for the notation the page shows.
async function assertNativeResults(page, notation) {
  const results = await readResults(page);
  assert.equal(results.notation, notation);
  assert.equal(results.fragment, notation, "the link holds the unit");
  assert.equal(results.stale, false, `${notation}: results marked as not the fields'`);
  const native = nativeResult(notation);
  // The labels in the browser's decimals, the command line's in the C locale's.
  const labels = Object.fromEntries(Object.entries(results.labels).map(([s, label]) => [s, label.replace(",", ".")]));
  assert.deepEqual(labels, Object.fromEntries(displayedStandards.map((s, i) => [s, native.labels[i]])), notation);
  for (const [standard, text] of Object.entries(results.fixed4)) {
    const expected = native[standard] === null ? "n/a" : native[standard].toFixed(4);
    assert.equal(text.replace(",", "."), expected, `${notation}: ${standard}`);
  }
}

// Types into a field that has no presets, over what it holds, and leaves it with Tab.
async function typeInto(page, fieldId, text) {
  await page.$eval(`#${fieldId}`, (input) => {
    input.focus();
    input.select();
  });
  await page.keyboard.press("Backspace");
  if (text !== "") await page.type(`#${fieldId}`, text);
  await page.keyboard.press("Tab");
}

// The refusal beside a field, its English line, and whether the results are marked stale.
function refusal(page, fieldId) {
  return page.evaluate(
    (id) => ({
      invalid: document.getElementById(id).getAttribute("aria-invalid") === "true",
      english: document.getElementById(`${id}-error`).firstElementChild?.textContent ?? "",
      chinese: document.querySelector(`#${CSS.escape(id)}-error [lang="zh"]`)?.textContent ?? "",
      stale: document.getElementById("results").dataset.stale === "true",
    }),
    fieldId,
  );
}

// What the batch says of a line the page would send.
const batchError = (unit) => nativeBatch([JSON.stringify(unit)])[0].error;

describe("blends and laminated panes on the page", () => {
  let browser;
  before(async () => {
    browser = await launch({ language: "en-US" });
  });
  after(() => browser?.close());

  it("composes a blend of up to three gases, each with its percentage, the rest air", async () => {
    const page = await openPage(browser);
    await page.select("#gap-1-gas", "argon");
    await typeOther(page, "gap-1-fraction", "60");
    await page.click('#gap-1 [data-action="add-gas"]');
    // The new gas takes the air's share.
    assert.equal(await page.$eval("#gap-1-blend-1-gas", (s) => s.value), "krypton");
    assert.equal(await page.$eval("#gap-1-blend-1-fraction", (i) => i.value), "40");
    await typeInto(page, "gap-1-blend-1-fraction", "30");
    await assertNativeResults(page, "6/12Ar60Kr30/6 --coat 2=0.04");
    assert.match(await page.$eval('#gap-1 [data-slot="rest-air"]', (p) => p.textContent), /Rest air 10 %/);

    await page.click('#gap-1 [data-action="add-gas"]');
    await page.select("#gap-1-blend-2-gas", "sf6");
    await assertNativeResults(page, "6/12Ar60Kr30SF610/6 --coat 2=0.04");
    // Three gases are the most; a gas another row holds cannot be chosen again.
    assert.equal(await page.$eval('#gap-1 [data-action="add-gas"]', (b) => b.hidden), true);
    const disabled = await page.$$eval("#gap-1-gas option", (options) =>
      options.filter((o) => o.disabled).map((o) => o.value),
    );
    assert.deepEqual(disabled, ["krypton", "sf6"]);

    // Removing a gas and choosing air keep the rest of the blend for later, as the fields do.
    await page.click('#gap-1-blend-1 [data-action="remove-gas"]');
    await assertNativeResults(page, "6/12Ar60SF610/6 --coat 2=0.04");
    // The detailed family has no properties for SF6: no make-up, and the reason instead.
    await page.waitForFunction(() => document.getElementById("make-up-caption").textContent.includes("SF6"));
    assert.equal(
      await page.$eval("#make-up-caption", (p) => p.textContent),
      "No detailed make-up exists for this unit 此组合没有详细传热构成: ISO 15099 gives no gas properties for SF6; ISO 15099 未给出六氟化硫（SF6）的气体物性",
    );
    await page.select("#gap-1-gas", "air");
    await assertNativeResults(page, "6/12A/6 --coat 2=0.04");
    assert.equal(await page.$eval('#gap-1 [data-part="blend"]', (part) => part.hidden), true);
    await page.select("#gap-1-gas", "xenon");
    await assertNativeResults(page, "6/12Xe60SF610/6 --coat 2=0.04");
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });

  it("makes a pane a laminate of plies, drawn with its interlayers", async () => {
    const page = await openPage(browser);
    await page.select("#pane-2-build", "laminated");
    await assertNativeResults(page, "6/12A/6+0.76PVB+6 --coat 2=0.04");
    assert.equal(await page.$eval('#pane-2 [data-part="thickness"]', (f) => f.hidden), true);
    await page.select("#pane-2-ply-1-thickness-choice", "1.52");
    await assertNativeResults(page, "6/12A/6+1.52PVB+6 --coat 2=0.04");
    await page.click('#pane-2 [data-action="add-ply"]');
    await page.select("#pane-2-ply-3-material", "SGP");
    await typeOther(page, "pane-2-ply-4-thickness", "4.5");
    await assertNativeResults(page, "6/12A/6+1.52PVB+6+1.52SGP+4.5 --coat 2=0.04");
    const drawn = await page.$$eval('#picture [data-target="pane-2"] rect.interlayer', (strips) =>
      strips.map((s) => s.getAttribute("class")),
    );
    assert.deepEqual(drawn, ["interlayer interlayer-pvb", "interlayer interlayer-sgp"]);
    assert.match(
      await page.$eval('#picture [data-target="pane-2"]', (g) => g.getAttribute("aria-label")),
      /laminated 6\+1\.52PVB\+6\+1\.52SGP\+4\.5/,
    );
    // The drawing's thickness is the laminate's, the sum of its plies.
    assert.equal(await page.$eval('#picture [data-target="pane-2"] text.thickness', (t) => t.textContent), "19.54");
    assert.match(await page.$eval('#pane-2 [data-slot="laminate"]', (s) => s.textContent), /^19\.54 mm$/);

    await page.click('#pane-2-ply-1 [data-action="remove-ply"]');
    await assertNativeResults(page, "6/12A/6+1.52SGP+4.5 --coat 2=0.04");
    // Back to glass: the pane's own thickness, the plies kept for when it is laminated again.
    await page.select("#pane-2-build", "glass");
    await assertNativeResults(page, "6/12A/6 --coat 2=0.04");
    assert.equal(await page.$$eval("#picture rect.interlayer", (strips) => strips.length), 0);
    await page.select("#pane-2-build", "laminated");
    await assertNativeResults(page, "6/12A/6+1.52SGP+4.5 --coat 2=0.04");
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });

  it("takes the reader's interlayer conductivities, with the typical ones as the defaults", async () => {
    const page = await openPage(browser, { fragment: `#${encodeURIComponent("6+1.52PVB+6/16Ar90/6 --coat 2=0.04")}` });
    assert.equal(await page.$eval("#interlayers", (f) => f.hidden), false);
    assert.match(await page.$eval("#interlayers", (f) => f.textContent), /typical makers' data, not a standard's/);
    assert.equal(await page.$eval("#interlayer-pvb", (i) => i.placeholder), "0.23");
    assert.equal(await page.$eval('label[for="interlayer-pvb"]', (l) => l.textContent), "PVB, typical 典型值 0.23");
    await typeInto(page, "interlayer-pvb", "0.2");
    await assertNativeResults(page, "6+1.52PVB+6/16Ar90/6 --coat 2=0.04 --interlayer PVB=0.2");
    await typeInto(page, "interlayer-pvb", "");
    await assertNativeResults(page, "6+1.52PVB+6/16Ar90/6 --coat 2=0.04");
    // Without a laminate there is nothing to give a conductivity for.
    await page.select("#pane-1-build", "glass");
    assert.equal(await page.$eval("#interlayers", (f) => f.hidden), true);
    await page.close();
  });

  it("refuses a value it cannot use beside its field, naming it, and keeps the last results", async () => {
    const start = "6+1.52PVB+6/16Ar60Kr30/6 --coat 2=0.04";
    const unit = {
      panes: ["6+1.52PVB+6", 6],
      gaps: [{ width: 16, gas: { argon: 60, krypton: 30 } }],
      emissivity: [0.837, 0.04, 0.837, 0.837],
    };
    const cases = [
      {
        field: "pane-1-ply-1-thickness",
        enter: (page) => typeOther(page, "pane-1-ply-1-thickness", "0"),
        native: { ...unit, panes: ["6+0PVB+6", 6] },
      },
      {
        field: "gap-1-blend-1-fraction",
        enter: (page) => typeInto(page, "gap-1-blend-1-fraction", "50"),
        native: { ...unit, gaps: [{ width: 16, gas: { argon: 60, krypton: 50 } }] },
      },
      {
        field: "gap-1-fraction",
        enter: (page) => typeOther(page, "gap-1-fraction", "75"),
        native: { ...unit, gaps: [{ width: 16, gas: { argon: 75, krypton: 30 } }] },
      },
      {
        field: "interlayer-pvb",
        enter: (page) => typeInto(page, "interlayer-pvb", "0"),
        native: { ...unit, interlayer_conductivity: { PVB: 0 } },
      },
    ];
    for (const { field, enter, native } of cases) {
      const page = await openPage(browser, { fragment: `#${encodeURIComponent(start)}` });
      await enter(page);
      const shown = await refusal(page, field);
      const expected = batchError(native);
      assert.equal(typeof expected, "string", field);
      assert.ok(shown.invalid, `${field} not marked`);
      assert.equal(shown.english, expected, field);
      // In Chinese too: in the engine's own message, or in a line of the page's beside it.
      assert.ok(/[\u4e00-\u9fff]/.test(shown.english + shown.chinese), `${field}: no Chinese`);
      assert.ok(shown.stale, `${field}: the results are not marked as the last unit's`);
      const results = await readResults(page);
      assert.equal(results.fragment, start, `${field}: the link still holds the last unit`);
      assert.deepEqual(page.pageErrors, []);
      await page.close();
    }
  });

  it("opens a link with blends, laminates and overrides in every field and the sheet", async () => {
    const notation =
      "4+0.76PVB+4+0.76PVB+4/14Kr90Xe10/6/12Ar50Kr30Xe10/8+1.52SGP+8 --coat 2=0.04 --coat 5=0.02 --interlayer SGP=0.3";
    const page = await openPage(browser, { fragment: `#${encodeURIComponent(notation)}` });
    await assertNativeResults(page, notation);
    const fields = await page.evaluate(() => {
      const value = (id) => document.getElementById(id).value;
      const plies = (p) =>
        [...document.querySelectorAll(`#pane-${p}-plies > li`)].map((row) => {
          const choice = row.querySelector("select[id$='-thickness-choice']");
          const mm = choice.value === "other" ? row.querySelector("input.typed").value : choice.value;
          const material = row.querySelector("select[id$='-material']");
          return material ? `${material.value} ${mm}` : mm;
        });
      return {
        builds: [1, 2, 3].map((p) => value(`pane-${p}-build`)),
        plies: [plies(1), plies(3)],
        gaps: [1, 2].map((g) => [
          value(`gap-${g}-gas`),
          value(`gap-${g}-fraction-choice`) === "other"
            ? value(`gap-${g}-fraction`)
            : value(`gap-${g}-fraction-choice`),
          ...[...document.querySelectorAll(`#gap-${g}-blend > li`)].map(
            (row) => `${row.querySelector("select").value} ${row.querySelector("input").value}`,
          ),
        ]),
        sgp: value("interlayer-sgp"),
        pvb: value("interlayer-pvb"),
        sheet: [...document.querySelectorAll("#print-layers tbody tr")].map((row) =>
          [...row.cells].map((cell) => cell.textContent).join(" | "),
        ),
      };
    });
    assert.deepEqual(fields.builds, ["laminated", "glass", "laminated"]);
    assert.deepEqual(fields.plies, [
      ["4", "PVB 0.76", "4", "PVB 0.76", "4"],
      ["8", "SGP 1.52", "8"],
    ]);
    assert.deepEqual(fields.gaps, [
      ["krypton", "90", "xenon 10"],
      ["argon", "50", "krypton 30", "xenon 10"],
    ]);
    assert.equal(fields.sgp, "0.3");
    assert.equal(fields.pvb, "");
    assert.deepEqual(fields.sheet, [
      "Pane 1 | 13.52 mm | laminated 4+0.76PVB+4+0.76PVB+4, surface 2: ε 0.04",
      "Gas space 1 | 14 mm | Krypton 90 %, Xenon 10 %",
      "Pane 2 | 6 mm | built-in clear float",
      "Gas space 2 | 12 mm | Argon 50 %, Krypton 30 %, Xenon 10 %, Air 10 %",
      "Pane 3 | 17.52 mm | laminated 8+1.52SGP+8, surface 5: ε 0.02",
      "Total 总厚度 | 63.04 mm | ",
    ]);
    assert.equal(await page.$$eval("#picture rect.interlayer", (strips) => strips.length), 3);
    await page.screenshot({ path: path.join(outputDirectory, "laminates-blends-en-1280.png"), fullPage: true });
    await page.setViewport({ width: 390, height: 844 });
    await page.screenshot({ path: path.join(outputDirectory, "laminates-blends-en-390.png"), fullPage: true });
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });
});

describe("blends and laminated panes in a German browser", () => {
  let browser;
  before(async () => {
    browser = await launch({ language: "de-DE" });
  });
  after(() => browser?.close());

  it("shows and takes the plies, percentages and conductivities with decimal commas", async () => {
    const notation = "6+1.52PVB+6/16Ar60Kr30/6 --coat 2=0.04";
    const page = await openPage(browser, { fragment: `#${encodeURIComponent(notation)}` });
    await assertNativeResults(page, notation);
    assert.equal(
      await page.$eval("#pane-1-ply-1-thickness-choice", (s) => s.selectedOptions[0].textContent),
      "1,52 mm",
    );
    await typeOther(page, "pane-1-ply-1-thickness", "0,38");
    await typeInto(page, "gap-1-blend-1-fraction", "27,5");
    await typeInto(page, "interlayer-pvb", "0,2");
    await assertNativeResults(page, "6+0.38PVB+6/16Ar60Kr27.5/6 --coat 2=0.04 --interlayer PVB=0.2");
    assert.match(await page.$eval('#gap-1 [data-slot="rest-air"]', (p) => p.textContent), /12,5 %/);
    assert.equal(await page.$eval('#picture [data-target="pane-1"] text.thickness', (t) => t.textContent), "12,38");
    await page.screenshot({ path: path.join(outputDirectory, "laminates-blends-de-1280.png"), fullPage: true });
    await page.setViewport({ width: 390, height: 844 });
    await page.screenshot({ path: path.join(outputDirectory, "laminates-blends-de-390.png"), fullPage: true });
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });
});
