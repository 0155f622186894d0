// "Copy" puts the window's clipboard text on the clipboard: the four values, one per line, with
// the decimal separator of the reader's language.
(function (web) {
  "use strict";

  // The asynchronous clipboard needs a secure context; a page opened from disk or served over
  // plain HTTP may not have it, and there the selection copy still works.
  async function writeText(text) {
    if (navigator.clipboard && window.isSecureContext) {
      try {
        await navigator.clipboard.writeText(text);
        return true;
      } catch {
        // refused (no permission, page not focused): try the selection below
      }
    }
    const area = document.createElement("textarea");
    area.value = text;
    area.setAttribute("readonly", "");
    area.className = "offscreen";
    document.body.append(area);
    area.select();
    const copied = document.execCommand("copy");
    area.remove();
    return copied;
  }

  // New results make a "Copied" untrue of what is on screen.
  function forget() {
    const status = document.getElementById("copy-status");
    if (status.textContent === "") return;
    status.textContent = "";
    delete status.dataset.copied;
  }

  // Copy is off while the results on screen are not those of the fields, or while one of the
  // four copied values is missing (a standard without a value at the unit's tilt); the note
  // beside the button says why. `reason` is null when Copy is on.
  const offReasons = {
    stale: [
      "Copy is off until the marked field is corrected: the results are not those of the fields.",
      "结果未更新，修正标出的输入后才能复制。",
    ],
    incomplete: [
      "Copy is off: one of the four results has no value for this unit (n/a).",
      "四个结果中有无值（n/a）的，无法复制。",
    ],
  };
  let offReason = null;

  function allow(reason) {
    if (reason === offReason) return;
    offReason = reason;
    document.getElementById("copy").disabled = reason !== null;
    const note = document.getElementById("copy-off");
    note.hidden = reason === null;
    if (reason === null) return;
    const [english, chinese] = offReasons[reason];
    note.replaceChildren(
      `${english} `,
      Object.assign(document.createElement("span"), { lang: "zh", textContent: chinese }),
    );
  }

  function init(currentText) {
    const button = document.getElementById("copy");
    const status = document.getElementById("copy-status");
    button.addEventListener("click", async () => {
      const copied = await writeText(currentText());
      status.textContent = copied ? "Copied 已复制" : "Could not copy 无法复制";
      status.dataset.copied = String(copied);
      button.focus();
    });
  }

  web.copy = { init, forget, allow };
})((window.TavriloWeb = window.TavriloWeb || {}));
