// The URL fragment holds the notation of the unit shown, and the indoor humidity when it is not
// the panel's first one, so that a link reproduces what the reader saw and the browser's back
// and forward buttons step through the units composed. The humidity follows the encoded
// notation as "&rh=60": an encoded notation holds no bare "&", so older links read as before.
(function (web) {
  "use strict";

  const humidityKey = "&rh=";

  function parts() {
    const hash = location.hash.slice(1);
    const at = hash.lastIndexOf(humidityKey);
    return at < 0
      ? { encoded: hash, humidity: "" }
      : { encoded: hash.slice(0, at), humidity: hash.slice(at + humidityKey.length) };
  }

  // The notation in the fragment, or null when there is none. A fragment that is not valid URL
  // encoding is taken as it stands, so that the notation field shows the reader what it held.
  function read() {
    const { encoded } = parts();
    if (encoded === "") return null;
    try {
      return decodeURIComponent(encoded);
    } catch {
      return encoded;
    }
  }

  // The humidity in the fragment as a number (written with a full stop, as the notation writes
  // its numbers), or null when there is none or it is not a number.
  function humidity() {
    const { humidity: text } = parts();
    return /^\d+(\.\d+)?$/.test(text) ? Number(text) : null;
  }

  function hashOf(notation, rh) {
    const withHumidity = rh !== undefined && rh !== web.makeUpPanel.defaultHumidity;
    return `#${encodeURIComponent(notation)}${withHumidity ? `${humidityKey}${rh}` : ""}`;
  }

  function urlFor(hash) {
    return `${location.pathname}${location.search}${hash}`;
  }

  // The address changes in a task of its own, after the results are on screen: a history entry
  // costs the browser a round trip to its main process, which the reader need not wait for.
  // Each finished edit is one entry; the keys on the way to it are none, and another humidity
  // (`replace`) rewrites the entry rather than adding one for each key typed.
  let queued = null;
  let replacing = false;

  function write(notation, rh, replace = false) {
    if (queued === null) {
      replacing = true;
      setTimeout(() => {
        if (queued !== null && location.hash !== queued) {
          if (replacing) history.replaceState(null, "", urlFor(queued));
          else history.pushState(null, "", urlFor(queued));
        }
        queued = null;
      });
    }
    replacing &&= replace;
    queued = hashOf(notation, rh);
  }

  // Calls `show(notation, humidity)` when the reader moves through history or edits the
  // fragment; the notation is null for the entry of a page opened without one.
  function onNavigate(show) {
    const handle = () => {
      queued = null;
      show(read(), humidity());
    };
    window.addEventListener("popstate", handle);
    window.addEventListener("hashchange", handle);
  }

  web.fragment = { read, humidity, hashOf, write, onNavigate };
})((window.TavriloWeb = window.TavriloWeb || {}));
