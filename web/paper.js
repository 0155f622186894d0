// Whether the page is laid out for paper, and the drawings that follow it. A drawing is made as
// wide as its place on screen, where its texts keep their size; on paper every drawing has a
// size of its own, at which its texts print at least 7 pt, whatever the screen it was made on.
// The browser says "beforeprint" before it lays the page out for paper and "afterprint" when it
// is back on screen; each drawing is made again at both.
(function (web) {
  "use strict";

  let onPaper = false;
  const redraws = [];

  function turn(toPaper) {
    if (onPaper === toPaper) return;
    onPaper = toPaper;
    for (const redraw of redraws) redraw();
  }

  window.addEventListener("beforeprint", () => turn(true));
  window.addEventListener("afterprint", () => turn(false));

  web.paper = {
    printing: () => onPaper,
    // `redraw()` makes a drawing again at the size for paper or screen, as `printing()` says.
    follow: (redraw) => redraws.push(redraw),
  };
})((window.TavriloWeb = window.TavriloWeb || {}));
