// The help window's growth in the web page (headless Chromium): from the F1 keydown to the last
// picture the page puts on its canvas, against the PC's 4474 cells at one per horizontal retrace.
// Uses the browser test's harness and packages (tests/web; scripts/test-web installs them).
//   node bench/help_growth_web.mjs [RUNS]
import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { chromiumFlags, findChromium, serveSite } from "../tests/web/harness.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(path.join(here, "../tests/web/package.json"));
const { chromium } = require("playwright-core");

const runs = Number(process.argv[2] || 7);
const pcMilliseconds = (4474 * 31.778) / 1000;

const chromiumPath = findChromium();
if (!chromiumPath) {
  console.error("help_growth_web: Chromium is not installed");
  process.exit(1);
}
const site = await serveSite();
const browser = await chromium.launch({ executablePath: chromiumPath, args: chromiumFlags() });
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
  await page.goto(`${site.url}signal_synthesis.html?blink=off`);
  const settle = () => page.waitForFunction(() => document.body.dataset.state === "waiting");
  const times = [];
  for (let run = 0; run < runs; ++run) {
    await settle();
    await page.evaluate(() => (window.frames = []));
    await page.keyboard.press("F1");
    await settle();
    await page.waitForTimeout(300); // nothing more is drawn
    times.push(await page.evaluate(() => window.frames.at(-1) - window.keydownAt));
    await page.keyboard.press("Escape");
  }
  times.sort((a, b) => a - b);
  const median = times[Math.floor(times.length / 2)];
  console.log(
    `web: ${median.toFixed(1)} ms (PC ${pcMilliseconds.toFixed(1)} ms) = ${(median / pcMilliseconds).toFixed(3)} x`,
  );
} finally {
  await browser.close();
  await site.close();
}
