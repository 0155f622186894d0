// "Keep" and the comparison table: units pinned side by side with their six U-values, the whole
// window's two when a unit has a window, and each detailed standard's condensation limit, each a
// link that opens it, removable one by one; kept in the browser's local storage so that a reload
// finds them, and exported as the command line's CSV, each row after its notation.
(function (web) {
  "use strict";

  const storageKey = "tavrilo.comparison";

  let engine;
  let kept = []; // notations, in the order kept
  const figures = new Map(); // notation -> the engine's results and make-up texts for it

  const byId = (id) => document.getElementById(id);

  function load() {
    try {
      const stored = JSON.parse(localStorage.getItem(storageKey) ?? "[]");
      return Array.isArray(stored) ? stored.filter((notation) => typeof notation === "string") : [];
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

  // The whole window's results, as columns of the table once any kept unit has a window.
  const windowMethods = ["Uw EN ISO 10077-1", "K JGJ/T 151"];

  function row(notation, standards, detailed, windowColumns) {
    const found = figuresOf(notation);
    const tr = document.createElement("tr");
    tr.dataset.notation = notation;
    const name = document.createElement("th");
    name.scope = "row";
    const link = Object.assign(document.createElement("a"), { href: `#${encodeURIComponent(notation)}` });
    link.append(Object.assign(document.createElement("code"), { textContent: notation }));
    name.append(link);
    tr.append(name);
    const shown = found ? web.uUnit.shown(found.results) : {};
    const fixed4 = shown.fixed4 ?? {};
    for (const standard of standards) tr.append(cell("td", fixed4[standard] ?? "–", { standard }));
    for (const method of windowColumns) tr.append(cell("td", shown.window?.fixed4[method] ?? "–", { method }));
    const limits = found ? found.makeUp.standards : [];
    for (const standard of detailed) {
      const limit = limits.find((s) => s.standard === standard)?.condensationLimit;
      tr.append(cell("td", limit === undefined ? "–" : `${limit} %`, { limit: standard }));
    }
    const remove = Object.assign(document.createElement("button"), { type: "button", className: "remove", textContent: "Remove 删除" });
    remove.dataset.action = "remove";
    remove.setAttribute("aria-label", `Remove ${notation} 删除`);
    remove.addEventListener("click", () => {
      kept = kept.filter((k) => k !== notation);
      save();
      render();
    });
    const actions = document.createElement("td");
    actions.append(remove);
    tr.append(actions);
    return tr;
  }

  function render() {
    const table = byId("compare");
    const section = byId("comparison");
    section.dataset.count = String(kept.length);
    byId("compare-empty").hidden = kept.length > 0;
    byId("compare-caption").hidden = kept.length === 0;
    table.hidden = kept.length === 0;
    byId("export-csv").disabled = kept.length === 0;
    if (kept.length === 0) {
      table.tBodies[0].replaceChildren();
      return;
    }
    const first = figuresOf(kept.find((notation) => figuresOf(notation)) ?? "");
    const standards = first ? Object.keys(first.results.values) : [];
    const detailed = first ? first.makeUp.standards.map((s) => s.standard) : [];
    const head = document.createElement("tr");
    head.append(cell("th", "Unit 组合"));
    for (const standard of standards) head.append(cell("th", standard));
    const windowColumns = kept.some((notation) => figuresOf(notation)?.results.window) ? windowMethods : [];
    for (const method of windowColumns) {
      const th = cell("th", `${method} `);
      th.append(Object.assign(document.createElement("small"), { textContent: "Whole window 整窗" }));
      head.append(th);
    }
    for (const standard of detailed) {
      const th = cell("th", `${standard} `);
      th.append(Object.assign(document.createElement("small"), { textContent: "RH limit 结露界限" }));
      head.append(th);
    }
    head.append(cell("th", ""));
    for (const th of head.children) th.scope = "col";
    table.tHead.replaceChildren(head);
    table.tBodies[0].replaceChildren(...kept.map((notation) => row(notation, standards, detailed, windowColumns)));
  }

  function keep(notation) {
    if (!kept.includes(notation)) kept.push(notation);
    save();
    render();
  }

  // The CSV the export saves: the batch's CSV with its make-up columns, each row after its notation.
  function csv() {
    return engine.comparisonCsv(kept).csv;
  }

  function exportCsv() {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([csv()], { type: "text/csv;charset=utf-8" }));
    link.download = "tavrilo-comparison.csv";
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href));
  }

  // `currentNotation()` gives the notation of the unit whose results are on screen.
  function init(theEngine, currentNotation) {
    engine = theEngine;
    kept = load();
    document.querySelector('button[data-action="keep"]').addEventListener("click", () => keep(currentNotation()));
    byId("export-csv").addEventListener("click", exportCsv);
    // Each kept unit is computed again: not before the first results are on screen.
    web.chartSvg.afterPaint(render);
  }

  web.comparison = { init, render, csv };
})((window.TavriloWeb = window.TavriloWeb || {}));
