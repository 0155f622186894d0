// The page's design tools in Chromium against the command line: the make-up panel and its
// temperature profile, the "Gap and gas" chart, the comparison kept across reloads with its CSV,
// the unit of U, and the printed sheet's additions.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync, writeFileSync } from "node:fs";
import path from "node:path";
import { after, before, describe, it } from "node:test";
import { launch, openPage, repository } from "./browser.mjs";
import { calculator, nativeLowest, nativeResult } from "./native.mjs";

const outputDirectory = path.join(repository, "build/web-test-output");
mkdirSync(outputDirectory, { recursive: true });

const triple = "4/16Ar90/4/16Ar90/4 --coat 2=0.04 --coat 5=0.04";
// Every gas the detailed family has properties for (SF6 it has none for: no make-up).
const fivePanes = "4/10Xe/4/10Ar85.5/4/10A/4/10Kr/4 --coat 1=0.16 --coat 4=0.02 --coat 5=0.04 --coat 10=0.09";
const detailedStandards = ["JGJ/T 151", "ISO 15099", "NFRC 100"];
const btuPerSi = 0.17611;

const fragmentOf = (notation) => `#${encodeURIComponent(notation)}`;

// The unit of a notation in its batch-line form, read by the page's engine (whose reading
// the module tests hold to the command line's).
function unitOf(page, notation) {
  return page.evaluate(async (n) => (await window.TavriloWeb.loadEngine()).readNotation(n).unit, notation);
}

// The line `tavrilo-calc --batch --detail` writes for a unit.
function nativeDetailLine(unit) {
  const output = execFileSync(calculator, ["--batch", "-", "--detail"], {
    input: JSON.stringify(unit) + "\n",
    encoding: "utf8",
    env: { ...process.env, LC_ALL: "C" },
  });
  return JSON.parse(output);
}

// `tavrilo-calc NOTATION --detail`: the readable figures of each detailed standard.
function nativeDetail(notation) {
  const table = execFileSync(calculator, [...notation.split(" "), "--detail"], {
    encoding: "utf8",
    env: { ...process.env, LC_ALL: "C" },
  });
  const figures = {};
  for (const block of table.split("\n\n")) {
    const head = /^(JGJ\/T 151|ISO 15099|NFRC 100): .*indoor air (\S+) C, outdoor air (\S+) C/.exec(block);
    if (!head) continue;
    const surfaces = /Surface temperatures from outdoors, C: (.*)/.exec(block)[1];
    const films = /Films: outdoor (\S+), indoor (\S+) W/.exec(block);
    const glass = /Indoor glass (\S+) C: temperature factor (\S+), no condensation up to (\d+) % RH/.exec(block);
    const gaps = [
      ...block.matchAll(/Gas space \d+: Ra (\S+), Nu (\S+), h (\S+), hr (\S+) W\/\(m2 K\), R (\S+) m2/g),
    ].map((m) => m.slice(1, 6));
    figures[head[1]] = {
      caption: `${head[1]}: indoor air 室内 ${head[2]} °C, outdoor air 室外 ${head[3]} °C`,
      films: `outdoor 室外 ${films[1]}, indoor 室内 ${films[2]} W/(m²·K)`,
      surfaces: `${surfaces.split(" ").join(" · ")} °C`,
      "indoor-glass": `${glass[1]} °C`,
      "temperature-factor": glass[2],
      "condensation-limit": `${glass[3]} % RH`,
      gaps,
    };
  }
  return figures;
}

