// What only the printed page shows: the date, the notation beside the picture, and the boundary
// conditions of each standard as the engine uses them.
(function (web) {
  "use strict";

  const number = (value) => web.numbers.short(value);

  const filmUnit = "W/(m²·K)";

  // One line of the figures that the engine uses for a standard, each with its quantity.
  function describe(condition) {
    if (condition.method === "simplified") {
      return [
        `mean gas temperature 平均气体温度 ${number(condition.meanGasTemperatureK)} K, across the gas 气体温差 ${number(condition.gasTemperatureDifferenceK)} K`,
        `outdoor 室外 hₑ ${number(condition.outdoorFilm_W_m2K)} ${filmUnit}`,
        `indoor 室内 hᵢ = ${number(condition.indoorConvective_W_m2K)} + ${number(condition.indoorRadiativeFactor_W_m2K)} · ε / ${number(condition.clearGlassEmissivity)} ${filmUnit}`,
      ].join("; ");
    }
    return [
      `outdoor 室外 ${number(condition.outdoorC)} °C, indoor 室内 ${number(condition.indoorC)} °C`,
      `convection 对流换热系数 outdoor ${number(condition.outdoorConvective_W_m2K)}, indoor ${number(condition.indoorConvective_W_m2K)} ${filmUnit}`,
      `solar 太阳辐射 ${number(condition.solarIrradiance_W_m2)} W/m²`,
      `room emissivity 室内环境发射率 ${number(condition.indoorEnvironmentEmissivity)}`,
    ].join("; ");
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
