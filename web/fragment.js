// The URL fragment holds the notation of the unit shown, so that a link reproduces the unit and
// the browser's back and forward buttons step through the units composed.
(function (web) {
  "use strict";

  // The notation in the fragment, or null when there is none. A fragment that is not valid URL
  // encoding is taken as it stands, so that the notation field shows the reader what it held.
  function read() {
    const encoded = location.hash.slice(1);
    if (encoded === "") return null;
    try {
      return decodeURIComponent(encoded);
    } catch {
      return encoded;
    }
  }

  function urlFor(notation) {
    return `${location.pathname}${location.search}#${encodeURIComponent(notation)}`;
  }

  // The address changes in a task of its own, after the results are on screen: a history entry
  // costs the browser a round trip to its main process, which the reader need not wait for.
  // Each finished edit is one entry; the keys on the way to it are none.
  let queued = null;

  function write(notation) {
    if (queued === null) {
      setTimeout(() => {
        if (queued !== null && read() !== queued) history.pushState(null, "", urlFor(queued));
        queued = null;
      });
    }
    queued = notation;
  }

  // Calls `show(notation)` when the reader moves through history or edits the fragment; the
  // notation is null for the entry of a page opened without one.
  function onNavigate(show) {
    const handle = () => {
      queued = null;
      show(read());
    };
    window.addEventListener("popstate", handle);
    window.addEventListener("hashchange", handle);
  }

  web.fragment = { read, write, onNavigate };
})((window.TavriloWeb = window.TavriloWeb || {}));
