// The exploration of the signal graph in the web page (headless Chromium): from an Up or Down
// keydown (the chosen harmonic's amplitude changed) to the last picture the page puts on its
// canvas, for a first harmonic of amplitude 1 typed on the input screen. The goal is 8 ms at the
// 95th percentile.
//   node bench/explore_graph_web.mjs [RUNS]
import { reportAgainstGoal, withTimedPage } from "./timed_page.mjs";

const runs = Number(process.argv[2] || 100);
const goalMilliseconds = 8;

const met = await withTimedPage(
  "explore_graph_web",
  "signal_synthesis.html?blink=off&lang=en",
  async ({ page, settle, press, sinceKey }) => {
    // Amplitude 1 for the first harmonic, the other cells empty, accepted; the graph; F3.
    await press("Enter");
    await settle();
    await page.keyboard.type("1");
    for (let cell = 0; cell < 21; ++cell) await press("Enter");
    await press("Enter");
    for (const key of ["ArrowDown", "ArrowDown", "Enter", "F3"]) await press(key);
    const times = [];
    for (let run = 0; run < runs; ++run) {
      times.push(await sinceKey(run % 2 === 0 ? "ArrowUp" : "ArrowDown", 30));
    }
    return reportAgainstGoal(times, goalMilliseconds);
  },
);
process.exit(met ? 0 : 1);
