// "Keep" and the comparison table: units pinned side by side with their six U-values (and the
// Custom one of a unit with its own conditions, the whole window's two of a unit with a window)
// and each detailed make-up's condensation limit, with the indoor humidity they were kept at,
// each a link that opens it, removable one by one; kept in the browser's local storage so that a
// reload finds them, and exported as the command line's CSV, each row after its notation.
(function (web) {
  "use strict";

  const storageKey = "tavrilo.comparison";

  let engine;
  let kept = []; // { notation, humidity }, in the order kept
  const figures = new Map(); // notation -> the engine's results and make-up texts for it

  const byId = (id) => document.getElementById(id);
  const sameEntry = (a, b) => a.notation === b.notation && a.humidity === b.humidity;

  // Lists stored before the humidity was kept hold bare notations: those were kept at 50 %.
  function load() {
    try {
      const stored = JSON.parse(localStorage.getItem(storageKey) ?? "[]");
      if (!Array.isArray(stored)) return [];
      return stored
        .map((entry) =>
          typeof entry === "string" ? { notation: entry, humidity: web.makeUpPanel.defaultHumidity } : entry,
        )
        .filter(
          (entry) =>
            typeof entry?.notation === "string" &&
            Number.isFinite(entry.humidity) &&
            entry.humidity > 0 &&
            entry.humidity <= 100,
        );
    } catch {
      return []; // storage refused, or not a list: nothing kept
    }
  }

  function save() {
    try {
      localStorage.setItem(storageKey, JSON.stringify(kept));
    } catch {
      // storage refused: the list lasts as long as the page
    }
  }

  // The engine's figures for a kept notation; null for one it no longer reads.
  function figuresOf(notation) {
    if (!figures.has(notation)) {
      const read = engine.readNotation(notation);
      const results = read.error ? read : engine.compute(read.unit, web.numbers.decimalSeparator);
      const makeUp = results.error ? results : engine.makeUp(read.unit, web.numbers.decimalSeparator, "50");
      figures.set(notation, results.error || makeUp.error ? null : { results, makeUp });
    }
    return figures.get(notation);
  }

  function cell(tag, text, attributes = {}) {
    const node = document.createElement(tag);
    node.textContent = text;
    Object.assign(node.dataset, attributes);
    return node;
  }

  // After a row goes, the focus moves to the row that takes its place, else to "Keep".
  function remove(entry) {
    const at = kept.findIndex((k) => sameEntry(k, entry));
    kept = kept.filter((k) => !sameEntry(k, entry));
    save();
    render();
    byId("keep-status").textContent =
      kept.length === 0
        ? `Removed ${entry.notation}: nothing is kept in "Side by side". 已删除，对比中已无组合。`
        : `Removed ${entry.notation}: ${kept.length} kept in "Side by side". 已删除，对比中还有 ${kept.length} 个组合。`;
    const buttons = byId("compare").querySelectorAll('button[data-action="remove"]');
    (buttons[Math.min(at, buttons.length - 1)] ?? document.querySelector('button[data-action="keep"]')).focus();
  }

  function row(entry, columns) {
    const { notation, humidity } = entry;
    const found = figuresOf(notation);
    const tr = document.createElement("tr");
    tr.dataset.notation = notation;
    tr.dataset.humidity = String(humidity);
    const name = document.createElement("th");
    name.scope = "row";
    const link = Object.assign(document.createElement("a"), { href: web.fragment.hashOf(notation, humidity) });
    const code = document.createElement("code");
    notation.split(/ (?=--)/).forEach((part, i) => {
      if (i > 0) code.append(" ");
      code.append(Object.assign(document.createElement("span"), { className: "option", textContent: part }));
    });
    link.append(code);
    name.append(link);
    tr.append(name);
    const shown = found ? web.uUnit.shown(found.results) : { fixed4: {} };
    const fixed4 = {
      ...shown.fixed4,
      ...(shown.custom ? { Custom: shown.custom.fixed4 } : {}),
      ...shown.window?.fixed4,
      ...solarTexts(shown.solar),
    };
    for (const standard of columns.values) tr.append(cell("td", fixed4[standard] ?? "–", { standard }));
    tr.append(cell("td", `${web.numbers.short(humidity)} %`, { humidity: "" }));
    const limits = found ? found.makeUp.standards : [];
    for (const standard of columns.limits) {
      const limit = limits.find((s) => s.standard === standard)?.condensation_limit;
      tr.append(cell("td", limit === undefined ? "–" : `${limit} %`, { limit: standard }));
    }
    const button = Object.assign(document.createElement("button"), {
      type: "button",
      className: "remove",
      textContent: "Remove 删除",
    });
    button.dataset.action = "remove";
    // The visible words first, so that speech input finds the button by what it shows.
    button.setAttribute("aria-label", `Remove 删除 ${notation}`);
    button.addEventListener("click", () => remove(entry));
    const actions = document.createElement("td");
    actions.append(button);
    tr.append(actions);
    return tr;
  }

  // The whole window's results, named by their methods as the engine names them.
  const windowMethods = ["Uw EN ISO 10077-1", "K JGJ/T 151"];

  // The unit's light transmittance and solar results, by the names of the engine's outputs.
  function solarNames() {
    const { ratings, shading_coefficient: shading, optics } = web.vocabulary.solar;
    return [optics[0], ...ratings, shading];
  }

  function solarTexts(solar) {
    if (!solar) return {};
    const light = web.vocabulary.solar.optics[0];
    return { ...solar.fixed4, [light]: solar.optics_fixed4[light] };
  }

  // Every column that some kept unit has a figure for, in the engine's order: the Custom ones
  // only where a unit has its own conditions, the whole window's where a unit has a window.
  function columnsOf(entries) {
    const values = [];
    const limits = [];
    const add = (list, name) => {
      if (!list.includes(name)) list.push(name);
    };
    for (const { notation } of entries) {
      const found = figuresOf(notation);
      if (!found) continue;
      Object.keys(found.results.values).forEach((name) => add(values, name));
      if (found.results.custom) add(values, "Custom");
      if (found.results.window) windowMethods.forEach((name) => add(values, name));
      solarNames().forEach((name) => add(values, name));
      found.makeUp.standards.forEach((s) => add(limits, s.standard));
    }
    return { values, limits };
  }

  // A table wider than its place scrolls sideways; on a phone that is not to be guessed.
  function showScrollHint() {
    const scroller = byId("compare-scroll");
    byId("compare-scroll-hint").hidden = kept.length === 0 || scroller.scrollWidth <= scroller.clientWidth + 1;
  }

  function render() {
    const table = byId("compare");
    const section = byId("comparison");
    section.dataset.count = String(kept.length);
    byId("compare-empty").hidden = kept.length > 0;
    byId("compare-caption").hidden = kept.length === 0;
    table.hidden = kept.length === 0;
    byId("export-csv").disabled = kept.length === 0;
    byId("export-csv-comma").disabled = kept.length === 0;
    if (kept.length === 0) {
      table.tBodies[0].replaceChildren();
      showScrollHint();
      return;
    }
    const columns = columnsOf(kept);
    const head = document.createElement("tr");
    head.append(cell("th", "Unit 组合"));
    for (const standard of columns.values) {
      const th = cell("th", standard);
      if (windowMethods.includes(standard))
        th.append(Object.assign(document.createElement("small"), { textContent: "Whole window 整窗" }));
      head.append(th);
    }
    head.append(cell("th", "Indoor RH 室内相对湿度"));
    for (const standard of columns.limits) {
      const th = cell("th", `${standard} `);
      th.append(Object.assign(document.createElement("small"), { textContent: "RH limit 结露界限" }));
      head.append(th);
    }
    head.append(Object.assign(cell("th", ""), { className: "actions-column" }));
    head.lastElementChild.append(
      Object.assign(document.createElement("span"), { className: "visually-hidden", textContent: "Remove 删除" }),
    );
    for (const th of head.children) th.scope = "col";
    table.tHead.replaceChildren(head);
    table.tBodies[0].replaceChildren(...kept.map((entry) => row(entry, columns)));
    showScrollHint();
  }

  // Keeping says so, and shows the row, which may be far below the button.
  function keep(entry) {
    if (!kept.some((k) => sameEntry(k, entry))) kept.push(entry);
    save();
    render();
    const index = kept.findIndex((k) => sameEntry(k, entry));
    const tr = byId("compare").tBodies[0].rows[index];
    tr.scrollIntoView({ block: "nearest" });
    byId("keep-status").textContent =
      `Kept ${entry.notation} at ${web.numbers.short(entry.humidity)} % RH: row ${index + 1} of ${kept.length} in "Side by side". 已加入对比。`;
  }

  // The CSV the export saves: the batch's CSV with its make-up columns, each row after its
  // notation and the humidity it was kept at; `decimalComma` gives it for spreadsheets that take
  // ";" and a decimal comma, its labels too.
  function csv(decimalComma = false) {
    const reply = engine.comparisonCsv(kept);
    return decimalComma ? reply.decimal_comma_csv : reply.csv;
  }

  function exportCsv(decimalComma) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([csv(decimalComma)], { type: "text/csv;charset=utf-8" }));
    link.download = decimalComma ? "tavrilo-comparison-decimal-comma.csv" : "tavrilo-comparison.csv";
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href));
  }

  // `current()` gives the notation of the unit whose results are on screen and the humidity set.
  function init(theEngine, current) {
    engine = theEngine;
    kept = load();
    document.querySelector('button[data-action="keep"]').addEventListener("click", () => keep(current()));
    byId("export-csv").addEventListener("click", () => exportCsv(false));
    // A language that writes a decimal comma has spreadsheets that read one.
    byId("export-csv-comma").hidden = web.numbers.decimalSeparator !== ",";
    byId("export-csv-comma").addEventListener("click", () => exportCsv(true));
    new ResizeObserver(showScrollHint).observe(byId("compare-scroll"));
    // Each kept unit is computed again: not before the first results are on screen.
    web.chartSvg.afterPaint(render);
  }

  web.comparison = { init, render, csv };
})((window.TavriloWeb = window.TavriloWeb || {}));
