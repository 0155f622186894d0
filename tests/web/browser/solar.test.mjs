// The solar and light figures on the page: a link with a pane's optical data shows the command
// line's figures beside U and names where each pane's data come from; typing the six values
// gives the same unit and link; a refused value keeps the reader's text and the engine's
// message in both languages; the window's light transmittance and g follow the frame's
// absorptance; the comparison and the printed sheet carry them. At 390 to 1920 px.
import assert from "node:assert/strict";
import { mkdirSync, writeFileSync } from "node:fs";
import path from "node:path";
import { after, before, describe, it } from "node:test";
import { launch, openPage, repository } from "./browser.mjs";
import { nativeResult } from "./native.mjs";

const outputDirectory = path.join(repository, "build/web-test-output");
const fragmentOf = (notation) => `#${encodeURIComponent(notation)}`;
const pdfPages = (pdf) => pdf.toString("latin1").match(/\/Type\s*\/Page[^s]/g).length;

const lowE = "--optics 1=0.42,0.33,0.28,0.7,0.06,0.05";
const withData = `6/16Ar90/6 --coat 2=0.04 ${lowE}`;
const windowOptions = "--window 1230,1480 --frame 132 --frame-u 0.96 --psi 0.06";
const solarNames = ["tau_v", "g EN 410", "g JGJ/T 151", "g ISO 15099", "SHGC NFRC 200", "SC JGJ/T 151"];

// What the command line gives for the notation, as the page writes it: four decimals, n/a.
function nativeTexts(notation) {
  const native = nativeResult(`${notation} --solar`);
  const text = (value) => (value === null || value === undefined ? "n/a" : value.toFixed(4));
  return {
    native,
    texts: Object.fromEntries(
      solarNames.map((name) => [name, text(name === "tau_v" ? native.optics?.tau_v : native[name])]),
    ),
  };
}

function shownSolar(page) {
  return page.evaluate(() => ({
    texts: Object.fromEntries(
      [...document.querySelectorAll("#solar-values td[data-solar]")].map((td) => [td.dataset.solar, td.textContent]),
    ),
    notes: [...document.querySelectorAll("#solar-notes li")].map((li) => li.textContent),
    sources: [...document.querySelectorAll(".pane:not([hidden]) .optics-source")].map((p) => p.textContent),
    source: document.getElementById("solar-source").textContent,
    overflow: document.documentElement.scrollWidth - document.documentElement.clientWidth,
  }));
}

async function typeInto(page, id, text) {
  await page.click(`#${id}`, { clickCount: 3 });
  await page.type(`#${id}`, text);
  await page.keyboard.press("Tab");
}

