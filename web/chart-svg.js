// What the page's charts share: SVG elements, a drawing as wide as its place on screen (so
// that its texts keep their size on a phone), and round axis steps.
(function (web) {
  "use strict";

  const svgNs = "http://www.w3.org/2000/svg";

  function element(name, attributes = {}, text) {
    const node = document.createElementNS(svgNs, name);
    for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, value);
    if (text !== undefined) node.textContent = text;
    return node;
  }

  // The width of each chart's place, as the browser last laid it out. Read from a resize
  // observer, not from the element: asking an element for its width in the middle of a change
  // makes the browser lay out the whole page there and then.
  const placeWidths = new WeakMap();
  const printing = matchMedia("print");
  // On paper a printed chart is as wide as the narrowest on screen, which the sheet prints 78 mm
  // wide; a chart the sheet leaves out keeps its screen drawing.
  const paperWidth = 320;
  const printedHosts = new WeakSet();
  const drawingWidth = (host) =>
    web.paper.printing() && printedHosts.has(host)
      ? paperWidth
      : Math.round(Math.min(640, Math.max(320, placeWidths.get(host) ?? 640)));

  // Calls `redraw()` whenever the place of `host` is laid out at a width that gives another
  // drawing than the one it holds, and, for a chart on the printed sheet (`printed`), when the
  // page goes to paper and back.
  function watch(host, redraw, { printed = false } = {}) {
    new ResizeObserver(([entry]) => {
      // The sheet gives the chart a size of its own: paper is no place to follow.
      if (printing.matches || web.paper.printing()) return;
      placeWidths.set(host, entry.contentRect.width);
      const drawn = host.firstElementChild?.getAttribute("width");
      if (drawn !== null && drawn !== undefined && Number(drawn) !== drawingWidth(host)) redraw();
    }).observe(host);
    if (printed) {
      printedHosts.add(host);
      web.paper.follow(redraw);
    }
  }

  // A drawing `height` high and as wide as the place of `host`, between 320 and 640 px; a
  // printed chart on paper, 320.
  function canvas(host, height, attributes) {
    const width = drawingWidth(host);
    const svg = element("svg", { viewBox: `0 0 ${width} ${height}`, width, height, ...attributes });
    return { svg, width, height, narrow: width < 480 };
  }

  // Runs `work` after the frame now being prepared is painted, in a task of its own.
  function afterPaint(work) {
    requestAnimationFrame(() => setTimeout(work));
  }

  // Axis marks at 1, 2 or 5 times a power of ten, about `count` of them over [low, high].
  function ticks(low, high, count) {
    const raw = (high - low) / Math.max(1, count);
    const power = 10 ** Math.floor(Math.log10(raw));
    const step = [1, 2, 5, 10].map((m) => m * power).find((s) => s >= raw) ?? 10 * power;
    const marks = [];
    for (let value = Math.ceil(low / step) * step; value <= high + step * 1e-9; value += step) {
      marks.push(Math.abs(value) < step * 1e-9 ? 0 : value);
    }
    return { step, marks };
  }

  // A linear map of [domain0, domain1] onto [range0, range1].
  function scale(domain0, domain1, range0, range1) {
    const factor = (range1 - range0) / (domain1 - domain0 || 1);
    return (value) => range0 + (value - domain0) * factor;
  }

  web.chartSvg = { element, watch, canvas, afterPaint, ticks, scale };
})((window.TavriloWeb = window.TavriloWeb || {}));
