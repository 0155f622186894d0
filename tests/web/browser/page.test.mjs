// The page end to end in Chromium, opened from disk as a user would: the contract the tests of
// other tools rely on, the fields, the notation and the fragment, refused values, the clipboard,
// the keyboard, the printed sheet and both screen widths.
import assert from "node:assert/strict";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { after, before, describe, it } from "node:test";
import { launch, openPage, pageUrl, readResults, repository, site } from "./browser.mjs";
import { clipboardAfterCopy, pasteOther, typeNotation, typeOther } from "./fields.mjs";
import { nativeBatch, nativeResult } from "./native.mjs";

const outputDirectory = path.join(repository, "build/web-test-output");
mkdirSync(outputDirectory, { recursive: true });

const displayedStandards = ["JGJ/T 151", "EN 673", "ISO 15099", "NFRC 100"];
const tableStandards = ["GB/T 22476", "ISO 10292", "EN 673", "JGJ/T 151", "ISO 15099", "NFRC 100"];
const defaultNotation = "6/12A/6 --coat 2=0.04";

function nativeLabels(notation) {
  const labels = nativeResult(notation).labels;
  return Object.fromEntries(displayedStandards.map((standard, i) => [standard, labels[i]]));
}

describe("the page in an English browser", () => {
  let browser;
  let page;
  before(async () => {
    browser = await launch({ language: "en-US" });
    page = await openPage(browser);
  });
  after(() => browser?.close());

  it("opens with the default unit and labels each result with its standard", async () => {
    const results = await readResults(page);
    assert.deepEqual(results.labels, nativeLabels(defaultNotation));
    assert.equal(results.notation, defaultNotation);
    assert.deepEqual(Object.keys(results.fixed4), tableStandards);
    const native = nativeResult(defaultNotation);
    for (const [standard, text] of Object.entries(results.fixed4))
      assert.equal(text, native[standard].toFixed(4), standard);
    assert.equal(results.stale, false);
    assert.deepEqual(page.pageErrors, []);
  });

  it("answers window.tavrilo.evaluate exactly as the batch does, refused lines included", async () => {
    const lines = [
      '{"panes":[6,6],"gaps":[{"width":12,"gas":"air","fraction":100}],"emissivity":[0.837,0.04,0.837,0.837]}',
      '{"panes":[4,4,4,4,4],"gaps":[{"width":10,"gas":"krypton","fraction":90},{"width":8,"gas":"xenon"},{"width":12,"gas":"sf6","fraction":50},{"width":14,"gas":"argon","fraction":0}],"emissivity":[0.837,0.02,0.837,0.837,0.837,0.837,0.837,0.837,0.09,0.837]}',
      '{"panes":[6],"gaps":[],"emissivity":[0.837,0.837],"fracton":1}',
      '{"panes":[0,6],"gaps":[{"width":12,"gas":"air"}],"emissivity":[0.837,0.837,0.837,0.837]}',
      '{"panes":[6,6]',
      "not json at all",
    ];
    for (const line of lines) {
      const [expected] = nativeBatch([line]);
      assert.deepEqual(await page.evaluate((l) => window.tavrilo.evaluate(l), line), expected, line);
    }
    const asObject = await page.evaluate((l) => window.tavrilo.evaluate(JSON.parse(l)), lines[1]);
    assert.deepEqual(asObject, nativeBatch([lines[1]])[0]);
  });

  it("shows the unit of a linked fragment, with the same results as the native engine", async () => {
    const cases = [
      { fragment: "#6%2F16Ar90%2F6%20--coat%202%3D0.04", notation: "6/16Ar90/6 --coat 2=0.04", panes: 2, coatings: 1 },
      {
        fragment: `#${encodeURIComponent("4/12A/4/12Kr/4 --coat 2=0.04 --coat 5=0.02")}`,
        notation: "4/12A/4/12Kr/4 --coat 2=0.04 --coat 5=0.02",
        panes: 3,
        coatings: 2,
      },
      { fragment: "#8.76", notation: "8.76", panes: 1, coatings: 0 },
      {
        fragment: `#${encodeURIComponent("4/10Xe/4/10Ar85.5/4/10A/4/10Kr/4 --coat 1=0.16 --coat 10=0.09")}`,
        notation: "4/10Xe/4/10Ar85.5/4/10A/4/10Kr/4 --coat 1=0.16 --coat 10=0.09",
        panes: 5,
        coatings: 2,
      },
    ];
    for (const { fragment, notation, panes, coatings } of cases) {
      const linked = await openPage(browser, { fragment });
      const results = await readResults(linked);
      assert.deepEqual(results.labels, nativeLabels(notation), notation);
      assert.equal(results.notation, notation);
      assert.equal(results.fragment, notation);
      assert.equal(await linked.$eval("#pane-count", (s) => s.value), String(panes));
      assert.equal(
        await linked.$$eval("#picture [data-target^=pane-]:not([data-target*=coating])", (n) => n.length),
        panes,
      );
      assert.equal(await linked.$$eval("#picture [data-target*=coating]", (n) => n.length), coatings);
      assert.deepEqual(linked.pageErrors, []);
      await linked.close();
    }
  });

  it("shows the default unit's results, marked, for a fragment that cannot be read", async () => {
    // Short enough for the message to quote it whole.
    const markup = '<img src=x onerror="document.title=1">';
    const cases = [
      { fragment: "#6%2F12Q%2F6", notation: "6/12Q/6", quoted: "12Q" },
      // Not URL encoding: taken as it stands.
      { fragment: "#6%ZZ%2F12A", notation: "6%ZZ%2F12A", quoted: "6%ZZ%2F12A" },
      // Markup is only ever text, in the field and in the message that quotes it.
      { fragment: `#${encodeURIComponent(markup)}`, notation: markup, quoted: markup },
    ];
    for (const { fragment, notation, quoted } of cases) {
      const linked = await openPage(browser, { fragment });
      const results = await readResults(linked);
      assert.equal(results.notation, notation);
      assert.equal(results.stale, true);
      assert.deepEqual(results.labels, nativeLabels(defaultNotation));
      const message = await linked.$eval("#notation-error", (box) => box.textContent);
      assert.ok(message.includes(quoted), message);
      // Quoted in the English line and again in the Chinese one.
      assert.ok(message.split(quoted).length >= 3 && /[\u4e00-\u9fff]/.test(message), message);
      assert.equal(await linked.$$eval("img", (images) => images.length), 0);
      assert.deepEqual(linked.pageErrors, []);
      await linked.close();
    }
  });

  it("says so when the engine cannot start", async () => {
    const broken = await browser.newPage();
    await broken.setRequestInterception(true);
    broken.on("request", (request) => {
      // The page's script without the module it embeds.
      if (request.url().endsWith("/tavrilo.js")) {
        const script = readFileSync(path.join(site, "tavrilo.js"), "utf8").replace(
          /moduleBase64 =\s*"[^"]*"/,
          'moduleBase64 = ""',
        );
        request.respond({ status: 200, contentType: "text/javascript", body: script });
      } else {
        request.continue();
      }
    });
    await broken.goto(pageUrl());
    await broken.waitForSelector('#stale-note[data-failure="true"]', { timeout: 10000 });
    assert.match(await broken.$eval("#stale-note", (note) => note.textContent), /could not start[\s\S]*无法/);
    assert.equal(await broken.evaluate(() => document.documentElement.dataset.ready), undefined);
    await broken.close();
  });

  it("recomputes after every change of a field and keeps the notation and fragment in step", async () => {
    const edited = await openPage(browser);
    await edited.select("#pane-count", "3");
    let results = await readResults(edited);
    assert.equal(results.notation, "6/12A/6/12A/6 --coat 2=0.04");
    assert.equal(results.fragment, results.notation);
    assert.deepEqual(results.labels, nativeLabels(results.notation));

    await edited.select("#gap-2-gas", "krypton");
    await edited.select("#gap-2-fraction-choice", "90");
    await edited.select("#pane-3-surface", "outdoor");
    await edited.select("#pane-3-coating-0-choice", "0.02");
    await typeOther(edited, "pane-1-thickness", "8.5");
    await edited.select("#gap-1-width-choice", "16");
    results = await readResults(edited);
    assert.equal(results.notation, "8.5/16A/6/12Kr90/6 --coat 2=0.04 --coat 5=0.02");
    assert.equal(results.fragment, results.notation);
    assert.deepEqual(results.labels, nativeLabels(results.notation));

    // The coating follows its surface, and "both" coats the two faces of the pane alike.
    await edited.select("#pane-1-surface", "outdoor");
    assert.equal((await readResults(edited)).notation, "8.5/16A/6/12Kr90/6 --coat 1=0.04 --coat 5=0.02");
    await edited.select("#pane-1-surface", "both");
    await edited.select("#pane-1-coating-1-choice", "0.16");
    assert.equal((await readResults(edited)).notation, "8.5/16A/6/12Kr90/6 --coat 1=0.04 --coat 2=0.16 --coat 5=0.02");

    // Fewer panes hide the others, which keep their values for when they come back.
    await edited.select("#pane-count", "1");
    assert.equal((await readResults(edited)).notation, "8.5 --coat 1=0.04 --coat 2=0.16");
    assert.equal(await edited.$eval("#pane-2", (f) => f.hidden), true);
    await edited.select("#pane-count", "3");
    assert.equal((await readResults(edited)).notation, "8.5/16A/6/12Kr90/6 --coat 1=0.04 --coat 2=0.16 --coat 5=0.02");
    assert.deepEqual(edited.pageErrors, []);
    await edited.close();
  });

  it("sets the fields from a typed notation", async () => {
    const typed = await openPage(browser);
    await typeNotation(typed, "4/16Ar/4/9Xe70/4 --coat 5=0.09");
    const results = await readResults(typed);
    assert.equal(results.fragment, "4/16Ar/4/9Xe70/4 --coat 5=0.09");
    assert.deepEqual(results.labels, nativeLabels("4/16Ar/4/9Xe70/4 --coat 5=0.09"));
    const fields = await typed.evaluate(() =>
      Object.fromEntries(
        [
          "pane-count",
          "pane-1-thickness-choice",
          "gap-1-width-choice",
          "gap-1-gas",
          "gap-1-fraction-choice",
          "gap-2-gas",
          "gap-2-fraction-choice",
          "pane-1-coating-0-choice",
          "pane-3-surface",
          "pane-3-coating-0-choice",
        ].map((id) => [id, document.getElementById(id).value]),
      ),
    );
    assert.deepEqual(fields, {
      "pane-count": "3",
      "pane-1-thickness-choice": "4",
      "gap-1-width-choice": "16",
      "gap-1-gas": "argon",
      "gap-1-fraction-choice": "100",
      "gap-2-gas": "xenon",
      "gap-2-fraction-choice": "70",
      "pane-1-coating-0-choice": "clear",
      "pane-3-surface": "outdoor",
      "pane-3-coating-0-choice": "0.09",
    });
    await typed.close();
  });

  it("steps back and forward through the units composed", async () => {
    const walked = await openPage(browser);
    await walked.select("#pane-count", "3");
    await walked.select("#gap-1-gas", "argon");
    await typeOther(walked, "gap-2-width", "14");
    const steps = ["6/12A/6/12A/6 --coat 2=0.04", "6/12Ar/6/12A/6 --coat 2=0.04", "6/12Ar/6/14A/6 --coat 2=0.04"];
    assert.equal((await readResults(walked)).notation, steps[2]);
    for (const expected of [steps[1], steps[0], defaultNotation]) {
      await walked.goBack();
      const results = await readResults(walked);
      assert.equal(results.notation, expected);
      assert.deepEqual(results.labels, nativeLabels(expected));
    }
    await walked.goForward();
    await walked.goForward();
    const results = await readResults(walked);
    assert.equal(results.notation, steps[1]);
    assert.equal(await walked.$eval("#gap-1-gas", (s) => s.value), "argon");
    assert.deepEqual(walked.pageErrors, []);
    await walked.close();
  });

  it("refuses a value that cannot be used beside its field and keeps the last valid results, marked", async () => {
    const cases = [
      { field: "pane-1-thickness", text: "abc", english: /is not a number/, chinese: /不是数字/, fixed: "8" },
      // Digits beyond the largest double: no number, not a width of the engine's reading.
      { field: "gap-1-width", text: "9".repeat(400), english: /is not a number/, chinese: /不是数字/, fixed: "15" },
      // A width the engine takes but cannot compute with: the engine's refusal names the
      // standards, the value and where it works; the Chinese line says so too.
      {
        field: "gap-1-width",
        text: "0.0000001",
        english: /NFRC 100 cannot compute this unit: change the width of gas space 1, which works from 0\.\d+ mm/,
        chinese: /NFRC 100 无法计算此中空玻璃，请修改第 1 个气体间隔层的厚度，其余不变时 0\.\d+ mm 及以上可以计算\)$/,
        fixed: "11",
      },
      { field: "pane-1-thickness", text: "0", english: /thickness must be above 0/, chinese: /玻璃厚度/, fixed: "5" },
      { field: "gap-1-width", text: "-3", english: /width must be above 0 mm/, chinese: /间隔层/, fixed: "13" },
      {
        field: "gap-1-fraction",
        text: "120",
        english: /fraction must be 0 to 100/,
        chinese: /比例/,
        fixed: "95",
        gas: "argon",
      },
      {
        field: "pane-1-coating-0",
        text: "1.5",
        english: /emissivity must be above 0 and at most 1/,
        chinese: /辐射率/,
        fixed: "0.05",
      },
      {
        field: "notation",
        text: "6/12Q/6",
        english: /'12Q' is not a width in mm/,
        chinese: /第 1 个气体间隔层：'12Q' 不是以 mm 为单位的厚度/,
        fixed: "6/14A/6",
      },
    ];
    const refused = await openPage(browser);
    for (const { field, text, english, chinese, fixed, gas } of cases) {
      if (gas) await refused.select("#gap-1-gas", gas);
      const before = await readResults(refused);
      if (field === "notation") await typeNotation(refused, text, { pasted: true });
      else await pasteOther(refused, field, text);
      const message = await refused.$eval(`#${field}-error`, (box) => (box.hidden ? null : box.textContent));
      assert.match(message ?? "", english, `${field} ${text}`);
      assert.match(message, chinese, `${field} ${text}`);
      assert.equal(await refused.$eval(`#${field}`, (input) => input.getAttribute("aria-invalid")), "true");
      const during = await readResults(refused);
      assert.equal(during.stale, true);
      assert.deepEqual(during.labels, before.labels);
      assert.deepEqual(during.fixed4, before.fixed4);
      assert.equal(during.fragment, before.fragment);
      assert.equal(await refused.$eval("#stale-note", (note) => note.hidden), false);
      assert.match(
        await refused.$eval("#stale-note", (note) => note.textContent),
        new RegExp(before.notation.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")),
      );

      if (field === "notation") await typeNotation(refused, fixed);
      else await typeOther(refused, field, fixed);
      const after = await readResults(refused);
      assert.equal(after.stale, false, `${field} corrected`);
      assert.equal(await refused.$eval(`#${field}-error`, (box) => box.hidden), true);
      assert.deepEqual(after.labels, nativeLabels(after.notation));
    }
    assert.deepEqual(refused.pageErrors, []);
    await refused.close();
  });

  it("forgets a refused value whose field goes out of sight", async () => {
    const hidden = await openPage(browser, { fragment: `#${encodeURIComponent("6/12Ar/6/12A/6 --coat 2=0.04")}` });
    const cases = [
      { field: "pane-3-thickness", hide: () => hidden.select("#pane-count", "2") },
      { field: "gap-1-fraction", hide: () => hidden.select("#gap-1-gas", "air") },
      {
        field: "pane-1-coating-1",
        show: () => hidden.select("#pane-1-surface", "both"),
        hide: () => hidden.select("#pane-1-surface", "indoor"),
      },
    ];
    for (const { field, show, hide } of cases) {
      await hidden.select("#pane-count", "3");
      await hidden.select("#gap-1-gas", "argon");
      if (show) await show();
      await pasteOther(hidden, field, "x");
      assert.equal((await readResults(hidden)).stale, true, field);
      await hide();
      const results = await readResults(hidden);
      assert.equal(results.stale, false, field);
      assert.deepEqual(results.labels, nativeLabels(results.notation));
      assert.equal(await hidden.$eval(`#${field}`, (input) => input.getAttribute("aria-invalid")), null);
    }
    await hidden.close();
  });

  it("copies the window's clipboard text", async () => {
    for (const notation of [defaultNotation, "4/12A/4/12Kr/4 --coat 2=0.04 --coat 5=0.02"]) {
      const copying = await openPage(browser, { fragment: `#${encodeURIComponent(notation)}` });
      assert.equal(await clipboardAfterCopy(browser, copying), nativeResult(notation).clipboard);
      await copying.close();
    }
  });

  it("says the results were copied only until they change", async () => {
    const copying = await openPage(browser);
    await clipboardAfterCopy(browser, copying);
    await copying.select("#gap-1-gas", "argon");
    const status = await copying.$eval("#copy-status", (s) => ({ text: s.textContent, marked: "copied" in s.dataset }));
    assert.deepEqual(status, { text: "", marked: false });
    const notation = "6/12Ar/6 --coat 2=0.04";
    assert.equal((await readResults(copying)).notation, notation);
    assert.equal(await clipboardAfterCopy(browser, copying), nativeResult(notation).clipboard);
    await copying.close();
  });

  it("takes a click on a part of the picture to that part's fields", async () => {
    const picked = await openPage(browser, {
      fragment: `#${encodeURIComponent("6/12A/6/16Ar/6 --coat 2=0.04 --coat 5=0.02")}`,
    });
    const cases = [
      ["gap-2", "gap-2-width-choice"],
      ["pane-3", "pane-3-thickness-choice"],
      ["pane-1-coating-1", "pane-1-coating-0-choice"],
      ["pane-3-coating-0", "pane-3-coating-0-choice"],
    ];
    for (const [target, field] of cases) {
      // A coating is a thin line; its label reaches over the gas space next to it.
      await picked.click(`#picture [data-target="${target}"] ${target.includes("coating") ? "rect" : ""}`);
      assert.equal(await picked.evaluate(() => document.activeElement.id), field, target);
    }
    await picked.close();
  });

  it("works from the keyboard alone, with every control labelled and focus visible", async () => {
    const keys = await openPage(browser);
    const visited = [];
    for (let i = 0; i < 60; i++) {
      await keys.keyboard.press("Tab");
      const control = await keys.evaluate(() => {
        const focused = document.activeElement;
        if (focused === document.body) return null;
        const style = getComputedStyle(focused);
        const named =
          focused.labels?.length > 0 || focused.hasAttribute("aria-label") || focused.textContent.trim() !== "";
        return {
          id: focused.id || focused.getAttribute("data-target") || focused.tagName,
          named,
          outline: style.outlineStyle !== "none" || style.boxShadow !== "none",
        };
      });
      if (control === null) break; // past the last control
      visited.push(control);
    }
    for (const control of visited) {
      assert.ok(control.named, `${control.id} has no name`);
      assert.ok(control.outline, `${control.id} shows no focus`);
    }
    const ids = visited.map((control) => control.id);
    for (const id of [
      "gap-1",
      "copy",
      "print",
      "pane-count",
      "notation",
      "pane-1-thickness-choice",
      "gap-1-gas",
      "pane-2-coating-0-choice",
    ]) {
      assert.ok(ids.includes(id), `${id} not reached by Tab`);
    }
    // Enter on a part of the picture and a choice from the keyboard change the unit.
    await keys.$eval('#picture [data-target="gap-1"]', (part) => part.focus());
    await keys.keyboard.press("Enter");
    assert.equal(await keys.evaluate(() => document.activeElement.id), "gap-1-width-choice");
    await keys.focus("#gap-1-gas");
    await keys.keyboard.press("ArrowDown");
    assert.equal((await readResults(keys)).notation, "6/12Ar/6 --coat 2=0.04");
    await keys.close();
  });

  it("prints one A4 page with the picture, notation, six values, boundary conditions and date", async () => {
    // The smallest and the largest unit: five panes, every kind of gas, coatings facing each other.
    const sheets = [
      ["print-1-pane", "8.76"],
      ["print", "4/12A/4/12Kr/4 --coat 2=0.04 --coat 5=0.02"],
      ["print-5-panes", "4/10Xe/4/10Ar85.5/4/10A/4/10SF6/4 --coat 1=0.16 --coat 4=0.02 --coat 5=0.04 --coat 10=0.09"],
    ];
    for (const [name, notation] of sheets) {
      const printed = await openPage(browser, {
        fragment: `#${encodeURIComponent(notation)}`,
        width: 794,
        height: 1123,
      });
      await printed.emulateMediaType("print");
      const sheet = await printed.evaluate(() => {
        const shown = (selector) => {
          const n = document.querySelector(selector);
          return n !== null && n.getClientRects().length > 0;
        };
        return {
          form: shown("#unit-form"),
          buttons: shown("#copy"),
          picture: shown("#picture svg"),
          notation: shown("#print-notation") ? document.getElementById("print-notation").textContent : null,
          date: shown("#print-date") ? document.getElementById("print-date").textContent : null,
          values: [...document.querySelectorAll("#values td")].filter((c) => c.getClientRects().length).length,
          conditions: [...document.querySelectorAll("#conditions tr")].map((row) => ({
            standard: row.querySelector("th").textContent,
            figures: row.querySelector("td").textContent,
          })),
        };
      });
      assert.equal(sheet.form, false);
      assert.equal(sheet.buttons, false);
      assert.equal(sheet.picture, true);
      assert.equal(sheet.notation, notation);
      assert.match(sheet.date ?? "", /\d{4}/);
      assert.equal(sheet.values, 6);
      // Every value on the sheet has its conditions, in the same order.
      assert.deepEqual(
        sheet.conditions.map((row) => row.standard),
        tableStandards,
      );
      for (const row of sheet.conditions) assert.match(row.figures, /\d/, `conditions of ${row.standard}`);
      await printed.screenshot({ path: path.join(outputDirectory, `${name}.png`), fullPage: true });
      const pdf = Buffer.from(await printed.pdf({ format: "A4", printBackground: false }));
      writeFileSync(path.join(outputDirectory, `${name}.pdf`), pdf);
      assert.equal(pdf.toString("latin1").match(/\/Type\s*\/Page[^s]/g).length, 1, notation);
      await printed.close();
    }
  });

  it("fits desktop and phone widths without sideways scrolling", async () => {
    const notation = "4/12A/4/12Kr/4 --coat 2=0.04 --coat 5=0.02";
    for (const [name, width, height] of [
      ["desktop", 1280, 900],
      ["phone", 390, 844],
    ]) {
      const shown = await openPage(browser, { fragment: `#${encodeURIComponent(notation)}`, width, height });
      assert.ok(await shown.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth), name);
      await shown.screenshot({ path: path.join(outputDirectory, `${name}.png`), fullPage: true });
      await shown.close();
    }
  });

  it("starts a typed value from the one shown when Other is chosen", async () => {
    const other = await openPage(browser);
    for (const [field, shown] of [
      ["pane-1-thickness", "6"],
      ["gap-1-width", "12"],
      ["pane-1-coating-0", "0.04"],
    ]) {
      await other.select(`#${field}-choice`, "other");
      assert.equal(await other.$eval(`#${field}`, (input) => input.value), shown, field);
      assert.equal(await other.evaluate(() => document.activeElement.id), field);
    }
    assert.equal((await readResults(other)).stale, false);
    await other.close();
  });
});

