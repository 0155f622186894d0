// What the results area says besides the values: its captions, the line shown while the
// calculator starts, Copy while the results are not those of the fields (on screen and on
// paper), and the note on values that no real unit has.
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { launch, openPage, pageUrl, readResults } from "./browser.mjs";
import { pasteOther, typeOther } from "./fields.mjs";
import { nativeBatch } from "./native.mjs";

const visible = (page, selector) =>
  page.$eval(selector, (node) => node.getClientRects().length > 0 && getComputedStyle(node).visibility !== "hidden");

describe("the results area", () => {
  let browser;
  before(async () => {
    browser = await launch();
  });
  after(() => browser?.close());

  it("names each result's standard with its own spacing", async () => {
    const page = await openPage(browser);
    const captions = await page.$$eval(".labels dt", (terms) => terms.map((term) => term.textContent));
    assert.deepEqual(captions, ["JGJ/T 151:", "EN 673:", "ISO 15099:", "NFRC 100:"]);
    await page.close();
  });

  it("says that the calculator is starting until the first results, instead of empty results and a structure", async () => {
    const page = await browser.newPage();
    await page.setRequestInterception(true);
    const held = [];
    let holdingScript;
    const scriptHeld = new Promise((resolve) => (holdingScript = resolve));
    let holding = true;
    page.on("request", (request) => {
      if (holding && request.resourceType() === "script") {
        held.push(request);
        holdingScript();
      } else request.continue();
    });
    // The page cannot finish loading while its script is held, so the navigation is awaited
    // only once the script is let go.
    const navigation = page.goto(pageUrl());
    await scriptHeld;
    await page.waitForSelector("#pane-count");
    assert.equal(await visible(page, "#loading"), true);
    assert.match(await page.$eval("#loading", (line) => line.textContent), /Starting[\s\S]*启动/);
    for (const selector of ["#pane-count", ".labels", "#values", "#copy"]) {
      assert.equal(await visible(page, selector), false, `${selector} before the calculator started`);
    }
    holding = false;
    for (const request of held) request.continue();
    await navigation;
    await page.waitForSelector("html[data-ready=true]", { timeout: 10000 });
    assert.equal(await visible(page, "#loading"), false);
    assert.equal(await visible(page, "#pane-count"), true);
    assert.match(await page.$eval("output", (output) => output.value), /^K = /);
    await page.close();
  });

  it("paints the first results in its first frame", async () => {
    const page = await openPage(browser);
    const times = await page.evaluate(async () => ({
      results: performance.getEntriesByName("tavrilo:first-results")[0].startTime,
      // Paint entries arrive once the frame is on screen.
      paint: await new Promise((resolve) => {
        new PerformanceObserver((list) => resolve(list.getEntries()[0].startTime)).observe({
          type: "paint",
          buffered: true,
        });
      }),
    }));
    assert.ok(times.paint >= times.results, `first paint at ${times.paint} ms, first results at ${times.results} ms`);
    await page.close();
  });

  it("turns Copy off, saying why, while the results are not those of the fields, and prints the same note", async () => {
    const page = await openPage(browser);
    assert.equal(await page.$eval("#copy", (button) => button.disabled), false);
    assert.equal(await visible(page, "#copy-off"), false);
    await pasteOther(page, "gap-1-width", "x");
    assert.equal((await readResults(page)).stale, true);
    assert.equal(await page.$eval("#copy", (button) => button.disabled), true);
    assert.equal(await visible(page, "#copy-off"), true);
    assert.match(await page.$eval("#copy-off", (note) => note.textContent), /Copy is off[\s\S]*复制/);
    const screenNote = await page.$eval("#stale-note", (note) => note.textContent);
    await page.emulateMediaType("print");
    assert.equal(await visible(page, "#stale-note"), true);
    assert.equal(await page.$eval("#stale-note", (note) => note.textContent), screenNote);
    await page.emulateMediaType("screen");
    await typeOther(page, "gap-1-width", "14");
    assert.equal((await readResults(page)).stale, false);
    assert.equal(await page.$eval("#copy", (button) => button.disabled), false);
    assert.equal(await visible(page, "#copy-off"), false);
    await page.emulateMediaType("print");
    assert.equal(await visible(page, "#stale-note"), false);
    await page.close();
  });

  it("says which value to change, and where the unit computes, when the engine cannot compute it", async () => {
    const cases = [
      {
        field: "pane-1-thickness",
        text: "100",
        line: { panes: [100, 6], gaps: [{ width: 12, gas: "air" }], emissivity: [0.837, 0.04, 0.837, 0.837] },
        value: /thickness of pane 1, which works up to/,
      },
      {
        field: "gap-1-width",
        text: "0.0001",
        line: { panes: [6, 6], gaps: [{ width: 0.0001, gas: "air" }], emissivity: [0.837, 0.04, 0.837, 0.837] },
        value: /width of gas space 1, which works from/,
      },
    ];
    for (const { field, text, line, value } of cases) {
      const page = await openPage(browser);
      await pasteOther(page, field, text);
      const [native] = nativeBatch([JSON.stringify(line)]);
      const message = await page.$eval(`#${field}-error`, (box) => box.textContent);
      assert.match(native.error, value);
      assert.ok(message.includes(native.error), `${message} lacks ${native.error}`);
      assert.match(message, /无法计算/);
      assert.equal((await readResults(page)).stale, true);
      await page.close();
    }
  });

  it("notes a value far outside the usual range, with the range, without refusing it", async () => {
    const cases = [
      {
        field: "pane-1-thickness",
        text: "80",
        note: /Pane 1 is 80 mm thick; panes are usually 2 to 50 mm[\s\S]*玻璃 1/,
      },
      {
        field: "gap-1-width",
        text: "100",
        note: /Gas space 1 is 100 mm wide; gas spaces are usually 4 to 30 mm[\s\S]*气体间隔层 1/,
      },
      {
        field: "pane-1-coating-0",
        text: "0.001",
        note: /Surface 2 has an emissivity of 0.001; coatings usually have 0.01 or more[\s\S]*第 2 面/,
      },
    ];
    for (const { field, text, note } of cases) {
      const page = await openPage(browser);
      assert.equal(await visible(page, "#plausibility-note"), false);
      await typeOther(page, field, text);
      const results = await readResults(page);
      assert.equal(results.stale, false, field);
      assert.equal(await visible(page, "#plausibility-note"), true, field);
      assert.match(await page.$eval("#plausibility-note", (box) => box.textContent), note);
      await page.goBack();
      assert.equal(await visible(page, "#plausibility-note"), false, `${field}, Back`);
      await page.close();
    }
  });
});

