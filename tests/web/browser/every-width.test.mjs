// The page at every width from 360 to 1920 px, in 20 px steps, one page resized rather than
// reloaded: the window's figures stay in their card and clear of their labels, no drawing cuts a
// label, and a blend's gas shows its whole name. Then the charts' and panels' figures for units
// without a value, the lowest points' labels, the misting sentence, the Chinese lines and the
// small things a reader trips over; screenshots at five widths.
import assert from "node:assert/strict";
import { mkdirSync, readFileSync } from "node:fs";
import path from "node:path";
import { after, before, describe, it } from "node:test";
import { launch, openPage, readResults, repository } from "./browser.mjs";
import { execFileSync } from "node:child_process";
import { calculator, nativeBatch } from "./native.mjs";

const outputDirectory = path.join(repository, "build/web-test-output");
const axeSource = readFileSync(
  path.join(path.dirname(new URL(import.meta.url).pathname), "node_modules/axe-core/axe.min.js"),
  "utf8",
);
const widths = Array.from({ length: (1920 - 360) / 20 + 1 }, (_, i) => 360 + 20 * i);
const barredNotation =
  "6/16Ar90/6 --coat 2=0.04 --window 1230,1480 --frame 90,90,90,120 --frame-u 0.96 --psi 0.06 --bars 1,1,80";
const link = (notation) => `#${encodeURIComponent(notation)}`;
const han = /[\u4e00-\u9fff]/;

// Every text of `selector`'s drawings that reaches beyond its drawing, as "text (px over)".
function textsOutside(page, selector) {
  return page.$$eval(`${selector} svg`, (svgs) =>
    svgs.flatMap((svg) => {
      const box = svg.getBoundingClientRect();
      return [...svg.querySelectorAll("text")]
        .map((text) => [text.textContent, text.getBoundingClientRect()])
        .filter(
          ([, r]) =>
            r.width > 0 &&
            (r.left < box.left - 0.5 ||
              r.right > box.right + 0.5 ||
              r.top < box.top - 0.5 ||
              r.bottom > box.bottom + 0.5),
        )
        .map(
          ([text, r]) =>
            `${text} (${Math.round(Math.max(box.left - r.left, r.right - box.right, box.top - r.top, r.bottom - box.bottom))} px)`,
        );
    }),
  );
}

// The window's labels and figures that leave their card or lie over their label.
function windowFaults(page) {
  return page.evaluate(() => {
    const card = document.getElementById("whole-window").getBoundingClientRect();
    const faults = [];
    for (const row of document.querySelectorAll("#whole-window dl > div")) {
      const [dt, dd] = [row.querySelector("dt"), row.querySelector("dd")];
      const [label, value] = [dt.getBoundingClientRect(), (dd.querySelector("output") ?? dd).getBoundingClientRect()];
      for (const [name, box] of [
        ["label", label],
        ["figure", value],
      ]) {
        if (box.left < card.left - 0.5 || box.right > card.right + 0.5)
          faults.push(`${dd.textContent} ${name} out of the card`);
      }
      const sameLine = value.top < label.bottom - 1 && label.top < value.bottom - 1;
      if (sameLine && value.left < label.right - 1 && label.left < value.right - 1)
        faults.push(`${dd.textContent} over "${dt.textContent}"`);
      if (dd.scrollWidth > dd.clientWidth + 1) faults.push(`${dd.textContent} cut`);
    }
    return faults;
  });
}