// The panel follows the results after they are painted.
async function readPanel(page) {
  await page.waitForFunction(() => document.getElementById("make-up").dataset.standard);
  return page.evaluate(() => {
    const panel = document.getElementById("make-up");
    const field = (name) => panel.querySelector(`dd[data-field="${name}"]`).textContent;
    const svg = document.querySelector('svg[data-chart="temperature-profile"]');
    return {
      standard: panel.dataset.standard,
      caption: document.getElementById("make-up-caption").textContent,
      films: field("films"),
      surfaces: field("surfaces"),
      "indoor-glass": field("indoor-glass"),
      "temperature-factor": field("temperature-factor"),
      "condensation-limit": field("condensation-limit"),
      dewPoint: field("dew-point"),
      gaps: [...panel.querySelectorAll("#make-up-gaps tbody tr")].map((row) =>
        [...row.querySelectorAll("td")].map((td) => td.textContent),
      ),
      mists: document.getElementById("mist-note").dataset.mists,
      chart: svg && {
        standard: svg.dataset.standard,
        temperatures: [...svg.querySelectorAll("circle[data-surface]")].map((c) => Number(c.dataset.temperature)),
        dewPoint: Number(svg.querySelector("[data-dew-point]").dataset.dewPoint),
      },
    };
  });
}

// The chart once its curves for the unit on screen are drawn.
async function readGapChart(page) {
  await page.waitForSelector("#gap-chart[data-state=done]", { timeout: 10000 });
  return page.evaluate(() => {
    const svg = document.querySelector('svg[data-chart="gap-width"]');
    const marker = svg.querySelector(".current");
    return {
      standard: svg.dataset.standard,
      curves: Object.fromEntries(
        [...svg.querySelectorAll("path[data-gas]")].map((p) => [
          p.dataset.gas,
          { width: Number(p.dataset.bestWidth), u: Number(p.dataset.bestU) },
        ]),
      ),
      current: { width: Number(marker.dataset.width), u: Number(marker.dataset.u) },
    };
  });
}

const fillings = { air: ["air", 100], argon: ["argon", 90], krypton: ["krypton", 90] };

// Each curve's lowest point as the chart gives it, held to the command line's minimum over a
// 0.01 mm sweep: its U within 0.05 %, its width within the tenth of a millimetre it is found to.
function assertLowest(curves, unit, standard) {
  for (const [gas, filling] of Object.entries(fillings)) {
    const truth = nativeLowest(unit, standard, filling);
    const found = curves[gas];
    assert.ok(
      found.u >= truth.u - 1e-12 && found.u <= truth.u * 1.0005,
      `${standard} ${gas}: U ${found.u}, true ${truth.u}`,
    );
    assert.ok(
      Math.abs(found.width - truth.width) <= 0.1 + 1e-9,
      `${standard} ${gas}: ${found.width} mm, true ${truth.width} mm`,
    );
  }
}

