// The printed sheet as it comes out of the printer. Each sheet is printed to PDF on A4 from a
// page laid out on a screen first (its drawings made for that screen), and read back with
// poppler: one page (pdfinfo); every word inside the sheet's margins, at least 7 pt, and every
// text the sheet lays out found in the PDF, so that nothing is cut at the margin (pdftotext).
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync, writeFileSync } from "node:fs";
import path from "node:path";
import { after, before, describe, it } from "node:test";
import { launch, openPage, repository } from "./browser.mjs";

const outputDirectory = path.join(repository, "build/web-test-output");

const window132 = "--window 1230,1480 --frame 132 --frame-u 0.96 --psi 0.06";
const barred = "--window 1230,1480 --frame 90,90,90,120 --frame-u 0.96 --psi 0.06 --bars 1,1,80";
const own = "--conditions 20,-10,computed,20,0.9";
const brief = "6/16Ar60Kr30/6+1.52PVB+6 --coat 2=0.04";
const fivePanes = "4/10Xe/4/10Ar85.5/4/10A/4/10Kr/4 --coat 1=0.16 --coat 4=0.02 --coat 5=0.04 --coat 10=0.09";
const triple = "4/16Ar90/4/16Ar90/4 --coat 2=0.03 --coat 5=0.03";
const btu = "Btu/(h·ft²·°F)";

// Each sheet from a screen of its own width: the drawings on screen are as wide as their place.
// `window` is what the sheet says of the window's own figures, when it has one.
const barredWindow = {
  "Frame 窗框 Uf": "0.96 W/(m²·K)",
  "Glazing edge 玻璃边缘 ψg": "0.06 W/(m·K)",
  "Frame widths 框宽": "left 左 90, right 右 90, top 上 90, bottom 下 120 mm",
  "Bars 梃": "1 mullion 竖梃, 1 transom 横档, 80 mm wide 宽",
  "Glass fields 玻璃分格": "2 × 2 of 485 × 595 mm",
};
const plainWindow = {
  "Frame 窗框 Uf": "0.96 W/(m²·K)",
  "Glazing edge 玻璃边缘 ψg": "0.06 W/(m·K)",
  "Frame widths 框宽": "132 mm all round 四周",
  "Bars 梃": "none 无",
  "Glass fields 玻璃分格": "1 × 1 of 966 × 1216 mm",
};
const sheets = [
  { name: "brief", notation: brief, width: 1920, tilt: "90°" },
  { name: "brief-window", notation: `${brief} ${barred}`, width: 1920, tilt: "90°", window: barredWindow },
  {
    name: "tilt-20-own-window",
    notation: `6/12A/6 --coat 2=0.04 --tilt 20 ${own} ${window132}`,
    width: 1280,
    tilt: "20°",
    window: plainWindow,
  },
  { name: "btu-window", notation: `${triple} ${window132}`, width: 1024, tilt: "90°", unit: btu, window: plainWindow },
  { name: "five-panes", notation: fivePanes, width: 1920, tilt: "90°" },
  {
    name: "five-panes-tilt-own-window",
    notation: `${fivePanes} --tilt 135 ${own} ${window132}`,
    width: 1920,
    tilt: "135°",
    unit: btu,
    window: plainWindow,
  },
  {
    name: "three-gas",
    notation: "4+0.76PVB+4+0.76PVB+4/12Ar50Kr30Xe10/4/16Ar60Kr30/8+1.52SGP+8 --coat 2=0.04 --coat 5=0.02 --coat 6=0.02",
    width: 1920,
    tilt: "90°",
  },
  { name: "triple-upright-window", notation: `${triple} ${window132}`, width: 390, tilt: "90°", window: plainWindow },
];

const point = 72 / 25.4; // pt per mm
const a4 = { width: 210 * point, height: 297 * point };
// The sheet's margins (print.css), inside which every word must lie whole.
const margin = { side: 14 * point, top: 8 * point };
// Poppler's box of a word spans the font's ascent and descent: 1.164 em in DejaVu Sans, the
// page's font on Debian (and in its CJK and monospaced neighbours within 1 %).
const emHeight = 1.164;
const smallestPt = 7;

const noSpace = (text) => text.replace(/\s+/g, "");

function counts(text) {
  const map = new Map();
  for (const character of noSpace(text)) map.set(character, (map.get(character) ?? 0) + 1);
  return map;
}

// The words of each page of a PDF with their boxes in pt, as `pdftotext -bbox` gives them.
function words(file) {
  const html = execFileSync("pdftotext", ["-bbox", file, "-"], { encoding: "utf8" });
  return html
    .split("<page ")
    .slice(1)
    .map((page) =>
      [...page.matchAll(/xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</g)].map((m) => ({
        x0: Number(m[1]),
        y0: Number(m[2]),
        x1: Number(m[3]),
        y1: Number(m[4]),
        text: m[5]
          .replace(/&amp;/g, "&")
          .replace(/&lt;/g, "<")
          .replace(/&gt;/g, ">")
          .replace(/&quot;/g, '"'),
      })),
    );
}

