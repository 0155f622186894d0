// What the printed sheet adds to the screen: the project and reference line the reader types,
// the layers with the unit's total thickness, the program's version and the unit's link.
(function (web) {
  "use strict";

  const byId = (id) => document.getElementById(id);
  const mm = (value) => `${web.numbers.short(value)} mm`;

  function row(texts, header) {
    const tr = document.createElement("tr");
    texts.forEach((text, i) => {
      const cell = document.createElement(i === 0 || header ? "th" : "td");
      if (i === 0 && !header) cell.scope = "row";
      cell.textContent = text;
      tr.append(cell);
    });
    return tr;
  }

  // "Air", "Argon 90 %", or a blend as "Argon 60 %, Krypton 30 %, Air 10 %".
  function filling(gap) {
    const gases = web.layers.gases(gap);
    const caption = (gas) => web.vocabulary.gas[gas].caption;
    if (gases.length === 0) return caption("air");
    const named = gases.map(({ gas, percent }) => `${caption(gas)} ${web.numbers.short(percent)} %`);
    const air = web.layers.airPercent(gap);
    return gases.length > 1 && air > 0 ? [...named, `${caption("air")} ${web.numbers.short(air)} %`].join(", ") : named.join(", ");
  }

  // One row per layer from outdoors, then the total; `clear` is the emissivity of uncoated
  // glass, as the engine gives it.
  function showUnit(unit, clear) {
    const rows = [];
    let total = 0;
    unit.panes.forEach((value, p) => {
      const { thickness, plies } = web.layers.pane(value);
      total += thickness;
      const coated = [2 * p, 2 * p + 1].filter((s) => unit.emissivity[s] !== clear);
      const coatings = coated.map((s) => `surface ${s + 1}: ε ${web.numbers.emissivity(unit.emissivity[s])}`);
      const described = plies ? [`laminated ${value}`, ...coatings] : coatings;
      rows.push(row([`Pane ${p + 1}`, mm(thickness), described.join(", ") || "–"]));
      const gap = unit.gaps[p];
      if (!gap) return;
      total += gap.width;
      rows.push(row([`Gas space ${p + 1}`, mm(gap.width), filling(gap)]));
    });
    const totalRow = row(["Total 总厚度", mm(total), ""]);
    totalRow.className = "total";
    rows.push(totalRow);
    const table = byId("print-layers");
    table.tBodies[0].replaceChildren(...rows);
    table.dataset.totalMm = String(total);
  }

  // A page opened from disk would print a path on the reader's own machine, of no use to
  // anyone else: there the link is relative to the page, its notation readable as typed (a
  // browser takes it so in the address bar).
  function showLink() {
    const served = location.protocol === "http:" || location.protocol === "https:";
    if (served) {
      byId("print-link").textContent = location.href;
      return;
    }
    let fragment = location.hash;
    try {
      fragment = decodeURIComponent(fragment);
    } catch {
      // not valid URL encoding: printed as it stands
    }
    byId("print-link").textContent = `${location.pathname.split("/").pop()}${fragment}`;
  }

  function init(version) {
    byId("print-version").textContent = `Tavrilo ${version}`;
    const project = byId("project");
    const line = byId("print-project");
    project.addEventListener("input", () => {
      line.textContent = `Project 项目: ${project.value}`;
      line.hidden = project.value.trim() === "";
    });
    window.addEventListener("beforeprint", showLink);
    showLink();
  }

  web.sheetDetails = { init, showUnit, showLink };
})((window.TavriloWeb = window.TavriloWeb || {}));
