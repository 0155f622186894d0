// The cross-section of the unit as SVG, outdoors on the left: panes, coatings on their
// surfaces, gas spaces with their fillings. A click on a part (or Enter on it) asks for its
// fields through `onPick(target)`, target as "pane-2", "pane-2-coating-1" or "gap-1".
(function (web) {
  "use strict";

  const svgNs = "http://www.w3.org/2000/svg";
  // The drawing is as wide as its place on screen, within limits, so that its texts keep
  // their size on a phone instead of shrinking with the whole picture.
  const widest = 640;
  const narrowest = 330;
  let view;

  function viewFor(hostWidth) {
    const width = Math.round(Math.min(widest, Math.max(narrowest, hostWidth || widest)));
    const narrow = width < 480;
    return { width, narrow, height: 270, left: narrow ? 64 : 78, right: narrow ? 30 : 78, top: 46, bottom: 214 };
  }
  const minimumWidth = { pane: 14, gap: 46 };
  const gasSymbol = { air: "Air", argon: "Ar", krypton: "Kr", xenon: "Xe", sf6: "SF6" };

  function element(name, attributes, text) {
    const node = document.createElementNS(svgNs, name);
    for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, value);
    if (text !== undefined) node.textContent = text;
    return node;
  }

  // Widths in the drawing: in proportion to the millimetres, but no layer too thin to see or
  // to label; the thin ones take their minimum and the rest share what is left. A thin unit is
  // not blown up beyond the scale at which a common double unit fills the drawing.
  const fillingMm = 24;

  function layerWidths(layers) {
    const room = view.width - view.left - view.right;
    let fixed = new Set();
    for (;;) {
      const fixedWidth = [...fixed].reduce((sum, i) => sum + minimumWidth[layers[i].kind], 0);
      const freeMm = layers.reduce((sum, layer, i) => (fixed.has(i) ? sum : sum + layer.mm), 0);
      const scale = Math.min(room / fillingMm, freeMm > 0 ? (room - fixedWidth) / freeMm : 0);
      const tooThin = layers.findIndex((layer, i) => !fixed.has(i) && layer.mm * scale < minimumWidth[layer.kind]);
      if (tooThin < 0) return layers.map((layer, i) => (fixed.has(i) ? minimumWidth[layer.kind] : layer.mm * scale));
      fixed.add(tooThin);
    }
  }

  function layersOf(unit) {
    const layers = [];
    unit.panes.forEach((mm, p) => {
      if (p > 0) layers.push({ kind: "gap", mm: unit.gaps[p - 1].width, index: p - 1 });
      layers.push({ kind: "pane", mm, index: p });
    });
    return layers;
  }

  // On a narrow drawing the caption runs upwards along the edge, to leave room for the unit.
  function sideCaption(outdoor, english, chinese, edge) {
    const middle = (view.top + view.bottom) / 2;
    if (view.narrow) {
      const x = outdoor ? 14 : view.width - 8;
      return element("text", { x, y: middle, "text-anchor": "middle", class: "side", transform: `rotate(-90 ${x} ${middle})` }, `${english} ${chinese}`);
    }
    const x = outdoor ? edge - 12 : edge + 12;
    const text = element("text", { x, y: middle - 8, "text-anchor": outdoor ? "end" : "start", class: "side" });
    text.append(element("tspan", { x, dy: 0 }, english), element("tspan", { x, dy: 22, lang: "zh" }, chinese));
    return text;
  }

  function clickable(group, target, label) {
    group.setAttribute("data-target", target);
    group.setAttribute("role", "button");
    group.setAttribute("tabindex", "0");
    group.setAttribute("aria-label", label);
    group.classList.add("part");
    return group;
  }

  function drawGap(svg, x, width, gap, number) {
    const group = clickable(element("g", {}), `gap-${number}`, `Gas space ${number} 气体间隔层 ${number}`);
    group.append(element("rect", { x, y: view.top, width, height: view.bottom - view.top, class: `gas gas-${gap.gas}` }));
    const middle = x + width / 2;
    const filling = gap.gas === "air" ? gasSymbol.air : `${gasSymbol[gap.gas]} ${web.numbers.short(gap.fraction)}%`;
    group.append(element("text", { x: middle, y: view.top + 20, "text-anchor": "middle", class: "width" }, `${web.numbers.short(gap.width)} mm`));
    const vertical = width < 70;
    group.append(element("text", vertical
      ? { x: middle, y: (view.top + view.bottom) / 2 + 10, "text-anchor": "middle", class: "filling", transform: `rotate(-90 ${middle} ${(view.top + view.bottom) / 2 + 10})` }
      : { x: middle, y: (view.top + view.bottom) / 2 + 6, "text-anchor": "middle", class: "filling" }, filling));
    svg.append(group);
  }

  function drawPane(svg, x, width, unit, p, clear) {
    const number = p + 1;
    const group = clickable(element("g", {}), `pane-${number}`, `Pane ${number} 玻璃 ${number}`);
    group.append(element("rect", { x, y: view.top, width, height: view.bottom - view.top, class: "glass" }));
    group.append(element("text", { x: x + width / 2, y: view.bottom + 42, "text-anchor": "middle", class: "thickness" }, `${web.numbers.short(unit.panes[p])}`));
    svg.append(group);
    [0, 1].forEach((side) => {
      const surface = 2 * p + side + 1;
      const faceX = side === 0 ? x : x + width;
      svg.append(element("text", { x: faceX, y: view.bottom + 18, "text-anchor": "middle", class: "surface" }, String(surface)));
      const emissivity = unit.emissivity[2 * p + side];
      if (emissivity === clear) return;
      const coating = clickable(element("g", {}), `pane-${number}-coating-${side}`, `Coating on surface ${surface} 第 ${surface} 面镀膜`);
      const lineX = side === 0 ? x + 2 : x + width - 2;
      coating.append(element("rect", { x: lineX - 2.5, y: view.top, width: 5, height: view.bottom - view.top, class: "coating" }));
      // Both faces of a gas space coated: their labels reach into the same space, so the
      // second one goes a line higher.
      const facingCoated = side === 0 && p > 0 && unit.emissivity[2 * p - 1] !== clear;
      const labelY = view.top - (facingCoated ? 26 : 10);
      coating.append(element("text", { x: lineX, y: labelY, "text-anchor": side === 0 ? "end" : "start", class: "emissivity" }, `ε ${web.numbers.emissivity(emissivity)}`));
      svg.append(coating);
    });
  }

  let lastDrawing = null;
  // The width of the picture's place, kept up to date by a ResizeObserver: reading it from the
  // layout on every change would force the browser to lay out the page in the middle of it.
  let hostWidth = null;
  let watcher = null;

  // The first drawing takes the widest view; the observer reports the real width before the
  // page is first painted, and the picture is drawn again if that needs another view.
  function watch(host) {
    if (watcher) return;
    watcher = new ResizeObserver(([entry]) => {
      hostWidth = entry.contentRect.width;
      if (lastDrawing && viewFor(hostWidth).width !== view.width) draw(...lastDrawing);
    });
    watcher.observe(host);
  }

  // Replaces the picture in `host` with the one of `unit`.
  function draw(host, unit, clear, onPick) {
    watch(host);
    lastDrawing = [host, unit, clear, onPick];
    view = viewFor(hostWidth);
    const svg = element("svg", { viewBox: `0 0 ${view.width} ${view.height}`, class: "section", "aria-labelledby": "picture-svg-title" });
    svg.append(element("title", { id: "picture-svg-title" }, "Cross-section of the unit, outdoors on the left 中空玻璃截面，左侧为室外"));
    const layers = layersOf(unit);
    const widths = layerWidths(layers);
    const total = widths.reduce((sum, width) => sum + width, 0);
    const start = view.left + (view.width - view.left - view.right - total) / 2;
    svg.append(sideCaption(true, "Outdoor", "室外侧", start), sideCaption(false, "Indoor", "室内侧", start + total));
    svg.append(element("text", { x: start - 10, y: view.bottom + 18, "text-anchor": "end", class: "legend" }, view.narrow ? "面" : "Surface 面"));
    svg.append(element("text", { x: start - 10, y: view.bottom + 42, "text-anchor": "end", class: "legend" }, "mm"));
    let x = start;
    layers.forEach((layer, i) => {
      if (layer.kind === "gap") drawGap(svg, x, widths[i], unit.gaps[layer.index], layer.index + 1);
      x += widths[i];
    });
    x = start;
    layers.forEach((layer, i) => {
      if (layer.kind === "pane") drawPane(svg, x, widths[i], unit, layer.index, clear);
      x += widths[i];
    });
    const pick = (event) => {
      const part = event.target.closest("[data-target]");
      if (part) onPick(part.getAttribute("data-target"));
    };
    svg.addEventListener("click", pick);
    svg.addEventListener("keydown", (event) => {
      if (event.key === "Enter" || event.key === " ") {
        event.preventDefault();
        pick(event);
      }
    });
    host.replaceChildren(svg);
  }

  web.picture = { draw };
})((window.TavriloWeb = window.TavriloWeb || {}));
