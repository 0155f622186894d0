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

  // Copy is off while the results on screen are not those of the fields; the note beside the
  // button says why.
  function allow(available) {
    const button = document.getElementById("copy");
    if (button.disabled !== !available) button.disabled = !available;
    const reason = document.getElementById("copy-off");
    if (reason.hidden !== available) reason.hidden = available;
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
