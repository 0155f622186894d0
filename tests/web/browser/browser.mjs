// Starts Debian's Chromium headless through puppeteer-core and opens the built site from disk.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";

const here = path.dirname(fileURLToPath(import.meta.url));
export const repository = path.resolve(here, "../../..");
export const site = path.resolve(process.env.TAVRILO_SITE ?? path.join(repository, "build/web"));
export const executablePath = process.env.CHROMIUM ?? "/usr/bin/chromium";

// `language` is a BCP 47 tag such as "de-DE"; the environment gives the browser its
// language, as a user's desktop would, so that navigator.language follows it.
export async function launch({ language = "en-US" } = {}) {
  const profile = mkdtempSync(path.join(tmpdir(), "tavrilo-chromium-"));
  const posix = language.replace("-", "_");
  const browser = await puppeteer.launch({
    executablePath,
    env: { ...process.env, LANG: `${posix}.UTF-8`, LANGUAGE: posix },
    args: [
      "--headless",
      "--no-sandbox",
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      `--user-data-dir=${profile}`,
      `--lang=${language}`,
      `--accept-lang=${language}`,
    ],
  });
  // The profile goes once the browser has exited, not when it disconnects: it writes to the
  // profile until its last process ends.
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  };
  return browser;
}

export function pageUrl(fragment = "") {
  return pathToFileURL(path.join(site, "index.html")).href + fragment;
}

// A new tab showing the site, ready for use (the engine loaded and the first results shown).
export async function openPage(browser, { fragment = "", width = 1280, height = 900 } = {}) {
  const page = await browser.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  page.pageErrors = errors;
  await page.setViewport({ width, height });
  await page.goto(pageUrl(fragment));
  await page.waitForSelector("html[data-ready=true]", { timeout: 10000 });
  return page;
}

// The texts the reader sees in the results area, once the address has followed them (the page
// updates it in a task of its own, which a zero timeout set later runs after).
export function readResults(page) {
  return page.evaluate(async () => {
    await new Promise((resolve) => setTimeout(resolve));
    return {
      labels: Object.fromEntries(
        [...document.querySelectorAll("output[data-standard]")].map((output) => [
          output.dataset.standard,
          output.textContent,
        ]),
      ),
      fixed4: Object.fromEntries(
        [...document.querySelectorAll("#values td[data-standard]")].map((cell) => [
          cell.dataset.standard,
          cell.textContent,
        ]),
      ),
      stale: document.getElementById("results").dataset.stale === "true",
      notation: document.getElementById("notation").value,
      fragment: (() => {
        try {
          return decodeURIComponent(location.hash.slice(1));
        } catch {
          return location.hash.slice(1);
        }
      })(),
    };
  });
}
