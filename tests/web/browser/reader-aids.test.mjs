// Keyboard, screen readers and the small faults a reader meets: where the focus goes after
// Remove, what Keep says, the charts' figures in words, the misting note's digits, a refused
// humidity marked, and labels that keep their places at 1280 and 390 px.
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import path from "node:path";
import { after, before, describe, it } from "node:test";
import { launch, openPage, repository } from "./browser.mjs";

const outputDirectory = path.join(repository, "build/web-test-output");
mkdirSync(outputDirectory, { recursive: true });
const fragmentOf = (notation) => `#${encodeURIComponent(notation)}`;
const kept = ["6/12A/6 --coat 2=0.04", "4/16Ar90/4/16Ar90/4 --coat 2=0.04 --coat 5=0.04", "6/16Ar90/6 --coat 2=0.02"];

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

async function keepAll(page, notations) {
  await page.evaluate(() => localStorage.clear());
  for (const notation of notations) {
    await page.goto(`${page.url().split("#")[0]}${fragmentOf(notation)}`);
    await page.waitForSelector("html[data-ready=true]");
    await page.waitForFunction((n) => document.getElementById("notation").value === n, {}, notation);
    await page.click('button[data-action="keep"]');
  }
}

// Two boxes of an SVG's texts overlap when they share more than a sliver.
function overlappingLabels(page, selector) {
  return page.$eval(selector, (svg) => {
    const boxes = [...svg.querySelectorAll("text")].map((t) => ({ text: t.textContent, box: t.getBBox() }));
    const overlaps = [];
    boxes.forEach((a, i) =>
      boxes.slice(i + 1).forEach((b) => {
        const x = Math.min(a.box.x + a.box.width, b.box.x + b.box.width) - Math.max(a.box.x, b.box.x);
        const y = Math.min(a.box.y + a.box.height, b.box.y + b.box.height) - Math.max(a.box.y, b.box.y);
        if (x > 1 && y > 1) overlaps.push(`${a.text} / ${b.text}`);
      }),
    );
    return overlaps;
  });
}

