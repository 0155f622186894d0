// The results area: the four labels as the window shows them, the six U-values to four
// decimals, and the mark that says they belong to the last valid unit, not to the fields.
(function (web) {
  "use strict";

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
    // The window's four results, in the order of the engine's labels.
    web.vocabulary.displayed_standards.forEach(({ name }, i) => {
      const output = document.querySelector(`output[data-standard="${name}"]`);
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
    showSolar(results.solar);
  }

  // The solar and light figures beside U: the unit's light transmittance, then g by each
  // standard and the shading coefficient, as the command line's table writes them, each n/a
  // with the engine's reason (English, then Chinese) where there is none.
  let solarShown = "";

  function showSolar(solar) {
    const { ratings, shading_coefficient: shading, optics } = web.vocabulary.solar;
    const lightName = optics[0];
    const rows = [
      [lightName, solar.optics_fixed4[lightName]],
      ...[...ratings, shading].map((name) => [name, solar.fixed4[name]]),
    ];
    const reasons = Object.entries(solar.notes);
    const text = JSON.stringify([rows, reasons, solar.source]);
    if (text === solarShown) return;
    solarShown = text;
    // On paper a table of nothing but n/a gives way to its one line of reasons.
    document.getElementById("solar-values").toggleAttribute(
      "data-none",
      rows.every(([, value]) => value === "n/a"),
    );
    document.querySelector("#solar-values tbody").replaceChildren(
      ...rows.map(([name, value]) => {
        const row = document.createElement("tr");
        row.append(
          Object.assign(document.createElement("th"), { scope: "row", textContent: name }),
          Object.assign(document.createElement("td"), { textContent: value }),
        );
        row.lastElementChild.dataset.solar = name;
        return row;
      }),
    );
    // One line for each reason, however many results it stands for.
    const byReason = new Map();
    for (const [name, reason] of reasons) byReason.set(reason, [...(byReason.get(reason) ?? []), name]);
    const list = document.getElementById("solar-notes");
    list.hidden = byReason.size === 0;
    // A reason that all of them share is said once for all ("optics" standing for tau_v).
    const all = rows.length;
    list.replaceChildren(
      ...[...byReason].map(([reason, names]) =>
        Object.assign(document.createElement("li"), {
          textContent: `${names.length === all ? "Solar and light" : names.join(", ")}: n/a, ${reason}`,
        }),
      ),
    );
    document.getElementById("solar-source").textContent = solar.source;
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

  // Values that the engine computes with but that no real unit has: a note beside the results
  // names them with the usual range, as the engine's vocabulary words it, so that a slip of the
  // keyboard (a gas space of 100 mm where 10 was meant) is not taken for a result. It refuses
  // nothing.
  function unusualValues(unit) {
    const { usual, notes } = web.vocabulary;
    const outside = (value, range) => value < range.low || value > range.high;
    const note = (words, fields) =>
      [words.english, words.chinese].map((pattern) =>
        pattern.replace(/\{(n|value|low|high)\}/g, (_, field) => fields[field]),
      );
    const found = [];
    const short = web.numbers.short;
    unit.panes.forEach((value, p) => {
      const { thickness } = web.layers.pane(value);
      const range = usual.glass_thickness_mm;
      if (outside(thickness, range))
        found.push(
          note(notes.thickness, { n: p + 1, value: short(thickness), low: short(range.low), high: short(range.high) }),
        );
    });
    unit.gaps.forEach((gap, g) => {
      const range = usual.gap_width_mm;
      if (outside(gap.width, range))
        found.push(
          note(notes.width, { n: g + 1, value: short(gap.width), low: short(range.low), high: short(range.high) }),
        );
    });
    unit.emissivity.forEach((emissivity, s) => {
      if (emissivity >= usual.lowest_emissivity) return;
      found.push(
        note(notes.emissivity, {
          n: s + 1,
          value: web.numbers.emissivity(emissivity),
          low: web.numbers.emissivity(usual.lowest_emissivity),
        }),
      );
    });
    return found;
  }

  // Shows the notes for `unit`, or none; the note is rewritten only when it changes.
  let unusualShown = "";

  function showUnusualValues(unit) {
    const found = unusualValues(unit);
    const text = found.flat().join("\n");
    if (text === unusualShown) return;
    unusualShown = text;
    const box = document.getElementById("plausibility-note");
    box.hidden = found.length === 0;
    box.replaceChildren(
      ...found.map(([english, chinese]) => {
        const line = document.createElement("p");
        line.append(english, " ", Object.assign(document.createElement("span"), { lang: "zh", textContent: chinese }));
        return line;
      }),
    );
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
      Object.assign(document.createElement("span"), {
        lang: "zh",
        textContent: "未更新：显示的是上一个有效组合的结果，请修正标出的输入。",
      }),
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

  web.results = { show, showUnusualValues, markStale, showFailure };
})((window.TavriloWeb = window.TavriloWeb || {}));
