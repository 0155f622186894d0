// The WebAssembly engine as the page loads it, against the native command line: the same
// units must give the same output lines byte for byte and the same doubles bit for bit.
import assert from "node:assert/strict";
import { before, describe, test } from "node:test";

import { loadSiteEngine, nativeBatch, nativeNotationError, runCalc } from "./engine_support.mjs";

const defaultLine =
  '{"panes":[6,6],"gaps":[{"width":12,"gas":"air","fraction":100}],' + '"emissivity":[0.837,0.04,0.837,0.837]}';

const gases = ["air", "argon", "krypton", "xenon", "sf6"];

function unitLine(panes, gaps, emissivity) {
  return JSON.stringify({ panes, gaps, emissivity });
}

// Units of 1 to 5 panes: every gas, pure and mixed, narrow and wide spaces, coatings on
// different faces, odd thicknesses. Each pane count meets every gas at least once.
function unitTable() {
  const lines = [];
  for (let panes = 1; panes <= 5; panes += 1) {
    for (let g = 0; g < gases.length; g += 1) {
      const thickness = Array.from({ length: panes }, (_, p) => [4, 6, 8.76, 3.2, 10][(p + g) % 5]);
      const gaps = Array.from({ length: panes - 1 }, (_, k) => ({
        width: [6, 12, 16, 20.5, 9][(k + g) % 5],
        gas: gases[(g + k) % gases.length],
        fraction: [100, 90, 85.5, 0, 40][(k + panes) % 5],
      }));
      const emissivity = Array.from({ length: 2 * panes }, (_, s) =>
        s === (g + 1) % (2 * panes) ? [0.04, 0.02, 0.09, 0.16, 0.5][g] : 0.837,
      );
      lines.push(unitLine(thickness, gaps, emissivity));
    }
  }
  lines.push(unitLine([6, 6], [{ width: 0.5, gas: "argon", fraction: 90 }], [0.837, 1e-3, 1, 0.837]));
  lines.push(unitLine([19, 6], [{ width: 60, gas: "Krypton" }], [0.837, 0.837, 0.837, 0.02]));
  return lines;
}

// Lines the batch refuses, each for a different reason.
const badLines = [
  "",
  "   ",
  "panes: 6, 6",
  defaultLine.slice(0, 40),
  "[6, 6]",
  '{"gaps":[],"emissivity":[0.837,0.837]}',
  defaultLine.replace('"fraction"', '"fration"'),
  defaultLine.replace('"air"', '"neon"'),
  defaultLine.replace("[6,6]", '[6,"six"]'),
  defaultLine.replace("12", "1e999"),
  defaultLine.replace("[6,6]", "[6,0]"),
  defaultLine.replace("12", "1e300"),
  defaultLine.replace("[6,6]", "[1e300,6]"),
  defaultLine.replace("0.04", "1.5"),
  defaultLine.replace("100", "100.5"),
  '{"panes":[6,6,6,6,6,6],"gaps":[],"emissivity":[]}',
  "[".repeat(5000) + "]".repeat(5000),
  '{"' + "x".repeat(1000) + '":1}',
  defaultLine + " ".repeat(64 * 1024),
  '{"panes":[6,6],"gaps":[{"width":12,"gas":"air"}],"emissivity":[0.837,0.04,0.837,0.837]} x',
  '{"panes":[6,6],"gaps":[{"width":12,"gas":"air"}],"emissivity":[0.837,"\u00e9\u4e2d",0.837,0.837]}',
  // Nothing taken that the line does not say: a key twice, a NUL after the object, a blend of one
  // gas at 0 %; and a refusal that blames the conductivity given.
  defaultLine.replace('"panes"', '"tilt":20,"tilt":90,"panes"'),
  defaultLine.replace('"gas":"air","fraction":100', '"gas":{"argon":60,"argon":30}'),
  defaultLine.replace('"gas":"air","fraction":100', '"gas":{"argon":0}'),
  defaultLine + "\u0000 garbage",
  defaultLine
    .replace("[6,6]", '["6+1.52PVB+6",6]')
    .replace('"panes"', '"interlayer_conductivity":{"PVB":0.02},"panes"'),
];

