// The window as SVG, to scale: the frame and its bars in one colour, the glass fields the engine
// found between them, the outer width and height as dimension lines, and the size of a field.
(function (web) {
  "use strict";

  const svgNs = "http://www.w3.org/2000/svg";
  const widest = 320;
  const narrowest = 260;
  const tallest = 360; // the drawing of a tall window, in pixels
  const margin = { left: 8, top: 8, right: 80, bottom: 40 }; // room for the dimensions
  // On paper, a size of its own, which the sheet prints 44 mm wide.
  const paper = { width: 180, tallest: 110 };

  function element(name, attributes, text) {
    const node = document.createElementNS(svgNs, name);
    for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, value);
    if (text !== undefined) node.textContent = text;
    return node;
  }

  const mm = (value) => `${web.numbers.short(Math.round(value * 10) / 10)}`;

  // A dimension line with ticks at both ends and its text beside it.
  function dimension(x1, y1, x2, y2, text, vertical) {
    const group = element("g", { class: "dimension" });
    group.append(element("line", { x1, y1, x2, y2 }));
    const tick = 5;
    for (const [x, y] of [
      [x1, y1],
      [x2, y2],
    ]) {
      group.append(
        vertical
          ? element("line", { x1: x - tick, y1: y, x2: x + tick, y2: y })
          : element("line", { x1: x, y1: y - tick, x2: x, y2: y + tick }),
      );
    }
    const label = vertical
      ? element("text", { x: x1 + 8, y: (y1 + y2) / 2, "dominant-baseline": "middle" }, text)
      : element("text", { x: (x1 + x2) / 2, y: y1 + 16, "text-anchor": "middle" }, text);
    group.append(label);
    return group;
  }

  // The last drawing, and the width it had on screen: back from paper, the place of the drawing
  // may still be laid out for paper when it is drawn again.
  let last = null;
  web.paper.follow(() => last && draw(last.host, last.opening, last.figures, last.screenWidth));

  // `opening` is the batch line's "window" of the unit, `figures` the engine's reply for it;
  // `screenWidth` the drawing's width on screen, when not the width of its place.
  function draw(host, opening, figures, screenWidth) {
    const onPaper = web.paper.printing();
    const onScreen = screenWidth ?? Math.round(Math.min(widest, Math.max(narrowest, host.clientWidth || widest)));
    const width = onPaper ? paper.width : onScreen;
    last = { host, opening, figures, screenWidth: onPaper ? last?.screenWidth : onScreen };
    const roomX = width - margin.left - margin.right;
    const scale = Math.min(roomX / opening.width_mm, (onPaper ? paper.tallest : tallest) / opening.height_mm);
    const w = opening.width_mm * scale;
    const h = opening.height_mm * scale;
    const height = Math.ceil(margin.top + h + margin.bottom);
    const frame =
      typeof opening.frame_mm === "number" ? { left: opening.frame_mm, top: opening.frame_mm } : opening.frame_mm;
    const bar = opening.bar_mm ?? 0;
    const columns = (opening.mullions ?? 0) + 1;
    const rows = (opening.transoms ?? 0) + 1;
    const fieldW = figures.field_width_mm;
    const fieldH = figures.field_height_mm;

    const svg = element("svg", {
      viewBox: `0 0 ${width} ${height}`,
      width,
      height,
      class: "window-svg",
      role: "img",
      "aria-label": `Window ${mm(opening.width_mm)} × ${mm(opening.height_mm)} mm, ${columns * rows} glass fields of ${mm(fieldW)} × ${mm(fieldH)} mm 整窗`,
    });
    const x0 = margin.left;
    const y0 = margin.top;
    svg.append(element("rect", { class: "frame", x: x0, y: y0, width: w, height: h }));
    for (let row = 0; row < rows; row++) {
      for (let column = 0; column < columns; column++) {
        const x = x0 + (frame.left + column * (fieldW + bar)) * scale;
        const y = y0 + (frame.top + row * (fieldH + bar)) * scale;
        svg.append(element("rect", { class: "glass", x, y, width: fieldW * scale, height: fieldH * scale }));
      }
    }
    // The size of a field, in the first one when it fits there.
    const fieldText = `${mm(fieldW)} × ${mm(fieldH)}`;
    if (fieldW * scale > fieldText.length * 7 && fieldH * scale > 20) {
      svg.append(
        element(
          "text",
          {
            class: "field-size",
            x: x0 + (frame.left + fieldW / 2) * scale,
            y: y0 + (frame.top + fieldH / 2) * scale,
            "text-anchor": "middle",
            "dominant-baseline": "middle",
          },
          fieldText,
        ),
      );
    }
    svg.append(dimension(x0, y0 + h + 14, x0 + w, y0 + h + 14, `${mm(opening.width_mm)} mm`, false));
    svg.append(dimension(x0 + w + 14, y0, x0 + w + 14, y0 + h, `${mm(opening.height_mm)} mm`, true));
    host.replaceChildren(svg);
    fitTexts(svg);
  }

  // The margins are reckoned for the usual fonts; a wider one would cut the height's text at the
  // drawing's edge, so the drawing grows to the texts as the browser sets them.
  function fitTexts(svg) {
    let right = Number(svg.getAttribute("width"));
    let bottom = Number(svg.getAttribute("height"));
    for (const text of svg.querySelectorAll("text")) {
      const box = text.getBBox();
      right = Math.max(right, Math.ceil(box.x + box.width + 2));
      bottom = Math.max(bottom, Math.ceil(box.y + box.height + 2));
    }
    svg.setAttribute("width", right);
    svg.setAttribute("height", bottom);
    svg.setAttribute("viewBox", `0 0 ${right} ${bottom}`);
  }

  web.windowDrawing = { draw };
})((window.TavriloWeb = window.TavriloWeb || {}));