// The chosen gas of each blend row that its select cannot show whole.
function cutGasChoices(page) {
  return page.$$eval(".blend-gas select", (selects) =>
    selects.flatMap((select) => {
      const style = getComputedStyle(select);
      const context = document.createElement("canvas").getContext("2d");
      context.font = `${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
      const text = select.selectedOptions[0].textContent;
      // The room left of the arrow, which takes about 1.25rem.
      const room = select.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight) - 20;
      return context.measureText(text).width > room ? [`${text} in ${Math.round(room)} px`] : [];
    }),
  );
}

async function chartDrawn(page, width) {
  await page.waitForFunction(
    (w) => {
      const host = document.getElementById("gap-chart");
      const svg = host.querySelector("svg");
      return (
        host.dataset.state === "done" &&
        svg &&
        Math.abs(Number(svg.getAttribute("width")) - Math.min(640, Math.max(320, host.clientWidth))) <= 1 &&
        w > 0
      );
    },
    { timeout: 10000 },
    width,
  );
}

async function chooseChartStandard(page, standard) {
  await page.select("#gap-chart-standard", standard);
  await page.waitForFunction(
    (s) =>
      document.querySelector("#gap-chart svg")?.dataset.standard === s &&
      document.getElementById("gap-chart").dataset.state === "done",
    {},
    standard,
  );
}

describe("the page at every width", () => {
  let browser;
  before(async () => {
    browser = await launch();
    mkdirSync(outputDirectory, { recursive: true });
  });
  after(() => browser?.close());

  it("keeps the window's figures in their card, clear of their labels, and its drawing's labels whole", async () => {
    const page = await openPage(browser, { fragment: link(barredNotation) });
    const faults = [];
    for (const width of widths) {
      await page.setViewport({ width, height: 900 });
      for (const fault of [...(await windowFaults(page)), ...(await textsOutside(page, "#window-drawing"))])
        faults.push(`${width} px: ${fault}`);
    }
    assert.deepEqual(faults, []);
    await page.close();
  });

  it("cuts no label of the gap chart nor a blend's gas name", async () => {
    // Flat ISO 15099 curves at tilt 0: krypton is still falling at 30 mm.
    const page = await openPage(browser, { fragment: link("6/16Ar60Kr30/6 --coat 2=0.04 --tilt 0") });
    await chooseChartStandard(page, "ISO 15099");
    const faults = [];
    for (const width of widths) {
      await page.setViewport({ width, height: 900 });
      await chartDrawn(page, width);
      for (const fault of [...(await textsOutside(page, "#gap-chart")), ...(await cutGasChoices(page))])
        faults.push(`${width} px: ${fault}`);
    }
    assert.deepEqual(faults, []);
    await page.close();
  });

  it("takes screenshots at 390, 900, 1024, 1280 and 1920 px", async () => {
    const page = await openPage(browser, { fragment: link(barredNotation) });
    for (const width of [390, 900, 1024, 1280, 1920]) {
      await page.setViewport({ width, height: 900 });
      await chartDrawn(page, width);
      await page.screenshot({ path: path.join(outputDirectory, `every-width-${width}.png`), fullPage: true });
    }
    await page.close();
  });
});

describe("figures and texts of the design tools", () => {
  let browser;
  before(async () => {
    browser = await launch();
  });
  after(() => browser?.close());

  it("marks no unit without a value on the gap chart, says why, and offers no make-up SF6 has not", async () => {
    const page = await openPage(browser, { fragment: link("6/16SF6/6 --coat 2=0.04") });
    await chooseChartStandard(page, "ISO 15099");
    const shown = await page.evaluate(() => ({
      marker: document.querySelectorAll("#gap-chart .current circle").length,
      lowestTick: Math.min(
        ...[...document.querySelectorAll("#gap-chart .tick")]
          .filter((t) => t.getAttribute("text-anchor") === "end")
          .map((t) => Number(t.textContent)),
      ),
      note: document.getElementById("gap-unit-note").hidden ? "" : document.getElementById("gap-unit-note").textContent,
      standards: [...document.getElementById("make-up-standard").options].map((o) => o.textContent),
      choiceDisabled: document.getElementById("make-up-standard").disabled,
      dewLabel: document.querySelector('#make-up dd[data-field="dew-point"]').previousElementSibling.textContent,
      mist: document.getElementById("mist-note").textContent,
    }));
    assert.equal(shown.marker, 0);
    assert.ok(shown.lowestTick > 0, `axis down to ${shown.lowestTick}`);
    assert.match(shown.note, /ISO 15099 n\/a, ISO 15099 gives no gas properties for SF6; ISO 15099 未给出六氟化硫/);
    assert.deepEqual(shown.standards, ["None for this unit 无"]);
    assert.equal(shown.choiceDisabled, true);
    assert.match(shown.dewLabel, /Dew point at 50 % RH/);
    assert.match(shown.mist, /No dew point is shown[\s\S]*无法给出露点/);

    // Chosen on the open page: the choice follows, and comes back with a gas that has a make-up.
    await page.select("#gap-1-gas", "argon");
    await page.waitForFunction(() => !document.getElementById("make-up-standard").disabled);
    assert.ok((await page.$$eval("#make-up-standard option", (o) => o.length)) >= 3);
    await page.select("#gap-1-gas", "sf6");
    await page.waitForFunction(() => document.getElementById("make-up-standard").disabled);
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });

  it("labels each lowest point at its own width, its U within 0.05 %", async () => {
    for (const [notation, standard] of [
      ["6/16Ar90/6 --coat 2=0.04 --tilt 0", "ISO 15099"],
      ["4/12Ar90/4/12Ar90/4 --coat 2=0.04 --coat 5=0.04", "EN 673"],
    ]) {
      const page = await openPage(browser, { fragment: link(notation) });
      await chooseChartStandard(page, standard);
      const curves = await page.$$eval("#gap-chart path.curve", (paths) =>
        paths.map((p) => ({
          gas: p.dataset.gas,
          width: Number(p.dataset.bestWidth),
          u: Number(p.dataset.bestU),
          legend: [...document.querySelectorAll(`#gap-chart text.legend.gas-${p.dataset.gas}`)]
            .map((t) => t.textContent)
            .join(" "),
        })),
      );
      for (const curve of curves) {
        const [, u, width] = /lowest 最低 ([\d.]+) at ([\d.]+) mm/.exec(curve.legend) ?? [];
        assert.ok(u, curve.legend);
        assert.equal(Number(width), curve.width, `${notation}, ${curve.gas}: ${curve.legend}`);
        assert.ok(Math.abs(Number(u) / curve.u - 1) <= 0.0005, `${notation}, ${curve.gas}: ${u} for ${curve.u}`);
      }
      await page.close();
    }
  });

  it("states the misting limit to a tenth when the humidity has one", async () => {
    const notation = "4/12A/4 --coat 2=0.04";
    const page = await openPage(browser, { fragment: link(notation) });
    await page.$eval("#indoor-humidity", (input) => {
      input.value = "64.9";
      input.dispatchEvent(new Event("input", { bubbles: true }));
    });
    const standard = await page.$eval("#make-up", (section) => section.dataset.standard);
    const output = execFileSync(calculator, ["--batch", "-", "--detail"], {
      encoding: "utf8",
      env: { ...process.env, LC_ALL: "C" },
      input: `${JSON.stringify({ panes: [4, 4], gaps: [{ width: 12, gas: "air", fraction: 100 }], emissivity: [0.837, 0.04, 0.837, 0.837] })}\n`,
    });
    const limit = JSON.parse(output).detail[standard].condensation_free_up_to_rh_percent;
    const note = await page.$eval("#mist-note", (p) => p.textContent);
    const stated = Math.floor(limit * 10) / 10;
    assert.ok(note.includes(`up to ${stated.toFixed(1)} % RH`), note);
    assert.ok(note.includes("室内相对湿度 64.9 %"), note);
    await page.close();
  });

  it("gives every reason and refusal its Chinese line with the same figures", async () => {
    const page = await openPage(browser, { fragment: link("6/16Ar90/6 --coat 2=0.04 --tilt 20") });
    const notes = await page.$$eval("#no-value-notes li", (items) => items.map((li) => li.textContent));
    assert.ok(notes.length > 0 && notes.every((line) => /0°、45° 和 90°/.test(line)), notes.join("\n"));
    await chooseChartStandard(page, "ISO 15099");
    assert.ok(
      (await page.$$eval("#gap-chart text.legend", (texts) => texts.map((t) => t.textContent))).some((t) =>
        t.startsWith("lowest 最低"),
      ),
    );

    // A preset fraction that takes a blend over 100 %: refused at the choice, with both totals.
    await page.click('[data-action="add-gas"]');
    await page.waitForSelector("#gap-1-blend-1-fraction");
    await page.$eval("#gap-1-blend-1-fraction", (input) => {
      input.value = "20";
      input.dispatchEvent(new Event("change", { bubbles: true }));
    });
    await page.select("#gap-1-fraction-choice", "100");
    const refused = await page.evaluate(() => ({
      marked: document.getElementById("gap-1-fraction-choice").getAttribute("aria-invalid"),
      text: document.getElementById("gap-1-fraction-error").textContent,
    }));
    assert.equal(refused.marked, "true");
    assert.match(refused.text, /add up to at most 100 %, got (\d+) %[\s\S]*合计为 \1 %/);
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });

  it("refuses a notation, a tilt and a window value with the figures in both languages", async () => {
    const page = await openPage(browser, { fragment: link(barredNotation) });
    const errorOf = (id) =>
      page.$eval(`#${id}-error`, (box) => [...box.children].map((line) => line.textContent).join(" | "));
    const typeInto = async (id, text) => {
      await page.click(`#${id}`, { clickCount: 3 });
      await page.type(`#${id}`, text);
      await page.keyboard.press("Tab");
    };
    await typeInto("window-frame-u", "25");
    assert.match(
      await errorOf("window-frame-u"),
      /got 25 \(整窗：窗框传热系数必须大于 0 且不大于 20 W\/\(m²·K\)，输入为 25\)$/,
    );
    await typeInto("window-frame-u", "0.96");
    for (const [text, english, chinese] of [
      ["6/16Q/6", /'16Q' is not a width in mm/, /第 1 个气体间隔层：'16Q' 不是/],
      [
        "6/16Ar90/6 --tilt 200",
        /tilt must be 0 to 180 degrees from horizontal, got 200/,
        /倾角必须在 0 到 180 度之间，输入为 200/,
      ],
      ["6/16Ar90/6 --coat 9=0.04", /a unit of 2 panes has surfaces 1 to 4/, /2 片玻璃的中空玻璃只有第 1 到第 4 面/],
      [
        "6+0PVB+6/16Ar90/6",
        /every ply of '6\+0PVB\+6' must be above 0 mm, got 0 mm/,
        /每层厚度必须大于 0 mm，输入为 0 mm/,
      ],
    ]) {
      await page.$eval(
        "#notation",
        (input, value) => {
          input.value = value;
          input.dispatchEvent(new Event("change", { bubbles: true }));
        },
        text,
      );
      const error = await errorOf("notation");
      assert.match(error, english, text);
      assert.match(error, chinese, text);
      assert.doesNotMatch(error, /无法读取此标记/, text);
    }
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });
});

