// Times the page in Chromium, opened from disk: from opening it to the first results shown, and
// from a change of a field to its results shown. Not a test: run it and read the figures.
//   node tests/web/browser/measure-timings.mjs [loads] [changes]
import { launch, openPage } from "./browser.mjs";

const loads = Number(process.argv[2] ?? 20);
const changes = Number(process.argv[3] ?? 200);

function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  return `median ${at(0.5).toFixed(2)} ms, 90th percentile ${at(0.9).toFixed(2)} ms, min ${sorted[0].toFixed(2)} ms (n = ${values.length})`;
}

const browser = await launch();
const firstResults = [];
for (let i = 0; i < loads; i++) {
  const page = await openPage(browser);
  // The page marks the moment its first results are in the document; the mark's time counts
  // from the start of the navigation.
  firstResults.push(await page.evaluate(() => performance.getEntriesByName("tavrilo:first-results")[0].startTime));
  await page.close();
}

const page = await openPage(browser);
// Alternating units, each a full recomputation: the gas of the first space, then the structure.
const timings = await page.evaluate(async (count) => {
  const choices = [["gap-1-gas", ["argon", "air"]], ["pane-count", ["3", "2"]]];
  const toResults = [];
  const toFrame = [];
  for (let i = 0; i < count; i++) {
    const [id, values] = choices[i % 2];
    const select = document.getElementById(id);
    select.value = values[Math.floor(i / 2) % 2];
    const start = performance.now();
    select.dispatchEvent(new Event("input", { bubbles: true }));
    select.dispatchEvent(new Event("change", { bubbles: true }));
    toResults.push(performance.now() - start);
    await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
    toFrame.push(performance.now() - start);
  }
  const measured = performance.getEntriesByName("tavrilo:change-to-results").map((entry) => entry.duration);
  return { toResults, toFrame, measured };
}, changes);
await browser.close();

console.log(`Opening the page to the first results shown: ${summary(firstResults)}`);
console.log(`A change to its results in the page (event to results in the document): ${summary(timings.measured)}`);
console.log(`The same, timed around the event dispatch: ${summary(timings.toResults)}`);
console.log(`A change to the next frame drawn with its results: ${summary(timings.toFrame)}`);
