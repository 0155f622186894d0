// Numbers as the reader's language writes them: the decimal separator that the engine uses for
// its result texts, short displays of field values, and reading a typed field value.
(function (web) {
  "use strict";

  const language = navigator.language || "en";

  // The browser's first number format costs it tens of milliseconds (it loads its language
  // data), more than everything else the first results need. The separators of common
  // languages are therefore known here, as the browser's own formats give them with the digits
  // 0 to 9 (a page test holds them to those formats); any other language asks a format.
  const sameInEveryRegion = {
    ",": "bg ca cs da el et fi hr hu id lt lv nb nl no pl pt ro ru sk sl sr sv tr uk vi",
    ".": "he hi ja ko th zh",
  };
  const byTag = {
    ",": "de de-DE de-AT de-BE de-LU en-ZA es es-ES es-AR fr fr-FR fr-BE fr-CA it it-IT",
    ".": "de-CH de-LI en en-US en-GB en-AU en-CA en-IE en-IN en-NZ es-MX es-US es-419 it-CH",
  };

  function knownSeparator(tag) {
    const find = (table, key) => Object.keys(table).find((separator) => table[separator].split(" ").includes(key));
    return find(byTag, tag) ?? find(sameInEveryRegion, tag.split("-")[0]) ?? null;
  }

  // Digits 0 to 9 in every language: the engine writes its results with them and readTyped
  // reads only them, so a field must not show a language's own digits that it then refuses.
  function separatorOf(tag) {
    const known = knownSeparator(tag);
    if (known !== null) return known;
    const format = new Intl.NumberFormat(tag, { numberingSystem: "latn", useGrouping: false });
    const decimal = format.formatToParts(1.5).find((p) => p.type === "decimal");
    return decimal ? decimal.value : ".";
  }

  const decimalSeparator = separatorOf(language);

  // The plain digits of a whole number of any size: 1e+21 as 1 and 21 zeros.
  function wholeDigits(value) {
    const [, sign, first, rest = "", exponent] = /^(-?)(\d)(?:\.(\d+))?e\+(\d+)$/.exec(String(value));
    return sign + (first + rest).padEnd(Number(exponent) + 1, "0");
  }

  // `value` with no grouping, rounded to ten decimals, with at least `fewest` of them.
  function plain(value, fewest) {
    const text = Math.abs(value) < 1e21 ? value.toFixed(10) : wholeDigits(value);
    const [whole, fraction = ""] = text.split(".");
    const decimals = fraction.replace(/0+$/, "").padEnd(fewest, "0");
    const sign = whole === "-0" && decimals === "" ? "0" : whole;
    return decimals === "" ? sign : `${sign}${decimalSeparator}${decimals}`;
  }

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
    knownSeparator,
    short: (value) => plain(value, 0),
    emissivity: (value) => plain(value, 2),
    oneDecimal: (value) => plain(Math.round(value * 10) / 10, 1),
    readTyped,
  };
})((window.TavriloWeb = window.TavriloWeb || {}));
