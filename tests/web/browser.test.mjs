// Both programs in headless Chromium, typed at as a person would, their canvas compared pixel for
// pixel with the window front end's picture of the native program after the same keys.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { after, before, describe, test } from "node:test";

import {
  browserKeys,
  chromiumFlags,
  findChromium,
  nativeScreen,
  pictureDifference,
  readPng,
  savePicture,
  scratchDir,
  serveSite,
  siteDir,
} from "./harness.mjs";

const chromiumPath = findChromium();
const skip = chromiumPath
  ? false
  : "Chromium is not installed (Debian package chromium): the browser test is skipped";
if (skip) console.log(`# ${skip}`);

const kTimeout = 15000;
let site = null;
let browser = null;

before(async () => {
  if (skip) return;
  assert.ok(
    fs.existsSync(path.join(siteDir, "index.html")),
    `no site in ${siteDir}: build it with scripts/build-web`,
  );
  const { chromium } = await import("playwright-core");
  site = await serveSite();
  browser = await chromium.launch({
    executablePath: chromiumPath,
    args: chromiumFlags(),
    timeout: 60000,
  });
});

after(async () => {
  if (browser) await browser.close();
  if (site) await site.close();
});

// A page of the site in a fresh browser context, with the requests it makes recorded.
// A browser context whose window holds both pictures at twice their size.
const newContext = () =>
  browser.newContext({ viewport: { width: 1500, height: 1100 }, deviceScaleFactor: 1 });

async function openPage(file, { steady = true } = {}) {
  const context = await newContext();
  const page = await context.newPage();
  page.setDefaultTimeout(kTimeout);
  page.requests = [];
  page.errors = [];
  page.on("request", (request) => page.requests.push(request.url()));
  page.on("pageerror", (error) => page.errors.push(error.message));
  // Counts what the page draws, to see that it does nothing while the program waits.
  await page.addInitScript(() => {
    window.pictureCount = 0;
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (...args) {
      ++window.pictureCount;
      return put.apply(this, args);
    };
  });
  await page.goto(`${site.url}${file}${steady ? "?blink=off" : ""}`);
  return page;
}

const state = (page) => page.evaluate(() => document.body.dataset.state);

// Until the program waits for a key with none on its way, or has ended.
async function settle(page) {
  await page.waitForFunction(() =>
    ["waiting", "ended", "failed"].includes(document.body.dataset.state),
  );
  return state(page);
}

// Types the tokens one key at a time, each once the program waits for it, as a person would (and
// as the native headless run types its script).
async function type(page, tokens) {
  for (const token of tokens) {
    for (const press of browserKeys(token)) {
      if ((await settle(page)) !== "waiting") return;
      await pressKey(page, press);
    }
  }
}

async function pressKey(page, press) {
  if (press.key) return page.keyboard.press(press.key);
  if (press.character.charCodeAt(0) < 0x80) return page.keyboard.press(press.character);
  // A character of another layout, as that layout's keydown gives it.
  return page.$eval(
    "#screen",
    (canvas, key) =>
      canvas.dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true, cancelable: true })),
    press.character,
  );
}

// The canvas as it holds the picture, and as it is shown on the screen.
async function canvasPictures(page) {
  const data = await page.$eval("#screen", (canvas) => canvas.toDataURL("image/png"));
  const held = readPng(Buffer.from(data.slice(data.indexOf(",") + 1), "base64"));
  const noticeShown = await page.$eval("#notice", (notice) => !notice.hidden);
  const shown = noticeShown ? null : readPng(await page.locator("#screen").screenshot());
  return { held, shown };
}

async function expectNativePicture(page, program, script, label) {
  const native = nativeScreen(program, script);
  const { held, shown } = await canvasPictures(page);
  const name = `${program}-${label.replace(/[^A-Za-z0-9]+/g, "_")}`;
  const heldDifference = pictureDifference(held, native.picture);
  if (heldDifference || process.env.WEB_TEST_KEEP_PICTURES) {
    savePicture(`${name}-native.png`, native.picture);
    savePicture(`${name}-canvas.png`, held);
  }
  assert.equal(heldDifference, null, `${label}: the canvas after ${script} (see ${scratchDir})`);
  if (shown) {
    assert.ok(shown.width >= 2 * native.picture.width, `${label}: scaled up to fit the page`);
    const shownDifference = pictureDifference(shown, native.picture);
    if (shownDifference) savePicture(`${name}-shown.png`, shown);
    assert.equal(
      shownDifference,
      null,
      `${label}: the canvas as shown after ${script} (see ${scratchDir})`,
    );
  }
  return native;
}

