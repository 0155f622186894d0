// The "Gap and gas" chart: U of a chosen standard against the width of the gas spaces, 4 to
// 30 mm, for each of the chart's gases in the engine's vocabulary, every gas space of the unit
// set to each width together; the unit on screen is marked, and each curve's lowest U is
// labelled with its width as the engine finds it, and listed for screen readers.
// The engine computes the curves after the results are painted, one gas per task, and a
// computation that a newer unit overtakes is dropped.
(function (web) {
  "use strict";

  const { element, watch, canvas, afterPaint, ticks, scale } = web.chartSvg;
  // The chart's gases, [{gas, caption}], from the engine's vocabulary: "Argon 90 % 氩气".
  let gases = [];

  let engine;
  let standard = null;
  let firstStandard = null;
  let hadCustom = false;
  let latest = null; // the unit and its results that the chart is to show
  let generation = 0;

  const byId = (id) => document.getElementById(id);

  // A lowest U with the decimals that keep it within 0.05 % of the engine's value: three from 1
  // up, four below (a triple unit's 0.6 would otherwise be off by up to a tenth of a percent),
  // in the page's language; the formats are made when first needed rather than at opening.
  const uFormats = new Map();
  function uText(value) {
    const decimals = Math.max(3, Math.ceil(3 - Math.log10(Math.abs(value))));
    if (!uFormats.has(decimals)) {
      uFormats.set(
        decimals,
        new Intl.NumberFormat(web.numbers.language, {
          numberingSystem: "latn",
          useGrouping: false,
          minimumFractionDigits: decimals,
          maximumFractionDigits: decimals,
        }),
      );
    }
    return uFormats.get(decimals).format(value);
  }

  // The width of the lowest point as the engine finds it, to the hundredth of a millimetre where
  // the curve turns sharply: the labelled U is the U at the labelled width.
  const widthText = (mm) => web.numbers.short(Math.round(mm * 100) / 100);

  // A lowest value at an end of the range is no minimum: U has not turned there.
  const atAnEnd = (curve) => curve.lowest.width === curve.widths[0] || curve.lowest.width === curve.widths.at(-1);

  // "lowest 1.234 at 7.7 mm"; "no value" for a curve without one.
  function lowestText(curve) {
    const lowest = curve.lowest;
    if (!lowest) return "no value 无结果";
    return `lowest 最低 ${uText(web.uUnit.convert(lowest.u))} at ${widthText(lowest.width)} mm`;
  }

  function showMinima(curves) {
    const rows = curves.map((curve, c) => {
      const row = document.createElement("tr");
      const lowest = curve.lowest;
      const still = lowest && atAnEnd(curve);
      const cells = [
        gases[c].caption,
        lowest ? `${uText(web.uUnit.convert(lowest.u))} ${web.uUnit.name()}` : "no value 无结果",
        lowest ? `${widthText(lowest.width)} mm${still ? ", U still falling there 仍在下降" : ""}` : "",
      ];
      row.append(...cells.map((text) => Object.assign(document.createElement("td"), { textContent: text })));
      return row;
    });
    byId("gap-minima").tBodies[0].replaceChildren(...rows);
  }

  // Why the unit on screen has no value by the chart's standard, as the results say it.
  function noValueText(results) {
    const reason = standard === "Custom" ? results.custom?.note : results.notes?.[standard];
    return `This unit is not marked: ${standard} n/a${reason ? `, ${reason}` : ""} 当前组合没有此标准的结果，图中不标出。`;
  }

  function showUnitNote(text) {
    const note = byId("gap-unit-note");
    note.hidden = text === "";
    note.textContent = text;
  }

  // A chart without a single value says why, as the results do.
  function showNote(text) {
    showUnitNote("");
    byId("gap-chart").dataset.state = "none";
    byId("gap-chart").replaceChildren(
      Object.assign(document.createElement("p"), { className: "chart-note", textContent: text }),
    );
    byId("gap-minima").tBodies[0].replaceChildren();
  }

  function draw(curves, unit, results) {
    const host = byId("gap-chart");
    if (curves.every((curve) => curve.lowest === null)) {
      const reason = results.notes?.[standard];
      showNote(`${standard}: no value 无结果${reason ? `, ${reason}` : ""}`);
      return;
    }
    // The legend beside the plot on a wide drawing, under it (taller) on a narrow one.
    const { svg, width, narrow } = canvas(host, 300, {
      "data-chart": "gap-width",
      "data-standard": standard,
      role: "img",
      class: "chart gap-chart",
      "aria-describedby": "gap-minima",
    });
    const plot = { left: narrow ? 44 : 52, right: width - (narrow ? 12 : 160), top: 18, bottom: 250 };
    const widths = curves[0].widths;
    const shownU = (u) => web.uUnit.convert(u);
    const values = curves.flatMap((curve) => curve.u.filter((u) => u !== null)).map(shownU);
    // A unit without a value by this standard (SF6 by ISO 15099) has no place on the chart.
    const currentValue = standard === "Custom" ? results.custom?.value : results.values[standard];
    const currentU = typeof currentValue === "number" ? shownU(currentValue) : NaN;
    if (Number.isFinite(currentU)) values.push(currentU);
    showUnitNote(Number.isFinite(currentU) ? "" : noValueText(results));
    const axis = ticks(Math.min(...values), Math.max(...values), 5);
    const y = scale(Math.min(axis.marks[0], ...values), Math.max(...values, axis.marks.at(-1)), plot.bottom, plot.top);
    const x = scale(widths[0], widths.at(-1), plot.left, plot.right);

    svg.append(element("title", {}, `U against gas-space width 气体间隔层厚度, ${standard}`));
    for (const mark of axis.marks) {
      svg.append(
        element("line", { class: "grid", x1: plot.left, x2: plot.right, y1: y(mark), y2: y(mark) }),
        element(
          "text",
          { class: "tick", x: plot.left - 4, y: y(mark) + 4, "text-anchor": "end" },
          web.numbers.short(mark),
        ),
      );
    }
    for (const mm of widths.filter((w) => w % (narrow ? 4 : 2) === 0)) {
      svg.append(
        element(
          "text",
          { class: "tick", x: x(mm), y: plot.bottom + 16, "text-anchor": "middle" },
          web.numbers.short(mm),
        ),
      );
    }
    svg.append(
      element(
        "text",
        { class: "axis-name", x: plot.right, y: plot.bottom + 32, "text-anchor": "end" },
        "Gas-space width, mm 气体间隔层厚度",
      ),
      element("text", { class: "axis-name", x: 2, y: plot.top - 6 }, `U, ${web.uUnit.name()}`),
    );

    let legendLines = 0;
    curves.forEach((curve, c) => {
      const lowest = curve.lowest;
      let d = "";
      curve.u.forEach((u, i) => {
        if (u === null) return;
        d += `${d === "" || curve.u[i - 1] === null ? "M" : "L"}${x(curve.widths[i]).toFixed(1)},${y(shownU(u)).toFixed(1)}`;
      });
      const path = element("path", { class: `curve gas-${curve.gas}`, d, "data-gas": curve.gas });
      svg.append(path);
      // Under a narrow plot one line a gas, beside a wide one the caption, U and width apart;
      // one more line where U is still falling at an end.
      // Beside a wide plot the note takes two lines, to stay within the drawing.
      const falling = lowest && atAnEnd(curve);
      const lines = narrow
        ? [`${gases[c].caption}: ${lowestText(curve)}`, ...(falling ? ["U still falling there 仍在下降"] : [])]
        : [
            gases[c].caption,
            ...(lowest
              ? [`lowest 最低 ${uText(shownU(lowest.u))}`, `at ${widthText(lowest.width)} mm`]
              : [lowestText(curve)]),
            ...(falling ? ["U still falling there", "仍在下降"] : []),
          ];
      const legend = lines.map((line, l) =>
        narrow
          ? element(
              "text",
              { class: `legend gas-${curve.gas}`, x: plot.left - 40, y: plot.bottom + 56 + 18 * (legendLines + l) },
              line,
            )
          : element(
              "text",
              { class: `legend gas-${curve.gas}`, x: plot.right + 10, y: plot.top + 12 + 14 * l + 70 * c },
              line,
            ),
      );
      legendLines += lines.length;
      svg.append(...legend);
      if (!lowest) return;
      path.dataset.bestWidth = String(lowest.width);
      path.dataset.bestU = String(lowest.u);
      svg.append(
        element("circle", { class: `best gas-${curve.gas}`, cx: x(lowest.width), cy: y(shownU(lowest.u)), r: 4 }),
      );
    });

    // The unit on screen: its U at its gas spaces' mean width (their width when all are equal).
    const meanWidth = unit.gaps.reduce((sum, gap) => sum + gap.width, 0) / unit.gaps.length;
    const cx = x(Math.min(widths.at(-1), Math.max(widths[0], meanWidth)));
    const marker = element("g", {
      class: "current",
      "data-width": meanWidth,
      "data-u": standard === "Custom" ? results.custom?.value : results.values[standard],
    });
    if (Number.isFinite(currentU)) {
      marker.append(
        element("circle", { cx, cy: y(currentU), r: 6 }),
        // Its label on the side of the marker that has room for it.
        cx > (plot.left + plot.right) / 2
          ? element("text", { x: cx - 9, y: y(currentU) - 9, "text-anchor": "end" }, "This unit 当前")
          : element("text", { x: cx + 9, y: y(currentU) - 9 }, "This unit 当前"),
      );
    }
    svg.append(marker);
    if (narrow) {
      const height = Math.max(350, plot.bottom + 44 + 18 * legendLines);
      svg.setAttribute("height", String(height));
      svg.setAttribute("viewBox", `0 0 ${width} ${height}`);
    }
    host.replaceChildren(svg);
    showMinima(curves);
    host.dataset.state = "done";
  }

  // Runs the gases one task after another; a newer unit ends the older run.
  function compute(run, unit, results) {
    const curves = [];
    const next = () => {
      if (run !== generation) return;
      const reply = engine.gapWidths(unit, standard, gases[curves.length].gas);
      if (reply.error) {
        showNote(reply.error);
        return;
      }
      curves.push(reply);
      if (curves.length < gases.length) setTimeout(next);
      else draw(curves, unit, results);
    };
    next();
  }

  // The standards to choose from: "Custom" too while the unit has its own conditions, and
  // chosen when they are switched on, as the reader's own.
  function offerStandards(unit) {
    const hasCustom = unit.conditions !== undefined;
    if (hasCustom === hadCustom) return;
    hadCustom = hasCustom;
    const select = byId("gap-chart-standard");
    const custom = [...select.options].find((o) => o.value === "Custom");
    if (hasCustom) {
      if (!custom) select.append(new Option("Custom", "Custom"));
      standard = "Custom";
    } else {
      custom?.remove();
      if (standard === "Custom") standard = firstStandard;
    }
    select.value = standard;
  }

  // After the results of `unit` are painted: the next frame, then a task of its own.
  function follow(unit, results) {
    offerStandards(unit);
    latest = { unit, results };
    generation += 1;
    const run = generation;
    byId("gap-chart").dataset.state = "pending";
    if (unit.gaps.length === 0) {
      showNote("A single pane has no gas space to vary. 单片玻璃没有气体间隔层。");
      return;
    }
    afterPaint(() => compute(run, unit, results));
  }

  // `conditions` as the engine lists them: every standard, each with its method.
  function init(theEngine, conditions) {
    engine = theEngine;
    gases = web.vocabulary.chart_gases.map(({ name, fraction_percent: percent }) => {
      const { caption, chinese } = web.vocabulary.gas[name];
      const fraction = percent === 100 ? "" : ` ${web.numbers.short(percent)} %`;
      return { gas: name, caption: `${caption}${fraction} ${chinese}` };
    });
    standard = (conditions.find((c) => c.method === "detailed") ?? conditions[0]).standard;
    firstStandard = standard;
    const select = byId("gap-chart-standard");
    select.replaceChildren(...conditions.map((c) => new Option(c.standard, c.standard)));
    select.value = standard;
    select.addEventListener("change", () => {
      standard = select.value;
      redraw();
    });
    watch(byId("gap-chart"), redraw);
  }

  // Draws the last curves again, for another unit of U.
  function redraw() {
    if (latest) follow(latest.unit, latest.results);
  }

  web.gapChart = { init, follow, redraw };
})((window.TavriloWeb = window.TavriloWeb || {}));
