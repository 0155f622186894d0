// Starts the page: loads the engine, shows the unit of the URL fragment (or the default one),
// and carries every change through the engine to the fields, picture, results and fragment.
(async function (web) {
  "use strict";

  // The Chinese line beside a refused value; the English line is the engine's own message. The
  // engine words the refusals of a pane, gas space or surface in both languages itself.
  const chineseRule = {
    thickness: "",
    width: "",
    fraction: "",
    emissivity: "",
    // A laminate's plies, a blend's gases and the interlayers are refused in English alone.
    ply: "此值无法使用：夹层玻璃每层的厚度必须大于 0 mm。",
    blend: "此值无法使用：混合气体中每种气体的比例须大于 0 且不大于 100，合计不超过 100。",
    interlayer: "此值无法使用：胶片导热系数必须大于 0。",
    tilt: "此值无法使用：倾角必须在 0 到 180 度之间。",
    temperature: "此值无法使用：气温必须在 −100 到 100 °C 之间，且室内外气温不能相同。",
    coefficient: "此值无法使用：对流换热系数必须大于 0 且不大于 1000。",
    roomEmissivity: "此值无法使用：室内环境发射率必须大于 0 且不大于 1。",
    window: "此值无法使用：请按提示修改整窗的尺寸、框宽、梃或热工参数。",
    notation: "无法读取此标记。",
    // The engine's refusal of a unit names the value to change in both languages already.
    unit: "",
  };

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

  function refuse(fieldId, message, kind, hint = null) {
    web.form.setError(fieldId, hint ? `${message} ${hint.english}` : message, hint ? `${chineseRule[kind]}${hint.chinese}` : chineseRule[kind]);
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
    web.picture.draw(document.getElementById("picture"), web.unitState.unitOf(state), state.clearEmissivity, web.form.focusTarget);
    web.form.render(state, how === "linked");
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
    web.sheetDetails.showUnit(unit, state.clearEmissivity);
    web.printSheet.showUnitConditions(unit);
    web.gapChart.follow(unit, results);
  }

  // Nothing is computed from a refused value: the engine's checks come before any result.
  function edit(apply, { fieldId, kind, finished }) {
    startEdit(fieldId);
    const candidate = web.unitState.edited(editStart ? editStart.state : state, apply);
    const results = computed(candidate);
    if (results.error) {
      restoreEditStart();
      // A value that the engine takes but cannot compute with breaks no rule of its field.
      const valueRefused = fieldId && engine.writeNotation(web.unitState.unitOf(candidate)).error;
      refuse(fieldId ?? "notation", results.error, valueRefused ? kind : "unit");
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
      refuse("notation", read.error, "notation", /\d,\d/.test(text) ? decimalPointHint : null);
      return;
    }
    const candidate = web.unitState.withUnit(state, read.unit);
    const results = computed(candidate);
    if (results.error) {
      refuse("notation", results.error, "unit");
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
  const noteStart = (event) => { changeStart ??= event.timeStamp; };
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

  window.tavrilo = { evaluate: (line) => engine.evaluate(line), comparisonCsv: (decimalComma) => web.comparison.csv(decimalComma) };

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
