// Starts the page: loads the engine, shows the unit of the URL fragment (or the default one),
// and carries every change through the engine to the fields, picture, results and fragment.
(async function (web) {
  "use strict";

  let engine;
  try {
    engine = await web.loadEngine();
  } catch (error) {
    web.results.showFailure(error);
    return;
  }
  // The engine's names, presets and usual ranges, which every part of the page takes from here.
  const vocabulary = engine.vocabulary();
  web.vocabulary = { ...vocabulary, gas: Object.fromEntries(vocabulary.gases.map((gas) => [gas.name, gas])) };
  web.layers.init(engine);
  const blank = engine.readNotation("6").unit;
  let state = web.unitState.create(blank);
  let shown = null; // the engine's results for the unit on screen
  let changeStart = null; // when the event behind the pending update happened
  // The unit as it was when the edit of a typed field began, with its results: the keys on the
  // way show their units, but while the field holds a text that cannot be used, the results
  // are this unit's again. Any other edit ends it.
  let editStart = null;

  // Results that are not those of the fields cannot be copied as theirs, nor four values of
  // which one is missing.
  function markStale(lastValidNotation) {
    web.results.markStale(lastValidNotation);
    web.windowPanel.markStale(lastValidNotation !== null);
    if (lastValidNotation !== null) web.copy.allow("stale");
    else web.copy.allow(shown.clipboard === "" ? "incomplete" : null);
  }

  // A refused change leaves the results as they were, marked, and is no change to time.
  function keepResults() {
    changeStart = null;
    markStale(shown ? shown.notation : "");
  }

  // The engine words every refusal in English and then in Chinese on one line; a hint adds its
  // own line in each language.
  function refuse(fieldId, message, hint = null) {
    web.form.setError(fieldId, hint ? `${message} ${hint.english}` : message, hint ? hint.chinese : "");
    keepResults();
  }

  function startEdit(fieldId) {
    if (fieldId === null) editStart = null;
    else if (editStart?.fieldId !== fieldId) editStart = { fieldId, state, results: shown };
  }

  // A refused text in a typed field: back to the unit from before its edit.
  function restoreEditStart() {
    if (editStart !== null && editStart.state !== state) publish(editStart.state, editStart.results, "restored");
  }

  function refusedText(fieldId) {
    startEdit(fieldId);
    restoreEditStart();
    keepResults();
  }

  function computed(candidate) {
    return engine.compute(web.unitState.unitOf(candidate), web.numbers.decimalSeparator);
  }

  // Makes `candidate` the state and shows it with its `results` everywhere. `how` is "typing"
  // (a key in a field whose edit goes on), "done" (an edit finished: the address follows),
  // "restored" (back to the unit before an edit) or "linked" (the unit came from the address).
  function publish(candidate, results, how) {
    state = candidate;
    shown = results;
    web.results.show(web.uUnit.shown(results));
    web.copy.forget();
    web.picture.draw(
      document.getElementById("picture"),
      web.unitState.unitOf(state),
      state.clearEmissivity,
      web.form.focusTarget,
    );
    web.form.render(state, how === "linked");
    web.form.showOpticsSources(state, results.solar);
    web.form.showNotation(results.notation, how === "linked");
    web.printSheet.showNotation(results.notation);
    web.results.showUnusualValues(web.unitState.unitOf(state));
    if (how === "done") web.fragment.write(results.notation, web.makeUpPanel.humidity());
    const pending = document.querySelector('#unit-form [aria-invalid="true"], #window-form [aria-invalid="true"]');
    markStale(pending ? results.notation : null);
    if (changeStart !== null) {
      performance.measure("tavrilo:change-to-results", { start: changeStart, end: performance.now() });
      changeStart = null;
    }
    const unit = web.unitState.unitOf(state);
    web.windowPanel.show(state, unit, web.uUnit.shown(results), how === "linked");
    web.makeUpPanel.show(unit);
    web.sheetDetails.showUnit(unit, state.clearEmissivity, results.solar);
    web.sheetDetails.showWindow(unit.window, results.window);
    web.printSheet.showUnitConditions(unit);
    web.gapChart.follow(unit, results);
  }

  // Nothing is computed from a refused value: the engine's checks come before any result.
  function edit(apply, { fieldId, finished }) {
    startEdit(fieldId);
    const candidate = web.unitState.edited(editStart ? editStart.state : state, apply);
    const results = computed(candidate);
    if (results.error) {
      restoreEditStart();
      refuse(fieldId ?? "notation", results.error);
      return;
    }
    if (fieldId) web.form.clearError(fieldId);
    publish(candidate, results, finished ? "done" : "typing");
    if (finished) editStart = null;
  }

  // The notation's numbers are the same in every language; a decimal comma gets a reminder.
  const decimalPointHint = {
    english: "The notation always writes decimals with a point (6.5), whatever the language.",
    chinese: "标记中的小数一律用小数点（如 6.5）。",
  };

  // Shows the unit a notation describes; a notation that cannot be read changes nothing else.
  function showNotation(text, how) {
    editStart = null;
    const read = engine.readNotation(text);
    if (read.error) {
      refuse("notation", read.error, /\d,\d/.test(text) ? decimalPointHint : null);
      return;
    }
    const candidate = web.unitState.withUnit(state, read.unit);
    const results = computed(candidate);
    if (results.error) {
      refuse("notation", results.error);
      return;
    }
    web.form.clearAllErrors();
    publish(candidate, results, how);
  }

  web.form.init(state.clearEmissivity, engine.laminates(), {
    edit,
    notation: (text) => showNotation(text, "done"),
    refused: refusedText,
  });
  web.windowPanel.init({ edit, refused: refusedText });
  // The design tools set themselves up before the first results, which they follow; they
  // compute nothing until those are painted.
  const conditions = engine.conditions();
  web.uUnit.init(engine.uValueUnits(), () => {
    web.results.show(web.uUnit.shown(shown));
    web.windowPanel.show(state, web.unitState.unitOf(state), web.uUnit.shown(shown));
    web.gapChart.redraw();
    web.comparison.render();
  });
  web.makeUpPanel.init(engine, (humidity) => web.fragment.write(shown.notation, humidity, true));
  web.gapChart.init(engine, conditions);

  const unitForm = document.getElementById("unit-form");
  // A select reports "input" and then "change" for one choice: the first of them starts it.
  // Choosing "Other" only opens its field: the change starts with what is typed there.
  const noteStart = (event) => {
    if (event.target.value === "other" && event.target.tagName === "SELECT") return;
    changeStart ??= event.timeStamp;
  };
  unitForm.addEventListener("input", noteStart, true);
  unitForm.addEventListener("change", noteStart, true);

  // The first unit: the fragment's, else the default. A fragment that cannot be read still
  // gives a page with results, those of the default unit, marked as not the fragment's.
  const linked = web.fragment.read();
  web.makeUpPanel.setHumidity(web.fragment.humidity());
  if (linked !== null) showNotation(linked, "linked");
  if (shown === null) {
    showNotation(web.unitState.defaultNotation, "linked");
    if (linked !== null) {
      document.getElementById("notation").value = linked;
      showNotation(linked, "linked");
    }
  }
  performance.mark("tavrilo:first-results");
  document.documentElement.classList.remove("starting");
  web.fragment.onNavigate((linkedNotation, linkedHumidity) => {
    const humidity = linkedHumidity ?? web.makeUpPanel.defaultHumidity;
    if (humidity !== web.makeUpPanel.humidity()) web.makeUpPanel.setHumidity(humidity);
    const notation = linkedNotation ?? web.unitState.defaultNotation;
    if (notation === document.getElementById("notation").value && notation === shown.notation) return;
    document.getElementById("notation").value = notation;
    showNotation(notation, "linked");
  });

  window.tavrilo = {
    evaluate: (line) => engine.evaluate(line),
    comparisonCsv: (decimalComma) => web.comparison.csv(decimalComma),
  };

  // What the first results do not need waits until they are painted (or a moment, in a tab
  // that is not shown and paints nothing).
  await new Promise((resolve) => {
    requestAnimationFrame(() => setTimeout(resolve));
    setTimeout(resolve, 100);
  });
  web.copy.init(() => shown.clipboard);
  web.printSheet.init(conditions);
  document.getElementById("engine-version").textContent = `Tavrilo ${engine.version}`;
  web.comparison.init(engine, () => ({ notation: shown.notation, humidity: web.makeUpPanel.humidity() }));
  web.sheetDetails.init(engine.version);
  document.documentElement.dataset.ready = "true";
})((window.TavriloWeb = window.TavriloWeb || {}));
