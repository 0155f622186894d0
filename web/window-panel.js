// The "Window" section: the fields of the window the unit is glazed into, its drawing, and the
// engine's areas and whole-window results. Edits go through the page's one edit path (app.js),
// so a value the engine refuses is marked at its field like any other.
(function (web) {
  "use strict";

  const byId = (id) => document.getElementById(id);

  // Each typed field and where it is in the state's window.
  const fields = {
    "window-width": (w) => [w, "width_mm"],
    "window-height": (w) => [w, "height_mm"],
    "window-frame-left": (w) => [w.frame, "left"],
    "window-frame-right": (w) => [w.frame, "right"],
    "window-frame-top": (w) => [w.frame, "top"],
    "window-frame-bottom": (w) => [w.frame, "bottom"],
    "window-mullions": (w) => [w, "mullions"],
    "window-transoms": (w) => [w, "transoms"],
    "window-bar": (w) => [w, "bar_mm"],
    "window-frame-u": (w) => [w, "frame_u_W_m2K"],
    "window-psi": (w) => [w, "psi_W_mK"],
  };

  let handlers;
  let figureFormat = null;

  function put(node, property, value) {
    if (node[property] !== value) node[property] = value;
  }

  // Areas, lengths and the frame fraction to four decimals, as the command line writes them, in
  // the page's language.
  function figure(value) {
    figureFormat ??= new Intl.NumberFormat(web.numbers.language, {
      minimumFractionDigits: 4,
      maximumFractionDigits: 4,
      numberingSystem: "latn",
      useGrouping: false,
    });
    return figureFormat.format(value);
  }

  // A field being typed in keeps the reader's text, unless the unit comes from a link; a field
  // showing a refused text keeps it until it is corrected.
  function showTyped(id, value, fromAddress) {
    const field = byId(id);
    if ((field === document.activeElement && !fromAddress) || field.getAttribute("aria-invalid") === "true") return;
    if (web.numbers.readTyped(field.value) !== value) put(field, "value", web.numbers.short(value));
  }

  function showFields(state, fromAddress) {
    put(byId("window-on"), "checked", state.hasWindow);
    put(byId("window-fields"), "hidden", !state.hasWindow);
    for (const [id, place] of Object.entries(fields)) {
      const [owner, key] = place(state.window);
      showTyped(id, owner[key], fromAddress);
    }
    const absorptance = byId("window-frame-absorptance");
    if (
      state.frameAbsorptance === null &&
      absorptance !== document.activeElement &&
      absorptance.getAttribute("aria-invalid") !== "true"
    )
      put(absorptance, "value", "");
    else if (state.frameAbsorptance !== null)
      showTyped("window-frame-absorptance", state.frameAbsorptance, fromAddress);
  }

  // `unitSolarNotes`: why the unit's own solar figures have no value, by result.
  function showFigures(opening, figures, unitSolarNotes) {
    web.windowDrawing.draw(byId("window-drawing"), opening, figures);
    for (const dd of document.querySelectorAll("#whole-window dd[data-field]")) {
      const unit = dd.dataset.unit ? ` ${dd.dataset.unit}` : "";
      put(dd, "textContent", `${figure(figures[dd.dataset.field])}${unit}`);
    }
    ["window-uw", "window-k"].forEach((id, i) => put(byId(id), "value", figures.labels[i]));
    for (const dd of document.querySelectorAll("#whole-window dd[data-method]")) {
      put(dd, "textContent", figures.fixed4[dd.dataset.method]);
    }
    // The window's light transmittance and g, as the command line gives them.
    const unitReasons = Object.values(unitSolarNotes ?? {});
    for (const dd of document.querySelectorAll("#whole-window dd[data-solar]")) {
      put(dd, "textContent", figures.solar?.fixed4[dd.dataset.solar] ?? "n/a");
      dd.parentElement.toggleAttribute(
        "data-unit-reason",
        unitReasons.includes(figures.solar?.notes[dd.dataset.solar]),
      );
    }
    // One line for each reason, however many results it stands for.
    const byReason = new Map();
    for (const [method, reason] of Object.entries({ ...figures.notes, ...figures.solar?.notes }))
      byReason.set(reason, [...(byReason.get(reason) ?? []), method]);
    const list = byId("window-notes");
    put(list, "hidden", byReason.size === 0);
    list.replaceChildren(
      ...[...byReason].map(([reason, methods]) => {
        const item = Object.assign(document.createElement("li"), {
          textContent: `${methods.join(", ")}: n/a, ${reason}`,
        });
        if (unitReasons.includes(reason)) item.dataset.unitReason = "";
        return item;
      }),
    );
  }

  // `unit` is the batch line of the state, `results` the engine's, in the chosen U unit.
  function show(state, unit, results, fromAddress = false) {
    showFields(state, fromAddress);
    const section = byId("whole-window");
    const on = results.window !== undefined;
    section.dataset.window = on ? "on" : "off";
    put(byId("window-body"), "hidden", !on);
    if (on) showFigures(unit.window, results.window, results.solar?.notes);
  }

  function onEvent(event, finished) {
    const target = event.target;
    if (target.id === "window-on") {
      if (finished)
        handlers.edit(
          (s) => {
            s.hasWindow = target.checked;
          },
          { fieldId: null, finished: true },
        );
      return;
    }
    if (target.id === "window-frame-absorptance") {
      // An empty field takes the frame's absorptance away, and with it the window's g.
      const value = target.value.trim() === "" ? null : web.numbers.readTyped(target.value);
      if (value === null && target.value.trim() !== "") {
        web.form.notANumber(target.id, target.value);
        handlers.refused(target.id);
        return;
      }
      handlers.edit(
        (s) => {
          s.frameAbsorptance = value;
        },
        { fieldId: target.id, finished },
      );
      return;
    }
    const place = fields[target.id];
    if (!place) return;
    const value = web.numbers.readTyped(target.value);
    if (value === null) {
      web.form.notANumber(target.id, target.value);
      handlers.refused(target.id);
      return;
    }
    handlers.edit(
      (s) => {
        const [owner, key] = place(s.window);
        owner[key] = value;
      },
      { fieldId: target.id, finished },
    );
  }

  function init(eventHandlers) {
    handlers = eventHandlers;
    const form = byId("window-form");
    form.addEventListener("input", (event) => onEvent(event, false));
    form.addEventListener("change", (event) => onEvent(event, true));
    form.addEventListener("submit", (event) => event.preventDefault());
  }

  // Crosses out the figures while they are those of the last valid unit, not of the fields.
  function markStale(stale) {
    byId("whole-window").classList.toggle("stale", stale);
  }

  web.windowPanel = { init, show, markStale };
})((window.TavriloWeb = window.TavriloWeb || {}));