describe("the small things", () => {
  let browser;
  before(async () => {
    browser = await launch();
  });
  after(() => browser?.close());

  it("keeps and removes units with a true status, readable marks, names that match and a phone-sized notation", async () => {
    const page = await openPage(browser, { fragment: link(barredNotation), width: 390 });
    await page.evaluate(() => localStorage.clear());
    for (const notation of [
      barredNotation,
      "6/16Ar90/6 --coat 2=0.04",
      "4/12Ar90/4/12Ar90/4 --coat 2=0.04 --coat 5=0.04",
    ]) {
      await page.evaluate((n) => {
        location.hash = encodeURIComponent(n);
      }, notation);
      await page.waitForFunction((n) => document.getElementById("notation").value === n, {}, notation);
      await page.click("#keep");
    }
    // The window's notation in a phone's column: between options, not between characters.
    const lines = await page.$eval('#compare th[scope="row"] code', (code) =>
      Math.round(code.getBoundingClientRect().height / parseFloat(getComputedStyle(code).lineHeight || 18)),
    );
    assert.ok(lines <= 7, `${lines} lines`);

    await page.evaluate(axeSource);
    const violations = await page.evaluate(async () =>
      (
        await window.axe.run(document, {
          rules: { "label-content-name-mismatch": { enabled: true }, "empty-table-header": { enabled: true } },
        })
      ).violations.map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`),
    );
    assert.deepEqual(violations, []);

    // Both CSVs hold the humidity each row was kept at; the decimal-comma one writes its labels so.
    await page.$eval("#indoor-humidity", (input) => {
      input.value = "64.9";
      input.dispatchEvent(new Event("input", { bubbles: true }));
    });
    await page.click("#keep");
    const csv = await page.evaluate(() => window.tavrilo.comparisonCsv(false));
    assert.match(csv, /^notation,indoor_rh_percent,line,/);
    assert.match(
      csv,
      /\n4\/12Ar90\/4\/12Ar90\/4 --coat 2=0\.04 --coat 5=0\.04,50,3,[\s\S]*\n4\/12Ar90\/4\/12Ar90\/4 --coat 2=0\.04 --coat 5=0\.04,64\.9,4,/,
    );
    const comma = await page.evaluate(() => window.tavrilo.comparisonCsv(true));
    assert.match(comma, /;64,9;4;/);
    assert.match(comma, /;K = \d,\d\d;/);
    assert.doesNotMatch(comma, /[KU] = \d\.\d/);

    for (let left = 4; left > 0; left -= 1) await page.click('#compare button[data-action="remove"]');
    assert.doesNotMatch(await page.$eval("#keep-status", (s) => s.textContent), /row \d of/);
    assert.match(await page.$eval("#keep-status", (s) => s.textContent), /nothing is kept/);
    await page.close();
  });

  it("shows the window's figures as the command line does, and the Custom row without a unit after a word", async () => {
    const page = await openPage(browser, { fragment: link(barredNotation) });
    const native = nativeBatch([
      JSON.stringify({
        panes: [6, 6],
        gaps: [{ width: 16, gas: "argon", fraction: 90 }],
        emissivity: [0.837, 0.04, 0.837, 0.837],
        window: {
          width_mm: 1230,
          height_mm: 1480,
          frame_mm: { left: 90, right: 90, top: 90, bottom: 120 },
          frame_u_W_m2K: 0.96,
          psi_W_mK: 0.06,
          mullions: 1,
          transoms: 1,
          bar_mm: 80,
        },
      }),
    ])[0];
    const shown = await page.$$eval("#whole-window dd[data-field]", (dds) =>
      Object.fromEntries(dds.map((dd) => [dd.dataset.field, dd.textContent.split(" ")[0]])),
    );
    for (const field of ["glass_area_m2", "frame_area_m2", "glass_perimeter_m", "frame_fraction"]) {
      assert.equal(shown[field], native.window[field].toFixed(4), field);
    }
    await page.close();

    const own = await openPage(browser, {
      fragment: link("6/16Ar90/6 --coat 2=0.04 --conditions 20,-10,computed,25,0.9"),
    });
    const text = await own.$eval("#conditions", (table) => table.textContent);
    assert.doesNotMatch(text, /computed 计算值 W\/\(m²·K\)/);
    await own.close();
  });

  it("draws the unit's label at 4.5:1 on white", async () => {
    const page = await openPage(browser, { fragment: link("6/16Ar90/6 --coat 2=0.04") });
    await page.waitForFunction(() => document.getElementById("gap-chart").dataset.state === "done");
    const fill = await page.$eval("#gap-chart .current text", (t) => getComputedStyle(t).fill);
    const [r, g, b] = fill
      .match(/\d+/g)
      .map(Number)
      .map((c) => {
        const s = c / 255;
        return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
      });
    const contrast = 1.05 / (0.2126 * r + 0.7152 * g + 0.0722 * b + 0.05);
    assert.ok(contrast >= 4.5, `${contrast.toFixed(2)}:1`);
    await page.close();
  });

  it("times a change from what is typed, not from choosing Other", async () => {
    const page = await openPage(browser, { fragment: link("6/16Ar90/6 --coat 2=0.04") });
    await page.select("#gap-1-width-choice", "other");
    await new Promise((resolve) => setTimeout(resolve, 1200));
    await page.$eval("#gap-1-width", (input) => {
      input.value = "14";
      input.dispatchEvent(new Event("input", { bubbles: true }));
    });
    assert.equal((await readResults(page)).notation, "6/14Ar90/6 --coat 2=0.04");
    const durations = await page.evaluate(() =>
      performance.getEntriesByName("tavrilo:change-to-results").map((m) => m.duration),
    );
    assert.ok(durations.length > 0 && durations.every((d) => d < 1000), durations.join(", "));
    await page.close();
  });
});
