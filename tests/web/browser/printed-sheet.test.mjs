// The printed sheet of a sloped unit with own conditions, in Btu: one A4 page, the unit beside
// every big result, the own conditions in the conditions table, the make-up of the conditions
// chosen, a value table that keeps its lines, and a link that means something on paper.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync, writeFileSync } from "node:fs";
import path from "node:path";
import { after, before, describe, it } from "node:test";
import { launch, openPage, repository } from "./browser.mjs";
import { nativeResult } from "./native.mjs";

const outputDirectory = path.join(repository, "build/web-test-output");
mkdirSync(outputDirectory, { recursive: true });
const fragmentOf = (notation) => `#${encodeURIComponent(notation)}`;
const btu = "Btu/(h·ft²·°F)";

const pdfPages = (pdf) => pdf.toString("latin1").match(/\/Type\s*\/Page[^s]/g).length;

async function printed(page) {
  await page.waitForFunction(() => document.getElementById("make-up").dataset.standard);
  await page.emulateMediaType("print");
  return page.evaluate(() => {
    // Whether a cell's text runs on one line: a wrapped text has more than one line box.
    const oneLine = (node) => {
      const range = document.createRange();
      range.selectNodeContents(node);
      return new Set([...range.getClientRects()].map((r) => Math.round(r.top))).size <= 1;
    };
    return {
      labels: [...document.querySelectorAll(".labels dd")].map((dd) => dd.innerText.trim()),
      conditions: Object.fromEntries(
        [...document.querySelectorAll("#conditions tr")].map((tr) => [
          tr.cells[0].textContent,
          tr.cells[1].textContent,
        ]),
      ),
      makeUp: document.getElementById("make-up").dataset.standard,
      makeUpShown: document.getElementById("make-up").getClientRects().length > 0,
      wrapped: [...document.querySelectorAll("#values th, #values td")]
        .filter((cell) => !oneLine(cell))
        .map((cell) => cell.textContent),
      link: document.getElementById("print-link").textContent,
    };
  });
}

describe("the printed sheet", () => {
  let browser;
  before(async () => {
    browser = await launch({ language: "en-US" });
  });
  after(() => browser?.close());

  const own = "--conditions 20,-10,computed,20,0.9";
  const sheets = [
    ["sheet-tilt-20-own-btu", `6/12A/6 --coat 2=0.04 --tilt 20 ${own}`],
    ["sheet-tilt-60", "4/16Ar90/4/16Ar90/4 --coat 2=0.04 --coat 5=0.04 --tilt 60"],
    [
      "sheet-tilt-135-5-panes-own",
      `4/10Xe/4/10Ar85.5/4/10A/4/10Kr/4 --coat 1=0.16 --coat 4=0.02 --coat 5=0.04 --coat 10=0.09 --tilt 135 ${own}`,
    ],
  ];

  it("stays one A4 page at any tilt, with own conditions and n/a results", async () => {
    for (const [name, notation] of sheets) {
      const page = await openPage(browser, { fragment: fragmentOf(notation), width: 794, height: 1123 });
      await page.select("#u-unit", btu);
      await page.type("#project", "Riverside school, block B — ref. 2026/114");
      const sheet = await printed(page);
      const pdf = Buffer.from(await page.pdf({ format: "A4", printBackground: false }));
      writeFileSync(path.join(outputDirectory, `${name}.pdf`), pdf);
      assert.equal(pdfPages(pdf), 1, name);
      // n/a notes leave every standard's name and value on one line.
      assert.deepEqual(sheet.wrapped, [], name);
      await page.close();
    }
  });

  it("gives the big results their unit, the own conditions a row, and the make-up of those conditions", async () => {
    const notation = sheets[0][1];
    const page = await openPage(browser, { fragment: fragmentOf(notation), width: 794, height: 1123 });
    await page.select("#u-unit", btu);
    const sheet = await printed(page);
    const native = nativeResult(notation);
    for (const label of sheet.labels)
      assert.match(label, new RegExp(`^. = (\\d\\.\\d+|n/a) ${btu.replace(/[()·²°/]/g, ".")}$`), label);
    assert.equal(
      sheet.conditions.Custom,
      "outdoor 室外 -10 °C, indoor 室内 20 °C; convection 对流换热系数 outdoor 20 W/(m²·K), indoor computed 计算值; room emissivity 室内环境发射率 0.9",
    );
    assert.equal(sheet.makeUp, "Custom");
    assert.equal(sheet.makeUpShown, true);
    assert.ok(Number.isFinite(native.Custom));
    // Opened from disk: the link relative to the page, not a path on this machine.
    assert.equal(sheet.link, `index.html#${notation}`);
    await page.close();
  });
});
