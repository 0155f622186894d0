// Loads the engine as the built page does (the embedded module, then web/engine.js, both
// classic scripts, the first two parts of the page's one script) and runs the native command
// line on the same input, for comparison.
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import vm from "node:vm";
import { fileURLToPath } from "node:url";

export const repository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../..");
const moduleDirectory = path.join(repository, "build/web-module");
export const calcPath = process.env.TAVRILO_CALC || path.join(repository, "build/src/cli/tavrilo-calc");

export async function loadSiteEngine() {
  for (const script of [path.join(moduleDirectory, "engine-module.js"), path.join(repository, "web/engine.js")]) {
    vm.runInThisContext(fs.readFileSync(script, "utf8"), { filename: script });
  }
  return globalThis.TavriloWeb.loadEngine();
}

export function runCalc(args, input = "") {
  const run = spawnSync(calcPath, args, {
    input,
    encoding: "utf8",
    env: { ...process.env, LC_ALL: "C" },
    maxBuffer: 64 * 1024 * 1024,
  });
  if (run.error) throw run.error;
  return run;
}

// The output lines of `tavrilo-calc --batch -` for these input lines, as texts.
export function nativeBatch(lines) {
  const run = runCalc(["--batch", "-"], lines.map((line) => line + "\n").join(""));
  const output = run.stdout.split("\n");
  output.pop();
  if (output.length !== lines.length) throw new Error("batch gave " + run.stdout + run.stderr);
  return output;
}

// The refusal `tavrilo-calc NOTATION --coat ...` prints for a unit it cannot read.
export function nativeNotationError(args) {
  const run = runCalc(args);
  const match = /^tavrilo-calc: (.*)$/m.exec(run.stderr);
  return { status: run.status, message: match ? match[1] : run.stderr };
}