let engine;
before(async () => {
  engine = await loadSiteEngine();
});

describe("evaluate", () => {
  test("the default unit gives the window's results", () => {
    const result = engine.evaluate(defaultLine);
    assert.equal(result["JGJ/T 151"], 1.6543296145435822);
    assert.equal(result["EN 673"], 1.6137025416235469);
    assert.equal(result["ISO 15099"], 1.6260183612328873);
    assert.equal(result["NFRC 100"], 1.6632266037013317);
    assert.deepEqual(result.labels, ["K = 1.65", "U = 1.61", "U = 1.63", "U = 1.66"]);
    assert.equal(result.clipboard, "1.654\n1.614\n1.626\n1.663");
    assert.deepEqual(engine.evaluate(JSON.parse(defaultLine)), result);
  });

  test("units of 1 to 5 panes and every gas equal the command line's batch", () => {
    const lines = unitTable();
    const native = nativeBatch(lines);
    lines.forEach((line, i) => {
      const result = engine.evaluate(line);
      assert.ok(!("error" in result), `${line}: ${result.error}`);
      // Same text, and the same doubles (JSON numbers read back exactly).
      assert.equal(JSON.stringify(result), native[i], line);
      assert.deepEqual(result, JSON.parse(native[i]), line);
    });
  });

  // Powers in the convection laws whose last bit each C library rounded its own way: a tilted
  // unit under own conditions, and a refused unit whose bound the search finds through them.
  test("a tilted unit under own conditions and a refused unit's bound equal the command line's", () => {
    const lines = [
      '{"panes":[5,2.29],"gaps":[{"width":13,"gas":"argon","fraction":100}],' +
        '"emissivity":[0.837,0.03,0.837,0.04],"tilt":60,"conditions":{"indoor_C":24.3,' +
        '"outdoor_C":-31.2,"indoor_convective_W_m2K":9.84,"outdoor_convective_W_m2K":3.2,' +
        '"room_emissivity":0.837}}',
      '{"panes":[12,5,10],"gaps":[{"width":0.01,"gas":{"argon":2,"xenon":30.1}},' +
        '{"width":10,"gas":{"argon":47,"xenon":5}}],"emissivity":[0.837,0.01,0.16,0.837,0.837,0.837]}',
    ];
    const native = nativeBatch(lines);
    assert.equal(JSON.parse(native[0])["NFRC 100"], 1.1116885214376406);
    assert.match(native[1], /which works from 0\.0886 mm/);
    assert.deepEqual(engine.evaluate(lines[0]), JSON.parse(native[0]));
    // The batch numbers its lines; the module has one.
    assert.deepEqual(engine.evaluate(lines[1]), { ...JSON.parse(native[1]), line: 1 });
  });

  test("every unit is computed on a fresh engine, whatever came before", () => {
    const lines = unitTable();
    const forwards = lines.map((line) => engine.evaluate(line));
    const backwards = [...lines]
      .reverse()
      .map((line) => engine.evaluate(line))
      .reverse();
    assert.deepEqual(backwards, forwards);
  });

  test("a refused line gives the batch's error for it as line 1", () => {
    const native = nativeBatch(badLines.map((line) => line.replace(/\n/g, " ")));
    badLines.forEach((line, i) => {
      const expected = JSON.parse(native[i]);
      assert.equal(typeof expected.error, "string", native[i]);
      assert.deepEqual(engine.evaluate(line), { ...expected, line: 1 }, line.slice(0, 80));
    });
  });
});

