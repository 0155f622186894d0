// The temperature profile through the unit as SVG, outdoor air on the left to indoor air on the
// right: panes and gas spaces to scale, the surface temperatures of the engine's make-up record
// joined by straight lines, and the dew point of the indoor air as a dashed line, so that a glass
// colder than it shows at once that it mists. Draws figures given to it; computes none.
(function (web) {
  "use strict";

  const { element, canvas, ticks, scale } = web.chartSvg;

  // `unit` in its batch-line form; `record` the standard's make-up as the batch --detail gives
  // it; `texts` the same figures as the engine writes them, with the dew point and `mists`;
  // `humidityText` the indoor relative humidity as the reader typed it.
  function draw(host, { unit, record, texts, humidityText }) {
    // On paper the plot is lower, to leave room on the sheet for the rest of the unit.
    const { svg, width, height, narrow } = canvas(host, web.paper.printing() ? 180 : 300, {
      "data-chart": "temperature-profile",
      "data-standard": texts.standard,
      role: "img",
      class: "chart profile-chart",
      "aria-describedby": "profile-description",
    });
    // The dew point's legend has the strip above the plot to itself, clear of every surface's label.
    const plot = { left: narrow ? 38 : 46, right: width - 10, top: 34, bottom: height - 48 };
    const airRoom = narrow ? 34 : 60;

    // Layers from outdoors: pane, gas space, pane, ...; each surface at a pane's face.
    const layers = [];
    unit.panes.forEach((value, p) => {
      layers.push({ kind: "pane", mm: web.layers.pane(value).thickness });
      if (p < unit.gaps.length) layers.push({ kind: "gap", mm: unit.gaps[p].width });
    });
    const totalMm = layers.reduce((sum, layer) => sum + layer.mm, 0);
    const x = scale(0, totalMm, plot.left + airRoom, plot.right - airRoom);

    const temperatures = record.surface_temperatures_C;
    const all = [record.outdoor_air_C, record.indoor_air_C, texts.dew_point_C, ...temperatures];
    // About one mark for every 36 units of height: six on screen, fewer in the lower plot on paper.
    const axis = ticks(Math.min(...all), Math.max(...all), Math.round((plot.bottom - plot.top) / 36));
    const low = Math.min(...all) - axis.step / 2;
    const high = Math.max(...all) + axis.step / 2;
    const y = scale(low, high, plot.bottom, plot.top);

    svg.append(element("title", {}, `Temperature profile 温度分布, ${texts.standard}`));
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
    svg.append(element("text", { class: "axis-name", x: 2, y: plot.top - 6 }, "°C"));

    // Panes to scale, with the surfaces' positions.
    const faces = [];
    let at = 0;
    for (const layer of layers) {
      if (layer.kind === "pane") {
        const left = x(at);
        const right = Math.max(x(at + layer.mm), left + 2);
        svg.append(
          element("rect", {
            class: "glass",
            x: left,
            y: plot.top,
            width: right - left,
            height: plot.bottom - plot.top,
          }),
        );
        faces.push(left, right);
      }
      at += layer.mm;
    }

    const points = [
      [plot.left, y(record.outdoor_air_C)],
      ...faces.map((fx, s) => [fx, y(temperatures[s])]),
      [plot.right, y(record.indoor_air_C)],
    ];
    svg.append(
      element("path", {
        class: "profile",
        d: "M" + points.map(([px, py]) => `${px.toFixed(1)},${py.toFixed(1)}`).join("L"),
      }),
    );

    const dew = y(texts.dew_point_C);
    svg.append(
      element("line", {
        class: "dew",
        x1: plot.left,
        x2: plot.right,
        y1: dew,
        y2: dew,
        "data-dew-point": texts.dew_point_C,
      }),
      element("line", { class: "dew", x1: plot.right - 22, x2: plot.right, y1: 9, y2: 9 }),
      element(
        "text",
        { class: "dew-label", x: plot.right - 26, y: 13, "text-anchor": "end" },
        `Dew point 露点 ${texts.dew_point} °C (${humidityText} % RH)`,
      ),
    );

    // The surfaces with the engine's texts: outdoor faces labelled to the left of their pane,
    // room-side faces to the right, so that the two faces of a thin pane stay apart.
    faces.forEach((fx, s) => {
      const last = s === faces.length - 1;
      const point = element("circle", {
        class: last ? `surface-point indoor-glass${texts.mists ? " mists" : ""}` : "surface-point",
        cx: fx,
        cy: y(temperatures[s]),
        r: last ? 5 : 3.5,
        "data-surface": s + 1,
        "data-temperature": temperatures[s],
      });
      point.append(element("title", {}, `Surface ${s + 1}: ${texts.surfaces[s]} °C`));
      const outdoorFace = s % 2 === 0;
      svg.append(
        point,
        element(
          "text",
          {
            class: "surface-temperature",
            x: fx + (outdoorFace ? -4 : 4),
            y: y(temperatures[s]) + (outdoorFace ? -7 : 15),
            "text-anchor": outdoorFace ? "end" : "start",
          },
          texts.surfaces[s],
        ),
      );
    });

    svg.append(
      element("text", { class: "air", x: plot.left + 2, y: plot.bottom + 18 }, narrow ? "Out 室外" : "Outdoor 室外"),
      element("text", { class: "air", x: plot.left + 2, y: plot.bottom + 34 }, `${texts.outdoor_air} °C`),
      element(
        "text",
        { class: "air", x: plot.right - 2, y: plot.bottom + 18, "text-anchor": "end" },
        narrow ? "In 室内" : "Indoor 室内",
      ),
      element(
        "text",
        { class: "air", x: plot.right - 2, y: plot.bottom + 34, "text-anchor": "end" },
        `${texts.indoor_air} °C`,
      ),
    );
    host.replaceChildren(svg);
    document.getElementById("profile-description").textContent =
      `${texts.standard}: outdoor air ${texts.outdoor_air} °C; surfaces from outdoors ${texts.surfaces.join(", ")} °C; indoor air ${texts.indoor_air} °C. ` +
      `Dew point ${texts.dew_point} °C at ${humidityText} % RH: the indoor glass ${texts.mists ? "mists" : "stays dry"}. ` +
      `室外 ${texts.outdoor_air} °C，各表面 ${texts.surfaces.join("、")} °C，室内 ${texts.indoor_air} °C；露点 ${texts.dew_point} °C。`;
  }

  web.profileChart = { draw };
})((window.TavriloWeb = window.TavriloWeb || {}));
