// The web page's first picture (headless Chromium): from navigation to the frame that shows the
// main menu on the page's screen (the program's opening picture, which the page shows until the
// program has started), against a page that paints a canvas of the same size from an inline
// script, each the median of RUNS cold loads (a fresh browser context, nothing cached). The goal
// is at most 2 times the reference. Also timed: the frame that shows the program's own settled
// main menu, once with the program and once with a stand-in for it, to tell the page's own part
// from the program's. RUNS is 21 by default: the reference's first frame comes either at once or
// a frame later, and the median of fewer loads jumps between the two.
// Uses the browser test's harness and packages (tests/web; scripts/test-web installs them).
//   node bench/first_paint_web.mjs [RUNS] [PROGRAM]
import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { chromiumFlags, findChromium, serveSite } from "../tests/web/harness.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(path.join(here, "../tests/web/package.json"));
const { chromium } = require("playwright-core");

const runs = Number(process.argv[2] || 21);
const program = process.argv[3] || "signal_synthesis";

// The reference: the program's picture size, filled and put on the canvas as the page parses.
const reference = `<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>reference</title></head>
<body><canvas id="screen" width="720" height="400"></canvas>
<script>
  const context = document.getElementById("screen").getContext("2d", { alpha: false });
  const image = context.createImageData(720, 400);
  new Uint32Array(image.data.buffer).fill(0xffaa0000); // opaque blue, as the PC's background
  context.putImageData(image, 0, 0);
</script></body></html>`;

// In every page: the frame after the one in whose making a picture was first put on the canvas
// #screen (window.firstPicture).
const watchScreen = () => {
  for (const method of ["drawImage", "putImageData"]) {
    const put = CanvasRenderingContext2D.prototype[method];
    CanvasRenderingContext2D.prototype[method] = function (...args) {
      if (this.canvas.id === "screen" && window.firstPictureDrawn === undefined) {
        window.firstPictureDrawn = performance.now();
        requestAnimationFrame(() => (window.firstPicture = performance.now()));
      }
      return put.apply(this, args);
    };
  }
};

// In the program's page: the frame in which the screen shows the program's first settled picture
// (window.settled; the page draws a picture in the animation frame after the program hands it
// over, so a frame callback asked for once the program waits runs after that drawing).
const watchProgram = () => {
  new MutationObserver((_, observer) => {
    if (document.body.dataset.state !== "waiting") return;
    observer.disconnect();
    requestAnimationFrame(() => (window.settled = performance.now()));
  }).observe(document, { subtree: true, attributes: true, attributeFilter: ["data-state"] });
};

// The same page with a stand-in for the program that hands over one plain picture of the same
// size and waits: the page's own part of the time (its layout, scripts and the module's download
// and compilation), without the program's run.
const standInProgram = () => {
  const standIn = (options) => {
    const pixels = new Uint8Array(720 * 400 * 4);
    new Uint32Array(pixels.buffer).fill(0xffaa0000);
    options.page.show(pixels, 720, 400);
    options.page.describe("", {});
    options.page.waiting(true);
    return new Promise(() => {});
  };
  Object.defineProperty(window, "createProgram", { configurable: true, get: () => standIn, set() {} });
};

const chromiumPath = findChromium();
if (!chromiumPath) {
  console.error("first_paint_web: Chromium is not installed");
  process.exit(1);
}
const site = await serveSite();
site.replace("first_paint_reference.html", reference);
const browser = await chromium.launch({ executablePath: chromiumPath, args: chromiumFlags() });

async function firstPaint(file, ...initScripts) {
  const context = await browser.newContext({ viewport: { width: 1500, height: 1100 }, serviceWorkers: "block" });
  const page = await context.newPage();
  await page.addInitScript(watchScreen);
  for (const initScript of initScripts) await page.addInitScript(initScript);
  await page.goto(`${site.url}${file}`);
  const program = initScripts.length > 0;
  await page.waitForFunction(
    (program) => window.firstPicture !== undefined && (!program || window.settled !== undefined),
    program,
    { timeout: 30000 },
  );
  const times = await page.evaluate(() => ({ first: window.firstPicture, settled: window.settled }));
  await context.close();
  return times;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
try {
  await firstPaint("first_paint_reference.html"); // the browser's own start, not measured
  const firstTimes = [];
  const settledTimes = [];
  const referenceTimes = [];
  const standInTimes = [];
  for (let run = 0; run < runs; ++run) {
    referenceTimes.push((await firstPaint("first_paint_reference.html")).first);
    const times = await firstPaint(`${program}.html?blink=off`, watchProgram);
    firstTimes.push(times.first);
    settledTimes.push(times.settled);
    standInTimes.push((await firstPaint(`${program}.html?blink=off`, watchProgram, standInProgram)).settled);
  }
  const reference = median(referenceTimes);
  const against = (times) => `${median(times).toFixed(1)} ms = ${(median(times) / reference).toFixed(2)} x`;
  const met = median(firstTimes) <= 2 * reference;
  console.log(
    `${program}: the main menu on the screen ${against(firstTimes)} the reference's ` +
      `${reference.toFixed(1)} ms (goal <= 2: ${met ? "met" : "NOT met"}); the program's own, ` +
      `settled: ${against(settledTimes)}, with a stand-in for the program ${against(standInTimes)}`,
  );
} finally {
  await browser.close();
  await site.close();
}
