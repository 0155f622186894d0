// The validation report beside the page: reached from the page's footer, in the page's look, a
// table per source with its citation, and the engine's own figures in it.
import assert from "node:assert/strict";
import { mkdirSync, readdirSync } from "node:fs";
import path from "node:path";
import { after, before, describe, it } from "node:test";
import { launch, openPage, repository } from "./browser.mjs";
import { nativeResult } from "./native.mjs";

const outputDirectory = path.join(repository, "build/web-test-output");
mkdirSync(outputDirectory, { recursive: true });

describe("the validation report", () => {
  let browser;
  let page;
  before(async () => {
    browser = await launch({ language: "en-US" });
    page = await openPage(browser);
    await Promise.all([page.waitForNavigation(), page.click("footer.colophon a#validation-link")]);
  });
  after(() => browser?.close());

  it("opens from the page's footer, in the page's look, with English and Chinese headings", async () => {
    assert.match(page.url(), /\/validation\.html$/);
    const look = await page.evaluate(() => ({
      title: document.title,
      heading: document.querySelector("h1").textContent,
      masthead: getComputedStyle(document.querySelector(".masthead")).backgroundImage,
      headings: [...document.querySelectorAll("h2")].map((h) => h.textContent),
      back: document.querySelector("footer a").getAttribute("href"),
    }));
    assert.match(look.title, /How exact is Tavrilo/);
    assert.match(look.heading, /计算精度验证/);
    assert.match(look.masthead, /linear-gradient/, "style.css is not applied");
    assert.ok(
      look.headings.every((h) => /[\u4e00-\u9fff]/.test(h)),
      look.headings.join(" | "),
    );
    assert.equal(look.back, "index.html");
    await page.screenshot({ path: path.join(outputDirectory, "validation.png"), fullPage: true });
  });

  it("gives every source its citation, table and summary, and no gating case outside", async () => {
    const sources = await page.$$eval("section.validation-source", (sections) =>
      sections.map((s) => ({
        title: s.querySelector("h2").textContent,
        citation: s.querySelector(".citation").textContent.trim(),
        rows: s.querySelectorAll("tbody tr").length,
        summary: s.querySelector(".validation-line").textContent,
        failing: s.querySelectorAll("tr.verdict-outside, tr.verdict-no-value").length,
      })),
    );
    const sourceFiles = readdirSync(path.join(repository, "validation")).filter((name) => name.endsWith(".jsonl"));
    assert.equal(sources.length, sourceFiles.length);
    for (const source of sources) {
      assert.ok(source.citation.length > 10, source.title);
      assert.ok(source.rows > 0, source.title);
      assert.equal(source.failing, 0, source.summary);
    }
    const table = sources.find((s) => s.title.startsWith("EN 673 regulatory table"));
    assert.match(table.summary, /^EN 673 regulatory table: 36 of 36 at the table's rounding/);
  });

  it("shows the engine's own figure for a case", async () => {
    const shown = await page.$$eval("section.validation-source tbody tr", (rows) =>
      rows
        .map((r) => [...r.children].map((c) => c.textContent))
        .find((cells) => cells[0] === "4/12A/4" && cells[1] === "EN 673"),
    );
    assert.equal(shown[3], nativeResult("4/12A/4")["EN 673"].toFixed(4));
    assert.match(shown[5], /^within \(1 decimal\)$/);
  });
});
