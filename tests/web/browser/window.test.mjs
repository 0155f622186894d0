// The "Window" section: a link with a window opens it with the batch's figures, the drawing is to
// scale, its fields edit the window and the address follows, a refused value is marked at its
// field, and the comparison and its CSV take the window. Screenshots at desktop and phone widths.
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import path from "node:path";
import { after, before, describe, it } from "node:test";
import { launch, openPage, readResults, repository } from "./browser.mjs";
import { nativeBatch } from "./native.mjs";

const outputDirectory = path.join(repository, "build/web-test-output");
const double = {
  panes: [6, 6],
  gaps: [{ width: 16, gas: "argon", fraction: 90 }],
  emissivity: [0.837, 0.04, 0.837, 0.837],
};
const barred = {
  width_mm: 1230,
  height_mm: 1480,
  frame_mm: { left: 90, right: 90, top: 90, bottom: 120 },
  frame_u_W_m2K: 0.96,
  psi_W_mK: 0.06,
  mullions: 1,
  transoms: 1,
  bar_mm: 80,
};
const barredNotation =
  "6/16Ar90/6 --coat 2=0.04 --window 1230,1480 --frame 90,90,90,120 --frame-u 0.96 --psi 0.06 --bars 1,1,80";

// Types into a field as a reader would, and leaves it with Tab.
async function typeInto(page, id, text) {
  await page.click(`#${id}`, { clickCount: 3 });
  await page.type(`#${id}`, text);
  await page.keyboard.press("Tab");
}

function shownWindow(page) {
  return page.evaluate(() => ({
    on: document.getElementById("window-on").checked,
    labels: [...document.querySelectorAll("#whole-window output")].map((output) => output.value),
    fixed4: Object.fromEntries(
      [...document.querySelectorAll("#whole-window dd[data-method]")].map((dd) => [dd.dataset.method, dd.textContent]),
    ),
    glass: [...document.querySelectorAll("#window-drawing rect.glass")].map((rect) =>
      ["x", "y", "width", "height"].map((name) => Number(rect.getAttribute(name))),
    ),
    frame: ["x", "y", "width", "height"].map((name) =>
      Number(document.querySelector("#window-drawing rect.frame")?.getAttribute(name)),
    ),
    body: !document.getElementById("window-body").hidden,
    notes: [...document.querySelectorAll("#window-notes li")].map((item) => item.textContent),
  }));
}

describe("the whole window", () => {
  let browser;
  before(async () => {
    browser = await launch();
    mkdirSync(outputDirectory, { recursive: true });
  });
  after(() => browser?.close());

  it("opens a link with a window as the batch computes it, drawn to scale, at desktop and phone widths", async () => {
    const [native] = nativeBatch([JSON.stringify({ ...double, window: barred })]);
    for (const [width, name] of [
      [1280, "window-desktop"],
      [390, "window-phone"],
    ]) {
      const page = await openPage(browser, { fragment: `#${encodeURIComponent(barredNotation)}`, width });
      const shown = await shownWindow(page);
      assert.ok(shown.on && shown.body);
      assert.deepEqual(shown.labels, native.window.labels);
      assert.equal(shown.fixed4["Uw EN ISO 10077-1"], native.window["Uw EN ISO 10077-1"].toFixed(4));
      assert.equal(shown.fixed4["K JGJ/T 151"], native.window["K JGJ/T 151"].toFixed(4));
      // Four fields of 485 × 595 mm in a 1230 × 1480 mm window, at one scale both ways.
      assert.equal(shown.glass.length, 4);
      const scale = shown.frame[2] / 1230;
      assert.ok(Math.abs(shown.frame[3] / scale - 1480) < 1e-6);
      for (const [, , w, h] of shown.glass) {
        assert.ok(Math.abs(w / scale - 485) < 1e-6 && Math.abs(h / scale - 595) < 1e-6, `${w} × ${h}`);
      }
      const [left, top] = shown.glass[0];
      assert.ok(Math.abs((left - shown.frame[0]) / scale - 90) < 1e-6);
      assert.ok(Math.abs((top - shown.frame[1]) / scale - 90) < 1e-6);
      assert.deepEqual(page.pageErrors, []);
      await (await page.$("#whole-window")).screenshot({ path: path.join(outputDirectory, `${name}.png`) });
      await page.close();
    }
  });

  it("edits the window in its fields, the address follows, and a refused value is marked at its field", async () => {
    const page = await openPage(browser, { fragment: `#${encodeURIComponent("6/16Ar90/6 --coat 2=0.04")}` });
    assert.equal((await shownWindow(page)).body, false);
    await page.click("#window-on");
    await page.waitForFunction(() => !document.getElementById("window-body").hidden);
    let results = await readResults(page);
    assert.equal(results.notation, "6/16Ar90/6 --coat 2=0.04 --window 1230,1480 --frame 132 --frame-u 0.96 --psi 0.06");
    assert.equal(results.fragment, results.notation);

    await typeInto(page, "window-mullions", "2");
    results = await readResults(page);
    assert.match(results.notation, / --bars 2,0,80$/);
    assert.equal((await shownWindow(page)).glass.length, 3);

    // A frame U beyond 20: refused at its field with the engine's message, the results kept.
    const before = await shownWindow(page);
    await typeInto(page, "window-frame-u", "25");
    const error = await page.$eval("#window-frame-u-error", (box) => box.textContent);
    assert.match(error, /^window: frame U must be above 0 and at most 20 W\/\(m²·K\), got 25/);
    assert.equal(await page.$eval("#window-frame-u", (input) => input.getAttribute("aria-invalid")), "true");
    assert.deepEqual((await shownWindow(page)).labels, before.labels);
    assert.equal((await readResults(page)).stale, true);
    assert.deepEqual(page.pageErrors, []);
    await page.close();
  });

  it("a tilt without an EN 673 value leaves Uw without one, with the reason", async () => {
    const page = await openPage(browser, { fragment: `#${encodeURIComponent(`${barredNotation} --tilt 20`)}` });
    const [native] = nativeBatch([JSON.stringify({ ...double, tilt: 20, window: barred })]);
    const shown = await shownWindow(page);
    assert.deepEqual(shown.labels, native.window.labels);
    assert.equal(shown.fixed4["Uw EN ISO 10077-1"], "n/a");
    // The coated pane has no optical data: the window's light and solar figures say so too, once.
    const [solar] = nativeBatch([JSON.stringify({ ...double, tilt: 20, window: barred, solar: true })]);
    assert.deepEqual(shown.notes, [
      `Uw EN ISO 10077-1: n/a, ${native.window.notes["Uw EN ISO 10077-1"]}`,
      `tau_v, g JGJ/T 151: n/a, ${solar.window.notes.tau_v}`,
    ]);
    assert.equal(solar.window.notes.tau_v, solar.window.notes["g JGJ/T 151"]);
    await page.close();
  });
});