// What a student does with each program: each step's keys, typed after the previous ones.
const sessions = {
  signal_synthesis: [
    ["main menu", []],
    ["main help", ["F1"]],
    ["about over the help", ["F5"]],
    ["both closed", ["Esc", "Esc"]],
    ["spectrum input", ["Enter", '"1"', "Enter", '"30"', "Enter", '"0.5"', "Enter"]],
    ["input help", ["F1"]],
    ["check dialog", ["Esc", '"-45"', "Enter", ...Array(16).fill("Enter"), '"0.2"', "Enter"]],
    ["about over the dialog", ["F5"]],
    ["accepted", ["Esc", "Enter"]],
    ["results table", ["Down", "Enter"]],
    ["graph", ["Esc", "Down", "Enter"]],
    ["about after the graph", ["F5", "Space"]],
    // The calculator's keys in the Russian layout: Ш for the imaginary part, У to exponential form.
    ["calculator", ["Esc", "Down", "Enter", '"3ш4у"']],
    ["calculator left", ["F10"]],
    ["the end", ["F10"]],
  ],
  transient_analysis: [
    ["main menu", []],
    ["main help", ["F1"]],
    ["help closed", ["Esc"]],
    [
      "example typed",
      ["Enter", '"5"', "Enter", '"0"', "Enter", '"-1"', "Enter", '"0"', "Enter", '"0"', "Enter"],
    ],
    ["about over the input", ["F5"]],
    ["example complete", ["Esc", '"0"', "Enter", '"0"', "Enter", '"1"', "Enter", '"0"', "Enter"]],
    ["accepted", ["Enter"]],
    ["results", ["Down", "Enter"]],
    ["results help", ["F1"]],
    ["results paged", ["Esc", "PgDn", "PgUp"]],
    ["the end", ["Esc", "F10"]],
  ],
};

for (const [program, steps] of Object.entries(sessions)) {
  describe(program, { skip }, () => {
    test("shows the native program's screens after the same keys", { timeout: 240000 }, async () => {
      const page = await openPage(`${program}.html`);
      const typed = [];
      for (const [label, tokens] of steps) {
        await type(page, tokens);
        typed.push(...tokens);
        await settle(page);
        await expectNativePicture(page, program, typed.join(" "), label);
      }
      assert.deepEqual(page.errors, []);
      await page.context().close();
    });

    test("Esc and a digit is a function key; F10 ends and the page starts again", { timeout: 120000 }, async () => {
      const page = await openPage(`${program}.html`);
      if ((await settle(page)) === "waiting") {
        // Esc and 1 at once, as a person types them when the browser keeps F1.
        await page.keyboard.press("Escape");
        await page.keyboard.press("1");
        await settle(page);
        await expectNativePicture(page, program, "F1", "Esc 1");
        await page.keyboard.press("Escape");
        await settle(page);
        await page.waitForTimeout(500);  // longer than an Esc waits for its digit
        await page.keyboard.press("5");
        await settle(page);
        await expectNativePicture(page, program, "F1 Esc \"5\"", "Esc, a pause, 5");
        await type(page, ["Esc", "F10"]);
      }
      assert.equal(await settle(page), "ended");
      await expectNativePicture(page, program, "F1 Esc \"5\" Esc F10", "the end");
      const notice = page.locator("#notice");
      assert.ok(await notice.isVisible());
      await notice.getByRole("button").click();
      const again = await settle(page);
      assert.ok(["waiting", "ended"].includes(again));
      await expectNativePicture(page, program, "", "started again");
      assert.deepEqual(page.errors, []);
      await page.context().close();
    });
  });
}

