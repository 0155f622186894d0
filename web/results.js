// The results area: the four labels as the window shows them, the six U-values to four
// decimals, and the mark that says they belong to the last valid unit, not to the fields.
(function (web) {
  "use strict";

  // The window's four results, in the order of the engine's labels.
  const labelStandards = ["JGJ/T 151", "EN 673", "ISO 15099", "NFRC 100"];

  // The table's value cells, one row for each standard the engine computes, in its order;
  // made at the first results and then only rewritten.
  let valueCells = null;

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
    valueCells ??= tableCells(Object.keys(results.fixed4));
    Object.values(results.fixed4).forEach((text, i) => {
      if (valueCells[i].textContent !== text) valueCells[i].textContent = text;
    });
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
