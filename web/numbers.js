// Numbers as the reader's language writes them: the decimal separator that the engine uses for
// its result texts, short displays of field values, and reading a typed field value.
(function (web) {
  "use strict";

  const language = navigator.language || "en";
  // Digits 0 to 9 in every language: the engine writes its results with them and readTyped
  // reads only them, so a field must not show a language's own digits that it then refuses.
  const numbersOf = (options) => new Intl.NumberFormat(language, { numberingSystem: "latn", useGrouping: false, ...options });

  const decimal = numbersOf({}).formatToParts(1.5).find((p) => p.type === "decimal");
  const decimalSeparator = decimal ? decimal.value : ".";
  const shortFormat = numbersOf({ maximumFractionDigits: 10 });
  const emissivityFormat = numbersOf({ minimumFractionDigits: 2, maximumFractionDigits: 10 });

  // A typed value as the reader writes it: an optional sign, digits with at most one decimal
  // separator, which is the language's own. Grouping marks are refused rather than guessed at,
  // as in the window. Returns a number, or null for a text that is not one, or whose digits
  // reach beyond the largest number there is.
  function readTyped(text) {
    const signed = /^[+-]/.test(text.trim());
    const negative = text.trim().startsWith("-");
    const trimmed = signed ? text.trim().slice(1) : text.trim();
    const at = trimmed.indexOf(decimalSeparator);
    const whole = at < 0 ? trimmed : trimmed.slice(0, at);
    const fraction = at < 0 ? "" : trimmed.slice(at + decimalSeparator.length);
    if (!/^\d*$/.test(whole) || !/^\d*$/.test(fraction) || whole + fraction === "") return null;
    const value = Number(`${whole || "0"}.${fraction || "0"}`);
    if (!Number.isFinite(value)) return null;
    return negative ? -value : value;
  }

  web.numbers = {
    language,
    decimalSeparator,
    short: (value) => shortFormat.format(value),
    emissivity: (value) => emissivityFormat.format(value),
    readTyped,
  };
})((window.TavriloWeb = window.TavriloWeb || {}));
