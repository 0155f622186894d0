// What only the printed page shows: the date, the notation beside the picture, and the boundary
// conditions of each standard as the engine uses them.
(function (web) {
  "use strict";

  const number = (value) => web.numbers.short(value);

  // One line of figures for a standard, from the fields the engine gives.
  function describe(condition) {
    const parts = [];
    if (condition.outdoorC !== undefined) parts.push(`outdoor 室外 ${number(condition.outdoorC)} °C`);
    if (condition.indoorC !== undefined) parts.push(`indoor 室内 ${number(condition.indoorC)} °C`);
    if (condition.outdoorFilm_W_m2K !== undefined) parts.push(`hₑ ${number(condition.outdoorFilm_W_m2K)} W/(m²·K)`);
    if (condition.indoorFilm_W_m2K !== undefined) parts.push(`hᵢ ${number(condition.indoorFilm_W_m2K)} W/(m²·K)`);
    if (condition.description) parts.push(condition.description);
    return parts.join(", ");
  }

  function showConditions(conditions) {
    const rows = conditions.map((condition) => {
      const row = document.createElement("tr");
      const name = document.createElement("th");
      name.scope = "row";
      name.textContent = condition.standard;
      const text = document.createElement("td");
      text.textContent = describe(condition);
      row.append(name, text);
      return row;
    });
    document.querySelector("#conditions tbody").replaceChildren(...rows);
  }

  function showDate() {
    const date = new Intl.DateTimeFormat(web.numbers.language, { dateStyle: "long" }).format(new Date());
    document.getElementById("print-date").textContent = `Printed 打印日期: ${date}`;
  }

  function showNotation(notation) {
    document.getElementById("print-notation").textContent = notation;
  }

  function init(conditions) {
    showConditions(conditions);
    showDate();
    window.addEventListener("beforeprint", showDate);
    document.getElementById("print").addEventListener("click", () => window.print());
  }

  web.printSheet = { init, showNotation };
})((window.TavriloWeb = window.TavriloWeb || {}));