describe("compute", () => {
  test("gives the batch's values with the display texts in the chosen separator", () => {
    for (const line of [defaultLine, ...unitTable().slice(0, 25)]) {
      const batch = engine.evaluate(line);
      const comma = engine.compute(line, ",");
      // A standard without a value (SF6 by the detailed family) has its reason in the notes.
      const { labels, clipboard, notes, ...values } = batch;
      assert.deepEqual(comma.values, values);
      assert.deepEqual(comma.notes, notes);
      assert.deepEqual(
        comma.labels,
        labels.map((label) => label.replace(".", ",")),
      );
      assert.equal(comma.clipboard, clipboard.replaceAll(".", ","));
      assert.deepEqual(engine.compute(line, ".").labels, labels);
    }
  });

  test("gives four decimals and the notation", () => {
    const result = engine.compute(defaultLine, ",");
    assert.deepEqual(result.fixed4, {
      "GB/T 22476": "1,6173",
      "ISO 10292": "1,6173",
      "EN 673": "1,6137",
      "JGJ/T 151": "1,6543",
      "ISO 15099": "1,6260",
      "NFRC 100": "1,6632",
    });
    assert.equal(result.notation, "6/12A/6 --coat 2=0.04");
  });

  test("refuses what the batch refuses, with its message", () => {
    assert.deepEqual(engine.compute(defaultLine.replace("[6,6]", "[6,0]"), "."), {
      error: "pane 2: thickness must be above 0 mm, got 0 mm (第 2 片玻璃：玻璃厚度必须大于 0 mm，输入为 0 mm)",
    });
    assert.match(engine.compute("", ".").error, /^not valid JSON/);
  });

  test("refuses a unit it cannot compute with the command line's refusal, bound in the separator", () => {
    const narrow = defaultLine.replace("12", "0.01");
    const native = JSON.parse(nativeBatch([narrow])[0]).error;
    assert.match(
      native,
      /^JGJ\/T 151, ISO 15099 and NFRC 100 cannot compute this unit: change the width of gas space 1, which works from 0\.123 mm/,
    );
    assert.deepEqual(engine.compute(narrow, "."), { error: native });
    assert.deepEqual(engine.compute(narrow, ","), { error: native.replaceAll("0.123 mm", "0,123 mm") });
  });
});

describe("notation", () => {
  const notations = [
    "6/12A/6 --coat 2=0.04",
    "6/16Ar90/6 --coat 2=0.04",
    "4/12A/4/12Kr/4 --coat 2=0.04 --coat 5=0.02",
    "8.76",
    "3/9Xe50/3/9SF6/3/9Ar0/3/9Kr99.5/3 --coat 1=1 --coat 10=0.013",
    "0.30000000000000004/1e-05A/7",
  ];

  test("reads, writes and reads back to the same unit", () => {
    for (const notation of notations) {
      const { unit } = engine.readNotation(notation);
      assert.ok(unit, notation);
      const written = engine.writeNotation(unit).notation;
      assert.equal(written, notation);
      assert.deepEqual(engine.readNotation(written).unit, unit);
    }
  });

  test("writes every unit of the table so that it reads back bit for bit", () => {
    for (const line of unitTable()) {
      const unit = JSON.parse(line);
      for (const gap of unit.gaps) gap.gas = gap.gas.toLowerCase();
      const { notation } = engine.writeNotation(line);
      const back = engine.readNotation(notation).unit;
      // The notation writes air as air: a fraction of air in air is not part of it.
      back.gaps.forEach((gap, k) => {
        if (gap.gas === "air") gap.fraction = unit.gaps[k].fraction ?? 100;
      });
      unit.gaps.forEach((gap) => (gap.fraction = gap.fraction ?? 100));
      assert.deepEqual(back, unit, notation);
    }
  });

  test("the notation line takes --coat=S=E and blanks anywhere", () => {
    assert.deepEqual(
      engine.readNotation("  6 / 16Ar90 / 6   --coat=2=0.04  ").unit,
      engine.readNotation("6/16Ar90/6 --coat 2=0.04").unit,
    );
  });

  test("a notation the command line refuses is refused with its message", () => {
    const refused = [
      ["6/12B/6"],
      ["6/12A"],
      ["6/12A/x"],
      ["6/12A50/6"],
      ["6/12A/6", "--coat", "5=0.04"],
      ["6/12A/6", "--coat", "2=0.04", "--coat", "2=0.1"],
      ["6/12A/6", "--coat", "2"],
      ["6/6A/6/6A/6/6A/6/6A/6/6A/6"],
      ["6/0A/6"],
      ["6/12Ar101/6"],
    ];
    for (const args of refused) {
      const native = nativeNotationError(args);
      assert.equal(native.status, 2, args.join(" "));
      assert.deepEqual(engine.readNotation(args.join(" ")), { error: native.message });
    }
    assert.match(engine.readNotation("6/12A/6 --cot 2=0.04").error, /'--cot' is not --coat/);
    assert.match(engine.readNotation("6/12A/6 --coat").error, /--coat needs/);
  });

  test("writing checks the unit as a batch line", () => {
    assert.deepEqual(engine.writeNotation(defaultLine.replace("0.04", "0")), {
      error:
        "surface 2: emissivity must be above 0 and at most 1, got 0 (第 2 面：校正辐射率必须大于 0 且不大于 1，输入为 0)",
    });
  });
});

