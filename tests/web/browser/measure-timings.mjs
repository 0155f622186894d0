// Times the page in Chromium, opened from disk: from opening it to the first results shown, and
// from a change of a field to its results shown, to the frame painted with them and to the
// "Gap and gas" chart drawn. Not a test: run it and read the figures.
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

// Changes to a unit, each a full recomputation, timed from the event: to the results in the
// document, to the next frame drawn with them, and to the "Gap and gas" chart drawn for them
// (the chart is computed after the results are painted, so it is timed on its own).
async function timeChanges(page, choices, count) {
  return page.evaluate(
    async (choices, count) => {
      const chart = document.getElementById("gap-chart");
      const toResults = [];
      const toFrame = [];
      const toChart = [];
      performance.clearMeasures("tavrilo:change-to-results");
      for (let i = 0; i < count; i++) {
        const [id, values] = choices[i % choices.length];
        const select = document.getElementById(id);
        select.value = values[Math.floor(i / choices.length) % values.length];
        // Asked for before the change, so that this frame's task comes ahead of the work that
        // the page itself puts after its paint (the make-up panel, the chart).
        const painted = new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
        const start = performance.now();
        select.dispatchEvent(new Event("input", { bubbles: true }));
        select.dispatchEvent(new Event("change", { bubbles: true }));
        toResults.push(performance.now() - start);
        await painted;
        toFrame.push(performance.now() - start);
        while (chart?.dataset.state === "pending") await new Promise((resolve) => setTimeout(resolve));
        toChart.push(performance.now() - start);
      }
      const measured = performance.getEntriesByName("tavrilo:change-to-results").map((entry) => entry.duration);
      return { toResults, toFrame, toChart, measured };
    },
    choices,
    count,
  );
}

function report(title, timings) {
  console.log(`${title}:`);
  console.log(`  event to results in the document: ${summary(timings.measured)}`);
  console.log(`  the same, timed around the event dispatch: ${summary(timings.toResults)}`);
  console.log(`  event to the next frame drawn with its results: ${summary(timings.toFrame)}`);
  console.log(`  event to the "Gap and gas" chart drawn: ${summary(timings.toChart)}`);
}

// Alternating units: the gas of the first space, then the structure (double and triple).
const page = await openPage(browser);
const alternating = await timeChanges(
  page,
  [
    ["gap-1-gas", ["argon", "air"]],
    ["pane-count", ["3", "2"]],
  ],
  changes,
);
// A triple unit throughout: the gas of either space.
const triplePage = await openPage(browser, {
  fragment: `#${encodeURIComponent("4/16Ar90/4/16Ar90/4 --coat 2=0.04 --coat 5=0.04")}`,
});
const triple = await timeChanges(
  triplePage,
  [
    ["gap-1-gas", ["krypton", "argon"]],
    ["gap-2-gas", ["krypton", "argon"]],
  ],
  changes,
);
await browser.close();

console.log(`Opening the page to the first results shown: ${summary(firstResults)}`);
report("A change of the default unit (double and triple in turn)", alternating);
report("A change of a triple unit (4/16Ar90/4/16Ar90/4, two coatings)", triple);
