// Values that the engine computes with but that no real unit has: a note beside the results
// names them with the usual range, so that a slip of the keyboard (a gas space of 100 mm where
// 10 was meant) is not taken for a result. It refuses nothing.
(function (web) {
  "use strict";

  // Millimetres of panes and gas spaces, and the lowest emissivity of a real coating.
  const usual = {
    thickness: { low: 2, high: 50 },
    width: { low: 4, high: 30 },
    emissivity: { low: 0.01 },
  };

  const outside = (value, range) => value < range.low || value > range.high;

  function notes(unit) {
    const mm = (value) => `${web.numbers.short(value)} mm`;
    const found = [];
    unit.panes.forEach((value, p) => {
      const { thickness } = web.layers.pane(value);
      if (!outside(thickness, usual.thickness)) return;
      found.push([
        `Pane ${p + 1} is ${mm(thickness)} thick; panes are usually ${usual.thickness.low} to ${usual.thickness.high} mm.`,
        `玻璃 ${p + 1} 厚 ${mm(thickness)}，常见厚度为 ${usual.thickness.low} 至 ${usual.thickness.high} mm。`,
      ]);
    });
    unit.gaps.forEach((gap, g) => {
      if (!outside(gap.width, usual.width)) return;
      found.push([
        `Gas space ${g + 1} is ${mm(gap.width)} wide; gas spaces are usually ${usual.width.low} to ${usual.width.high} mm.`,
        `气体间隔层 ${g + 1} 厚 ${mm(gap.width)}，常见厚度为 ${usual.width.low} 至 ${usual.width.high} mm。`,
      ]);
    });
    unit.emissivity.forEach((emissivity, s) => {
      if (emissivity >= usual.emissivity.low) return;
      const value = web.numbers.emissivity(emissivity);
      found.push([
        `Surface ${s + 1} has an emissivity of ${value}; coatings usually have ${web.numbers.emissivity(usual.emissivity.low)} or more.`,
        `第 ${s + 1} 面的校正辐射率为 ${value}，镀膜通常不低于 ${web.numbers.emissivity(usual.emissivity.low)}。`,
      ]);
    });
    return found;
  }

  // Shows the notes for `unit`, or none; the note is rewritten only when it changes.
  let shownText = "";

  function show(unit) {
    const found = notes(unit);
    const text = found.flat().join("\n");
    if (text === shownText) return;
    shownText = text;
    const box = document.getElementById("plausibility-note");
    box.hidden = found.length === 0;
    box.replaceChildren(...found.map(([english, chinese]) => {
      const line = document.createElement("p");
      line.append(english, " ", Object.assign(document.createElement("span"), { lang: "zh", textContent: chinese }));
      return line;
    }));
  }

  web.plausibility = { show };
})((window.TavriloWeb = window.TavriloWeb || {}));
