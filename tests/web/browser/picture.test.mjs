// The cross-section at phone and desktop widths: every label whole, inside the drawing and
// apart from every other label and from the glass, panes as thick as their millimetres say
// relative to one another, and its parts in the Tab order from outdoors to indoors.
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import path from "node:path";
import { after, before, describe, it } from "node:test";
import { launch, openPage, repository } from "./browser.mjs";

const outputDirectory = path.join(repository, "build/web-test-output");
mkdirSync(outputDirectory, { recursive: true });

// Boxes of the drawing's parts in page pixels, as the browser laid them out.
function drawingBoxes(page) {
  return page.evaluate(() => {
    const box = (node) => {
      const { left, right, top, bottom } = node.getBoundingClientRect();
      return { left, right, top, bottom };
    };
    const svg = document.querySelector("#picture svg");
    return {
      svg: box(svg),
      texts: [...svg.querySelectorAll("text")].map((text) => ({ text: text.textContent, ...box(text) })),
      panes: [...svg.querySelectorAll("rect.glass")].map(box),
      coatings: [...svg.querySelectorAll("rect.coating")].map(box),
      gaps: [...svg.querySelectorAll("rect.gas")].map(box),
      scrollsSideways: document.documentElement.scrollWidth > window.innerWidth,
    };
  });
}

const overlap = (a, b) =>
  a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;
const inside = (inner, outer) =>
  inner.left >= outer.left - 0.5 &&
  inner.right <= outer.right + 0.5 &&
  inner.top >= outer.top - 0.5 &&
  inner.bottom <= outer.bottom + 0.5;

describe("the cross-section", () => {
  let browser;
  before(async () => {
    browser = await launch();
  });
  after(() => browser?.close());

  const units = [
    // Five panes, one of them thick, coatings facing each other across every kind of space.
    {
      name: "5-panes",
      notation:
        "4/10Xe/33.1/10Ar85.5/4/10A/4/10SF6/4 --coat 1=0.16 --coat 2=0.02 --coat 3=0.04 --coat 4=0.02 --coat 5=0.04 --coat 9=0.09 --coat 10=0.09",
      thickest: 1,
      thinnest: 0,
    },
    // Five thin panes and narrow spaces, every inner surface coated.
    {
      name: "5-thin-panes",
      notation:
        "3/6A/3/6A/3/6A/3/6A/3 --coat 2=0.04 --coat 3=0.04 --coat 4=0.04 --coat 5=0.04 --coat 6=0.04 --coat 7=0.04 --coat 8=0.04 --coat 9=0.04",
      thickest: 0,
      thinnest: 0,
    },
    { name: "single", notation: "6 --coat 1=0.16 --coat 2=0.04", thickest: 0, thinnest: 0 },
    { name: "wide-gaps", notation: "12/100A/4/0.5Ar/19 --coat 2=0.123456789", thickest: 2, thinnest: 1 },
    // Laminates beside blends of two and three gases, coatings on a laminate's faces.
    {
      name: "laminates-blends",
      notation:
        "4+0.76PVB+4+0.76PVB+4/12Ar50Kr30Xe10/4/16Ar60Kr30/8+1.52SGP+8 --coat 2=0.04 --coat 5=0.02 --coat 6=0.02",
      thickest: 2,
      thinnest: 1,
    },
  ];

  it("keeps every label whole and apart, and panes in proportion, at phone and desktop widths", async () => {
    for (const width of [360, 390, 1280]) {
      for (const { name, notation, thickest, thinnest } of units) {
        const page = await openPage(browser, { fragment: `#${encodeURIComponent(notation)}`, width, height: 900 });
        const where = `${name} at ${width} px`;
        const boxes = await drawingBoxes(page);
        assert.equal(boxes.scrollsSideways, false, where);
        for (const text of boxes.texts) assert.ok(inside(text, boxes.svg), `${where}: "${text.text}" is cut off`);
        boxes.texts.forEach((a, i) =>
          boxes.texts.slice(i + 1).forEach((b) => {
            assert.ok(!overlap(a, b), `${where}: "${a.text}" runs into "${b.text}"`);
          }),
        );
        for (const text of boxes.texts) {
          for (const glass of [...boxes.panes, ...boxes.coatings])
            assert.ok(!overlap(text, glass), `${where}: "${text.text}" lies on the glass`);
        }
        const widths = boxes.panes.map((pane) => pane.right - pane.left);
        assert.ok(widths[thickest] >= widths[thinnest], where);
        if (name === "5-panes")
          assert.ok(
            widths[1] > 2.5 * widths[0],
            `${where}: the 33.1 mm pane is ${widths[1]} px, the 4 mm one ${widths[0]} px`,
          );
        if (width === 390)
          await page.screenshot({ path: path.join(outputDirectory, `picture-${name}-390.png`), fullPage: false });
        await page.close();
      }
    }
  });

  it("takes Tab through its parts from outdoors to indoors", async () => {
    const page = await openPage(browser, {
      fragment: `#${encodeURIComponent("6/12A/6/16Ar/6 --coat 1=0.16 --coat 2=0.04 --coat 5=0.02")}`,
    });
    await page.$eval('#picture [data-target="pane-1"]', (part) => part.focus());
    const order = ["pane-1"];
    for (let i = 0; i < 8; i++) {
      await page.keyboard.press("Tab");
      const target = await page.evaluate(() => document.activeElement.getAttribute("data-target"));
      if (target === null) break;
      order.push(target);
    }
    assert.deepEqual(order, [
      "pane-1",
      "pane-1-coating-0",
      "pane-1-coating-1",
      "gap-1",
      "pane-2",
      "gap-2",
      "pane-3",
      "pane-3-coating-0",
    ]);
    await page.close();
  });
});
