// The "Gap and gas" chart's lowest points against a fine sweep of the command line, where the
// sloped-glazing law dips sharply between two whole millimetres, and a chart without values.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { launch, openPage } from "./browser.mjs";
import { nativeLowest, nativeResult } from "./native.mjs";

const fragmentOf = (notation) => `#${encodeURIComponent(notation)}`;
const fillings = { air: ["air", 100], argon: ["argon", 90], krypton: ["krypton", 90] };

async function readChart(page) {
  await page.waitForSelector("#gap-chart[data-state=done]", { timeout: 20000 });
  return page.evaluate(() => {
    const svg = document.querySelector('svg[data-chart="gap-width"]');
    const curves = {};
    for (const path of svg.querySelectorAll("path[data-gas]")) {
      const gas = path.dataset.gas;
      curves[gas] = {
        width: Number(path.dataset.bestWidth),
        u: Number(path.dataset.bestU),
        legend: [...svg.querySelectorAll(`text.legend.gas-${gas}`)].map((t) => t.textContent).join(" "),
        points: path.getAttribute("d").split(/[ML]/).length - 1,
      };
    }
    return curves;
  });
}

describe("the gap chart's lowest U", () => {
  let browser;
  before(async () => {
    browser = await launch({ language: "en-US" });
  });
  after(() => browser?.close());

  // A flat roof light (the sharp dip where convection sets in), a skylight, and upright.
  const cases = [
    ["6/12A/6 --coat 2=0.04 --tilt 0", "JGJ/T 151"],
    ["6/12A/6 --coat 2=0.04 --tilt 0", "NFRC 100"],
    ["6/12A/6 --coat 2=0.04 --tilt 20", "ISO 15099"],
    ["4/16Ar90/4/16Ar90/4 --coat 2=0.04 --coat 5=0.04", "JGJ/T 151"],
  ];

  it("finds each curve's minimum over 4 to 30 mm to 0.1 mm and within 0.05 % of U", async () => {
    for (const [notation, standard] of cases) {
      const page = await openPage(browser, { fragment: fragmentOf(notation) });
      await page.select("#gap-chart-standard", standard);
      const chart = await readChart(page);
      const unit = await page.evaluate(
        async (n) => (await window.TavriloWeb.loadEngine()).readNotation(n).unit,
        notation,
      );
      for (const [gas, filling] of Object.entries(fillings)) {
        const truth = nativeLowest(unit, standard, filling);
        const found = chart[gas];
        const name = `${notation}, ${standard}, ${gas}: true ${truth.u} at ${truth.width} mm`;
        assert.ok(found.u <= truth.u * 1.0005 && found.u >= truth.u - 1e-12, `${name}; found ${found.u}`);
        assert.ok(Math.abs(found.width - truth.width) <= 0.1 + 1e-9, `${name}; found at ${found.width} mm`);
        // The legend names it at its own width, to the hundredth where the engine found it, with
        // the decimals that keep it within 0.05 % (four below 1); at an end of the range it says
        // that U is still falling there.
        const width = String(Math.round(found.width * 100) / 100);
        const decimals = found.u < 1 ? 4 : 3;
        assert.match(
          found.legend,
          new RegExp(`lowest 最低 ${found.u.toFixed(decimals)}\\b.*at ${width.replace(".", "\\.")} mm`),
          name,
        );
        const atEnd = truth.width === 4 || truth.width === 30;
        assert.equal(/still falling/.test(found.legend), atEnd, `${name}: ${found.legend}`);
        // The curve goes through the refined points too.
        assert.ok(found.points > 27, name);
      }
      assert.deepEqual(page.pageErrors, []);
      await page.close();
    }
  });

  it("says why a standard has no curve at the unit's tilt, without drawing one", async () => {
    const notation = "6/12A/6 --coat 2=0.04 --tilt 20";
    const page = await openPage(browser, { fragment: fragmentOf(notation) });
    const consoleErrors = [];
    page.on("console", (message) => {
      if (message.type() === "error") consoleErrors.push(message.text());
    });
    await page.select("#gap-chart-standard", "EN 673");
    await page.waitForSelector("#gap-chart[data-state=none]", { timeout: 20000 });
    const note = await page.$eval("#gap-chart", (host) => host.textContent);
    assert.equal(note, `EN 673: no value 无结果, ${nativeResult(notation).notes["EN 673"]}`);
    assert.equal(await page.$$eval("#gap-chart svg", (svgs) => svgs.length), 0);
    assert.deepEqual(consoleErrors, []);
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });
});