describe("the solar and light figures", () => {
  let browser;
  before(async () => {
    browser = await launch();
    mkdirSync(outputDirectory, { recursive: true });
  });
  after(() => browser?.close());

  it("shows the command line's figures beside U, with where each pane's data come from, at 390 to 1920 px", async () => {
    const { texts } = nativeTexts(withData);
    for (const width of [390, 1024, 1920]) {
      const page = await openPage(browser, { fragment: fragmentOf(withData), width });
      const shown = await shownSolar(page);
      assert.deepEqual(shown.texts, texts, `${width} px`);
      assert.deepEqual(shown.notes, []);
      assert.match(shown.sources[0], /maker's data sheet/);
      assert.match(shown.sources[1], /Built-in clear float/);
      assert.match(shown.source, /integrated values/);
      assert.ok(shown.overflow <= 0, `${width} px runs ${shown.overflow} px wide`);
      assert.deepEqual(page.pageErrors, []);
      await page.screenshot({ path: path.join(outputDirectory, `solar-${width}.png`), fullPage: true });
      await page.close();
    }
  });

  it("says n/a with the engine's reason in both languages where a pane has no data", async () => {
    const notation = "6/16Ar90/6 --coat 2=0.04";
    const { native, texts } = nativeTexts(notation);
    const page = await openPage(browser, { fragment: fragmentOf(notation) });
    const shown = await shownSolar(page);
    assert.deepEqual(shown.texts, texts);
    // One line for the one reason that every figure stands for.
    assert.deepEqual(shown.notes, [`Solar and light: n/a, ${native.notes["g EN 410"]}`]);
    assert.equal(native.notes.optics, undefined);
    assert.match(shown.notes[0], /第 1 片玻璃有镀膜/);
    assert.match(shown.sources[0], /No optical data/);
    await page.close();
  });

  it("takes the six values typed into a pane, the link follows, and a refused value loses nothing", async () => {
    const page = await openPage(browser, { fragment: fragmentOf("6/16Ar90/6 --coat 2=0.04") });
    await page.click("#pane-1-optics-on");
    await page.waitForFunction(() => !document.querySelector('#pane-1 [data-part="optics"]').hidden);
    assert.match((await shownSolar(page)).sources[0], /Give all six values/);
    const values = {
      tau_e: "0.42",
      rho_e: "0.33",
      rho_e_back: "0.28",
      tau_v: "0.7",
      rho_v: "0.06",
      rho_v_back: "0.05",
    };
    for (const [key, text] of Object.entries(values)) await typeInto(page, `pane-1-optics-${key}`, text);
    await page.waitForFunction((n) => document.getElementById("notation").value === n, {}, withData);
    await page.waitForFunction((h) => decodeURIComponent(location.hash) === h, {}, `#${withData}`);
    assert.deepEqual((await shownSolar(page)).texts, nativeTexts(withData).texts);

    // τe + ρe above 1: the engine's refusal beside the field, the text kept, the results marked.
    await typeInto(page, "pane-1-optics-rho_e", "0.63");
    const refused = await page.evaluate(() => ({
      error: document.getElementById("pane-1-optics-rho_e-error").textContent,
      text: document.getElementById("pane-1-optics-rho_e").value,
      invalid: document.getElementById("pane-1-optics-rho_e").getAttribute("aria-invalid"),
      stale: document.getElementById("results").dataset.stale,
      others: ["tau_e", "rho_e_back", "tau_v", "rho_v", "rho_v_back"].map(
        (key) => document.getElementById(`pane-1-optics-${key}`).value,
      ),
    }));
    assert.equal(
      refused.error,
      "pane 1's optical data: tau_e + rho_e must be at most 1, got 1.05 (第 1 片玻璃的光学数据：tau_e + rho_e 不应大于 1，实为 1.05)",
    );
    assert.equal(refused.text, "0.63");
    assert.equal(refused.invalid, "true");
    assert.equal(refused.stale, "true");
    assert.deepEqual(refused.others, ["0.42", "0.28", "0.7", "0.06", "0.05"]);
    assert.deepEqual((await shownSolar(page)).texts, nativeTexts(withData).texts);
    assert.equal(decodeURIComponent(await page.evaluate(() => location.hash)), `#${withData}`);
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });

  it("gives the window's light transmittance, and its g once the frame's absorptance is typed", async () => {
    const notation = `${withData} ${windowOptions}`;
    const page = await openPage(browser, { fragment: fragmentOf(notation) });
    const windowTexts = () =>
      page.evaluate(() => ({
        figures: Object.fromEntries(
          [...document.querySelectorAll("#whole-window dd[data-solar]")].map((dd) => [
            dd.dataset.solar,
            dd.textContent,
          ]),
        ),
        notes: [...document.querySelectorAll("#window-notes li")].map((li) => li.textContent),
      }));
    const without = nativeResult(`${notation} --solar`).window;
    let shown = await windowTexts();
    assert.deepEqual(shown.figures, { tau_v: without.tau_v.toFixed(4), "g JGJ/T 151": "n/a" });
    assert.deepEqual(shown.notes, [`g JGJ/T 151: n/a, ${without.notes["g JGJ/T 151"]}`]);
    await typeInto(page, "window-frame-absorptance", "0.5");
    await page.waitForFunction(() => document.getElementById("notation").value.endsWith(" --frame-absorptance 0.5"));
    const given = await page.$eval("#notation", (input) => input.value);
    const native = nativeResult(given).window;
    shown = await windowTexts();
    assert.deepEqual(shown.figures, {
      tau_v: native.tau_v.toFixed(4),
      "g JGJ/T 151": native["g JGJ/T 151"].toFixed(4),
    });
    assert.deepEqual(shown.notes, []);
    await page.close();
  });

  it("prints the figures beside U on one A4 page, a sloped triple with a window too", async () => {
    const triple =
      "4/16Ar90/4/16Ar90/4 --coat 2=0.04 --coat 5=0.04 --optics 1=0.42,0.33,0.28,0.7,0.06,0.05 " +
      `--optics 3=0.42,0.33,0.28,0.7,0.06,0.05 --tilt 20 ${windowOptions} --frame-absorptance 0.5`;
    for (const [name, notation] of [
      ["sheet-solar", withData],
      ["sheet-solar-triple-window", triple],
    ]) {
      const page = await openPage(browser, { fragment: fragmentOf(notation), width: 794, height: 1123 });
      await page.waitForFunction(() => document.getElementById("make-up").dataset.standard);
      await page.emulateMediaType("print");
      const printed = await page.evaluate(() => ({
        texts: Object.fromEntries(
          [...document.querySelectorAll("#solar-values td[data-solar]")]
            .filter((td) => td.getClientRects().length > 0)
            .map((td) => [td.dataset.solar, td.textContent]),
        ),
        layers: [...document.querySelectorAll("#print-layers tbody tr")].map((tr) => tr.cells[2]?.textContent),
      }));
      assert.deepEqual(printed.texts, nativeTexts(notation).texts, name);
      assert.match(printed.layers[0], /data sheet τv 0\.7/);
      assert.match(printed.layers[2], /built-in clear float/);
      const pdf = Buffer.from(await page.pdf({ format: "A4", printBackground: false }));
      writeFileSync(path.join(outputDirectory, `${name}.pdf`), pdf);
      assert.equal(pdfPages(pdf), 1, name);
      await page.close();
    }
  });
});
