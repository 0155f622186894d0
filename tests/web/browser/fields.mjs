// What a reader does with the page's fields, as the tests do it.
import assert from "node:assert/strict";

// Chooses "Other" in a preset select and types `text` into the field that appears; Tab ends
// the edit as a reader would.
export async function typeOther(page, fieldId, text) {
  await page.select(`#${fieldId}-choice`, "other");
  await page.$eval(`#${fieldId}`, (input) => {
    input.value = "";
  });
  await page.type(`#${fieldId}`, text);
  await page.keyboard.press("Tab");
}

// As typeOther, but the whole text arrives at once, as when pasted: each keystroke of a typed
// "120" would give the valid values 1 and 12 on the way.
export async function pasteOther(page, fieldId, text) {
  await page.select(`#${fieldId}-choice`, "other");
  await page.$eval(
    `#${fieldId}`,
    (input, pasted) => {
      input.value = pasted;
      input.dispatchEvent(new Event("input", { bubbles: true }));
    },
    text,
  );
  await page.keyboard.press("Tab");
}

// Types a notation key by key, or all at once as when pasted, and leaves the field with Tab.
export async function typeNotation(page, text, { pasted = false } = {}) {
  await page.$eval("#notation", (input) => {
    input.value = "";
    input.focus();
  });
  if (pasted) await page.keyboard.sendCharacter(text);
  else await page.type("#notation", text);
  await page.keyboard.press("Tab");
}

export async function clipboardAfterCopy(browser, page) {
  await browser
    .defaultBrowserContext()
    .overridePermissions(page.url().split("#")[0], ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"])
    .catch(() => {});
  await page.click("#copy");
  await page.waitForSelector("#copy-status[data-copied]");
  assert.equal(await page.$eval("#copy-status", (s) => s.dataset.copied), "true");
  return page.evaluate(() => navigator.clipboard.readText());
}