describe("the page in a German browser", () => {
  let browser;
  let page;
  before(async () => {
    browser = await launch({ language: "de-DE" });
    page = await openPage(browser);
  });
  after(() => browser?.close());

  const withComma = (text) => text.split(".").join(",");

  it("shows results and copies them with a decimal comma", async () => {
    assert.equal(await page.evaluate(() => navigator.language), "de-DE");
    const results = await readResults(page);
    const english = nativeLabels(defaultNotation);
    for (const standard of displayedStandards) assert.equal(results.labels[standard], withComma(english[standard]));
    for (const text of Object.values(results.fixed4)) assert.match(text, /^\d,\d{4}$/);
    assert.equal(await clipboardAfterCopy(browser, page), withComma(nativeResult(defaultNotation).clipboard));
    // The notation is the same in every language: it is a text to exchange, not to read.
    assert.equal(results.notation, defaultNotation);
  });

  it("reads typed values with a decimal comma and refuses a full stop", async () => {
    await typeOther(page, "pane-1-thickness", "8,5");
    assert.equal((await readResults(page)).notation, "8.5/12A/6 --coat 2=0.04");
    await typeOther(page, "pane-2-thickness", "6.5");
    assert.match(await page.$eval("#pane-2-thickness-error", (box) => box.textContent), /“,”/);
    assert.equal((await readResults(page)).stale, true);
    assert.equal(await page.$eval("#pane-1-thickness", (input) => input.value), "8,5");
  });
});

describe("the page in an Arabic browser", () => {
  let browser;
  before(async () => {
    browser = await launch({ language: "ar-EG" });
  });
  after(() => browser?.close());

  // The language's own digits would be shown in a field and then refused when read back.
  it("shows field values in digits that it reads back", async () => {
    const page = await openPage(browser, { fragment: `#${encodeURIComponent("7.5/12A/6")}` });
    assert.equal(await page.evaluate(() => navigator.language), "ar-EG");
    assert.equal(await page.$eval("#pane-1-thickness", (input) => input.value), "7.5");
    await page.focus("#pane-1-thickness");
    await page.keyboard.press("End");
    await page.keyboard.type("1");
    await page.keyboard.press("Tab");
    const results = await readResults(page);
    assert.equal(results.notation, "7.51/12A/6");
    assert.equal(results.stale, false);
    assert.deepEqual(page.pageErrors, []);
  });
});