describe("module", () => {
  test("reports the project's version and the standards' conditions", () => {
    assert.match(engine.version, /^\d+\.\d+\.\d+$/);
    // Every standard of the six values, in their order, with the figures the engine computes
    // with; the simplified ones differ only in their films.
    const simplified = (standard, outdoorFilm, indoorRadiativeFactor) => ({
      standard,
      method: "simplified",
      mean_gas_temperature_K: 283,
      gas_temperature_difference_K: 15,
      outdoor_film_W_m2K: outdoorFilm,
      indoor_convective_W_m2K: 3.6,
      indoor_radiative_factor_W_m2K: indoorRadiativeFactor,
      clear_glass_emissivity: 0.837,
    });
    const detailed = (standard, outdoor, indoor, outdoorConvective, indoorConvective, environment) => ({
      standard,
      method: "detailed",
      indoor_C: indoor,
      outdoor_C: outdoor,
      indoor_convective_W_m2K: indoorConvective,
      outdoor_convective_W_m2K: outdoorConvective,
      solar_irradiance_W_m2: 0,
      indoor_environment_emissivity: environment,
    });
    const conditions = engine.conditions();
    assert.deepEqual(
      conditions.map((c) => c.standard),
      Object.keys(engine.compute(defaultLine, ".").values),
    );
    assert.deepEqual(conditions, [
      simplified("GB/T 22476", 23, 4.4),
      simplified("ISO 10292", 23, 4.4),
      simplified("EN 673", 25, 4.1),
      detailed("JGJ/T 151", -20, 20, 16, 3.6, 0.9),
      detailed("ISO 15099", 0, 20, 20, 3.6, 0.9),
      detailed("NFRC 100", -18, 21, 26, 2.5, 1),
    ]);
  });

  test("the simplified standards' printed films give their computed single-pane values", () => {
    // One coated pane: U depends on nothing but the films, the coating and the glass.
    const line = unitLine([6], [], [0.837, 0.2]);
    const values = engine.compute(line, ".").values;
    const simplified = engine.conditions().filter((c) => c.method === "simplified");
    assert.equal(simplified.length, 3);
    for (const c of simplified) {
      const indoorFilm = c.indoor_convective_W_m2K + (c.indoor_radiative_factor_W_m2K * 0.2) / c.clear_glass_emissivity;
      const u = 1 / (1 / c.outdoor_film_W_m2K + 1 / indoorFilm + 0.006);
      assert.ok(Math.abs(u - values[c.standard]) < 1e-12, `${c.standard}: ${u} vs ${values[c.standard]}`);
    }
  });
});

