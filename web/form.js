// The fields of the unit: builds the fieldsets of the panes and gas spaces, shows a state in
// them, and turns what the reader does into edits of the state. A typed value that is not a
// number is refused here; whether a number can be used is the engine's to say (see app.js).
(function (web) {
  "use strict";

  const other = "other";
  const clear = "clear";

  const byId = (id) => document.getElementById(id);
  let clearEmissivity;
  let handlers;
  // The interlayers the engine knows, [{name, conductivity}] with their typical
  // conductivities, and the most glass plies it takes in a laminate.
  let interlayers = [];
  let mostGlassPlies;
  const mostGases = 3;
  // The coated surface chosen for each pane; kept here for clear panes, which have none.
  const surfaceChoice = [];

  // Writes a property only when it changes: every write makes the browser check the layout
  // again, and most fields stay as they were after a change elsewhere.
  function put(node, property, value) {
    if (node[property] !== value) node[property] = value;
  }

  function option(value, text) {
    const node = document.createElement("option");
    node.value = value;
    node.textContent = text;
    return node;
  }

  function fillPresetChoices(select) {
    const unit = select.dataset.unit === "°" ? "°" : ` ${select.dataset.unit}`;
    for (const preset of web.vocabulary.presets[select.dataset.presets]) {
      select.append(option(String(preset), `${web.numbers.short(preset)}${unit}`));
    }
    select.append(option(other, "Other 其它"));
  }

  // The gases a blend may name besides the first: every gas but air, which is the rest.
  const blendGases = () => web.vocabulary.gases.filter((gas) => gas.in_blend).map((gas) => gas.name);

  // data-gases="all" lists every gas, "blend" those a blend may name.
  function fillGasChoices(select) {
    for (const gas of web.vocabulary.gases) {
      if (select.dataset.gases === "all" || gas.in_blend)
        select.append(option(gas.name, `${gas.caption} ${gas.chinese}`));
    }
  }

  function fillCoatingChoices(select) {
    select.append(option(clear, "Clear 未镀膜"));
    for (const { emissivity, caption } of web.vocabulary.coatings) {
      select.append(option(String(emissivity), `${caption} ${web.numbers.emissivity(emissivity)}`));
    }
    select.append(option(other, "Other 其它"));
  }

  // One fieldset (or a row of one) from a template, with ids prefixed by `prefix` ("pane-2",
  // "gap-1", "pane-2-ply-1").
  function layerFrom(template, prefix, number) {
    const fieldset = template.content.firstElementChild.cloneNode(true);
    fieldset.id = prefix;
    const numberSlot = fieldset.querySelector('[data-slot="number"]');
    if (numberSlot) numberSlot.textContent = String(number);
    for (const node of fieldset.querySelectorAll("[data-id]")) node.id = `${prefix}-${node.dataset.id}`;
    for (const label of fieldset.querySelectorAll("label[data-for]")) label.htmlFor = `${prefix}-${label.dataset.for}`;
    for (const input of fieldset.querySelectorAll("input.typed")) {
      input.setAttribute("aria-describedby", `${input.id}-error`);
    }
    for (const select of fieldset.querySelectorAll("select[data-presets]")) fillPresetChoices(select);
    for (const select of fieldset.querySelectorAll("select[data-coating]")) fillCoatingChoices(select);
    for (const select of fieldset.querySelectorAll("select[data-gases]")) fillGasChoices(select);
    for (const select of fieldset.querySelectorAll("select[data-interlayers]")) {
      for (const { name } of interlayers) select.append(option(name, name));
    }
    return fieldset;
  }

  function surfaceNumbers(p) {
    return [2 * p + 1, 2 * p + 2];
  }

  function buildLayers() {
    const layers = byId("layers");
    for (let p = 0; p < web.unitState.maxPanes; p++) {
      if (p > 0) layers.append(layerFrom(byId("gap-template"), `gap-${p}`, p));
      const pane = layerFrom(byId("pane-template"), `pane-${p + 1}`, p + 1);
      const [outdoor, indoor] = surfaceNumbers(p);
      const surface = pane.querySelector('[data-id="surface"]');
      surface.options[0].textContent = `${outdoor} · outdoor side 室外侧`;
      surface.options[1].textContent = `${indoor} · indoor side 室内侧`;
      surface.options[2].textContent = `${outdoor} and ${indoor} · both 两面`;
      layers.append(pane);
      surfaceChoice[p] = p === 0 ? "indoor" : "outdoor";
    }
  }

  // Which surfaces (0 outdoor-facing, 1 indoor-facing) the coating rows of a pane stand for.
  function rowSurfaces(choice) {
    return { outdoor: [0], indoor: [1], both: [0, 1] }[choice];
  }

  // Shows `value` in a preset select and its typed field. A field being typed in keeps the
  // reader's text, unless the unit comes from elsewhere (`fromAddress`: a link, Back or
  // Forward), and a field showing a refused text keeps it until it is corrected. A hidden
  // field holds the value too, so that choosing "Other" starts from it.
  function showValue(prefix, value, presetText, fromAddress) {
    const select = byId(`${prefix}-choice`);
    const typed = byId(prefix);
    if ((typed === document.activeElement && !fromAddress) || typed.getAttribute("aria-invalid") === "true") return;
    const preset = [...select.options].find((o) => o.value !== other && o.value === presetText);
    const keepTyped = select.value === other && web.numbers.readTyped(typed.value) === value;
    put(select, "value", preset && !keepTyped ? preset.value : other);
    put(typed, "hidden", select.value !== other);
    if (!keepTyped) put(typed, "value", web.numbers.short(value));
  }

  // --- Laminates and blends: rows made as the state needs them -----------------------------

  // Makes the list hold `count` rows, made by `make(i)`, keeping the rows it has: a row being
  // typed in stays the same element.
  function fitRows(list, count, make) {
    while (list.children.length > count) list.lastElementChild.remove();
    while (list.children.length < count) list.append(make(list.children.length));
  }

  function showPlies(pane, p, fromAddress) {
    const prefix = `pane-${p + 1}`;
    const part = byId(prefix).querySelector('[data-part="plies"]');
    put(part, "hidden", !pane.laminated);
    put(byId(prefix).querySelector('[data-part="thickness"]'), "hidden", pane.laminated);
    if (!pane.laminated) return;
    const list = byId(`${prefix}-plies`);
    const kind = (i) => (i % 2 === 0 ? "glass" : "interlayer");
    fitRows(list, pane.plies.length, (i) => layerFrom(byId(`${kind(i)}-ply-template`), `${prefix}-ply-${i}`, i));
    pane.plies.forEach((ply, i) => {
      const plyId = `${prefix}-ply-${i}`;
      showValue(`${plyId}-thickness`, ply.thickness, String(ply.thickness), fromAddress);
      if (kind(i) === "interlayer") {
        put(byId(`${plyId}-material`), "value", ply.material);
        put(byId(plyId).querySelector('[data-action="remove-ply"]'), "hidden", pane.plies.length <= 3);
      }
    });
    const laminate = web.layers.pane(web.layers.laminateText(pane.plies));
    put(part.querySelector('[data-slot="laminate"]'), "textContent", `${web.numbers.short(laminate.thickness)} mm`);
    put(part.querySelector('[data-action="add-ply"]'), "hidden", (pane.plies.length + 1) / 2 >= mostGlassPlies);
  }

  // The further gases of a blend; a gas that another row of the gas space holds cannot be
  // chosen again in a row.
  function showBlend(gap, g, fromAddress) {
    const prefix = `gap-${g + 1}`;
    const part = byId(prefix).querySelector('[data-part="blend"]');
    // Air keeps the blend's gases for when a gas is chosen again, so it cannot be one of them.
    const taken = [gap.gas, ...gap.blend.map((other) => other.gas)];
    for (const choice of byId(`${prefix}-gas`).options)
      put(choice, "disabled", choice.value !== gap.gas && taken.includes(choice.value));
    put(part, "hidden", gap.gas === "air");
    if (gap.gas === "air") return;
    const list = byId(`${prefix}-blend`);
    fitRows(list, gap.blend.length, (i) => layerFrom(byId("blend-gas-template"), `${prefix}-blend-${i + 1}`, i + 2));
    gap.blend.forEach((other, i) => {
      const row = `${prefix}-blend-${i + 1}`;
      put(byId(`${row}-gas`), "value", other.gas);
      for (const choice of byId(`${row}-gas`).options)
        put(choice, "disabled", choice.value !== other.gas && taken.includes(choice.value));
      showTyped(`${row}-fraction`, other.fraction, fromAddress);
    });
    const rest = web.layers.airPercent(web.unitState.gasSpaceOf(gap));
    put(
      part.querySelector('[data-slot="rest-air"]'),
      "textContent",
      gap.blend.length === 0 ? "" : `Rest air ${web.numbers.short(rest)} % 其余为空气`,
    );
    put(part.querySelector('[data-action="add-gas"]'), "hidden", taken.length >= mostGases);
  }

  // An interlayer's field is empty while it has the engine's typical conductivity, which it
  // shows greyed.
  function showInterlayers(state, fromAddress) {
    const laminated = state.panes.slice(0, state.paneCount).some((pane) => pane.laminated);
    put(byId("interlayers"), "hidden", !laminated);
    for (const { name, conductivity } of interlayers) {
      const field = byId(interlayerFieldId(name));
      put(field, "placeholder", web.numbers.short(conductivity));
      if ((field === document.activeElement && !fromAddress) || field.getAttribute("aria-invalid") === "true") continue;
      const given = state.interlayerConductivity[name];
      if (given === undefined) put(field, "value", "");
      else if (web.numbers.readTyped(field.value) !== given) put(field, "value", web.numbers.short(given));
    }
  }

  const interlayerFieldId = (name) => `interlayer-${name.toLowerCase()}`;

  function buildInterlayerFields() {
    const fields = interlayers.map(({ name, conductivity }) => {
      const id = interlayerFieldId(name);
      const field = Object.assign(document.createElement("div"), { className: "field" });
      const label = Object.assign(document.createElement("label"), {
        htmlFor: id,
        textContent: `${name}, typical 典型值 ${web.numbers.short(conductivity)}`,
      });
      const input = Object.assign(document.createElement("input"), {
        id,
        type: "text",
        inputMode: "decimal",
        className: "typed",
      });
      input.dataset.interlayer = name;
      input.setAttribute("aria-describedby", `${id}-error`);
      const error = Object.assign(document.createElement("p"), {
        id: `${id}-error`,
        className: "field-error",
        hidden: true,
      });
      field.append(label, input, error);
      return field;
    });
    byId("interlayer-fields").replaceChildren(...fields);
  }

  // What a button of a pane or gas space does to the state.
  function onAction(button) {
    const pane = /^pane-(\d)/.exec(button.closest("fieldset").id);
    const p = pane ? Number(pane[1]) - 1 : null;
    const g = pane ? null : Number(/^gap-(\d)/.exec(button.closest("fieldset").id)[1]) - 1;
    const row = () => Number(/-(\d+)$/.exec(button.closest("li").id)[1]);
    const change = {
      "add-ply": (s) => {
        const plies = s.panes[p].plies;
        plies.push(
          { material: plies[plies.length - 2].material, thickness: plies[plies.length - 2].thickness },
          { ...plies[plies.length - 1] },
        );
      },
      "remove-ply": (s) => {
        s.panes[p].plies.splice(row(), 2);
      },
      "add-gas": (s) => {
        const gap = s.gaps[g];
        const taken = [gap.gas, ...gap.blend.map((other) => other.gas)];
        const rest = web.layers.airPercent(web.unitState.gasSpaceOf(gap));
        // The new gas takes the air's share, or a tenth of the first gas when there is no air.
        const share = rest > 0 ? rest : Math.min(10, gap.fraction / 2);
        if (rest <= 0) gap.fraction -= share;
        gap.blend.push({ gas: blendGases().find((gas) => !taken.includes(gas)), fraction: share });
      },
      "remove-gas": (s) => {
        s.gaps[g].blend.splice(row() - 1, 1);
      },
    }[button.dataset.action];
    handlers.edit(change, { fieldId: null, finished: true });
  }

  // The pane's six optical values while they are on; an empty field is a value not yet given.
  function showPaneOptics(pane, p, fromAddress) {
    const prefix = `pane-${p + 1}`;
    put(byId(`${prefix}-optics-on`), "checked", pane.opticsOn);
    put(byId(prefix).querySelector('[data-part="optics"]'), "hidden", !pane.opticsOn);
    for (const key of web.vocabulary.keys.pane_optics) {
      const id = `${prefix}-optics-${key}`;
      const value = pane.optics?.[key] ?? null;
      const field = byId(id);
      if ((field === document.activeElement && !fromAddress) || field.getAttribute("aria-invalid") === "true") continue;
      if (value === null) put(field, "value", "");
      else if (web.numbers.readTyped(field.value) !== value) put(field, "value", web.numbers.short(value));
    }
  }

  // Where each shown pane's optical data come from, as the engine took them: the reader's,
  // the built-in clear float, or none (the reason is beside the solar results).
  function showOpticsSources(state, solar) {
    for (let p = 0; p < state.paneCount; p++) {
      const pane = state.panes[p];
      const given = web.unitState.paneOpticsOf(pane) !== null;
      const text = given
        ? "From the maker's data sheet. 取自厂家数据表。"
        : pane.opticsOn
          ? "Give all six values; until then the pane has no data of its own. 请填写全部六个值。"
          : solar.built_in_clear_float[p]
            ? "Built-in clear float (generic, fairly green float glass). 内置普通透明浮法玻璃数据。"
            : "No optical data: the solar and light figures are n/a. 无光学数据。";
      put(byId(`pane-${p + 1}-optics-source`), "textContent", text);
    }
  }

  function showPane(pane, p, fromAddress) {
    const prefix = `pane-${p + 1}`;
    put(byId(`${prefix}-build`), "value", pane.laminated ? "laminated" : "glass");
    showPlies(pane, p, fromAddress);
    showValue(`${prefix}-thickness`, pane.thickness, String(pane.thickness), fromAddress);
    // The chosen surface stays while its rows can show the coatings: "both" with one of them
    // clear is a choice the reader made, on the way to coating the other.
    const coated = pane.emissivity.map((e) => e !== clearEmissivity);
    const fits = { outdoor: !coated[1], indoor: !coated[0], both: true };
    if (!fits[surfaceChoice[p]]) surfaceChoice[p] = coated[0] && coated[1] ? "both" : coated[0] ? "outdoor" : "indoor";
    put(byId(`${prefix}-surface`), "value", surfaceChoice[p]);
    const rows = rowSurfaces(surfaceChoice[p]);
    showPaneOptics(pane, p, fromAddress);
    [0, 1].forEach((row) => {
      const part = byId(prefix).querySelector(`[data-part="coating-${row}"]`);
      put(part, "hidden", row >= rows.length);
      if (part.hidden) return;
      const side = rows[row];
      const number = surfaceNumbers(p)[side];
      put(
        part.querySelector(`[data-slot="coating-${row}-surface"]`),
        "textContent",
        `on surface ${number} 第 ${number} 面`,
      );
      const emissivity = pane.emissivity[side];
      const choice = `${prefix}-coating-${row}`;
      if (emissivity === clearEmissivity && byId(choice).getAttribute("aria-invalid") !== "true") {
        put(byId(`${choice}-choice`), "value", clear);
        put(byId(choice), "hidden", true);
        put(byId(choice), "value", web.numbers.short(clearEmissivity));
      } else {
        showValue(choice, emissivity, String(emissivity), fromAddress);
      }
    });
  }

  function showGap(gap, g, fromAddress) {
    const prefix = `gap-${g + 1}`;
    showValue(`${prefix}-width`, gap.width, String(gap.width), fromAddress);
    put(byId(`${prefix}-gas`), "value", gap.gas);
    put(byId(prefix).querySelector('[data-part="fraction"]'), "hidden", gap.gas === "air");
    showValue(`${prefix}-fraction`, gap.fraction, String(gap.fraction), fromAddress);
    showBlend(gap, g, fromAddress);
  }

  // `fromAddress`: the state came from a link, Back or Forward, and every field shows it, the
  // one with the focus too.
  // The own conditions' fields and where they are in the state.
  const conditionFields = {
    "condition-indoor-c": "indoor_C",
    "condition-outdoor-c": "outdoor_C",
    "condition-indoor-h": "indoor_convective_W_m2K",
    "condition-outdoor-h": "outdoor_convective_W_m2K",
    "condition-room-e": "room_emissivity",
  };

  // A typed field without presets, with the same rules as showValue.
  function showTyped(id, value, fromAddress) {
    const field = byId(id);
    if ((field === document.activeElement && !fromAddress) || field.getAttribute("aria-invalid") === "true") return;
    if (web.numbers.readTyped(field.value) !== value) put(field, "value", web.numbers.short(value));
  }

  function showPosition(state, fromAddress) {
    showValue("tilt", state.tilt, String(state.tilt), fromAddress);
    put(byId("indoor-film"), "value", state.indoorFilm);
    put(byId("own-conditions"), "checked", state.ownConditions);
    put(byId("conditions-fields"), "hidden", !state.ownConditions);
    for (const [id, key] of Object.entries(conditionFields)) showTyped(id, state.conditions[key], fromAddress);
    put(byId("condition-indoor-h-mode"), "value", state.indoorFilmComputed ? "computed" : "given");
    put(byId("condition-indoor-h"), "hidden", state.indoorFilmComputed);
  }

  function render(state, fromAddress = false) {
    showFields(state, fromAddress);
    // A refused text in a field that is no longer shown (fewer panes, air, one coated surface)
    // no longer stands for anything: it goes, and the field shows the state again.
    const orphans = [...byId("unit-form").querySelectorAll('[aria-invalid="true"]')].filter(
      (field) => field.parentElement.closest("[hidden]") !== null,
    );
    if (orphans.length === 0) return;
    for (const field of orphans) clearError(field.id);
    showFields(state, fromAddress);
  }

  function showFields(state, fromAddress) {
    put(byId("pane-count"), "value", String(state.paneCount));
    state.panes.forEach((pane, p) => {
      put(byId(`pane-${p + 1}`), "hidden", p >= state.paneCount);
      showPane(pane, p, fromAddress);
    });
    state.gaps.forEach((gap, g) => {
      put(byId(`gap-${g + 1}`), "hidden", g >= state.paneCount - 1);
      showGap(gap, g, fromAddress);
    });
    showInterlayers(state, fromAddress);
    showPosition(state, fromAddress);
  }

  function showNotation(notation, fromAddress = false) {
    const field = byId("notation");
    if (field !== document.activeElement || fromAddress) put(field, "value", notation);
  }

  // --- Errors beside a field --------------------------------------------------------------

  function setError(fieldId, english, chinese) {
    const field = byId(fieldId);
    const box = byId(`${fieldId}-error`);
    field.setAttribute("aria-invalid", "true");
    // A refused preset is marked at its choice, the field the reader used.
    const choice = byId(`${fieldId}-choice`);
    if (choice && field.hidden) {
      choice.setAttribute("aria-invalid", "true");
      choice.setAttribute("aria-describedby", box.id);
    }
    box.hidden = false;
    box.replaceChildren(Object.assign(document.createElement("span"), { textContent: english }));
    if (chinese) box.append(Object.assign(document.createElement("span"), { lang: "zh", textContent: chinese }));
  }

  function clearError(fieldId) {
    byId(fieldId).removeAttribute("aria-invalid");
    byId(`${fieldId}-choice`)?.removeAttribute("aria-invalid");
    const box = byId(`${fieldId}-error`);
    box.hidden = true;
    box.replaceChildren();
  }

  function clearAllErrors() {
    for (const field of document.querySelectorAll(
      '#unit-form [aria-invalid="true"], #window-form [aria-invalid="true"]',
    ))
      clearError(field.id);
  }

  // --- Edits ------------------------------------------------------------------------------

  // What a typed or chosen field value changes in the state, keyed by the field's id.
  function editorFor(id) {
    let match = /^pane-(\d)-thickness$/.exec(id);
    if (match)
      return {
        apply: (s, v) => {
          s.panes[match[1] - 1].thickness = v;
        },
      };
    match = /^pane-(\d)-coating-(\d)$/.exec(id);
    if (match) {
      const p = match[1] - 1;
      const row = Number(match[2]);
      return {
        apply: (s, v) => {
          s.panes[p].emissivity[rowSurfaces(surfaceChoice[p])[row]] = v;
        },
      };
    }
    match = /^gap-(\d)-width$/.exec(id);
    if (match)
      return {
        apply: (s, v) => {
          s.gaps[match[1] - 1].width = v;
        },
      };
    match = /^gap-(\d)-fraction$/.exec(id);
    if (match) {
      return {
        apply: (s, v) => {
          s.gaps[match[1] - 1].fraction = v;
        },
      };
    }
    match = /^pane-(\d)-ply-(\d+)-thickness$/.exec(id);
    if (match)
      return {
        apply: (s, v) => {
          s.panes[match[1] - 1].plies[match[2]].thickness = v;
        },
      };
    match = /^gap-(\d)-blend-(\d)-fraction$/.exec(id);
    if (match)
      return {
        apply: (s, v) => {
          s.gaps[match[1] - 1].blend[match[2] - 1].fraction = v;
        },
      };
    match = /^interlayer-/.exec(id);
    if (match) {
      const name = byId(id).dataset.interlayer;
      // An empty field gives the interlayer its typical conductivity again.
      return {
        emptyIsDefault: true,
        apply: (s, v) => {
          if (v === null) delete s.interlayerConductivity[name];
          else s.interlayerConductivity[name] = v;
        },
      };
    }
    match = /^pane-(\d)-optics-(\w+)$/.exec(id);
    if (match) {
      const key = match[2];
      // An empty field is a value not yet given.
      return {
        emptyIsDefault: true,
        apply: (s, v) => {
          s.panes[match[1] - 1].optics[key] = v;
        },
      };
    }
    if (id === "tilt")
      return {
        apply: (s, v) => {
          s.tilt = v;
        },
      };
    const condition = conditionFields[id];
    if (condition)
      return {
        apply: (s, v) => {
          s.conditions[condition] = v;
        },
      };
    return null;
  }

  function notANumber(fieldId, text) {
    const separator = web.numbers.decimalSeparator;
    setError(
      fieldId,
      `“${text}” is not a number. Type digits, with “${separator}” before any decimals.`,
      `“${text}”不是数字。请输入数字，小数点用“${separator}”。`,
    );
  }

  function onTyped(input, finished) {
    const editor = editorFor(input.id);
    const value = web.numbers.readTyped(input.value);
    if (value === null && !(editor.emptyIsDefault && input.value.trim() === "")) {
      notANumber(input.id, input.value);
      handlers.refused(input.id);
      return;
    }
    handlers.edit((s) => editor.apply(s, value), { fieldId: input.id, finished });
  }

  function onChoice(select) {
    const fieldId = select.id.replace(/-choice$/, "");
    const typed = byId(fieldId);
    if (select.value === other) {
      typed.hidden = false;
      typed.focus();
      typed.select();
      return;
    }
    typed.hidden = true;
    clearError(fieldId);
    const value = select.value === clear ? clearEmissivity : Number(select.value);
    handlers.edit((s) => editorFor(fieldId).apply(s, value), { fieldId, finished: true });
  }

  function onSurface(select) {
    const p = Number(/^pane-(\d)/.exec(select.id)[1]) - 1;
    const before = surfaceChoice[p];
    const after = select.value;
    surfaceChoice[p] = after;
    handlers.edit(
      (s) => {
        const emissivity = s.panes[p].emissivity;
        const shown = emissivity[rowSurfaces(before)[0]];
        const moved = [clearEmissivity, clearEmissivity];
        for (const side of rowSurfaces(after)) moved[side] = shown;
        s.panes[p].emissivity = moved;
      },
      { fieldId: null, finished: true },
    );
  }

  function onGas(select) {
    const g = Number(/^gap-(\d)/.exec(select.id)[1]) - 1;
    const row = /-blend-(\d)-gas$/.exec(select.id);
    handlers.edit(
      (s) => {
        if (row) s.gaps[g].blend[row[1] - 1].gas = select.value;
        else s.gaps[g].gas = select.value;
      },
      { fieldId: null, finished: true },
    );
  }

  function onBuild(select) {
    const p = Number(/^pane-(\d)/.exec(select.id)[1]) - 1;
    handlers.edit(
      (s) => {
        const pane = s.panes[p];
        pane.laminated = select.value === "laminated";
        pane.plies ??= web.unitState.startingPlies(pane.thickness);
      },
      { fieldId: null, finished: true },
    );
  }

  function onMaterial(select) {
    const [, p, i] = /^pane-(\d)-ply-(\d+)-material$/.exec(select.id);
    handlers.edit(
      (s) => {
        s.panes[p - 1].plies[i].material = select.value;
      },
      { fieldId: null, finished: true },
    );
  }

  function onEvent(event, finished) {
    const target = event.target;
    // A notation is read when it is done (Enter, or leaving the field): on the way, its
    // beginnings are other units or none, and the page would jump between them.
    if (target.id === "notation") return finished ? handlers.notation(target.value) : undefined;
    if (target.id === "pane-count") {
      if (finished)
        handlers.edit(
          (s) => {
            s.paneCount = Number(target.value);
          },
          { fieldId: null, finished },
        );
      return undefined;
    }
    if (target.matches("input.typed")) return onTyped(target, finished);
    const opticsOn = /^pane-(\d)-optics-on$/.exec(target.id);
    if (opticsOn) {
      if (!finished) return undefined;
      handlers.edit(
        (s) => {
          const pane = s.panes[opticsOn[1] - 1];
          pane.opticsOn = target.checked;
          pane.optics ??= Object.fromEntries(web.vocabulary.keys.pane_optics.map((key) => [key, null]));
        },
        { fieldId: null, finished: true },
      );
      return undefined;
    }
    if (!finished) return undefined; // a select reports both events; act once
    if (target.id.endsWith("-choice")) return onChoice(target);
    if (target.id.endsWith("-surface")) return onSurface(target);
    if (target.id.endsWith("-gas")) return onGas(target);
    if (target.id.endsWith("-build")) return onBuild(target);
    if (target.id.endsWith("-material")) return onMaterial(target);
    const choice = {
      "indoor-film": (s) => {
        s.indoorFilm = target.value;
      },
      "own-conditions": (s) => {
        s.ownConditions = target.checked;
      },
      "condition-indoor-h-mode": (s) => {
        s.indoorFilmComputed = target.value === "computed";
      },
    }[target.id];
    if (choice) handlers.edit(choice, { fieldId: null, finished: true });
    return undefined;
  }

  // The fields that a part of the picture stands for.
  function focusTarget(target) {
    const coating = /^pane-(\d)-coating-(\d)$/.exec(target);
    let field;
    if (coating) {
      const p = Number(coating[1]) - 1;
      const row = Math.max(0, rowSurfaces(surfaceChoice[p]).indexOf(Number(coating[2])));
      field = byId(`pane-${p + 1}-coating-${row}-choice`);
    } else {
      field = [...byId(target).querySelectorAll("select")].find((select) => !select.closest("[hidden]"));
    }
    field.closest("fieldset").scrollIntoView({ block: "nearest", behavior: "smooth" });
    field.focus({ preventScroll: true });
  }

  function init(clearValue, laminates, eventHandlers) {
    clearEmissivity = clearValue;
    ({ interlayers, most_glass_plies: mostGlassPlies } = laminates);
    handlers = eventHandlers;
    buildLayers();
    buildInterlayerFields();
    fillPresetChoices(byId("tilt-choice"));
    const form = byId("unit-form");
    form.addEventListener("input", (event) => onEvent(event, false));
    form.addEventListener("change", (event) => onEvent(event, true));
    form.addEventListener("submit", (event) => event.preventDefault());
    form.addEventListener("click", (event) => {
      const button = event.target.closest("button[data-action]");
      if (button) onAction(button);
    });
  }

  web.form = {
    init,
    render,
    showNotation,
    showOpticsSources,
    setError,
    clearError,
    clearAllErrors,
    notANumber,
    focusTarget,
  };
})((window.TavriloWeb = window.TavriloWeb || {}));
