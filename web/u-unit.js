// The unit U-values are shown in: W/(m²·K) or Btu/(h·ft²·°F), as the engine names and converts
// them, remembered in the browser. The clipboard text is the window's and stays in W/(m²·K).
(function (web) {
  "use strict";

  const storageKey = "tavrilo.uValueUnit";

  let units = [];
  let chosen = null;

  function stored() {
    try {
      return localStorage.getItem(storageKey);
    } catch {
      return null; // storage refused (private windows, some file:// settings): not remembered
    }
  }

  function remember(name) {
    try {
      localStorage.setItem(storageKey, name);
    } catch {
      // as above: the choice then lasts as long as the page
    }
  }

  function unitNamed(name) {
    return units.find((unit) => unit.name === name) ?? units[0];
  }

  function writeUnitNames() {
    for (const place of document.querySelectorAll("[data-u-unit-name]")) place.textContent = chosen.name;
  }

  // `engineUnits` as the engine lists them, the unit results are computed in first; `changed`
  // is called after the reader chooses another.
  function init(engineUnits, changed) {
    units = engineUnits;
    chosen = unitNamed(stored());
    const select = document.getElementById("u-unit");
    select.replaceChildren(...units.map((unit) => new Option(unit.name, unit.name)));
    select.value = chosen.name;
    writeUnitNames();
    select.addEventListener("change", () => {
      chosen = unitNamed(select.value);
      remember(chosen.name);
      writeUnitNames();
      changed();
    });
  }

  // The engine's results with their labels and four-decimal texts (the Custom result's too) in
  // the chosen unit.
  function shown(results) {
    const texts = results.units?.[chosen.name];
    if (!texts) return results;
    const custom = results.custom && { ...results.custom, fixed4: texts.custom };
    const wholeWindow = results.window && { ...results.window, ...texts.window };
    return { ...results, labels: texts.labels, fixed4: texts.fixed4, custom, window: wholeWindow };
  }

  web.uUnit = {
    init,
    shown,
    name: () => chosen.name,
    // A value in W/(m²·K) in the chosen unit, for drawing and for texts of Intl.NumberFormat.
    convert: (value) => value * chosen.per_W_m2K,
  };
})((window.TavriloWeb = window.TavriloWeb || {}));
