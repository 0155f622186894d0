// The engine in the browser: loads the WebAssembly module (embedded as base64 by
// engine-module.js, or bytes handed in) and offers its functions as text in, plain objects out.
// Nothing else reaches into the module's memory. A classic script, so that the page also works
// opened from disk; it adds TavriloWeb.loadEngine to the one global namespace of the page.
(function () {
  "use strict";

  const namespace = (globalThis.TavriloWeb = globalThis.TavriloWeb || {});

  const WASI_SUCCESS = 0;
  const WASI_ESPIPE = 70;

  // The few WASI functions the module's C library links in. Only the standard error stream is
  // ever written to (a message before an abort), so writes go to the console.
  function wasiShim(getMemory) {
    const decoder = new TextDecoder();
    return {
      fd_write(fd, iovs, iovsLength, writtenOut) {
        const view = new DataView(getMemory().buffer);
        let text = "";
        let written = 0;
        for (let i = 0; i < iovsLength; i += 1) {
          const base = view.getUint32(iovs + 8 * i, true);
          const length = view.getUint32(iovs + 8 * i + 4, true);
          text += decoder.decode(new Uint8Array(getMemory().buffer, base, length));
          written += length;
        }
        view.setUint32(writtenOut, written, true);
        if (text.trim() !== "") console.error("tavrilo engine (fd " + fd + "): " + text);
        return WASI_SUCCESS;
      },
      fd_seek() {
        return WASI_ESPIPE;
      },
      fd_close() {
        return WASI_SUCCESS;
      },
    };
  }

  function base64Bytes(text) {
    if (Uint8Array.fromBase64) return Uint8Array.fromBase64(text);
    const binary = atob(text);
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; i += 1) bytes[i] = binary.charCodeAt(i);
    return bytes;
  }

  // Calls one exported function with UTF-8 texts and parses the JSON text it replies.
  function makeCaller(exports) {
    const encoder = new TextEncoder();
    const decoder = new TextDecoder();
    return function call(name, ...texts) {
      const buffers = texts.map((text) => {
        const bytes = encoder.encode(text);
        const pointer = exports.tavrilo_alloc(bytes.length);
        if (pointer === 0) throw new Error("the engine is out of memory");
        new Uint8Array(exports.memory.buffer, pointer, bytes.length).set(bytes);
        return [pointer, bytes.length];
      });
      try {
        const reply = exports[name](...buffers.flat());
        const length = exports.tavrilo_reply_length();
        return decoder.decode(new Uint8Array(exports.memory.buffer, reply, length));
      } finally {
        for (const [pointer] of buffers) exports.tavrilo_free(pointer);
      }
    };
  }

  function lineText(line) {
    return typeof line === "string" ? line : JSON.stringify(line);
  }

  // Compiles and instantiates the module at once: the page's first results then come in the
  // same task as its first layout. A browser that refuses to compile a module of this size on
  // its main thread at once gets the asynchronous way.
  async function instantiate(bytes, imports) {
    try {
      return new WebAssembly.Instance(new WebAssembly.Module(bytes), imports);
    } catch (error) {
      if (!(error instanceof RangeError)) throw error;
      return (await WebAssembly.instantiate(bytes, imports)).instance;
    }
  }

  async function loadEngine(moduleBytes) {
    const bytes = moduleBytes || base64Bytes(namespace.moduleBase64 || "");
    let memory = null;
    const instance = await instantiate(bytes, { wasi_snapshot_preview1: wasiShim(() => memory) });
    const exports = instance.exports;
    memory = exports.memory;
    exports._initialize();
    const call = makeCaller(exports);
    const reply = (name, ...texts) => JSON.parse(call(name, ...texts));
    return {
      version: call("tavrilo_version"),
      evaluate: (line) => reply("tavrilo_evaluate", lineText(line)),
      readNotation: (text) => reply("tavrilo_read_notation", String(text)),
      writeNotation: (unit) => reply("tavrilo_write_notation", lineText(unit)),
      readPane: (text) => reply("tavrilo_read_pane", String(text)),
      writePane: (plies) => reply("tavrilo_write_pane", JSON.stringify(plies)),
      laminates: () => reply("tavrilo_laminates"),
      vocabulary: () => reply("tavrilo_vocabulary"),
      compute: (unit, decimalSeparator = ".") => reply("tavrilo_compute", lineText(unit), String(decimalSeparator)),
      conditions: () => reply("tavrilo_conditions"),
      makeUp: (unit, decimalSeparator, indoorHumidity) =>
        reply("tavrilo_make_up", lineText(unit), String(decimalSeparator), String(indoorHumidity)),
      gapWidths: (unit, standard, gas) => reply("tavrilo_gap_widths", lineText(unit), String(standard), String(gas)),
      // `kept`: [{ notation, humidity }], the humidity in % RH each unit was kept at.
      comparisonCsv: (kept) =>
        reply("tavrilo_comparison_csv", kept.map(({ notation, humidity }) => `${notation}\t${humidity}`).join("\n")),
      uValueUnits: () => reply("tavrilo_u_value_units"),
    };
  }

  namespace.loadEngine = loadEngine;
})();
