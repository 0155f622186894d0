// Starts the page: loads the engine, shows the unit of the URL fragment (or the default one),
// and carries every change through the engine to the fields, picture, results and fragment.
(async function (web) {
  "use strict";

  // The Chinese line beside a refused value; the English line is the engine's own message.
  const chineseRule = {
    thickness: "此值无法使用：玻璃厚度必须大于 0 mm。",
    width: "此值无法使用：气体间隔层厚度必须大于 0 mm。",
    fraction: "此值无法使用：气体比例必须在 0 到 100 之间。",
    emissivity: "此值无法使用：校正辐射率必须大于 0 且不大于 1。",
    notation: "无法读取此标记。",
    unit: "此组合无法计算。",
  };

  let engine;
  try {
    engine = await web.loadEngine();
  } catch (error) {
    web.results.showFailure(error);
    return;
  }
  const blank = engine.readNotation("6").unit;
  let state = web.unitState.create(blank);
  let shown = null; // the engine's results for the unit on screen
  let changeStart = null; // when the event behind the pending update happened

  // A refused change leaves the results as they were, marked, and is no change to time.
  function keepResults() {
    changeStart = null;
    web.results.markStale(shown ? shown.notation : "");
  }

  function refuse(fieldId, message, kind) {
    web.form.setError(fieldId, message, chineseRule[kind]);
    keepResults();
  }

  function computed(candidate) {
    return engine.compute(web.unitState.unitOf(candidate), web.numbers.decimalSeparator);
  }

  // Makes `candidate` the state and shows it with its `results` everywhere. `history` is "edit"
  // (an edit still going on), "done" (an edit finished) or "none" (the state came from the
  // fragment itself).
  function publish(candidate, results, history) {
    state = candidate;
    shown = results;
    web.results.show(web.uUnit.shown(results));
    web.copy.forget();
    web.picture.draw(document.getElementById("picture"), web.unitState.unitOf(state), state.clearEmissivity, web.form.focusTarget);
    web.form.render(state);
    web.form.showNotation(results.notation);
    web.printSheet.showNotation(results.notation);
    if (history !== "none") web.fragment.write(results.notation, { finished: history === "done" });
    const pending = document.querySelector('#unit-form [aria-invalid="true"]');
    web.results.markStale(pending ? results.notation : null);
    if (changeStart !== null) {
      performance.measure("tavrilo:change-to-results", { start: changeStart, end: performance.now() });
      changeStart = null;
    }
    const unit = web.unitState.unitOf(state);
    web.makeUpPanel.show(unit);
    web.sheetDetails.showUnit(unit, state.clearEmissivity);
    web.gapChart.follow(unit, results);
  }

  // Nothing is computed from a refused value: the engine's checks come before any result.
  function edit(apply, { fieldId, kind, finished }) {
    const candidate = web.unitState.edited(state, apply);
    const results = computed(candidate);
    if (results.error) {
      // A value that the engine takes but cannot compute with breaks no rule of its field.
      const valueRefused = fieldId && engine.writeNotation(web.unitState.unitOf(candidate)).error;
      refuse(fieldId ?? "notation", results.error, valueRefused ? kind : "unit");
      return;
    }
    if (fieldId) web.form.clearError(fieldId);
    publish(candidate, results, finished ? "done" : "edit");
  }

  // Shows the unit a notation describes; a notation that cannot be read changes nothing else.
  function showNotation(text, history) {
    const read = engine.readNotation(text);
    if (read.error) {
      refuse("notation", read.error, "notation");
      return;
    }
    const candidate = web.unitState.withUnit(state, read.unit);
    const results = computed(candidate);
    if (results.error) {
      refuse("notation", results.error, "unit");
      return;
    }
    web.form.clearAllErrors();
    publish(candidate, results, history);
  }

  web.form.init(state.clearEmissivity, {
    edit,
    notation: (text, finished) => showNotation(text, finished ? "done" : "edit"),
    refused: keepResults,
  });
  web.copy.init(() => shown.clipboard);
  const conditions = engine.conditions();
  web.printSheet.init(conditions);
  document.getElementById("engine-version").textContent = `Tavrilo ${engine.version}`;
  web.uUnit.init(engine.uValueUnits(), () => {
    web.results.show(web.uUnit.shown(shown));
    web.gapChart.redraw();
    web.comparison.render();
  });
  web.makeUpPanel.init(engine);
  web.gapChart.init(engine, conditions);
  web.comparison.init(engine, () => shown.notation);
  web.sheetDetails.init(engine.version);

  const unitForm = document.getElementById("unit-form");
  // A select reports "input" and then "change" for one choice: the first of them starts it.
  const noteStart = (event) => { changeStart ??= event.timeStamp; };
  unitForm.addEventListener("input", noteStart, true);
  unitForm.addEventListener("change", noteStart, true);

  // The first unit: the fragment's, else the default. A fragment that cannot be read still
  // gives a page with results, those of the default unit, marked as not the fragment's.
  const linked = web.fragment.read();
  if (linked !== null) showNotation(linked, "none");
  if (shown === null) {
    showNotation(web.unitState.defaultNotation, "none");
    if (linked !== null) {
      document.getElementById("notation").value = linked;
      showNotation(linked, "none");
    }
  }
  performance.mark("tavrilo:first-results");
  web.fragment.onNavigate((linkedNotation) => {
    const notation = linkedNotation ?? web.unitState.defaultNotation;
    if (notation === document.getElementById("notation").value && notation === shown.notation) return;
    document.getElementById("notation").value = notation;
    showNotation(notation, "none");
  });

  window.tavrilo = { evaluate: (line) => engine.evaluate(line), comparisonCsv: web.comparison.csv };
  document.documentElement.dataset.ready = "true";
})((window.TavriloWeb = window.TavriloWeb || {}));