describe("keyboard and screen readers", () => {
  let browser;
  before(async () => {
    browser = await launch({ language: "en-US" });
  });
  after(() => browser?.close());

  it("moves the focus to the next row after Remove, then to Keep; Keep says so and shows its row", async () => {
    const page = await openPage(browser, { width: 1280, height: 900 });
    await keepAll(page, kept);
    // Keep announced the last unit and brought its row into view.
    const status = await page.$eval("#keep-status", (s) => ({ text: s.textContent, role: s.getAttribute("role") }));
    assert.equal(status.role, "status");
    assert.match(status.text, new RegExp(`^Kept ${kept[2].replace(/[/.]/g, "\\$&")} at 50 % RH: row 3 of 3`));
    const rowInView = await page.$eval(`tr[data-notation="${kept[2]}"]`, (row) => {
      const box = row.getBoundingClientRect();
      // Scrolled to the nearest edge, it may stand a fraction of a pixel over it.
      return box.top >= -1 && box.bottom <= innerHeight + 1;
    });
    assert.equal(rowInView, true);

    const focusedRow = () =>
      page.evaluate(() => {
        const focused = document.activeElement;
        return focused.dataset.action === "keep"
          ? "Keep"
          : (focused.closest("tr")?.dataset.notation ?? focused.tagName);
      });
    await page.focus(`tr[data-notation="${kept[0]}"] button[data-action="remove"]`);
    await page.keyboard.press("Enter");
    assert.equal(await focusedRow(), kept[1]);
    // The last row: its successor is the row before it.
    await page.focus(`tr[data-notation="${kept[2]}"] button[data-action="remove"]`);
    await page.keyboard.press("Enter");
    assert.equal(await focusedRow(), kept[1]);
    await page.keyboard.press("Enter");
    assert.equal(await focusedRow(), "Keep");
    await page.close();
  });

  it("offers the command line's CSV alone where the language writes a decimal point", async () => {
    const page = await openPage(browser);
    assert.equal(await page.$eval("#export-csv-comma", (b) => b.getClientRects().length), 0);
    await page.close();
  });

  it("gives each chart its figures in words and names the make-up and comparison tables", async () => {
    const page = await openPage(browser, { fragment: fragmentOf(kept[1]) });
    await page.waitForSelector("#gap-chart[data-state=done]", { timeout: 20000 });
    await page.waitForFunction(() => document.getElementById("make-up").dataset.standard);
    await page.click('button[data-action="keep"]');
    const described = (selector) =>
      page.$eval(selector, (node) =>
        (node.getAttribute("aria-describedby") ?? "")
          .split(" ")
          .map((id) => document.getElementById(id)?.textContent ?? "")
          .join(" "),
      );
    const gap = await described('svg[data-chart="gap-width"]');
    const curves = await page.$$eval("path[data-gas]", (paths) =>
      paths.map((p) => ({ gas: p.dataset.gas, u: Number(p.dataset.bestU), width: Number(p.dataset.bestWidth) })),
    );
    for (const curve of curves) {
      assert.ok(
        gap.includes(`${curve.u.toFixed(curve.u < 1 ? 4 : 3)} W/(m²·K)`) &&
          gap.includes(`${Math.round(curve.width * 100) / 100} mm`),
        `${curve.gas}: ${gap}`,
      );
    }
    const profile = await described('svg[data-chart="temperature-profile"]');
    const surfaces = await page.$eval('#make-up dd[data-field="surfaces"]', (dd) =>
      dd.textContent.replace(" °C", "").split(" · "),
    );
    const dewPoint = await page.$eval('#make-up dd[data-field="dew-point"]', (dd) => dd.textContent);
    assert.ok(profile.includes(`surfaces from outdoors ${surfaces.join(", ")} °C`), profile);
    assert.ok(profile.includes(`Dew point ${dewPoint} at 50 % RH`), profile);
    // The accessibility tree names both tables.
    for (const selector of ["#make-up-gaps", "#compare"]) {
      const node = await page.$(selector);
      const snapshot = await page.accessibility.snapshot({ root: node, interestingOnly: false });
      assert.ok(snapshot?.name, `${selector} has no name`);
    }
    await page.close();
  });

  it("writes the misting note with the digits that make it true", async () => {
    const page = await openPage(browser);
    await page.waitForFunction(() => document.getElementById("make-up").dataset.standard);
    const limit = await page.evaluate(async () => {
      const engine = await window.TavriloWeb.loadEngine();
      const unit = engine.readNotation(document.getElementById("notation").value).unit;
      return engine.makeUp(unit, ".", "50").batch.detail["JGJ/T 151"].condensation_free_up_to_rh_percent;
    });
    // Just below and just above the limit, the glass and the dew point are alike to 0.1 °C.
    for (const humidity of [Math.floor(limit * 10) / 10, Math.ceil(limit * 10) / 10 + 0.1]) {
      await typeHumidity(page, String(humidity));
      const note = await page.$eval("#mist-note", (n) => ({ text: n.textContent, mists: n.dataset.mists === "true" }));
      const [, glass, dew] = /indoor glass \((-?[\d.]+) °C\).*dew point \((-?[\d.]+) °C\)/.exec(note.text);
      assert.equal(note.mists, humidity > limit, note.text);
      assert.ok(note.mists ? Number(glass) < Number(dew) : Number(glass) > Number(dew), note.text);
    }
    await page.close();
  });

  it("keeps the own-conditions label in one flow and the indoor-film choice whole at 1280 px", async () => {
    const page = await openPage(browser, { width: 1280, height: 900 });
    await page.click("#own-conditions");
    const layout = await page.evaluate(() => {
      const chinese = document.querySelector(".own-conditions [lang=zh]");
      const select = document.getElementById("indoor-film");
      const style = getComputedStyle(select);
      const context = document.createElement("canvas").getContext("2d");
      context.font = `${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
      const widest = Math.max(...[...select.options].map((o) => context.measureText(o.textContent).width));
      // Room for the text between the padding and the drop-down arrow.
      const room = select.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight) - 20;
      return { chineseDisplay: getComputedStyle(chinese).display, widest, room };
    });
    assert.equal(layout.chineseDisplay, "inline");
    assert.ok(layout.widest <= layout.room, `${layout.widest} px of text in ${layout.room} px`);
    await page.screenshot({ path: path.join(outputDirectory, "reader-aids-desktop.png"), fullPage: true });
    await page.close();
  });

  it("on a phone: the dew point's label clear of the surfaces', and a sign that the comparison scrolls", async () => {
    const page = await openPage(browser, { width: 390, height: 844 });
    await keepAll(page, kept.slice(0, 1));
    await page.waitForFunction(() => document.getElementById("make-up").dataset.standard);
    for (const humidity of ["50", "60", "30"]) {
      await typeHumidity(page, humidity);
      assert.deepEqual(await overlappingLabels(page, 'svg[data-chart="temperature-profile"]'), [], `${humidity} % RH`);
    }
    const scroll = await page.evaluate(() => {
      const scroller = document.getElementById("compare-scroll");
      const hint = document.getElementById("compare-scroll-hint");
      return {
        overflows: scroller.scrollWidth > scroller.clientWidth,
        hint: hint.getClientRects().length > 0 ? hint.textContent : null,
        tabIndex: scroller.tabIndex,
      };
    });
    assert.equal(scroll.overflows, true);
    assert.match(scroll.hint ?? "", /sideways/);
    assert.equal(scroll.tabIndex, 0);
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth));
    await page.screenshot({ path: path.join(outputDirectory, "reader-aids-phone.png"), fullPage: true });
    await page.close();
  });
});

// Fields of a CSV after RFC 4180, record by record.
function csvRecords(csv) {
  const records = [];
  let fields = [];
  let field = "";
  let quoted = false;
  for (let i = 0; i < csv.length; i++) {
    const c = csv[i];
    if (quoted && c === '"' && csv[i + 1] === '"') field += csv[++i];
    else if (c === '"') quoted = !quoted;
    else if (!quoted && c === ",") {
      fields.push(field);
      field = "";
    } else if (!quoted && c === "\n") {
      fields.push(field);
      records.push(fields);
      fields = [];
      field = "";
    } else field += c;
  }
  return records;
}

describe("a German browser", () => {
  let browser;
  before(async () => {
    browser = await launch({ language: "de-DE" });
  });
  after(() => browser?.close());

  it("marks the dew point and the note as those of the last humidity that could be used", async () => {
    const page = await openPage(browser);
    await page.waitForFunction(() => document.getElementById("make-up").dataset.standard);
    await typeHumidity(page, "60");
    const stale = () =>
      page.evaluate(() => {
        const mark = document.getElementById("humidity-stale");
        return mark.getClientRects().length > 0 ? mark.textContent : null;
      });
    assert.equal(await stale(), null);
    await typeHumidity(page, "60.5");
    assert.equal(await page.$eval("#indoor-humidity", (input) => input.getAttribute("aria-invalid")), "true");
    assert.match((await stale()) ?? "", /^Not updated: .* 60 % RH/);
    await typeHumidity(page, "60,5");
    assert.equal(await stale(), null);
    assert.match(await page.$eval("#mist-note", (n) => n.textContent), /^At 60,5 % RH/);
    await page.close();
  });

  it("offers the comparison for spreadsheets that read semicolons and decimal commas", async () => {
    const page = await openPage(browser);
    await keepAll(page, [kept[0], `${kept[1]} --conditions 20,-10,computed,20,0.9`]);
    assert.equal(await page.$eval("#export-csv-comma", (b) => b.getClientRects().length > 0 && !b.disabled), true);
    const [plain, comma] = await page.evaluate(() => [
      window.tavrilo.comparisonCsv(false),
      window.tavrilo.comparisonCsv(true),
    ]);
    const quote = (field) => (/[;"\n]/.test(field) ? `"${field.replaceAll('"', '""')}"` : field);
    // Numbers, the clipboard's numbers one to a line and the labels' figures ("K = 1,65") with a
    // decimal comma, every other text as it is.
    const number = /^-?\d+(\.\d+)?(e[-+]?\d+)?$/i;
    const withCommas = (field) => {
      if (number.test(field) || /^(K|U|Uw) = \d+\.\d+$/.test(field)) return field.replace(".", ",");
      if (field.split("\n").every((line) => number.test(line))) return quote(field.replaceAll(".", ","));
      return quote(field);
    };
    const expected = csvRecords(plain)
      .map((fields) => fields.map(withCommas).join(";") + "\n")
      .join("");
    assert.equal(comma, expected);
    assert.match(comma, /;1,\d{4,}/);
    assert.match(comma, /;K = \d,\d\d;/);
    await page.close();
  });
});