// The readable block that `tavrilo-calc NOTATION --detail` prints for each detailed standard,
// as lines keyed by the standard's name.
function nativeDetailBlocks(notation) {
  const table = runCalc([...notation.split(" "), "--detail"]).stdout;
  const blocks = {};
  for (const block of table.split("\n\n")) {
    const match = /^(JGJ\/T 151|ISO 15099|NFRC 100|Custom): \d+ sweeps?, /.exec(block);
    if (match) blocks[match[1]] = block.trim().split("\n");
  }
  return blocks;
}

// The same block written from the page's make-up reply.
function blockFromReply(texts, sweeps) {
  return [
    `${texts.standard}: ${sweeps} sweep${sweeps === 1 ? "" : "s"}, indoor air ${texts.indoor_air} C, outdoor air ${texts.outdoor_air} C`,
    `  Surface temperatures from outdoors, C: ${texts.surfaces.join(" ")}`,
    `  Films: outdoor ${texts.outdoor_film}, indoor ${texts.indoor_film} W/(m2 K)`,
    ...texts.gaps.map(
      (gap, k) =>
        `  Gas space ${k + 1}: Ra ${gap.rayleigh}, Nu ${gap.nusselt}, h ${gap.convective}, hr ${gap.radiative} W/(m2 K), R ${gap.resistance} m2 K/W`,
    ),
    `  Indoor glass ${texts.indoor_glass} C: temperature factor ${texts.temperature_factor}, no condensation up to ${texts.condensation_limit} % RH`,
  ];
}

const designNotations = [
  "6/12A/6 --coat 2=0.04",
  "6",
  "4/16Ar90/4/16Ar90/4 --coat 2=0.04 --coat 5=0.04",
  "4/10Xe/4/10Ar85.5/4/10A/4/10Kr/4 --coat 1=0.16 --coat 10=0.09",
];

describe("makeUp", () => {
  test("gives the batch's --detail line and the readable figures of --detail", () => {
    for (const notation of designNotations) {
      const unit = engine.readNotation(notation).unit;
      const reply = engine.makeUp(unit, ".", "50");
      const line = JSON.stringify(unit);
      const native = runCalc(["--batch", "-", "--detail"], line + "\n").stdout.trim();
      assert.deepEqual(reply.batch, JSON.parse(native), notation);
      const blocks = nativeDetailBlocks(notation);
      assert.deepEqual(
        reply.standards.map((s) => s.standard),
        ["JGJ/T 151", "ISO 15099", "NFRC 100"],
      );
      for (const texts of reply.standards) {
        const sweeps = reply.batch.detail[texts.standard].sweeps;
        assert.deepEqual(blockFromReply(texts, sweeps), blocks[texts.standard], `${notation}, ${texts.standard}`);
      }
      const comma = engine.makeUp(unit, ",", "50").standards[0];
      assert.deepEqual(
        comma.surfaces,
        reply.standards[0].surfaces.map((t) => t.replace(".", ",")),
      );
    }
  });

  test("adds the Custom make-up after the standards' for a unit with its own conditions", () => {
    const notation = "6/12A/6 --coat 2=0.04 --tilt 20 --conditions 20,-10,computed,20,0.9";
    const reply = engine.makeUp(engine.readNotation(notation).unit, ".", "50");
    assert.deepEqual(
      reply.standards.map((s) => s.standard),
      ["JGJ/T 151", "ISO 15099", "NFRC 100", "Custom"],
    );
    const custom = reply.standards.at(-1);
    // The command line's block names the tilt and film under its heading; the rest is alike.
    const native = nativeDetailBlocks(notation).Custom.filter((line) => !line.startsWith("  Tilt "));
    assert.deepEqual(blockFromReply(custom, reply.batch.detail.Custom.sweeps), native);
  });

  test("the dew point: the indoor glass mists just above its condensation limit", () => {
    const unit = engine.readNotation("4/16Ar90/4/16Ar90/4 --coat 2=0.04 --coat 5=0.04").unit;
    const record = engine.makeUp(unit, ".", "50").batch.detail;
    for (const standard of ["JGJ/T 151", "ISO 15099", "NFRC 100"]) {
      const limit = record[standard].condensation_free_up_to_rh_percent;
      const glass = record[standard].surface_temperatures_C.at(-1);
      const at = (humidity) =>
        engine.makeUp(unit, ".", String(humidity)).standards.find((s) => s.standard === standard);
      assert.equal(at(limit).mists, false, standard);
      assert.ok(Math.abs(at(limit).dew_point_C - glass) < 1e-9, `${standard}: dew point at the limit is the glass`);
      assert.equal(at(limit * 1.001).mists, true, standard);
      assert.ok(at(limit * 1.001).dew_point_C > glass);
      assert.equal(at(100).dew_point_C, record[standard].indoor_air_C);
    }
  });

  test("refuses a humidity that is not above 0 and at most 100 %, and a refused unit", () => {
    const unit = engine.readNotation("6/12A/6").unit;
    for (const humidity of ["0", "-5", "100.5", "x", "", "1e999"]) {
      assert.deepEqual(engine.makeUp(unit, ".", humidity), {
        error: `indoor relative humidity must be above 0 and at most 100 %, got ${humidity} %`,
      });
    }
    assert.deepEqual(engine.makeUp(defaultLine.replace("[6,6]", "[6,0]"), ".", "50"), {
      error: "pane 2: thickness must be above 0 mm, got 0 mm (第 2 片玻璃：玻璃厚度必须大于 0 mm，输入为 0 mm)",
    });
  });
});

