// The results area: the four labels as the window shows them, the six U-values to four
// decimals, and the mark that says they belong to the last valid unit, not to the fields.
(function (web) {
  "use strict";

  // The window's four results, in the order of the engine's labels.
  const labelStandards = ["JGJ/T 151", "EN 673", "ISO 15099", "NFRC 100"];

  // The table's value cells, one row for each result the engine gives, in its order: the six
  // standards, and "Custom" when the unit has its own conditions. Made again only when that
  // list changes; otherwise only rewritten.
  let valueCells = null;
  let rowNames = "";

  function tableCells(standards) {
    const rows = standards.map((standard) => {
      const row = document.createElement("tr");
      const name = document.createElement("th");
      name.scope = "row";
      name.textContent = standard;
      const value = document.createElement("td");
      value.dataset.standard = standard;
      row.append(name, value);
      return row;
    });
    document.querySelector("#values tbody").replaceChildren(...rows);
    return rows.map((row) => row.lastElementChild);
  }

  // Texts are written only when they change, so that an unchanged result costs no layout.
  function show(results) {
    labelStandards.forEach((standard, i) => {
      const output = document.querySelector(`output[data-standard="${standard}"]`);
      if (output.value !== results.labels[i]) output.value = results.labels[i];
    });
    const texts = results.custom ? { ...results.fixed4, Custom: results.custom.fixed4 } : results.fixed4;
    const names = Object.keys(texts);
    if (names.join("\n") !== rowNames) {
      valueCells = tableCells(names);
      rowNames = names.join("\n");
    }
    Object.values(texts).forEach((text, i) => {
      if (valueCells[i].textContent !== text) valueCells[i].textContent = text;
    });
    showNoValueNotes(results.notes ?? {});
  }

  // Why a standard has no value for the unit ("n/a"), one line each, as the engine says it.
  let notesShown = "";

  function showNoValueNotes(notes) {
    const lines = Object.entries(notes).map(([standard, reason]) => `${standard}: n/a, ${reason}`);
    if (lines.join("\n") === notesShown) return;
    notesShown = lines.join("\n");
    const list = document.getElementById("no-value-notes");
    list.hidden = lines.length === 0;
    list.replaceChildren(...lines.map((line) => Object.assign(document.createElement("li"), { textContent: line })));
  }

  // `lastValidNotation` is null when the results belong to the fields, otherwise the notation
  // of the unit that they do belong to.
  function markStale(lastValidNotation) {
    const area = document.getElementById("results");
    const note = document.getElementById("stale-note");
    area.classList.toggle("stale", lastValidNotation !== null);
    area.dataset.stale = String(lastValidNotation !== null);
    note.hidden = lastValidNotation === null;
    if (lastValidNotation === null) return;
    note.replaceChildren(
      "Not updated: these results are for the last valid unit, ",
      Object.assign(document.createElement("code"), { textContent: lastValidNotation }),
      ". Correct the marked field. ",
      Object.assign(document.createElement("span"), { lang: "zh", textContent: "未更新：显示的是上一个有效组合的结果，请修正标出的输入。" }),
    );
  }

  // Without an engine there are no results; the page says why instead of staying blank.
  function showFailure(error) {
    document.getElementById("loading").hidden = true;
    const note = document.getElementById("stale-note");
    note.hidden = false;
    note.dataset.failure = "true";
    note.replaceChildren(
      `The calculator could not start in this browser: ${error.message}. `,
      Object.assign(document.createElement("span"), { lang: "zh", textContent: "计算引擎无法在此浏览器中启动。" }),
    );
  }

  web.results = { show, markStale, showFailure };
})((window.TavriloWeb = window.TavriloWeb || {}));
