// The help window's growth in the web page (headless Chromium): from the F1 keydown to the last
// picture the page puts on its canvas, against the PC's 4474 cells at one per horizontal retrace.
//   node bench/help_growth_web.mjs [RUNS]
import { figures, withTimedPage } from "./timed_page.mjs";

const runs = Number(process.argv[2] || 7);
const pcMilliseconds = (4474 * 31.778) / 1000;

await withTimedPage("help_growth_web", "signal_synthesis.html?blink=off", async ({ page, sinceKey }) => {
  const times = [];
  for (let run = 0; run < runs; ++run) {
    times.push(await sinceKey("F1", 300));
    await page.keyboard.press("Escape");
  }
  const { median } = figures(times);
  console.log(
    `web: ${median.toFixed(1)} ms (PC ${pcMilliseconds.toFixed(1)} ms) = ${(median / pcMilliseconds).toFixed(3)} x`,
  );
});
