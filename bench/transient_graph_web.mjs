// The graph of transient_analysis in the web page (headless Chromium): from the F3 keydown on the
// results table to the last picture the page puts on its canvas, for a computation of 200 rows
// (u'' = -u from u(0) = 1 over tk = 300 s, typed on the input screen). The goal is one frame of a
// 60 Hz display, 16.7 ms, at the 95th percentile. Uses the browser test's harness and packages
// (tests/web; scripts/test-web installs them).
//   node bench/transient_graph_web.mjs [RUNS]
import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { chromiumFlags, findChromium, serveSite } from "../tests/web/harness.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(path.join(here, "../tests/web/package.json"));
const { chromium } = require("playwright-core");

const runs = Number(process.argv[2] || 100);
const frameMilliseconds = 1000 / 60;

const chromiumPath = findChromium();
if (!chromiumPath) {
  console.error("transient_graph_web: Chromium is not installed");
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
  await page.goto(`${site.url}transient_analysis.html?blink=off&lang=en`);
  const settle = () => page.waitForFunction(() => document.body.dataset.state === "waiting");
  const press = async (key) => {
    await settle();
    await page.keyboard.press(key);
  };
  // The nine values in the order of the input screen: tk, a10, a11, a12, a20, a21, a22, Uc0, iL0.
  await press("Enter");
  for (const value of ["300", "", "", "1", "", "-1", "", "1", ""]) {
    await settle();
    if (value) await page.keyboard.type(value);
    await press("Enter");
  }
  await press("Enter"); // the data accepted
  await press("ArrowDown");
  await press("Enter"); // the results table
  const times = [];
  for (let run = 0; run < runs; ++run) {
    await settle();
    await page.evaluate(() => (window.frames = []));
    await page.keyboard.press("F3");
    await settle();
    await page.waitForTimeout(50); // nothing more is drawn
    times.push(await page.evaluate(() => window.frames.at(-1) - window.keydownAt));
    await press("Escape");
  }
  times.sort((a, b) => a - b);
  const median = times[Math.floor(times.length / 2)];
  const p95 = times[Math.min(times.length - 1, Math.floor((times.length * 95) / 100))];
  met = p95 <= frameMilliseconds;
  console.log(
    `web: median ${median.toFixed(2)} ms, 95th percentile ${p95.toFixed(2)} ms (goal ${frameMilliseconds.toFixed(1)} ms): ${met ? "met" : "NOT met"}`,
  );
} finally {
  await browser.close();
  await site.close();
}
process.exit(met ? 0 : 1);