describe("the design tools", () => {
  let browser;
  before(async () => {
    browser = await launch({ language: "en-US" });
  });
  after(() => browser?.close());

  it("shows each detailed standard's make-up as tavrilo-calc --detail gives it", async () => {
    for (const notation of [triple, fivePanes, "6"]) {
      const page = await openPage(browser, { fragment: fragmentOf(notation) });
      const native = nativeDetail(notation);
      const batch = nativeDetailLine(await unitOf(page, notation));
      for (const standard of detailedStandards) {
        await page.select("#make-up-standard", standard);
        const panel = await readPanel(page);
        const { gaps, ...figures } = native[standard];
        assert.equal(panel.standard, standard);
        for (const [name, text] of Object.entries(figures))
          assert.equal(panel[name], text, `${notation}, ${standard}: ${name}`);
        assert.deepEqual(panel.gaps, gaps, `${notation}, ${standard}: gas spaces`);
        assert.equal(panel.chart.standard, standard);
        assert.deepEqual(panel.chart.temperatures, batch.detail[standard].surface_temperatures_C);
      }
      assert.deepEqual(page.pageErrors, []);
      await page.close();
    }
  });

  it("draws the dew point of the humidity typed and says when the indoor glass mists", async () => {
    const page = await openPage(browser, { fragment: fragmentOf(triple) });
    const limit = Number(/(\d+) %/.exec((await readPanel(page))["condensation-limit"])[1]);
    assert.equal(await page.$eval("#indoor-humidity", (input) => input.value), "50");
    assert.equal((await readPanel(page)).mists, limit >= 50 ? "false" : "true");
    for (const [typed, mists] of [
      [String(limit), "false"],
      [String(limit + 1), "true"],
      ["100", "true"],
    ]) {
      await page.$eval(
        "#indoor-humidity",
        (input, text) => {
          input.value = text;
          input.dispatchEvent(new Event("input", { bubbles: true }));
        },
        typed,
      );
      const panel = await readPanel(page);
      assert.equal(panel.mists, mists, `${typed} %`);
      assert.match(panel.dewPoint, /^-?\d+\.\d °C$/);
    }
    // At 100 % the room air is at its dew point.
    const record = nativeDetailLine(await unitOf(page, triple)).detail["JGJ/T 151"];
    assert.equal((await readPanel(page)).chart.dewPoint, record.indoor_air_C);
    // A humidity that cannot be used is refused beside its field; the panel keeps the last one.
    for (const typed of ["0", "120", "x"]) {
      await page.$eval(
        "#indoor-humidity",
        (input, text) => {
          input.value = text;
          input.dispatchEvent(new Event("input", { bubbles: true }));
        },
        typed,
      );
      assert.equal(await page.$eval("#indoor-humidity", (input) => input.getAttribute("aria-invalid")), "true", typed);
      assert.match(
        await page.$eval("#indoor-humidity-error", (box) => box.textContent),
        typed === "x" ? /not a number/ : /at most 100 %/,
      );
      assert.equal((await readPanel(page)).chart.dewPoint, record.indoor_air_C);
    }
    assert.equal((await readPanel(page)).chart.dewPoint, record.indoor_air_C);
    await page.close();
  });

  it("finds each gas's lowest U as a fine sweep of the command line does", async () => {
    const page = await openPage(browser, { fragment: fragmentOf(triple) });
    const line = await unitOf(page, triple);
    for (const standard of ["JGJ/T 151", "EN 673", "NFRC 100"]) {
      await page.select("#gap-chart-standard", standard);
      const chart = await readGapChart(page);
      assert.equal(chart.standard, standard);
      assertLowest(chart.curves, line, standard);
      assert.equal(chart.current.width, 16);
      assert.equal(chart.current.u, nativeResult(triple)[standard]);
    }
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });

  it("follows quick changes with the chart of the last unit only", async () => {
    const page = await openPage(browser, { fragment: fragmentOf(triple) });
    await readGapChart(page);
    const drawn = await page.evaluate(async () => {
      let draws = 0;
      new MutationObserver((records) => {
        draws += records.filter((r) => [...r.addedNodes].some((n) => n.nodeName === "svg")).length;
      }).observe(document.getElementById("gap-chart"), { childList: true });
      const gas = document.getElementById("gap-1-gas");
      for (const value of ["air", "krypton", "argon", "air"]) {
        gas.value = value;
        gas.dispatchEvent(new Event("input", { bubbles: true }));
        gas.dispatchEvent(new Event("change", { bubbles: true }));
      }
      while (document.getElementById("gap-chart").dataset.state !== "done") await new Promise((r) => setTimeout(r, 10));
      await new Promise((r) => setTimeout(r, 200));
      return draws;
    });
    assert.equal(drawn, 1, "one drawing for four changes in one task");
    const chart = await readGapChart(page);
    const notation = await page.$eval("#notation", (input) => input.value);
    assert.equal(notation, "4/16A/4/16Ar90/4 --coat 2=0.04 --coat 5=0.04");
    // Bit for bit: the argon's 90 % left in the state does not go with the air chosen after it.
    assert.equal(chart.current.u, nativeResult(notation)["JGJ/T 151"]);
    assert.equal(chart.current.width, 16);
    await page.close();
  });

  it("keeps units side by side across reloads, removes them, and exports the command line's CSV", async () => {
    const page = await openPage(browser);
    await page.evaluate(() => localStorage.clear());
    await page.reload();
    await page.waitForSelector("html[data-ready=true]");
    assert.equal(await page.$$eval("table[data-compare] tr[data-notation]", (rows) => rows.length), 0);
    const kept = ["6/12A/6 --coat 2=0.04", triple, fivePanes];
    for (const notation of kept) {
      await page.goto(`${page.url().split("#")[0]}${fragmentOf(notation)}`);
      await page.waitForFunction((n) => document.getElementById("notation").value === n, {}, notation);
      await page.click('button[data-action="keep"]');
    }
    await page.click('button[data-action="keep"]'); // the same unit twice is one row
    // The kept units are listed after the first results are painted.
    const reloaded = async () => {
      await page.reload();
      await page.waitForSelector("html[data-ready=true]");
      await page.waitForSelector("#comparison[data-count]");
    };
    const readTable = () =>
      page.$$eval("table[data-compare] tr[data-notation]", (rows) =>
        rows.map((row) => ({
          notation: row.dataset.notation,
          link: row.querySelector("a").getAttribute("href"),
          values: Object.fromEntries(
            [...row.querySelectorAll("td[data-standard]")].map((td) => [td.dataset.standard, td.textContent]),
          ),
          limits: Object.fromEntries(
            [...row.querySelectorAll("td[data-limit]")].map((td) => [td.dataset.limit, td.textContent]),
          ),
        })),
      );
    const checkRows = (rows, notations) => {
      assert.deepEqual(
        rows.map((row) => row.notation),
        notations,
      );
      for (const row of rows) {
        // The page computes the solar figures of every unit, as the command line with --solar.
        const native = nativeResult(`${row.notation} --solar`);
        const detail = nativeDetail(row.notation);
        assert.equal(row.link, fragmentOf(row.notation));
        for (const [standard, text] of Object.entries(row.values)) {
          const value = standard === "tau_v" ? (native.optics?.tau_v ?? null) : native[standard];
          assert.equal(text, value === null ? "n/a" : value.toFixed(4), `${row.notation} ${standard}`);
        }
        assert.equal(Object.keys(row.values).length, 12);
        for (const standard of detailedStandards)
          assert.equal(row.limits[standard], detail[standard]["condensation-limit"].replace(" RH", ""));
      }
    };
    checkRows(await readTable(), kept);

    const units = {};
    for (const notation of kept) units[notation] = JSON.stringify(await unitOf(page, notation));
    // Each row after its notation and the humidity it was kept at (50 % here).
    const csvOf = (notations) => {
      const lines = notations.map((n) => units[n]);
      const native = execFileSync(calculator, ["--batch", "-", "--csv", "--detail", "--solar"], {
        input: lines.join("\n") + "\n",
        encoding: "utf8",
        env: { ...process.env, LC_ALL: "C" },
      });
      const records = native.match(/(?:"[^"]*"|[^"\n])*\n/g);
      return `notation,indoor_rh_percent,${records[0]}` + notations.map((n, i) => `${n},50,${records[i + 1]}`).join("");
    };
    assert.equal(await page.evaluate(() => window.tavrilo.comparisonCsv()), csvOf(kept));

    await reloaded();
    checkRows(await readTable(), kept);
    await page.click(`tr[data-notation="${triple}"] button[data-action="remove"]`);
    checkRows(await readTable(), [kept[0], kept[2]]);
    await reloaded();
    checkRows(await readTable(), [kept[0], kept[2]]);
    assert.equal(await page.evaluate(() => window.tavrilo.comparisonCsv()), csvOf([kept[0], kept[2]]));

    // The notation is a link that opens its unit.
    await page.click(`tr[data-notation="${fivePanes}"] a`);
    await page.waitForFunction((n) => document.getElementById("notation").value === n, {}, fivePanes);
    await page.screenshot({ path: path.join(outputDirectory, "design-desktop.png"), fullPage: true });
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });

  it("shows U in Btu/(h·ft²·°F) when chosen, remembers it, and copies the window's text", async () => {
    const page = await openPage(browser, { fragment: fragmentOf(triple) });
    const native = nativeResult(triple);
    await page.select("#u-unit", "Btu/(h·ft²·°F)");
    const shown = () =>
      page.evaluate(() => ({
        values: Object.fromEntries(
          [...document.querySelectorAll("#values td[data-standard]")].map((td) => [
            td.dataset.standard,
            td.textContent,
          ]),
        ),
        labels: [...document.querySelectorAll("output[data-standard]")].map((o) => o.textContent),
        captions: [...document.querySelectorAll("[data-u-unit-name]")].map((s) => s.textContent),
      }));
    let best = null;
    const check = async (unit, factor) => {
      const seen = await shown();
      for (const [standard, text] of Object.entries(seen.values)) {
        assert.ok(Math.abs(Number(text) - native[standard] * factor) <= 0.00005 + 1e-12, `${standard} ${text}`);
        assert.match(text, /^\d\.\d{4}$/);
      }
      assert.deepEqual(new Set(seen.captions), new Set([unit]));
      const chart = await readGapChart(page);
      const axis = await page.$eval('svg[data-chart="gap-width"]', (svg) => svg.textContent);
      assert.match(axis, new RegExp(`U, ${unit.replace(/[()·²°/]/g, ".")}`));
      // The contract's figures stay in W/(m²·K).
      best ??= chart.curves;
      assert.deepEqual(chart.curves, best);
      return seen;
    };
    const btu = await check("Btu/(h·ft²·°F)", btuPerSi);
    // The window's label rule on the converted values: two decimals below 2.
    assert.deepEqual(
      btu.labels,
      ["JGJ/T 151", "EN 673", "ISO 15099", "NFRC 100"].map(
        (standard, i) => `${native.labels[i].slice(0, 4)}${(native[standard] * btuPerSi).toFixed(2)}`,
      ),
    );
    await page.reload();
    await page.waitForSelector("html[data-ready=true]");
    assert.equal(await page.$eval("#u-unit", (s) => s.value), "Btu/(h·ft²·°F)");
    await check("Btu/(h·ft²·°F)", btuPerSi);
    // The clipboard text is the window's, in W/(m²·K), whatever the page shows.
    await browser
      .defaultBrowserContext()
      .overridePermissions(page.url().split("#")[0], ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"])
      .catch(() => {});
    await page.click("#copy");
    await page.waitForSelector("#copy-status[data-copied]");
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), native.clipboard);
    await page.select("#u-unit", "W/(m²·K)");
    const si = await check("W/(m²·K)", 1);
    assert.deepEqual(si.labels, native.labels);
    await page.close();
  });

  it("prints the project line, layers with total thickness, make-up, version, link and scope on one page", async () => {
    for (const [name, notation, totalMm] of [
      ["sheet-1-pane", "8.76", 8.76],
      ["sheet-5-panes", fivePanes, 60],
    ]) {
      const page = await openPage(browser, { fragment: fragmentOf(notation), width: 794, height: 1123 });
      await page.type("#project", "Riverside school, block B — ref. 2026/114");
      await readPanel(page);
      await page.emulateMediaType("print");
      const sheet = await page.evaluate(() => {
        const visible = (selector) => {
          const n = document.querySelector(selector);
          return n !== null && n.getClientRects().length > 0 ? n.textContent : null;
        };
        return {
          project: visible("#print-project"),
          layers: [...document.querySelectorAll("#print-layers tbody th")].map((th) => th.textContent),
          sizes: [...document.querySelectorAll("#print-layers tbody td:nth-child(2)")].map((td) => td.textContent),
          total: document.getElementById("print-layers").dataset.totalMm,
          layerTable: visible("#print-layers") !== null,
          makeUp: visible("#make-up"),
          profile: visible('svg[data-chart="temperature-profile"]') !== null,
          version: visible("#print-version"),
          link: visible("#print-link"),
          scope: visible(".scope-note"),
          gapChart: visible("#gap-and-gas"),
          comparison: visible("#comparison"),
        };
      });
      assert.equal(sheet.project, "Project 项目: Riverside school, block B — ref. 2026/114");
      assert.equal(sheet.layerTable, true);
      assert.equal(Number(sheet.total), totalMm);
      assert.equal(sheet.sizes.at(-1), `${totalMm} mm`);
      // One row per layer, and the total.
      assert.equal(sheet.layers.length, notation.split(" ")[0].split("/").length + 1);
      assert.equal(sheet.sizes.length, sheet.layers.length);
      const limit = nativeDetail(notation)["JGJ/T 151"]["condensation-limit"];
      assert.ok(sheet.makeUp.includes(limit), `${name}: condensation limit ${limit}`);
      assert.equal(sheet.profile, true);
      assert.match(sheet.version, /^Tavrilo \d+\.\d+\.\d+$/);
      // Opened from disk, the link is relative to the page: a path on this machine means
      // nothing on paper.
      assert.equal(sheet.link, `index.html#${notation}`);
      assert.match(sheet.scope, /centre of glazing, edge and frame excluded/);
      assert.equal(sheet.gapChart, null);
      assert.equal(sheet.comparison, null);
      const pdf = Buffer.from(await page.pdf({ format: "A4", printBackground: false }));
      writeFileSync(path.join(outputDirectory, `${name}.pdf`), pdf);
      assert.equal(pdf.toString("latin1").match(/\/Type\s*\/Page[^s]/g).length, 1, name);
      await page.close();
    }
  });

  it("fits a phone's width with the tools open", async () => {
    const page = await openPage(browser, { fragment: fragmentOf(fivePanes), width: 390, height: 844 });
    await readGapChart(page);
    await page.click('button[data-action="keep"]');
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth));
    await page.screenshot({ path: path.join(outputDirectory, "design-phone.png"), fullPage: true });
    await page.close();
  });
});

