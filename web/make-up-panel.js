// The "Make-up" panel: for a chosen detailed standard, the temperature profile through the unit
// with the dew point at the indoor humidity the reader sets, and the table of films, gas spaces,
// temperature factor and condensation limit. Every figure is the engine's make-up record and its
// own texts; the panel only lays them out.
(function (web) {
  "use strict";

  const defaultHumidity = 50;

  let engine;
  let unit = null;
  let standard = null; // the chosen standard's name; the first detailed one until chosen
  let humidity = defaultHumidity;
  let humidityChanged = () => {};
  let hadCustom = false;

  const byId = (id) => document.getElementById(id);

  function cell(tag, text, field) {
    const node = document.createElement(tag);
    node.textContent = text;
    if (field) node.dataset.field = field;
    return node;
  }

  // Own conditions switched on bring their "Custom" make-up to the fore, as the figures the
  // reader asked for; switched off, the panel goes back to the first standard.
  function chooseStandard(names) {
    const hasCustom = names.includes("Custom");
    if (hasCustom && !hadCustom) standard = "Custom";
    hadCustom = hasCustom;
    if (!names.includes(standard)) standard = names[0];
  }

  function showStandards(names) {
    const select = byId("make-up-standard");
    select.disabled = false;
    if ([...select.options].map((o) => o.value).join("\n") !== names.join("\n")) {
      select.replaceChildren(...names.map((name) => new Option(name, name)));
    }
    select.value = standard;
  }

  // The limit as the note states it: in whole percent, or to a tenth, rounded down as the
  // whole one is, when the humidity it is compared with has a tenth.
  function noteLimit(texts, record) {
    if (Number.isInteger(humidity)) return texts.condensation_limit;
    return web.numbers.oneDecimal(Math.floor(record.condensation_free_up_to_rh_percent * 10) / 10);
  }

  function showTable(texts, record) {
    byId("make-up-caption").textContent =
      `${texts.standard}: indoor air 室内 ${texts.indoor_air} °C, outdoor air 室外 ${texts.outdoor_air} °C`;
    const rows = texts.gaps.map((gap, k) => {
      const row = document.createElement("tr");
      row.dataset.gap = String(k + 1);
      const name = cell("th", `${k + 1}`);
      name.scope = "row";
      row.append(
        name,
        cell("td", gap.rayleigh, "rayleigh"),
        cell("td", gap.nusselt, "nusselt"),
        cell("td", gap.convective, "convective"),
        cell("td", gap.radiative, "radiative"),
        cell("td", gap.resistance, "resistance"),
      );
      return row;
    });
    byId("make-up-gaps").hidden = rows.length === 0;
    byId("make-up-gaps").tBodies[0].replaceChildren(...rows);
    const figures = {
      films: `outdoor 室外 ${texts.outdoor_film}, indoor 室内 ${texts.indoor_film} W/(m²·K)`,
      surfaces: `${texts.surfaces.join(" · ")} °C`,
      "indoor-glass": `${texts.indoor_glass} °C`,
      "temperature-factor": texts.temperature_factor,
      "condensation-limit": `${texts.condensation_limit} % RH`,
      "dew-point": `${texts.dew_point} °C`,
    };
    for (const [field, text] of Object.entries(figures)) {
      document.querySelector(`#make-up dd[data-field="${field}"]`).textContent = text;
    }
    document.querySelector('#make-up [data-slot="humidity"]').textContent = web.numbers.short(humidity);
    const note = byId("mist-note");
    const limit = noteLimit(texts, record);
    const at = web.numbers.short(humidity);
    note.dataset.mists = String(texts.mists);
    note.textContent = texts.mists
      ? `At ${at} % RH the indoor glass (${texts.note_indoor_glass} °C) is below the dew point (${texts.note_dew_point} °C): it mists. It stays dry up to ${limit} % RH. 室内相对湿度 ${at} % 时，室内玻璃表面（${texts.note_indoor_glass} °C）低于露点（${texts.note_dew_point} °C），会结露；不超过 ${limit} % 时不结露。`
      : `At ${at} % RH the indoor glass (${texts.note_indoor_glass} °C) stays above the dew point (${texts.note_dew_point} °C): it stays dry, up to ${limit} % RH. 室内相对湿度 ${at} % 时，室内玻璃表面（${texts.note_indoor_glass} °C）高于露点（${texts.note_dew_point} °C），不结露，直至 ${limit} %。`;
  }

  // While the humidity field holds a value that cannot be used, the figures that depend on the
  // humidity say that they are for the last one that could.
  function markHumidityStale(stale) {
    const mark = byId("humidity-stale");
    byId("make-up").dataset.humidityStale = String(stale);
    mark.hidden = !stale;
    if (stale) {
      mark.textContent = `Not updated: the dew point and the note are for ${web.numbers.short(humidity)} % RH, the last humidity that could be used. 未更新：露点与结露提示仍按上一个有效湿度。`;
    }
  }

  // No detailed standard computes the unit (SF6 in a gas space): the reason instead of figures,
  // and a choice that offers no standard it has no make-up by.
  function showNone(notes) {
    const [reason = ""] = Object.values(notes);
    const select = byId("make-up-standard");
    select.replaceChildren(new Option("None for this unit 无", ""));
    select.disabled = true;
    byId("make-up-caption").textContent = `No detailed make-up exists for this unit 此组合没有详细传热构成: ${reason}`;
    byId("profile-chart").replaceChildren();
    byId("make-up-gaps").hidden = true;
    for (const figure of document.querySelectorAll("#make-up dd[data-field]")) figure.textContent = "–";
    document.querySelector('#make-up [data-slot="humidity"]').textContent = web.numbers.short(humidity);
    const note = byId("mist-note");
    note.dataset.mists = "none";
    note.textContent = `No dew point is shown: no detailed standard computes the glass temperatures of this unit. 无法给出露点：没有详细计算标准可计算此组合的玻璃表面温度。`;
  }

  function refresh() {
    if (unit === null) return;
    const reply = engine.makeUp(unit, web.numbers.decimalSeparator, String(humidity));
    const section = byId("make-up");
    section.dataset.standard = "";
    if (reply.error || unit.panes.length === 0) return;
    if (reply.standards.length === 0) {
      showNone(reply.batch.notes ?? {});
      return;
    }
    const names = reply.standards.map((s) => s.standard);
    chooseStandard(names);
    showStandards(names);
    const texts = reply.standards.find((s) => s.standard === standard);
    section.dataset.standard = texts.standard;
    showTable(texts, reply.batch.detail[texts.standard]);
    web.profileChart.draw(byId("profile-chart"), {
      unit,
      record: reply.batch.detail[texts.standard],
      texts,
      humidityText: web.numbers.short(humidity),
    });
  }

  // A typed humidity that cannot be used stays in its field, marked with the reason (the
  // engine's for a number it refuses); the panel keeps the last humidity it took.
  function readHumidity(input) {
    const value = web.numbers.readTyped(input.value);
    if (value === null) {
      web.form.notANumber(input.id, input.value);
      markHumidityStale(true);
      return;
    }
    const reply = engine.makeUp(unit, ".", String(value));
    if (reply.error) {
      web.form.setError(input.id, reply.error, "相对湿度必须大于 0 且不大于 100 %。");
      markHumidityStale(true);
      return;
    }
    web.form.clearError(input.id);
    markHumidityStale(false);
    humidity = value;
    refresh();
    humidityChanged(humidity);
  }

  // A humidity from a link; the field shows it. Returns whether the panel could take it.
  function setHumidity(value) {
    if (!(value > 0 && value <= 100)) return false;
    humidity = value;
    const input = byId("indoor-humidity");
    input.value = web.numbers.short(value);
    web.form.clearError(input.id);
    markHumidityStale(false);
    refresh();
    return true;
  }

  // `changed(humidity)` is called when the reader sets another humidity.
  function init(theEngine, changed) {
    engine = theEngine;
    humidityChanged = changed;
    web.chartSvg.watch(byId("profile-chart"), refresh, { printed: true });
    const input = byId("indoor-humidity");
    input.value = web.numbers.short(defaultHumidity);
    input.addEventListener("input", () => readHumidity(input));
    byId("make-up-standard").addEventListener("change", (event) => {
      standard = event.target.value;
      refresh();
    });
  }

  // `shownUnit` in its batch-line form, the unit whose results are on screen. The panel follows
  // after the results are painted, and only the last of several quick changes.
  let pending = 0;
  let shownKey = null;
  function show(shownUnit) {
    const key = JSON.stringify(shownUnit);
    pending += 1;
    const mine = pending;
    web.chartSvg.afterPaint(() => {
      if (mine !== pending || key === shownKey) return;
      shownKey = key;
      unit = shownUnit;
      refresh();
    });
  }

  web.makeUpPanel = { init, show, setHumidity, defaultHumidity, humidity: () => humidity };
})((window.TavriloWeb = window.TavriloWeb || {}));