describe("gapWidths", () => {
  test("each point equals the batch's value for that unit, every gas space set together", () => {
    const notation = "4/12A/6/8Kr/4 --coat 2=0.04 --coat 5=0.02";
    const unit = engine.readNotation(notation).unit;
    const fillings = { air: ["air", 100], argon: ["argon", 90], krypton: ["krypton", 90] };
    for (const standard of ["JGJ/T 151", "ISO 15099", "NFRC 100", "ISO 10292"]) {
      for (const [chartGas, [gas, fraction]] of Object.entries(fillings)) {
        const reply = engine.gapWidths(unit, standard, chartGas);
        // Every whole millimetre, and finer widths around the lowest, in order.
        for (let mm = 4; mm <= 30; mm += 1) assert.ok(reply.widths.includes(mm), `${standard}, ${chartGas}: ${mm} mm`);
        assert.deepEqual(
          reply.widths,
          [...reply.widths].sort((a, b) => a - b),
        );
        assert.equal(reply.standard, standard);
        const lines = reply.widths.map((width) =>
          JSON.stringify({ ...unit, gaps: unit.gaps.map(() => ({ width, gas, fraction })) }),
        );
        const native = nativeBatch(lines).map((line) => JSON.parse(line)[standard]);
        assert.deepEqual(reply.u, native, `${standard}, ${chartGas}`);
        const lowest = Math.min(...native);
        assert.deepEqual(reply.lowest, { width: reply.widths[native.indexOf(lowest)], u: lowest });
      }
    }
  });

  test('gives the unit\'s own conditions as the standard "Custom"', () => {
    const unit = engine.readNotation("6/12A/6 --coat 2=0.04 --conditions 20,-10,computed,20,0.9").unit;
    const reply = engine.gapWidths(unit, "Custom", "argon");
    const lines = reply.widths.map((width) =>
      JSON.stringify({ ...unit, gaps: [{ width, gas: "argon", fraction: 90 }] }),
    );
    assert.deepEqual(
      reply.u,
      nativeBatch(lines).map((line) => JSON.parse(line).Custom),
    );
  });

  test("refuses a single pane, an unknown standard or gas, and a refused unit", () => {
    const unit = engine.readNotation("6/12A/6").unit;
    assert.deepEqual(engine.gapWidths(engine.readNotation("6").unit, "EN 673", "air"), {
      error: "a single pane has no gas space",
    });
    assert.deepEqual(engine.gapWidths(unit, "EN 674", "air"), { error: "unknown standard 'EN 674'" });
    assert.deepEqual(engine.gapWidths(unit, "Custom", "air"), { error: "the unit has no conditions of its own" });
    assert.deepEqual(engine.gapWidths(unit, "EN 673", "xenon"), { error: "the chart has no gas 'xenon'" });
    assert.match(engine.gapWidths("{}", "EN 673", "air").error, /panes/);
  });
});

