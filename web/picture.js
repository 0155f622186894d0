// The cross-section of the unit as SVG, outdoors on the left: panes (a laminate with its
// interlayers), coatings on their surfaces, gas spaces with their fillings. A click on a part (or Enter on it) asks for its
// fields through `onPick(target)`, target as "pane-2", "pane-2-coating-1" or "gap-1".
(function (web) {
  "use strict";

  const svgNs = "http://www.w3.org/2000/svg";
  // The drawing is as wide as its place on screen, within limits, so that its texts keep
  // their size on a phone instead of shrinking with the whole picture.
  const widest = 640;
  const narrowest = 300;
  // The height of the unit on screen; on paper it is lower, but never so low that a blend
  // along a narrow gas space prints smaller than 11.5 units (7.3 pt at the sheet's scale).
  const unitHeight = { screen: 150, paper: 110 };
  const smallestFillingOnPaper = 11.5;
  const rowHeight = 16; // one row of labels above or below the unit
  const labelGap = 5; // the least room between two labels in a row

  // On paper the drawing has this width of its own, which the sheet prints 72 mm wide.
  const paperWidth = 320;

  function viewFor(hostWidth) {
    const onPaper = web.paper.printing();
    const width = onPaper ? paperWidth : Math.round(Math.min(widest, Math.max(narrowest, hostWidth || widest)));
    const narrow = width < 480;
    return { width, narrow, onPaper, left: narrow ? 60 : 84, right: narrow ? 28 : 84 };
  }

  // Every pane and gas space has this much room whatever its thickness, so that its parts and
  // labels fit; the rest of the drawing is shared in proportion to the millimetres, so that a
  // thick pane stays thicker than a thin one however many layers there are.
  const baseWidth = { pane: 8, gap: 24 };
  // A thin unit is not blown up beyond the scale at which a common double unit fills the drawing.
  const fillingMm = 30;

  let view;

  function element(name, attributes, text) {
    const node = document.createElementNS(svgNs, name);
    for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, value);
    if (text !== undefined) node.textContent = text;
    return node;
  }

  function layersOf(unit) {
    const layers = [];
    unit.panes.forEach((value, p) => {
      if (p > 0) layers.push({ kind: "gap", mm: unit.gaps[p - 1].width, index: p - 1 });
      const { thickness, plies } = web.layers.pane(value);
      layers.push({ kind: "pane", mm: thickness, index: p, plies, text: String(value) });
    });
    return layers;
  }

  function layerWidths(layers) {
    const room = view.width - view.left - view.right;
    // Shares of the largest layer: their sum stays finite whatever the millimetres.
    const largest = Math.max(...layers.map((layer) => layer.mm));
    const shares = layers.map((layer) => layer.mm / largest);
    const free = room - layers.reduce((sum, layer) => sum + baseWidth[layer.kind], 0);
    const perShare = Math.min(free / shares.reduce((sum, share) => sum + share, 0), (room / fillingMm) * largest);
    return layers.map((layer, i) => baseWidth[layer.kind] + shares[i] * perShare);
  }

  // A text's width in the drawing, a little generous: labels are placed before the browser
  // lays them out, so that a change costs no layout of the page in the middle of it.
  function textWidth(text, size) {
    let width = 0;
    for (const character of text) {
      if (character.codePointAt(0) >= 0x2e80) width += size;
      else if (character === " ") width += 0.32 * size;
      else width += 0.66 * size;
    }
    return width;
  }

  // A label at `x`, anchored at its start, middle or end, in a row of labels.
  function label(x, anchor, text, size, attributes) {
    const width = textWidth(text, size);
    const left = anchor === "start" ? x : anchor === "end" ? x - width : x - width / 2;
    return { x, anchor, text, attributes, left, right: left + width, row: 0 };
  }

  // Puts labels into rows so that none touches another: each takes the first row where it
  // clears the one before it, after being moved inside the drawing if it reached beyond.
  // Returns the number of rows.
  function arrange(labels) {
    const rowEnds = [];
    for (const item of [...labels].sort((a, b) => a.left - b.left)) {
      const shift = Math.max(2 - item.left, 0) + Math.min(view.width - 2 - item.right, 0);
      item.left += shift;
      item.right += shift;
      item.x += shift;
      let row = rowEnds.findIndex((end) => end + labelGap <= item.left);
      if (row < 0) row = rowEnds.push(-Infinity) - 1;
      rowEnds[row] = item.right;
      item.row = row;
    }
    return rowEnds.length;
  }

  // A part's texts are what its name already says (the name tells which layer it is): hidden
  // from assistive technology, so that they are not read twice nor taken for another name.
  function labelText(item, y) {
    return element(
      "text",
      { x: item.x, y, "text-anchor": item.anchor, "aria-hidden": "true", ...item.attributes },
      item.text,
    );
  }

  // On a narrow drawing the caption runs upwards along the edge, to leave room for the unit.
  function sideCaption(outdoor, english, chinese, edge, layout) {
    const middle = layout.top + layout.unitHeight / 2;
    if (view.narrow) {
      const x = outdoor ? 14 : view.width - 8;
      return element(
        "text",
        { x, y: middle, "text-anchor": "middle", class: "side", transform: `rotate(-90 ${x} ${middle})` },
        `${english} ${chinese}`,
      );
    }
    const x = outdoor ? edge - 12 : edge + 12;
    const text = element("text", { x, y: middle - 8, "text-anchor": outdoor ? "end" : "start", class: "side" });
    text.append(element("tspan", { x, dy: 0 }, english), element("tspan", { x, dy: 22, lang: "zh" }, chinese));
    return text;
  }

  function clickable(group, target, name) {
    group.setAttribute("data-target", target);
    group.setAttribute("role", "button");
    group.setAttribute("tabindex", "0");
    group.setAttribute("aria-label", name);
    group.classList.add("part");
    return group;
  }

  // Where every part and label goes; nothing is drawn yet.
  function plan(unit, clear) {
    const layers = layersOf(unit);
    const widths = layerWidths(layers);
    const total = widths.reduce((sum, width) => sum + width, 0);
    let x = view.left + (view.width - view.left - view.right - total) / 2;
    const parts = [];
    const above = [];
    const surfaces = [];
    const millimetres = [];
    layers.forEach((layer, i) => {
      const part = { ...layer, x, width: widths[i], coatings: [] };
      if (layer.kind === "gap") {
        part.filling = fillingText(unit.gaps[layer.index]);
        part.across = textWidth(part.filling, 14) + 8 <= part.width;
      }
      const middle = x + widths[i] / 2;
      part.millimetres = label(middle, "middle", web.numbers.short(layer.mm), 13, {
        class: layer.kind === "pane" ? "thickness" : "width",
      });
      millimetres.push(part.millimetres);
      if (layer.kind === "pane") {
        [0, 1].forEach((side) => {
          const surface = 2 * layer.index + side + 1;
          const face = side === 0 ? x : x + widths[i];
          surfaces.push(label(face, "middle", String(surface), 12, { class: "surface" }));
          const emissivity = unit.emissivity[surface - 1];
          if (emissivity === clear) return;
          const text = `ε ${web.numbers.emissivity(emissivity)}`;
          const coating = {
            side,
            surface,
            label: label(face, side === 0 ? "end" : "start", text, 13, { class: "emissivity" }),
          };
          above.push(coating.label);
          part.coatings.push(coating);
        });
      }
      parts.push(part);
      x += widths[i];
    });
    const aboveRows = Math.max(1, arrange(above));
    const surfaceRows = arrange(surfaces);
    const millimetreRows = arrange(millimetres);
    const top = 8 + aboveRows * rowHeight + 6;
    const fillingsAlong = parts.filter((part) => part.kind === "gap" && !part.across);
    const height = view.onPaper
      ? Math.max(
          unitHeight.paper,
          ...fillingsAlong.map((part) => 12 + (textWidth(part.filling, 14) * smallestFillingOnPaper) / 14),
        )
      : unitHeight.screen;
    const bottom = top + height;
    const surfaceY = bottom + 16;
    const millimetreY = surfaceY + surfaceRows * rowHeight + 6;
    return {
      parts,
      surfaces,
      top,
      bottom,
      surfaceY,
      millimetreY,
      unitHeight: height,
      start: parts[0].x,
      end: x,
      // Rows above the unit count upwards from it.
      aboveY: (row) => top - 8 - row * rowHeight,
      height: millimetreY + (millimetreRows - 1) * rowHeight + 10,
    };
  }

  // A laminate's interlayers across its pane, each where its plies put it and never thinner
  // than a line that can be seen, so that a thin film in a thick pane still shows.
  const thinnestInterlayer = 2.5;

  function interlayers(part, layout) {
    const perMm = part.width / part.mm;
    const strips = [];
    let x = part.x;
    for (const ply of part.plies) {
      const width = ply.thickness * perMm;
      if (ply.material !== "glass") {
        const shown = Math.min(part.width / 3, Math.max(width, thinnestInterlayer));
        const strip = element("rect", {
          x: x + width / 2 - shown / 2,
          y: layout.top,
          width: shown,
          height: layout.unitHeight,
          class: `interlayer interlayer-${ply.material.toLowerCase()}`,
        });
        strip.append(element("title", {}, `${ply.material} ${web.numbers.short(ply.thickness)} mm`));
        strips.push(strip);
      }
      x += width;
    }
    return strips;
  }

  function drawPane(svg, part, layout) {
    const number = part.index + 1;
    const mm = `${part.millimetres.text} mm`;
    const name = part.plies
      ? `Pane ${number}, laminated ${part.text} 夹层玻璃 ${number}`
      : `Pane ${number}, ${mm} 玻璃 ${number}`;
    const group = clickable(element("g", {}), `pane-${number}`, name);
    group.append(
      element("rect", { x: part.x, y: layout.top, width: part.width, height: layout.unitHeight, class: "glass" }),
    );
    if (part.plies) group.append(...interlayers(part, layout));
    group.append(labelText(part.millimetres, layout.millimetreY + part.millimetres.row * rowHeight));
    svg.append(group);
    // Each strip lies inside its pane, along its face, clear of the gas space beside it.
    for (const { side, surface, label: text } of part.coatings) {
      const coating = clickable(
        element("g", {}),
        `pane-${number}-coating-${side}`,
        `Coating on surface ${surface}, ${text.text} 第 ${surface} 面镀膜`,
      );
      const stripX = side === 0 ? part.x + 1 : part.x + part.width - 4;
      coating.append(
        element("rect", { x: stripX, y: layout.top, width: 3, height: layout.unitHeight, class: "coating" }),
      );
      coating.append(labelText(text, layout.aboveY(text.row)));
      svg.append(coating);
    }
  }

  // "Air", "Ar 90%", or a blend as "Ar 60% Kr 30%".
  function fillingText(gap) {
    const gases = web.layers.gases(gap);
    return gases.length === 0
      ? web.vocabulary.gas.air.label
      : gases.map(({ gas, percent }) => `${web.vocabulary.gas[gas].label} ${web.numbers.short(percent)}%`).join(" ");
  }

  function drawGap(svg, part, gap, layout) {
    const number = part.index + 1;
    const gases = web.layers.gases(gap);
    const filling = part.filling;
    const group = clickable(
      element("g", {}),
      `gap-${number}`,
      `Gas space ${number}, ${part.millimetres.text} mm ${filling} 气体间隔层 ${number}`,
    );
    const first = gases.length === 0 ? "air" : gases[0].gas;
    group.append(
      element("rect", {
        x: part.x + 0.75,
        y: layout.top,
        width: part.width - 1.5,
        height: layout.unitHeight,
        class: `gas gas-${first}`,
      }),
    );
    const middle = part.x + part.width / 2;
    const centre = layout.top + layout.unitHeight / 2;
    // A blend along a narrow space is made smaller until it fits the height of the unit.
    const along = Math.min(14, (14 * (layout.unitHeight - 12)) / textWidth(filling, 14));
    group.append(
      element(
        "text",
        part.across
          ? { x: middle, y: centre + 5, "text-anchor": "middle", class: "filling", "aria-hidden": "true" }
          : {
              x: middle,
              y: centre,
              "text-anchor": "middle",
              "dominant-baseline": "central",
              class: "filling",
              "aria-hidden": "true",
              style: `font-size: ${along.toFixed(1)}px`,
              transform: `rotate(-90 ${middle} ${centre})`,
            },
        filling,
      ),
    );
    group.append(labelText(part.millimetres, layout.millimetreY + part.millimetres.row * rowHeight));
    svg.append(group);
  }

  // A small sign of the unit's tilt beside the heading: the glass at its angle over a level
  // line, with a tick on its outdoor face, and the degrees.
  let tiltShown = null;

  function drawTilt(tilt) {
    if (tilt === tiltShown) return;
    tiltShown = tilt;
    const angle = (tilt * Math.PI) / 180;
    const [cx, cy, half] = [22, 19, 14];
    const along = [Math.cos(angle), -Math.sin(angle)];
    const outdoor = [-Math.sin(angle), -Math.cos(angle)];
    const round = (value) => Math.round(value * 100) / 100;
    const degrees = `${web.numbers.short(tilt)}°`;
    const glyph = element("svg", {
      viewBox: "0 0 88 38",
      role: "img",
      "aria-label": `Tilt ${degrees} from horizontal 与水平面夹角 ${degrees}`,
      "data-tilt": String(tilt),
    });
    glyph.append(
      element("line", { x1: 2, y1: 35, x2: 44, y2: 35, class: "ground" }),
      element("line", {
        x1: round(cx - half * along[0]),
        y1: round(cy - half * along[1]),
        x2: round(cx + half * along[0]),
        y2: round(cy + half * along[1]),
        class: "glass",
      }),
      element("line", {
        x1: round(cx + 3 * outdoor[0]),
        y1: round(cy + 3 * outdoor[1]),
        x2: round(cx + 11 * outdoor[0]),
        y2: round(cy + 11 * outdoor[1]),
        class: "outdoor",
      }),
      element("text", { x: 48, y: 24 }, degrees),
    );
    document.getElementById("tilt-glyph").replaceChildren(glyph);
  }

  let lastDrawing = null;
  // The width of the picture's place, kept up to date by a ResizeObserver: reading it from the
  // layout on every change would force the browser to lay out the page in the middle of it.
  let hostWidth = null;
  let watcher = null;

  // The first drawing takes the widest view; the observer reports the real width before the
  // page is first painted, and the picture is drawn again if that needs another view. The width
  // of its place on paper is no width for the screen.
  function watch(host) {
    if (watcher) return;
    watcher = new ResizeObserver(([entry]) => {
      if (web.paper.printing()) return;
      hostWidth = entry.contentRect.width;
      if (lastDrawing && viewFor(hostWidth).width !== view.width) draw(...lastDrawing);
    });
    watcher.observe(host);
    web.paper.follow(() => draw(...lastDrawing));
  }

  // Replaces the picture in `host` with the one of `unit`. Its parts come in the document, and
  // so in the order of the Tab key, from outdoors to indoors, each pane before its coatings.
  function draw(host, unit, clear, onPick) {
    watch(host);
    lastDrawing = [host, unit, clear, onPick];
    drawTilt(unit.tilt ?? 90);
    view = viewFor(hostWidth);
    const layout = plan(unit, clear);
    const svg = element("svg", {
      viewBox: `0 0 ${view.width} ${layout.height}`,
      class: "section",
      "aria-labelledby": "picture-svg-title",
    });
    svg.append(
      element(
        "title",
        { id: "picture-svg-title" },
        "Cross-section of the unit, outdoors on the left 中空玻璃截面，左侧为室外",
      ),
    );
    svg.append(
      sideCaption(true, "Outdoor", "室外侧", layout.start, layout),
      sideCaption(false, "Indoor", "室内侧", layout.end, layout),
    );
    svg.append(
      element(
        "text",
        { x: layout.start - 10, y: layout.surfaceY, "text-anchor": "end", class: "legend" },
        view.narrow ? "面" : "Surface 面",
      ),
    );
    svg.append(
      element("text", { x: layout.start - 10, y: layout.millimetreY, "text-anchor": "end", class: "legend" }, "mm"),
    );
    for (const surface of layout.surfaces) svg.append(labelText(surface, layout.surfaceY + surface.row * rowHeight));
    for (const part of layout.parts) {
      if (part.kind === "pane") drawPane(svg, part, layout);
      else drawGap(svg, part, unit.gaps[part.index], layout);
    }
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