// Every text of the sheet as the browser lays it out for paper, with the size it prints at: an
// SVG text at its font size times the drawing's scale.
function laidOutForPaper() {
  const texts = [];
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const text = node.textContent.trim();
    const element = node.parentElement;
    if (text === "" || element.closest("title, .visually-hidden, script, style, template")) continue;
    if (element.getClientRects().length === 0) continue;
    let px = parseFloat(getComputedStyle(element).fontSize);
    const svg = element.closest("svg");
    if (svg) px *= svg.getBoundingClientRect().width / svg.viewBox.baseVal.width;
    texts.push({
      text,
      pt: px * 0.75,
      where: svg ? svg.parentElement.id || svg.getAttribute("class") : (element.closest("[id]")?.id ?? element.tagName),
    });
  }
  return texts;
}

// The width each drawing is drawn for, in its own units.
function drawingWidths() {
  return Object.fromEntries(
    ["picture", "profile-chart", "window-drawing"].map((id) => [
      id,
      document.querySelector(`#${id} svg`)?.viewBox.baseVal.width ?? null,
    ]),
  );
}

describe("the printed sheet on paper", () => {
  let browser;
  const printed = [];

  before(async () => {
    mkdirSync(outputDirectory, { recursive: true });
    browser = await launch({ language: "en-US" });
    for (const sheet of sheets) {
      const page = await openPage(browser, {
        fragment: `#${encodeURIComponent(sheet.notation)}`,
        width: sheet.width,
        height: 900,
      });
      await page.select("#u-unit", sheet.unit ?? "W/(m²·K)");
      await page.type("#project", "Riverside school, block B — ref. 2026/114");
      await page.waitForFunction(() => document.getElementById("make-up").dataset.standard);
      const onScreen = await page.evaluate(drawingWidths);
      // What the browser does before it prints, then the layout for paper, read as printed.
      await page.evaluate(() => window.dispatchEvent(new Event("beforeprint")));
      await page.emulateMediaType("print");
      const texts = await page.evaluate(laidOutForPaper);
      const pdfFile = path.join(outputDirectory, `paper-${sheet.name}.pdf`);
      writeFileSync(pdfFile, Buffer.from(await page.pdf({ format: "A4", printBackground: false })));
      await page.emulateMediaType(null);
      const afterPrinting = await page.evaluate(async (measure) => {
        await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
        return new Function(`return (${measure})()`)();
      }, drawingWidths.toString());
      const info = execFileSync("pdfinfo", [pdfFile], { encoding: "utf8" });
      printed.push({
        ...sheet,
        pdfFile,
        texts,
        pages: Number(/^Pages:\s+(\d+)/m.exec(info)[1]),
        size: /^Page size:\s+([\d.]+) x ([\d.]+) pts/m.exec(info).slice(1).map(Number),
        words: words(pdfFile),
        // In the order the browser drew it, which keeps a cell's lines together.
        text: execFileSync("pdftotext", ["-raw", pdfFile, "-"], { encoding: "utf8" }),
        onScreen,
        afterPrinting,
        errors: page.pageErrors,
      });
      await page.close();
    }
  });
  after(() => browser?.close());

  it("prints every sheet on one A4 page, those with a window too", (t) => {
    for (const sheet of printed) {
      assert.deepEqual(sheet.errors, [], sheet.name);
      assert.ok(
        Math.abs(sheet.size[0] - a4.width) < 1 && Math.abs(sheet.size[1] - a4.height) < 1,
        `${sheet.name}: ${sheet.size}`,
      );
      assert.equal(sheet.pages, 1, `${sheet.name} prints on ${sheet.pages} pages`);
    }
    t.diagnostic(`${printed.length} sheets, ${printed.reduce((sum, sheet) => sum + sheet.pages, 0)} pages`);
  });

  it("cuts nothing at the margin: every word inside it, every text of the sheet in the PDF", () => {
    for (const sheet of printed) {
      const outside = sheet.words
        .flat()
        .filter(
          (w) =>
            w.x0 < margin.side - 0.5 ||
            w.x1 > a4.width - margin.side + 0.5 ||
            w.y0 < margin.top - 0.5 ||
            w.y1 > a4.height - margin.top + 0.5,
        );
      assert.deepEqual(
        outside.map((w) => w.text),
        [],
        `${sheet.name}: words beyond the margin`,
      );
      // A text cut at the edge of the page loses its characters from the PDF: each character
      // laid out is printed at least as often.
      const pdf = counts(sheet.text);
      const lost = [...counts(sheet.texts.map((t) => t.text).join("")).entries()].filter(
        ([c, n]) => (pdf.get(c) ?? 0) < n,
      );
      const whole = noSpace(sheet.text);
      assert.deepEqual(
        lost,
        [],
        `${sheet.name}: characters lost, in ${sheet.texts
          .filter((t) => !whole.includes(noSpace(t.text)))
          .map((t) => `"${t.text}"`)
          .join(", ")}`,
      );
      // The parts named in reports of cut sheets: the tilt's degrees, each layer's gas and
      // coatings, the whole notation.
      assert.ok(
        sheet.words.flat().some((w) => w.text === sheet.tilt),
        `${sheet.name}: tilt ${sheet.tilt}`,
      );
      const layerTexts = sheet.texts.filter((t) => t.where === "print-layers").map((t) => noSpace(t.text));
      assert.ok(
        layerTexts.some((t) => t.startsWith("Gasspace")),
        `${sheet.name}: the layer table was not read`,
      );
      for (const text of layerTexts) assert.ok(whole.includes(text), `${sheet.name}: layer ${text}`);
      assert.ok(whole.includes(noSpace(sheet.notation)), `${sheet.name}: the notation`);
    }
  });

  it("wraps the notation and the link between layers and options, never inside an option", () => {
    for (const sheet of printed) {
      const lines = sheet.text.split("\n");
      const options = sheet.notation.match(/--[a-z-]+( [^-\s][^\s]*)?/g);
      for (const option of options) {
        // Once beside "Notation", once in the link.
        const onOneLine = lines.filter((line) => line.includes(option)).length;
        assert.ok(onOneLine >= 2, `${sheet.name}: "${option}" is broken (${onOneLine} whole)`);
      }
      assert.deepEqual(
        lines.filter((line) => line.trim().endsWith("-")),
        [],
        `${sheet.name}: a line ends inside an option`,
      );
    }
  });

  it("prints every text at 7 pt or more, the drawings' too", (t) => {
    const drawingNames = ["picture", "profile-chart", "tilt-glyph", "window-drawing"];
    let smallest = Infinity;
    const smallestDrawn = Object.fromEntries(drawingNames.map((name) => [name, Infinity]));
    for (const sheet of printed) {
      const drawings = new Set(sheet.texts.map((text) => text.where).filter((where) => drawingNames.includes(where)));
      assert.deepEqual(
        [...drawings].sort(),
        drawingNames.filter((name) => sheet.window || name !== "window-drawing"),
        `${sheet.name}: the drawings' texts were read`,
      );
      const small = sheet.texts.filter((text) => text.pt < smallestPt - 0.01);
      assert.deepEqual(
        small.map((text) => `${text.where}: "${text.text}" ${text.pt.toFixed(2)} pt`),
        [],
        sheet.name,
      );
      // On paper as printed: the height of every word's box.
      const lowest = Math.min(...sheet.words.flat().map((w) => (w.y1 - w.y0) / emHeight));
      assert.ok(lowest >= smallestPt - 0.05, `${sheet.name}: a word prints at ${lowest.toFixed(2)} pt`);
      smallest = Math.min(smallest, lowest, ...sheet.texts.map((text) => text.pt));
      for (const text of sheet.texts.filter((text) => text.where in smallestDrawn)) {
        smallestDrawn[text.where] = Math.min(smallestDrawn[text.where], text.pt);
      }
    }
    const drawn = Object.entries(smallestDrawn).map(([name, pt]) => `${name} ${pt.toFixed(2)}`);
    t.diagnostic(`smallest text ${smallest.toFixed(2)} pt; in the drawings (pt): ${drawn.join(", ")}`);
  });

  it("draws the drawings for the screen again once printed", () => {
    for (const sheet of printed) assert.deepEqual(sheet.afterPrinting, sheet.onScreen, sheet.name);
    // From a wide screen the drawings on screen are wider than on paper.
    const wide = printed.find((sheet) => sheet.width === 1920 && sheet.window);
    assert.ok(wide.onScreen.picture > 320 && wide.onScreen["profile-chart"] > 320, JSON.stringify(wide.onScreen));
  });

  it("gives the window's own figures as labelled figures beside its areas and results", () => {
    for (const sheet of printed.filter((s) => s.window)) {
      const whole = noSpace(sheet.text);
      for (const [label, figure] of Object.entries(sheet.window)) {
        assert.ok(whole.includes(noSpace(`${label}: ${figure}`)), `${sheet.name}: ${label}: ${figure}`);
      }
      for (const label of ["Glass area 玻璃面积 Ag", "Frame area 窗框面积 Af", "Glass edge 玻璃边缘长度 lg"]) {
        assert.ok(whole.includes(noSpace(label)), `${sheet.name}: ${label}`);
      }
    }
  });
});
