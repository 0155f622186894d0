// What the printed sheet adds to the screen: the project and reference line the reader types,
// the layers with the unit's total thickness, the window's own figures, the program's version
// and the unit's link.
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
    return gases.length > 1 && air > 0
      ? [...named, `${caption("air")} ${web.numbers.short(air)} %`].join(", ")
      : named.join(", ");
  }

  // Where the pane's optical data come from: the maker's (τv of the six values), the built-in
  // clear float, or nothing.
  function opticsOf(unit, p, solar) {
    const given = unit.optics?.[p];
    if (given) return `data sheet τv ${web.numbers.short(given.tau_v)}`;
    return solar?.built_in_clear_float[p] ? "built-in clear float" : null;
  }

  // One row per layer from outdoors, then the total; `clear` is the emissivity of uncoated
  // glass, as the engine gives it, `solar` the engine's solar figures of the unit.
  function showUnit(unit, clear, solar) {
    const rows = [];
    let total = 0;
    unit.panes.forEach((value, p) => {
      const { thickness, plies } = web.layers.pane(value);
      total += thickness;
      const coated = [2 * p, 2 * p + 1].filter((s) => unit.emissivity[s] !== clear);
      const coatings = coated.map((s) => `surface ${s + 1}: ε ${web.numbers.emissivity(unit.emissivity[s])}`);
      const optics = opticsOf(unit, p, solar);
      const described = [...(plies ? [`laminated ${value}`] : []), ...coatings, ...(optics ? [optics] : [])];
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

  const count = (n, one, many) => `${n} ${n === 1 ? one : many}`;

  // The figures the window was computed with, which the screen keeps in its fields: `opening`
  // is the batch line's "window", `figures` the engine's reply for it (none without a window).
  function showWindow(opening, figures) {
    if (!opening || !figures) return;
    const short = web.numbers.short;
    const field = (value) => short(Math.round(value * 10) / 10);
    const frame = opening.frame_mm;
    const bars = (opening.mullions ?? 0) + (opening.transoms ?? 0);
    const texts = {
      "frame-u": `${short(opening.frame_u_W_m2K)} W/(m²·K)`,
      psi: `${short(opening.psi_W_mK)} W/(m·K)`,
      frame:
        typeof frame === "number"
          ? `${short(frame)} mm all round 四周`
          : `left 左 ${short(frame.left)}, right 右 ${short(frame.right)}, top 上 ${short(frame.top)}, bottom 下 ${short(frame.bottom)} mm`,
      bars:
        bars === 0
          ? "none 无"
          : `${count(opening.mullions ?? 0, "mullion", "mullions")} 竖梃, ${count(opening.transoms ?? 0, "transom", "transoms")} 横档, ${short(opening.bar_mm)} mm wide 宽`,
      fields: `${(opening.mullions ?? 0) + 1} × ${(opening.transoms ?? 0) + 1} of ${field(figures.field_width_mm)} × ${field(figures.field_height_mm)} mm`,
    };
    for (const [name, text] of Object.entries(texts)) {
      const dd = document.querySelector(`#print-window dd[data-input="${name}"]`);
      if (dd.textContent !== text) dd.textContent = text;
    }
  }

  // A page opened from disk would print a path on the reader's own machine, of no use to
  // anyone else: there the link is relative to the page, its notation readable as typed (a
  // browser takes it so in the address bar).
  function showLink() {
    const served = location.protocol === "http:" || location.protocol === "https:";
    if (served) {
      web.printSheet.putWrapped(byId("print-link"), location.href);
      return;
    }
    let fragment = location.hash;
    try {
      fragment = decodeURIComponent(fragment);
    } catch {
      // not valid URL encoding: printed as it stands
    }
    web.printSheet.putWrapped(byId("print-link"), `${location.pathname.split("/").pop()}${fragment}`);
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

  web.sheetDetails = { init, showUnit, showWindow, showLink };
})((window.TavriloWeb = window.TavriloWeb || {}));
