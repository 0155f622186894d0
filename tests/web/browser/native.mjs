// The native command-line calculator, as the reference the page must agree with.
import { execFileSync, spawnSync } from "node:child_process";
import { existsSync } from "node:fs";
import path from "node:path";
import { repository } from "./browser.mjs";

export const calculator = path.resolve(process.env.TAVRILO_CALC ?? path.join(repository, "build/src/cli/tavrilo-calc"));

if (!existsSync(calculator)) {
  throw new Error(`${calculator} is missing: build the command-line calculator first (or set TAVRILO_CALC)`);
}

// The C locale's full stop, whatever the tester's own settings: the calculator writes its
// labels with the decimal separator of the locale it runs in.
const options = { encoding: "utf8", env: { ...process.env, LC_ALL: "C" } };

// The --json result of a notation such as "6/16Ar90/6 --coat 2=0.04".
export function nativeResult(notation) {
  const output = execFileSync(calculator, [...notation.split(" "), "--json"], options);
  return JSON.parse(output);
}

// What the batch writes for each of `lines`, parsed (its exit status says only whether every
// line could be computed).
export function nativeBatch(lines) {
  const run = spawnSync(calculator, ["--batch", "-", "--jobs", "1"], {
    ...options,
    input: lines.join("\n") + "\n",
    maxBuffer: 256 * 1024 * 1024,
  });
  return run.stdout
    .trim()
    .split("\n")
    .map((line) => JSON.parse(line));
}

// The lowest U of `standard` ("Custom" too) with every gas space of `unit` (its batch-line form)
// filled alike and set to each width from 4 to 30 mm in steps of 0.01 mm: the true minimum that
// the page's chart is to find.
export function nativeLowest(unit, standard, [gas, fraction]) {
  const widths = Array.from({ length: 2601 }, (_, i) => (400 + i) / 100);
  const values = nativeBatch(
    widths.map((width) => JSON.stringify({ ...unit, gaps: unit.gaps.map(() => ({ width, gas, fraction })) })),
  ).map((line) => line[standard] ?? Infinity);
  const u = Math.min(...values);
  return { width: widths[values.indexOf(u)], u };
}