// The page writes numbers without the browser's number formats at start-up; what it writes
// must be what those formats would.
describe("numbers as the browser's language writes them", () => {
  const tags = [
    "en",
    "en-US",
    "en-GB",
    "en-IN",
    "en-ZA",
    "en-DE",
    "de",
    "de-DE",
    "de-AT",
    "de-CH",
    "de-LI",
    "fr",
    "fr-FR",
    "fr-CA",
    "fr-CH",
    "es",
    "es-ES",
    "es-MX",
    "es-US",
    "es-419",
    "es-AR",
    "es-PE",
    "it",
    "it-CH",
    "pt-BR",
    "pt-PT",
    "nl-BE",
    "ru",
    "pl",
    "cs",
    "sv",
    "da",
    "nb",
    "no",
    "nn",
    "fi",
    "tr",
    "el",
    "hu",
    "ro",
    "bg",
    "uk",
    "hr",
    "sl",
    "sr",
    "lt",
    "lv",
    "et",
    "id",
    "vi",
    "ca",
    "zh",
    "zh-CN",
    "zh-TW",
    "ja",
    "ko",
    "th",
    "he",
    "hi",
    "ar-EG",
    "fa",
    "gl",
  ];
  const values = [6, 5.5, 8.76, 0.04, 0.837, 33.1, 85.5, 0.123456789, 0.0000001, 1e-11, 1e18, 1e21, 1e300];

  for (const language of ["en-US", "de-DE"]) {
    it(`gives the separators and digits of the browser's own formats (${language})`, async () => {
      const browser = await launch({ language });
      const page = await openPage(browser);
      const found = await page.evaluate(
        (tags, values) => {
          const separator = (tag) =>
            new Intl.NumberFormat(tag, { numberingSystem: "latn", useGrouping: false })
              .formatToParts(1.5)
              .find((p) => p.type === "decimal").value;
          const numbers = window.TavriloWeb.numbers;
          const format = (minimumFractionDigits) =>
            new Intl.NumberFormat(numbers.language, {
              numberingSystem: "latn",
              useGrouping: false,
              minimumFractionDigits,
              maximumFractionDigits: 10,
            });
          return {
            separators: tags.filter(
              (tag) => numbers.knownSeparator(tag) !== null && numbers.knownSeparator(tag) !== separator(tag),
            ),
            known: tags.filter((tag) => numbers.knownSeparator(tag) !== null).length,
            short: values
              .filter((value) => numbers.short(value) !== format(0).format(value))
              .map((value) => [value, numbers.short(value), format(0).format(value)]),
            emissivity: values
              .filter((value) => numbers.emissivity(value) !== format(2).format(value))
              .map((value) => [value, numbers.emissivity(value), format(2).format(value)]),
          };
        },
        tags,
        values,
      );
      assert.deepEqual(found.separators, [], "separators that differ from the browser's");
      assert.ok(found.known >= 40, `${found.known} languages known`);
      assert.deepEqual(found.short, []);
      assert.deepEqual(found.emissivity, []);
      await browser.close();
    });
  }
});