describe("the design tools in a German browser", () => {
  let browser;
  before(async () => {
    browser = await launch({ language: "de-DE" });
  });
  after(() => browser?.close());

  it("writes the make-up with decimal commas and takes a humidity typed with one", async () => {
    const page = await openPage(browser, { fragment: fragmentOf(triple) });
    const native = nativeDetail(triple)["JGJ/T 151"];
    const panel = await readPanel(page);
    for (const name of ["films", "surfaces", "indoor-glass", "temperature-factor"]) {
      assert.equal(panel[name], native[name].replaceAll(/(\d)\.(\d)/g, "$1,$2"), name);
    }
    assert.deepEqual(
      panel.gaps,
      native.gaps.map((row) => row.map((text) => text.replace(".", ","))),
    );
    const limit = Number(/(\d+) %/.exec(panel["condensation-limit"])[1]);
    for (const [typed, mists] of [
      [`${limit + 1},5`, "true"],
      [`${limit - 1},5`, "false"],
    ]) {
      await page.$eval(
        "#indoor-humidity",
        (input, text) => {
          input.value = text;
          input.dispatchEvent(new Event("input", { bubbles: true }));
        },
        typed,
      );
      assert.equal(await page.$eval("#indoor-humidity", (input) => input.getAttribute("aria-invalid")), null, typed);
      assert.equal((await readPanel(page)).mists, mists, typed);
    }
    await page.$eval("#indoor-humidity", (input) => {
      input.value = "45.5";
      input.dispatchEvent(new Event("input", { bubbles: true }));
    });
    assert.equal(await page.$eval("#indoor-humidity", (input) => input.getAttribute("aria-invalid")), "true");
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });
});
