// What only the printed page shows: the date, the notation beside the picture, and the boundary
// conditions of each standard as the engine uses them, with the reader's own as "Custom".
(function (web) {
  "use strict";

  const number = (value) => web.numbers.short(value);

  const filmUnit = "W/(m²·K)";

  // One line of the figures that the engine uses for a standard, each with its quantity.
  function describe(condition) {
    if (condition.method === "simplified") {
      return [
        `mean gas temperature 平均气体温度 ${number(condition.mean_gas_temperature_K)} K, across the gas 气体温差 ${number(condition.gas_temperature_difference_K)} K`,
        `outdoor 室外 hₑ ${number(condition.outdoor_film_W_m2K)} ${filmUnit}`,
        `indoor 室内 hᵢ = ${number(condition.indoor_convective_W_m2K)} + ${number(condition.indoor_radiative_factor_W_m2K)} · ε / ${number(condition.clear_glass_emissivity)} ${filmUnit}`,
      ].join("; ");
    }
    return [
      `outdoor 室外 ${number(condition.outdoor_C)} °C, indoor 室内 ${number(condition.indoor_C)} °C`,
      `convection 对流换热系数 outdoor ${number(condition.outdoor_convective_W_m2K)}, indoor ${number(condition.indoor_convective_W_m2K)} ${filmUnit}`,
      `solar 太阳辐射 ${number(condition.solar_irradiance_W_m2)} W/m²`,
      `room emissivity 室内环境发射率 ${number(condition.indoor_environment_emissivity)}`,
    ].join("; ");
  }

  // The unit's own conditions (its batch-line "conditions") as the Custom result uses them.
  function describeOwn(own) {
    // A computed coefficient is a word, not a figure: the unit goes with the figures only.
    const outdoor = `outdoor ${number(own.outdoor_convective_W_m2K)} ${filmUnit}`;
    const indoor =
      own.indoor_convective_W_m2K === "computed"
        ? "indoor computed 计算值"
        : `indoor ${number(own.indoor_convective_W_m2K)} ${filmUnit}`;
    return [
      `outdoor 室外 ${number(own.outdoor_C)} °C, indoor 室内 ${number(own.indoor_C)} °C`,
      `convection 对流换热系数 ${outdoor}, ${indoor}`,
      `room emissivity 室内环境发射率 ${number(own.room_emissivity)}`,
    ].join("; ");
  }

  let standards = [];
  let own = null;

  function row(name, text) {
    const tr = document.createElement("tr");
    const th = document.createElement("th");
    th.scope = "row";
    th.textContent = name;
    const td = document.createElement("td");
    td.textContent = text;
    tr.append(th, td);
    return tr;
  }

  function showConditions() {
    const rows = standards.map((condition) => row(condition.standard, describe(condition)));
    if (own) rows.push(row("Custom", describeOwn(own)));
    document.querySelector("#conditions tbody").replaceChildren(...rows);
  }

  // `unit` in its batch-line form: its own conditions, if any, join the standards' rows.
  function showUnitConditions(unit) {
    const next = unit.conditions ?? null;
    if (JSON.stringify(next) === JSON.stringify(own)) return;
    own = next;
    if (standards.length > 0) showConditions();
  }

  function showDate() {
    const date = new Intl.DateTimeFormat(web.numbers.language, { dateStyle: "long" }).format(new Date());
    document.getElementById("print-date").textContent = `Printed 打印日期: ${date}`;
  }

  // Puts `text`, a notation or a link that holds one, into `node` so that it wraps between its
  // layers and between its options, never inside one: an option and its value ("--coat 2=0.04")
  // stay on one line, and a line may end after each "/" of the layers. A browser would break
  // "--coat" after its first hyphen, and the layers nowhere but anywhere.
  function putWrapped(node, text) {
    const parts = [];
    const words = text.split(" ");
    for (let i = 0; i < words.length; i++) {
      if (parts.length > 0) parts.push(" ");
      const word = words[i];
      if (word.startsWith("--")) {
        const hasValue = i + 1 < words.length && !words[i + 1].startsWith("--");
        const option = hasValue ? `${word} ${words[++i]}` : word;
        parts.push(Object.assign(document.createElement("span"), { className: "notation-part", textContent: option }));
        continue;
      }
      word.split(/(?<=\/)/).forEach((piece, k) => {
        if (k > 0) parts.push(document.createElement("wbr"));
        parts.push(piece);
      });
    }
    node.replaceChildren(...parts);
  }

  function showNotation(notation) {
    putWrapped(document.getElementById("print-notation"), notation);
  }

  function init(conditions) {
    standards = conditions;
    showConditions();
    showDate();
    window.addEventListener("beforeprint", showDate);
    document.getElementById("print").addEventListener("click", () => window.print());
  }

  web.printSheet = { init, showNotation, showUnitConditions, putWrapped };
})((window.TavriloWeb = window.TavriloWeb || {}));
