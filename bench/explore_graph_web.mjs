// The exploration of the signal graph in the web page (headless Chromium): from an Up or Down
// keydown (the chosen harmonic's amplitude changed) to the last picture the page puts on its
// canvas, for a first harmonic of amplitude 1 typed on the input screen. The goal is 8 ms at the
// 95th percentile. Uses the browser test's harness and packages (tests/web; scripts/test-web
// installs them).
//   node bench/explore_graph_web.mjs [RUNS]
import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { chromiumFlags, findChromium, serveSite } from "../tests/web/harness.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(path.join(here, "../tests/web/package.json"));
const { chromium } = require("playwright-core");

const runs = Number(process.argv[2] || 100);
const goalMilliseconds = 8;

const chromiumPath = findChromium();
if (!chromiumPath) {
  console.error("explore_graph_web: Chromium is not installed");
  process.exit(1);
}
const site = await serveSite();
const browser = await chromium.launch({ executablePath: chromiumPath, args: chromiumFlags() });
let met = false;
try {
  const page = await browser.newPage({ viewport: { width: 1500, height: 1100 } });
  await page.addInitScript(() => {
    window.frames = [];
    window.keydownAt = 0;
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (...args) {
      window.frames.push(performance.now());
      return put.apply(this, args);
    };
    window.addEventListener("keydown", () => (window.keydownAt = performance.now()), true);
  });
  await page.goto(`${site.url}signal_synthesis.html?blink=off&lang=en`);
  const settle = () => page.waitForFunction(() => document.body.dataset.state === "waiting");
  const press = async (key) => {
    await settle();
    await page.keyboard.press(key);
  };
  // Amplitude 1 for the first harmonic, the other cells empty, accepted; the graph; F3.
  await press("Enter");
  await settle();
  await page.keyboard.type("1");
  for (let cell = 0; cell < 21; ++cell) await press("Enter");
  await press("Enter");
  for (const key of ["ArrowDown", "ArrowDown", "Enter", "F3"]) await press(key);
  const times = [];
  for (let run = 0; run < runs; ++run) {
    await settle();
    await page.evaluate(() => (window.frames = []));
    await page.keyboard.press(run % 2 === 0 ? "ArrowUp" : "ArrowDown");
    await settle();
    await page.waitForTimeout(30); // nothing more is drawn
    times.push(await page.evaluate(() => window.frames.at(-1) - window.keydownAt));
  }
  times.sort((a, b) => a - b);
  const median = times[Math.floor(times.length / 2)];
  const p95 = times[Math.min(times.length - 1, Math.floor((times.length * 95) / 100))];
  met = p95 <= goalMilliseconds;
  console.log(
    `web: median ${median.toFixed(2)} ms, 95th percentile ${p95.toFixed(2)} ms (goal ${goalMilliseconds.toFixed(1)} ms): ${met ? "met" : "NOT met"}`,
  );
} finally {
  await browser.close();
  await site.close();
}
process.exit(met ? 0 : 1);
