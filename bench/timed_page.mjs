// What the web benchmarks share: headless Chromium on the built site (the browser test's harness
// and packages: tests/web; scripts/test-web installs them), a program page that records when a key
// went down and when the page put each picture on its canvas, and the figures of a run of times.
import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { chromiumFlags, findChromium, serveSite } from "../tests/web/harness.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(path.join(here, "../tests/web/package.json"));
const { chromium } = require("playwright-core");

// Runs `measure({ page, settle, press, sinceKey })` on the program page `address` (relative to the
// site, e.g. "signal_synthesis.html?blink=off") and gives what it returns; `name` is the
// benchmark's, for the one line said when Chromium is missing.
export async function withTimedPage(name, address, measure) {
  const chromiumPath = findChromium();
  if (!chromiumPath) {
    console.error(`${name}: Chromium is not installed`);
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
    await page.goto(`${site.url}${address}`);
    const settle = () => page.waitForFunction(() => document.body.dataset.state === "waiting");
    const press = async (key) => {
      await settle();
      await page.keyboard.press(key);
    };
    // The time from a key to the last picture it brought: `key` pressed once the program waits,
    // then `quiet` milliseconds in which nothing more is drawn.
    const sinceKey = async (key, quiet) => {
      await settle();
      await page.evaluate(() => (window.frames = []));
      await page.keyboard.press(key);
      await settle();
      await page.waitForTimeout(quiet);
      return page.evaluate(() => window.frames.at(-1) - window.keydownAt);
    };
    return await measure({ page, settle, press, sinceKey });
  } finally {
    await browser.close();
    await site.close();
  }
}

// The median and the 95th percentile of `times`.
export function figures(times) {
  const sorted = [...times].sort((a, b) => a - b);
  return {
    median: sorted[Math.floor(sorted.length / 2)],
    p95: sorted[Math.min(sorted.length - 1, Math.floor((sorted.length * 95) / 100))],
  };
}

// One line against a goal at the 95th percentile; true where it is met.
export function reportAgainstGoal(times, goalMilliseconds) {
  const { median, p95 } = figures(times);
  const met = p95 <= goalMilliseconds;
  console.log(
    `web: median ${median.toFixed(2)} ms, 95th percentile ${p95.toFixed(2)} ms (goal ${goalMilliseconds.toFixed(1)} ms): ${met ? "met" : "NOT met"}`,
  );
  return met;
}
