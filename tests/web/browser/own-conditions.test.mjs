// The reader's own conditions and indoor humidity in every tool of the page: the make-up and
// the gap chart answer for them, the comparison keeps their Custom figures, and the humidity
// travels with the link and the kept list.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { after, before, describe, it } from "node:test";
import { launch, openPage } from "./browser.mjs";
import { calculator, nativeResult } from "./native.mjs";

const own = "6/12A/6 --coat 2=0.04 --conditions 20,-10,computed,20,0.9";
const fragmentOf = (notation) => `#${encodeURIComponent(notation)}`;

// The make-up records of `tavrilo-calc NOTATION --json --detail`, keyed by standard and "Custom".
function nativeRecords(notation) {
  const output = execFileSync(calculator, [...notation.split(" "), "--json", "--detail"], {
    encoding: "utf8",
    env: { ...process.env, LC_ALL: "C" },
  });
  return JSON.parse(output).detail;
}

async function typeHumidity(page, text) {
  await page.$eval(
    "#indoor-humidity",
    (input, typed) => {
      input.value = typed;
      input.dispatchEvent(new Event("input", { bubbles: true }));
    },
    text,
  );
}

function readPanel(page) {
  return page.evaluate(() => ({
    standard: document.getElementById("make-up").dataset.standard,
    choices: [...document.querySelectorAll("#make-up-standard option")].map((o) => o.value),
    chosen: document.getElementById("make-up-standard").value,
    indoorGlass: document.querySelector('#make-up dd[data-field="indoor-glass"]').textContent,
    limit: document.querySelector('#make-up dd[data-field="condensation-limit"]').textContent,
    mists: document.getElementById("mist-note").dataset.mists,
    caption: document.getElementById("make-up-caption").textContent,
  }));
}

describe("own conditions in every tool", () => {
  let browser;
  before(async () => {
    browser = await launch({ language: "en-US" });
  });
  after(() => browser?.close());

  it("offers and chooses Custom in the make-up and the gap chart, with the command line's figures", async () => {
    const page = await openPage(browser, { fragment: fragmentOf(own) });
    await page.waitForFunction(() => document.getElementById("make-up").dataset.standard);
    const records = nativeRecords(own);
    const record = records.Custom;
    let panel = await readPanel(page);
    assert.ok(panel.choices.includes("Custom"), panel.choices.join());
    assert.equal(panel.chosen, "Custom");
    assert.equal(panel.standard, "Custom");
    assert.equal(panel.caption, "Custom: indoor air 室内 20 °C, outdoor air 室外 -10 °C");
    assert.equal(panel.limit, `${Math.floor(record.condensation_free_up_to_rh_percent)} % RH`);
    // A humidity between the standard's limit and the own conditions' one: dry under the latter.
    const jgjLimit = records["JGJ/T 151"].condensation_free_up_to_rh_percent;
    assert.ok(jgjLimit < record.condensation_free_up_to_rh_percent);
    const between = Math.round(((jgjLimit + record.condensation_free_up_to_rh_percent) / 2) * 10) / 10;
    await typeHumidity(page, String(between));
    panel = await readPanel(page);
    assert.equal(panel.mists, String(between > record.condensation_free_up_to_rh_percent));

    // The gap chart: Custom offered and chosen, the unit's own Custom value marked.
    await page.waitForSelector("#gap-chart[data-state=done]", { timeout: 20000 });
    const chart = await page.evaluate(() => ({
      choices: [...document.querySelectorAll("#gap-chart-standard option")].map((o) => o.value),
      chosen: document.getElementById("gap-chart-standard").value,
      standard: document.querySelector('svg[data-chart="gap-width"]').dataset.standard,
      u: Number(document.querySelector('svg[data-chart="gap-width"] .current').dataset.u),
    }));
    assert.ok(chart.choices.includes("Custom"));
    assert.equal(chart.chosen, "Custom");
    assert.equal(chart.standard, "Custom");
    assert.equal(chart.u, nativeResult(own).Custom);

    // Switched off, both go back to the first detailed standard and Custom is no longer offered.
    await page.click("#own-conditions");
    await page.waitForFunction(() => document.getElementById("make-up").dataset.standard === "JGJ/T 151");
    await page.waitForSelector("#gap-chart[data-state=done]", { timeout: 20000 });
    assert.deepEqual(await page.$$eval("#make-up-standard option", (os) => os.map((o) => o.value)), [
      "JGJ/T 151",
      "ISO 15099",
      "NFRC 100",
    ]);
    assert.equal(await page.$eval("#gap-chart-standard", (s) => s.value), "JGJ/T 151");
    assert.equal(await page.$$eval('#gap-chart-standard option[value="Custom"]', (os) => os.length), 0);
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });

  it("keeps the Custom value and limit, and the humidity, in the comparison and the link", async () => {
    const page = await openPage(browser, { fragment: fragmentOf(own) });
    await page.evaluate(() => localStorage.clear());
    await page.reload();
    await page.waitForSelector("html[data-ready=true]");
    await page.waitForFunction(() => document.getElementById("make-up").dataset.standard);
    await typeHumidity(page, "60");
    // The link carries the humidity, and opens with it.
    await page.waitForFunction(() => location.hash.endsWith("&rh=60"));
    await page.click('button[data-action="keep"]');
    const record = nativeRecords(own).Custom;
    const readRows = () =>
      page.$$eval("table[data-compare] tr[data-notation]", (rows) =>
        rows.map((row) => ({
          notation: row.dataset.notation,
          humidity: row.querySelector("td[data-humidity]")?.textContent,
          link: row.querySelector("a").getAttribute("href"),
          custom: row.querySelector('td[data-standard="Custom"]')?.textContent,
          customLimit: row.querySelector('td[data-limit="Custom"]')?.textContent,
        })),
      );
    const expected = [
      {
        notation: own,
        humidity: "60 %",
        link: `${fragmentOf(own)}&rh=60`,
        custom: nativeResult(own).Custom.toFixed(4),
        customLimit: `${Math.floor(record.condensation_free_up_to_rh_percent)} %`,
      },
    ];
    assert.deepEqual(await readRows(), expected);
    const headers = await page.$$eval("table[data-compare] thead th", (ths) => ths.map((th) => th.textContent));
    assert.ok(headers.includes("Custom"), headers.join("|"));

    await page.reload();
    await page.waitForSelector("html[data-ready=true]");
    await page.waitForSelector("#comparison[data-count]");
    assert.equal(await page.$eval("#indoor-humidity", (input) => input.value), "60");
    assert.deepEqual(await readRows(), expected);
    // The same unit at another humidity is another row.
    await typeHumidity(page, "45");
    await page.click('button[data-action="keep"]');
    assert.deepEqual(
      (await readRows()).map((row) => row.humidity),
      ["60 %", "45 %"],
    );
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });
});