describe("the page", { skip }, () => {
  test("takes the PC's keys from the browser and leaves it its own", { timeout: 60000 }, async () => {
    const page = await openPage("transient_analysis.html");
    await settle(page);
    const cases = [
      // [key, code, modifiers, taken]
      ["ArrowDown", "ArrowDown", {}, true],
      ["ArrowUp", "ArrowUp", {}, true],
      ["ArrowLeft", "ArrowLeft", {}, true],
      ["ArrowRight", "ArrowRight", {}, true],
      ["Tab", "Tab", {}, true],
      ["Backspace", "Backspace", {}, true],
      ["F1", "F1", {}, true],
      ["F5", "F5", {}, true],
      ["F12", "F12", {}, false],
      ["r", "KeyR", { ctrlKey: true }, false],
      ["F10", "F10", {}, true],
    ];
    for (const [key, code, modifiers, taken] of cases) {
      const running = (await state(page)) !== "ended";
      const notPrevented = await page.$eval(
        "#screen",
        (canvas, [key, code, modifiers]) =>
          canvas.dispatchEvent(
            new KeyboardEvent("keydown", { key, code, ...modifiers, bubbles: true, cancelable: true }),
          ),
        [key, code, modifiers],
      );
      if (running) assert.equal(!notPrevented, taken, `${key} ${JSON.stringify(modifiers)}`);
      await settle(page);
    }
    await page.context().close();
  });

  test("says when the keyboard does not reach the program", { timeout: 60000 }, async () => {
    const page = await openPage("signal_synthesis.html");
    if ((await settle(page)) !== "waiting") return page.context().close();
    const notice = page.locator("#notice");
    assert.equal(await page.evaluate(() => document.activeElement.id), "screen");
    assert.ok(!(await notice.isVisible()));
    await page.locator("header h1").click();
    assert.ok(await notice.isVisible());
    assert.match(await notice.innerText(), /щёлкните/);
    await notice.click();
    assert.equal(await page.evaluate(() => document.activeElement.id), "screen");
    assert.ok(!(await notice.isVisible()));
    await page.context().close();
  });

  test("draws nothing while the program waits, except the blink", { timeout: 60000 }, async () => {
    for (const [program, tokens] of [
      ["signal_synthesis", []],
      ["signal_synthesis", ["Enter", '"1"']],
      ["transient_analysis", ["Enter"]],
    ]) {
      const page = await openPage(`${program}.html`, { steady: false });
      await type(page, tokens);
      if ((await settle(page)) !== "waiting") {
        await page.context().close();
        continue;
      }
      const { dump } = nativeScreen(program, tokens.join(" "));
      const blinkingCell = dump.attr.some((row) =>
        row.match(/../g).some((attribute) => parseInt(attribute, 16) & 0x80),
      );
      const blinks = dump.mode === 0 && (dump.cursor.visible || blinkingCell);
      await page.evaluate(() => (window.pictureCount = 0));
      await page.waitForTimeout(1000);
      const count = await page.evaluate(() => window.pictureCount);
      const label = `${program} after ${tokens.join(" ") || "no keys"}`;
      if (blinks) assert.ok(count >= 3 && count <= 20, `${label}: ${count} pictures in a second`);
      else assert.equal(count, 0, `${label}: nothing blinks, yet the page drew`);
      await page.context().close();
    }
  });

  test("says so when the program cannot be loaded, and offers to try again", { timeout: 60000 }, async () => {
    const context = await newContext();
    const page = await context.newPage();
    page.setDefaultTimeout(kTimeout);
    let refuse = true;
    await page.route("**/*.wasm", (route) => (refuse ? route.abort() : route.continue()));
    await page.goto(`${site.url}transient_analysis.html?blink=off`);
    assert.equal(await settle(page), "failed");
    const notice = page.locator("#notice");
    assert.match(await notice.innerText(), /ошибк/);
    refuse = false;
    await notice.getByRole("button").click();
    assert.equal(await settle(page), "waiting");
    await expectNativePicture(page, "transient_analysis", "", "loaded on the second try");
    await context.close();
  });

  test("offers both programs and fetches nothing from elsewhere", { timeout: 60000 }, async () => {
    const page = await openPage("index.html", { steady: false });
    const links = await page.$$eval("a", (anchors) => anchors.map((a) => a.getAttribute("href")));
    assert.ok(links.includes("signal_synthesis.html"));
    assert.ok(links.includes("transient_analysis.html"));
    for (const program of ["signal_synthesis", "transient_analysis"]) {
      const programPage = await openPage(`${program}.html`, { steady: false });
      await settle(programPage);
      assert.equal(await programPage.locator("canvas#screen").count(), 1);
      for (const url of programPage.requests)
        assert.ok(url.startsWith(site.url) || url.startsWith("data:"), `${program} fetched ${url}`);
      assert.ok(programPage.requests.some((url) => url.endsWith(`${program}.wasm`)));
      await programPage.context().close();
    }
    await page.context().close();
  });
});