describe("comparisonCsv", () => {
  const csvField = (text) => (/[",\n]/.test(text) ? `"${text.replaceAll('"', '""')}"` : text);
  // Records end at line feeds outside quotes; the clipboard cell holds quoted line feeds.
  const records = (csv) => csv.match(/(?:"[^"]*"|[^"\n])*\n/g).map((record) => record.slice(0, -1));

  test("the batch's CSV with make-up and solar columns, each row after its notation", () => {
    const notations = [...designNotations, "6/12B/6", '4/12A/4 --coat 2="0.04"'];
    const lines = notations.map((notation) => JSON.stringify(engine.readNotation(notation).unit ?? {}));
    const native = records(
      runCalc(["--batch", "-", "--csv", "--detail", "--solar"], lines.map((l) => l + "\n").join("")).stdout,
    );
    const humidities = notations.map((_, i) => 40 + i + 0.5 * (i % 2));
    const rows = records(
      engine.comparisonCsv(notations.map((notation, i) => ({ notation, humidity: humidities[i] }))).csv,
    );
    assert.equal(rows.length, notations.length + 1);
    assert.equal(rows[0], `notation,indoor_rh_percent,${native[0]}`);
    const columns = native[0].split(",").length;
    notations.forEach((notation, i) => {
      const refused = engine.readNotation(notation).error;
      const expected = refused ? `${i + 1}${",".repeat(columns - 1)}${csvField(refused)}` : native[i + 1];
      assert.equal(rows[i + 1], `${csvField(notation)},${humidities[i]},${expected}`, notation);
    });
    assert.equal(engine.comparisonCsv([]).csv, `notation,indoor_rh_percent,${native[0]}\n`);
  });

  test("for a decimal comma, the labels and the humidity with one as well", () => {
    const kept = [{ notation: "6/12A/6 --coat 2=0.04", humidity: 64.9 }];
    const [header, row] = records(engine.comparisonCsv(kept).decimal_comma_csv);
    assert.match(header, /^notation;indoor_rh_percent;line;/);
    assert.match(row, /^6\/12A\/6 --coat 2=0\.04;64,9;1;/);
    assert.match(row, /;K = 1,65;U = 1,61;U = 1,63;U = 1,66;/);
    assert.doesNotMatch(row, /= \d\.\d/);
  });
});

describe("U-value units", () => {
  test("the results in each unit, converted with 1 W/(m²·K) = 0.176110 Btu/(h·ft²·°F)", () => {
    assert.deepEqual(engine.uValueUnits(), [
      { name: "W/(m²·K)", per_W_m2K: 1 },
      { name: "Btu/(h·ft²·°F)", per_W_m2K: 0.17611 },
    ]);
    for (const line of [defaultLine, ...unitTable().slice(0, 10)]) {
      const result = engine.compute(line, ",");
      assert.deepEqual(result.units["W/(m²·K)"], { fixed4: result.fixed4, labels: result.labels });
      const btu = result.units["Btu/(h·ft²·°F)"];
      for (const [standard, value] of Object.entries(result.values)) {
        if (value === null) {
          assert.equal(btu.fixed4[standard], "n/a", standard);
          continue;
        }
        assert.ok(
          Math.abs(Number(btu.fixed4[standard].replace(",", ".")) - value * 0.17611) <= 0.00005 + 1e-12,
          standard,
        );
      }
      assert.match(btu.labels[0], /^K = (\d,\d\d|n\/a)$/);
    }
  });
});
