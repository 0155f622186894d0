#!/usr/bin/env bash
# Measures the web calculator built by scripts/build-web.sh: the size of the site (bytes, and
# gzipped as a web server would send it), and, in headless Chromium from disk, the engine's
# load time, its time per unit, and its U-values next to the command line's for the same units.
# Needs build/web/ and build/src/cli/tavrilo-calc (scripts/test.sh builds both).
set -euo pipefail
cd "$(dirname "$0")/.."

site=build/web
calc=${TAVRILO_CALC:-build/src/cli/tavrilo-calc}
[ -f "$site/tavrilo.js" ] || { echo "measure-web: run scripts/build-web.sh first" >&2; exit 2; }

gzipped() { gzip -9 -c "$1" | wc -c; }
echo "Site $site:"
total=0
total_gz=0
for file in "$site"/*; do
    bytes=$(stat -c %s "$file")
    gz=$(gzipped "$file")
    total=$((total + bytes))
    total_gz=$((total_gz + gz))
    printf '  %-24s %9d bytes %9d gzipped\n' "$(basename "$file")" "$bytes" "$gz"
done
printf '  %-24s %9d bytes %9d gzipped\n' "all" "$total" "$total_gz"
module=build/web-module/tavrilo.wasm
printf '  %-24s %9d bytes %9d gzipped\n' "(module as .wasm)" "$(stat -c %s "$module")" "$(gzipped "$module")"

units=(
    '{"panes":[6,6],"gaps":[{"width":12,"gas":"air","fraction":100}],"emissivity":[0.837,0.04,0.837,0.837]}'
    '{"panes":[4,4,4],"gaps":[{"width":12,"gas":"krypton","fraction":90},{"width":12,"gas":"argon","fraction":90}],"emissivity":[0.837,0.02,0.837,0.837,0.04,0.837]}'
)
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
units_js=$(printf '%s\n' "${units[@]}" | node -e 'process.stdout.write(JSON.stringify(require("fs").readFileSync(0,"utf8").trim().split("\n")))')
cat >"$probe/probe.html" <<HTML
<!doctype html><meta charset="utf-8"><title>probe</title>
<script src="file://$PWD/build/web-module/engine-module.js"></script>
<script src="file://$PWD/web/engine.js"></script>
<pre id="out">pending</pre>
<script>
const started = performance.now();
TavriloWeb.loadEngine().then((engine) => {
  const loaded = performance.now() - started;
  const units = $units_js;
  const repeats = 200;
  const t0 = performance.now();
  for (let i = 0; i < repeats; i += 1) engine.compute(units[i % units.length], ".");
  const perUnit = (performance.now() - t0) / repeats;
  const lines = units.map((unit) => JSON.stringify(engine.evaluate(unit)));
  document.getElementById("out").textContent =
    JSON.stringify({ loaded, perUnit, lines });
}, (error) => { document.getElementById("out").textContent = JSON.stringify({ error: String(error) }); });
</script>
HTML
dom=$(timeout 120 chromium --headless --no-sandbox --disable-gpu --virtual-time-budget=20000 \
    --user-data-dir="$probe/profile" --dump-dom "file://$probe/probe.html" 2>/dev/null)
# In the C locale, as the page's evaluate answers: the batch writes the locale's separator.
native=$(printf '%s\n' "${units[@]}" | LC_ALL=C "$calc" --batch - --jobs 1)
NATIVE="$native" DOM="$dom" node -e '
const text = /<pre id="out">(.*)<\/pre>/s.exec(process.env.DOM)[1].replace(/&quot;/g, "\"").replace(/&amp;/g, "&");
const probe = JSON.parse(text);
if (probe.error) { console.error("measure-web: " + probe.error); process.exit(1); }
console.log(`Chromium: engine loaded in ${probe.loaded.toFixed(1)} ms; ${(probe.perUnit).toFixed(2)} ms per unit (compute, all six standards)`);
const native = process.env.NATIVE.split("\n");
let same = true;
probe.lines.forEach((line, i) => {
  const browser = JSON.parse(line); const cli = JSON.parse(native[i]);
  for (const standard of ["JGJ/T 151", "EN 673", "ISO 15099", "NFRC 100"]) {
    const equal = Object.is(browser[standard], cli[standard]);
    same &&= equal && line === native[i];
    console.log(`unit ${i + 1} ${standard.padEnd(10)} browser ${String(browser[standard]).padEnd(20)} native ${String(cli[standard]).padEnd(20)} ${equal ? "equal" : "DIFFERENT"}`);
  }
});
console.log(same ? "Output lines identical byte for byte." : "Output lines differ.");
process.exit(same ? 0 : 1);
'
