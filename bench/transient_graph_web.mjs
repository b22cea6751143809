// The graph of transient_analysis in the web page (headless Chromium): from the F3 keydown on the
// results table to the last picture the page puts on its canvas, for a computation of 200 rows
// (u'' = -u from u(0) = 1 over tk = 300 s, typed on the input screen). The goal is one frame of a
// 60 Hz display, 16.7 ms, at the 95th percentile.
//   node bench/transient_graph_web.mjs [RUNS]
import { reportAgainstGoal, withTimedPage } from "./timed_page.mjs";

const runs = Number(process.argv[2] || 100);
const frameMilliseconds = 1000 / 60;

const met = await withTimedPage(
  "transient_graph_web",
  "transient_analysis.html?blink=off&lang=en",
  async ({ page, settle, press, sinceKey }) => {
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
      times.push(await sinceKey("F3", 50));
      await press("Escape");
    }
    return reportAgainstGoal(times, frameMilliseconds);
  },
);
process.exit(met ? 0 : 1);
