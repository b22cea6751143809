// Both programs in headless Chromium, typed at as a person would, their canvas compared pixel for
// pixel with the window front end's picture of the native program after the same keys.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { after, before, describe, test } from "node:test";

import {
  browserKeys,
  chromiumFlags,
  cropPicture,
  sharpShare,
  findChromium,
  nativeDir,
  nativeScreen,
  pictureDifference,
  readPng,
  savePicture,
  scratchDir,
  serveSite,
  sharpDifference,
  siteDir,
} from "./harness.mjs";

const chromiumPath = findChromium();
const skip = chromiumPath
  ? false
  : "Chromium is not installed (Debian package chromium): the browser test is skipped";
if (skip) console.log(`# ${skip}`);

const kTimeout = 15000;

// The page's own names for the screen's text (web_page.js's siteTexts).
const siteTexts = { ru: { screenText: "Текст экрана" }, en: { screenText: "The screen's text" } };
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

// A browser context whose window holds the graph at twice its size; the service worker only where
// a test asks for it, so that every other test sees the network as the page does.
const newContext = (options = {}) =>
  browser.newContext({
    viewport: { width: 1500, height: 1100 },
    deviceScaleFactor: 1,
    serviceWorkers: "block",
    ...options,
  });

// A phone held upright, the same phone on its side, a tablet.
const touchDevices = [
  ["phone", { width: 390, height: 844 }, 3],
  ["phone on its side", { width: 844, height: 390 }, 3],
  ["tablet", { width: 820, height: 1180 }, 2],
];
const touchContext = ([, viewport, deviceScaleFactor]) =>
  newContext({ viewport, deviceScaleFactor, hasTouch: true, isMobile: true });

// The page as assistive technology gets it: Chromium's accessibility tree, its nodes by role, and
// the text under a node (its static texts in order).
async function accessibilityTree(page) {
  const devtools = await page.context().newCDPSession(page);
  const { nodes } = await devtools.send("Accessibility.getFullAXTree");
  await devtools.detach();
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const textUnder = (node) =>
    node.role?.value === "StaticText"
      ? [node.name.value]
      : (node.childIds || []).flatMap((id) => (byId.has(id) ? textUnder(byId.get(id)) : []));
  const withRole = (role) => nodes.filter((node) => !node.ignored && node.role?.value === role);
  const property = (node, name) => node.properties?.find((p) => p.name === name)?.value.value;
  return { withRole, textUnder, property };
}

// What a screen reader has of the program: the screen's text (the region named so), what the
// polite live region says now, and the application that takes the keys.
async function readScreen(page) {
  const tree = await accessibilityTree(page);
  const texts = siteTexts[(await page.evaluate(() => document.documentElement.lang))];
  const region = tree.withRole("region").find((node) => node.name?.value === texts.screenText);
  const live = tree.withRole("status").filter((node) => tree.property(node, "live") === "polite");
  const application = tree.withRole("application");
  return {
    lines: region ? tree.textUnder(region) : [],
    spoken: live.map((node) => tree.textUnder(node).join(" ")).filter((text) => text !== ""),
    application: application.map((node) => ({
      name: node.name?.value,
      focused: tree.property(node, "focused") === true,
    })),
  };
}

// Until the live region says `text` (the page says it once the program has settled).
async function untilSpoken(page, text) {
  let heard = [];
  for (let tries = 0; tries < 50; ++tries) {
    heard = (await readScreen(page)).spoken;
    if (heard.some((said) => said.includes(text))) return heard;
    await page.waitForTimeout(100);
  }
  assert.fail(`the live region never said "${text}", only ${JSON.stringify(heard)}`);
}

// A page of the site in a fresh browser context, with the requests it makes recorded.
async function openPage(file, { steady = true, context: given = null } = {}) {
  const context = given || (await newContext());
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
  const query = file.includes("?") ? "&" : "?";
  await page.goto(`${site.url}${file}${steady ? `${query}blink=off` : ""}`);
  return page;
}

// The centre of an element, in CSS pixels of the page.
async function centre(page, selector) {
  const box = await page.locator(selector).boundingBox();
  return [box.x + box.width / 2, box.y + box.height / 2];
}

// Where the program's screen stands, in CSS pixels.
const screenBox = (page) =>
  page.$eval("#screen", (canvas) => {
    const { x, y, width, height } = canvas.getBoundingClientRect();
    return { x, y, width, height };
  });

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

// The program's picture as the page holds it, and as the page shows it on the screen.
async function canvasPictures(page) {
  const data = await page.$eval("#picture", (canvas) => canvas.toDataURL("image/png"));
  const held = readPng(Buffer.from(data.slice(data.indexOf(",") + 1), "base64"));
  const noticeShown = await page.$eval("#notice", (notice) => !notice.hidden);
  if (noticeShown) return { held, shown: null };
  // The screen stands on whole device pixels: its place and size, as the browser laid them out
  // (a length it cannot lay out exactly would be rounded, and the picture put a pixel off and
  // blurred). Its own pixels are the picture enlarged by the least whole numbers that cover that
  // area; the browser smooths them down to it as it composes the page. What it shows is read from
  // the page as drawn.
  const { ratio, bitmap, box } = await page.$eval("#screen", (canvas) => {
    const { left, top, width, height } = canvas.getBoundingClientRect();
    return { ratio: window.devicePixelRatio, bitmap: [canvas.width, canvas.height], box: [left, top, width, height] };
  });
  const [left, top, ...area] = box.map((length) => Math.round(length * ratio));
  assert.ok(
    box.every((length) => Math.abs(length * ratio - Math.round(length * ratio)) < 1e-6),
    `the screen stands on whole device pixels: ${box.map((length) => length * ratio).join(", ")}`,
  );
  const size = [held.width, held.height];
  const enlargement = bitmap.map((length, i) => length / size[i]);
  assert.ok(
    enlargement.every((times, i) => Number.isInteger(times) && (times === 1 || (times - 1) * size[i] < area[i])),
    `the screen's pixels ${bitmap.join(" x ")} are the least whole enlargement of the picture over ${area.join(" x ")}`,
  );
  const drawn = readPng(await page.screenshot({ scale: "device" }));
  return { held, shown: cropPicture(drawn, left, top, area[0], area[1]) };
}

async function expectNativePicture(page, program, script, label, language = "ru") {
  const native = nativeScreen(program, script, language);
  const { held, shown } = await canvasPictures(page);
  const name = `${program}-${label.replace(/[^A-Za-z0-9]+/g, "_")}`;
  const heldDifference = pictureDifference(held, native.picture);
  if (heldDifference || process.env.WEB_TEST_KEEP_PICTURES) {
    savePicture(`${name}-native.png`, native.picture);
    savePicture(`${name}-canvas.png`, held);
  }
  assert.equal(heldDifference, null, `${label}: the canvas after ${script} (see ${scratchDir})`);
  if (shown) {
    // 4:3 as on the PC's monitor, sharp: exact at a whole multiple, else blended at most across
    // one pixel's edge.
    const { width, height } = native.picture;
    assert.ok(
      Math.abs(shown.width * 3 - shown.height * 4) <= 4,
      `${label}: ${shown.width} x ${shown.height} is not 4:3`,
    );
    const whole = shown.width % width === 0 && shown.height % height === 0;
    const shownDifference = whole
      ? pictureDifference(shown, native.picture)
      : sharpDifference(shown, native.picture);
    if (shownDifference) savePicture(`${name}-shown.png`, shown);
    assert.equal(
      shownDifference,
      null,
      `${label}: the screen as shown after ${script} (see ${scratchDir})`,
    );
    if (!whole && shown.width >= width && shown.height >= height) {
      const share = sharpShare(shown, native.picture);
      assert.ok(share > 0.6, `${label}: only ${share} of the screen's pixels are sharp`);
    }
  }
  return native;
}

// A spectrum as a student types it, up to the check dialog.
const spectrum = [
  ...["Enter", '"1"', "Enter", '"30"', "Enter", '"0.5"', "Enter", '"-45"', "Enter"],
  ...Array(16).fill("Enter"),
  ...['"0.2"', "Enter"],
];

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

// With a screen reader: the screen's text beside the canvas, the live region saying what changed,
// the graph in words, in both languages; the keys still reach the program.
describe("for a screen reader", { skip }, () => {
  const languages = {
    en: {
      query: "?lang=en",
      screen: "The program's screen",
      menu: [
        "Input of the spectrum",
        "Table of results",
        "Graph of the signal",
        "Calculator of complex numbers",
        "Exit to DOS",
      ],
      screenLine: "CHOOSE A TASK",
      window: 'Window "What to do ?"',
      input: 'Window "Amplitudes and initial phases of the harmonics"',
      field: "Amplitude, Harmonic 1",
      empty: "empty",
      negative: "The value must not be NEGATIVE ! <Esc>",
      graph: /^Graph of the signal: Aout -?[\d.]+ … [\d.]+, X° 0 … 585; Amax = [\d.]+; Amean = [\d.]+$/,
    },
    ru: {
      query: "",
      screen: "Экран программы",
      menu: [
        "Ввод спектра сигнала",
        "Вывод результатов",
        "Построение графика",
        "Калькулятор комплексных чисел",
        "Выход в DOS",
      ],
      screenLine: "ВЫБОР РОДА РАБОТЫ",
      window: "Окно «Что делать ?»",
      input: "Окно «Амплитуды и начальные фазы гармоник»",
      field: "Aмплитуда, № гармоники 1", // with the Latin A of the screen's own text
      empty: "пусто",
      negative: "Вводимое значение должно быть ПОЛОЖИТЕЛЬНО ! <Esc>",
      graph: /^Построение графика: Aвых -?[\d.]+ … [\d.]+, X° 0 … 585; Amax = [\d.]+; Aсредн\. = [\d.]+$/,
    },
  };
  for (const [language, said] of Object.entries(languages)) {
    test(`reads the screens and says what changed (${language})`, { timeout: 120000 }, async () => {
      const page = await openPage(`signal_synthesis.html${said.query}`);
      await settle(page);
      let screen = await readScreen(page);
      assert.deepEqual(screen.application, [{ name: said.screen, focused: true }], "the keys' target");
      for (const item of said.menu) assert.ok(screen.lines.includes(item), `${item} in ${screen.lines}`);
      await untilSpoken(page, `${said.screenLine}. ${said.window}. ${said.menu[0]}`);
      // Hidden from the eye only.
      const box = await page.locator("#screen-text").boundingBox();
      assert.ok(box.width <= 1 && box.height <= 1, `the screen's text shows: ${JSON.stringify(box)}`);

      const typed = [];
      const step = async (tokens, heard) => {
        await type(page, tokens);
        typed.push(...tokens);
        await settle(page);
        return untilSpoken(page, heard);
      };
      await step(["Down"], said.menu[1]);
      await step(["Up", "Enter"], `${said.input}. ${said.field}: ${said.empty}`);
      await step(['"1"'], `${said.field}: 1`);
      await step(["Enter", "Enter", '"-1"', "Enter"], said.negative);
      // The keys arrived as before: the picture is the native program's after them.
      await expectNativePicture(page, "signal_synthesis", typed.join(" "), `read: ${language}`, language);
      assert.deepEqual(page.errors, []);
      await page.context().close();
    });

    test(`says the graph in words (${language})`, { timeout: 120000 }, async () => {
      const page = await openPage(`signal_synthesis.html${said.query}`);
      const toGraph = [...spectrum, "Enter", "Down", "Down", "Enter"];
      await type(page, toGraph);
      await settle(page);
      const screen = await readScreen(page);
      assert.equal(screen.lines.length, 1, `the graph's text: ${screen.lines}`);
      assert.match(screen.lines[0], said.graph);
      await untilSpoken(page, screen.lines[0]);
      await expectNativePicture(page, "signal_synthesis", toGraph.join(" "), `graph read: ${language}`, language);
      await page.context().close();
    });
  }

  test("transient_analysis names the field typed into and its value", { timeout: 60000 }, async () => {
    const page = await openPage("transient_analysis.html?lang=en");
    await type(page, ["Enter", '"5"']);
    await settle(page);
    await untilSpoken(page, "Duration of the transient (s): tk: 5");
    await type(page, ["Enter", '"1"']);
    await settle(page);
    await untilSpoken(page, "a10: 1");
    await page.context().close();
  });
});

// A paste types the characters pasted, from the keyboard's Ctrl+V and from the context menu.
describe("a paste", { skip }, () => {
  test("types its characters, with Ctrl+V and from the context menu", { timeout: 60000 }, async () => {
    const context = await newContext();
    await context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: site.url });
    const page = await openPage("signal_synthesis.html", { context });
    await type(page, ["Enter"]);
    await settle(page);
    await page.evaluate(() => navigator.clipboard.writeText("1.5"));
    await page.keyboard.press("Control+V");
    await settle(page);
    await expectNativePicture(page, "signal_synthesis", 'Enter "1.5"', "pasted with Ctrl+V");
    // The right button leaves an empty text box under the pointer, which the browser's context
    // menu pastes into.
    await type(page, ["Enter"]);
    await settle(page);
    const [x, y] = await centre(page, "#screen");
    await page.mouse.move(x, y);
    await page.mouse.down({ button: "right" });
    await page.mouse.up({ button: "right" });
    const under = await page.evaluate(([x, y]) => document.elementFromPoint(x, y).id, [x, y]);
    assert.equal(under, "paste-target");
    assert.equal(await page.evaluate(() => document.activeElement.id), "paste-target");
    await page.$eval("#paste-target", (box) => {
      const data = new DataTransfer();
      data.setData("text/plain", "-45\r\n");
      box.dispatchEvent(new ClipboardEvent("paste", { clipboardData: data, bubbles: true, cancelable: true }));
    });
    await settle(page);
    assert.equal(await page.evaluate(() => document.activeElement.id), "screen");
    await expectNativePicture(page, "signal_synthesis", 'Enter "1.5" Enter "-45" Enter', "pasted from the menu");
    assert.deepEqual(page.errors, []);
    await context.close();
  });
});

// Touch screens: a phone on its side gives the picture the height, and the key bar's moving keys
// repeat while held.
describe("on a touch screen", { skip }, () => {
  test("a phone on its side: the picture takes nine tenths of the height", { timeout: 60000 }, async () => {
    const device = touchDevices.find(([name]) => name === "phone on its side");
    const context = await touchContext(device);
    const page = await openPage("signal_synthesis.html", { context });
    await settle(page);
    const screen = await screenBox(page);
    const viewport = device[1];
    assert.ok(screen.height >= 0.9 * viewport.height, `${screen.height} of ${viewport.height}`);
    const bar = await page.locator("#keybar").boundingBox();
    assert.ok(bar.x >= screen.x + screen.width, "the key bar stands beside the picture");
    // The way back to the programs, on the key bar when the header gives way.
    const home = page.locator("#keybar .keys-home");
    assert.ok(await home.isVisible());
    assert.equal(await home.getAttribute("href"), "index.html");
    await context.close();
  });

  test("a held arrow, PgUp, PgDn or Backspace repeats; a held function key does not", { timeout: 60000 }, async () => {
    const context = await touchContext(touchDevices[0]);
    // Counts the keys the page hands the program.
    await context.addInitScript(() => {
      window.keysHanded = [];
      let create;
      Object.defineProperty(window, "createProgram", {
        configurable: true,
        get: () => create,
        set(original) {
          create = (options) => {
            let keyDown = null;
            Object.defineProperty(options.page, "keyDown", {
              get: () => keyDown,
              set: (handed) => {
                keyDown = handed && ((key, ...rest) => (window.keysHanded.push(key), handed(key, ...rest)));
              },
            });
            return original(options);
          };
        },
      });
    });
    const page = await openPage("transient_analysis.html", { context });
    const devtools = await context.newCDPSession(page);
    const hold = async (key, milliseconds) => {
      await settle(page);
      await page.evaluate(() => (window.keysHanded = []));
      const [x, y] = await centre(page, `#keybar button[data-key="${key}"]`);
      await devtools.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y }] });
      await page.waitForTimeout(milliseconds);
      await devtools.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
      const handed = await page.evaluate(() => window.keysHanded.length);
      await page.waitForTimeout(300);
      assert.equal(await page.evaluate(() => window.keysHanded.length), handed, `${key} after release`);
      return handed;
    };
    // Half a second's delay, then about 30 a second: 1.2 s held is about 22 presses.
    for (const key of ["ArrowDown", "ArrowUp", "PageDown", "PageUp", "Backspace", "ArrowLeft", "ArrowRight"]) {
      const presses = await hold(key, 1200);
      assert.ok(presses >= 12 && presses <= 30, `${key} held 1.2 s: ${presses} presses`);
    }
    assert.equal(await hold("ArrowDown", 300), 1, "shorter than the delay: one press");
    assert.equal(await hold("F1", 1200), 1, "F1 held");
    await page.keyboard.press("Escape");
    assert.equal(await hold("F5", 1200), 1, "F5 held");
    assert.deepEqual(page.errors, []);
    await context.close();
  });
});

// The English site: each program's page and the index, chosen by "?lang=en" or the index's switch.
describe("in English", { skip }, () => {
  const steps = {
    signal_synthesis: ["Enter", "F1", "Esc", ...spectrum.slice(1), "Enter", "Down", "Enter"],
    transient_analysis: ["F1", "F5", "Esc", "Esc", "Enter"],
  };
  for (const [program, tokens] of Object.entries(steps)) {
    test(`${program} speaks English with ?lang=en`, { timeout: 120000 }, async () => {
      const page = await openPage(`${program}.html?lang=en`);
      assert.equal(await page.evaluate(() => document.documentElement.lang), "en");
      assert.match(await page.title(), /^[ -~]+$/, "an English title");
      assert.match(await page.locator("#keys-line").innerText(), /F1 — help/);
      assert.equal(await page.locator("#home").getAttribute("href"), "index.html?lang=en");
      await settle(page);
      await expectNativePicture(page, program, "", "main menu in English", "en");
      await type(page, tokens);
      await settle(page);
      await expectNativePicture(page, program, tokens.join(" "), "screens in English", "en");
      await type(page, ["Esc", "F10", "F10"]);
      assert.equal(await settle(page), "ended");
      await expectNativePicture(page, program, [...tokens, "Esc", "F10", "F10"].join(" "),
                                "the end in English", "en");
      assert.match(await page.locator("#notice").innerText(), /The program has ended\./);
      assert.equal(await page.locator("#notice button").innerText(), "Start again");
      assert.deepEqual(page.errors, []);
      await page.context().close();
    });
  }

  test("the line under a program's title names each of its function keys", { timeout: 60000 }, async () => {
    for (const query of ["", "?lang=en"]) {
      const page = await openPage(`signal_synthesis.html${query}`);
      const line = await page.locator("#keys-line").innerText();
      for (const key of ["F1", "F2", "F5", "F10"])
        assert.match(line, new RegExp(`${key} — `), `${query || "Russian"}: ${line}`);
      await page.context().close();
    }
  });

  test("an app installed from an English page has English names and opens in English", { timeout: 60000 }, async () => {
    for (const [file, lang] of [
      ["index.html", "ru"],
      ["index.html?lang=en", "en"],
      ["transient_analysis.html?lang=en", "en"],
    ]) {
      const page = await openPage(file, { steady: false });
      const devtools = await page.context().newCDPSession(page);
      const { url, errors, data } = await devtools.send("Page.getAppManifest");
      assert.deepEqual(errors, [], `${file}: the manifest reads without errors`);
      const manifest = JSON.parse(data);
      assert.equal(manifest.lang, lang, file);
      const names = [
        manifest.name,
        manifest.short_name,
        ...manifest.shortcuts.flatMap((shortcut) => [shortcut.name, shortcut.short_name]),
      ];
      if (lang === "en") {
        assert.match(url, /manifest\.en\.webmanifest$/, file);
        for (const name of names) assert.match(name, /^[ -~]+$/, `${file}: an English name: ${name}`);
        assert.equal(manifest.start_url, "index.html?lang=en");
        for (const shortcut of manifest.shortcuts) assert.match(shortcut.url, /\?lang=en$/);
      } else {
        assert.match(url, /\/manifest\.webmanifest$/, file);
        for (const name of names) assert.match(name, /[А-я]/, `${file}: a Russian name: ${name}`);
      }
      assert.deepEqual(page.errors, []);
      await page.context().close();
    }
  });

  test("the index switches between Russian and English", { timeout: 60000 }, async () => {
    const page = await openPage("index.html", { steady: false });
    const shownLanguage = () =>
      page.evaluate(() => ({
        lang: document.documentElement.lang,
        shown: [...document.querySelectorAll("main")].filter((m) => !m.hidden).map((m) => m.lang),
        links: [...document.querySelectorAll("main:not([hidden]) a.program")].map((a) =>
          a.getAttribute("href"),
        ),
      }));
    assert.deepEqual(await shownLanguage(), {
      lang: "ru",
      shown: ["ru"],
      links: ["signal_synthesis.html", "transient_analysis.html"],
    });
    await page.getByRole("link", { name: "English" }).click();
    await page.waitForURL(/lang=en/);
    assert.deepEqual(await shownLanguage(), {
      lang: "en",
      shown: ["en"],
      links: ["signal_synthesis.html?lang=en", "transient_analysis.html?lang=en"],
    });
    assert.equal(await page.title(), "Theory of electrical circuits: programs for the coursework");
    await page.getByRole("link", { name: "Signal synthesis" }).click();
    await page.waitForURL(/signal_synthesis\.html\?lang=en/);
    assert.equal(await page.evaluate(() => document.documentElement.lang), "en");
    await page.getByRole("link", { name: "Programs" }).click();
    await page.getByRole("link", { name: "Русский" }).click();
    await page.waitForURL(/lang=ru/);
    assert.equal((await shownLanguage()).lang, "ru");
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });
});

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
      // Reloading and leaving the page are kept from the browser while the program runs.
      ["r", "KeyR", { ctrlKey: true }, true],
      ["R", "KeyR", { ctrlKey: true, shiftKey: true }, true],
      ["к", "KeyR", { ctrlKey: true }, true],
      ["BrowserBack", "BrowserBack", {}, true],
      ["[", "BracketLeft", { metaKey: true }, true],
      ["Home", "Home", { altKey: true }, true],
      // Copying, pasting and finding stay the browser's.
      ["c", "KeyC", { ctrlKey: true }, false],
      ["v", "KeyV", { ctrlKey: true }, false],
      ["f", "KeyF", { ctrlKey: true }, false],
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

  test("keeps the PC's keys with the program after a click anywhere on the page", { timeout: 60000 }, async () => {
    const page = await openPage("signal_synthesis.html");
    await page.evaluate(() => {
      window.keyLog = [];
      // Registered before the page's own listener could act, read once the event is done.
      window.addEventListener(
        "keydown",
        (event) => setTimeout(() => window.keyLog.push([event.key, event.defaultPrevented])),
        true,
      );
    });
    if ((await settle(page)) !== "waiting") return page.context().close();
    const box = await page.locator("#stage").boundingBox();
    const screen = await page.locator("#screen").boundingBox();
    const clicks = [
      ["the margin beside the screen", box.x + 4, box.y + box.height / 2],
      ["the margin below the screen", box.x + box.width / 2, screen.y + screen.height + 4],
      ["the header", ...(await centre(page, "header h1"))],
      ["the screen", screen.x + 10, screen.y + 10],
    ];
    const typed = [];
    for (const [where, x, y] of clicks) {
      await page.mouse.click(x, y);
      for (const key of ["F5", "Escape", "F1", "Escape", "ArrowDown", "ArrowUp", "Backspace"]) {
        await page.keyboard.press(key);
        await settle(page);
      }
      typed.push("F5 Esc F1 Esc Down Up Backspace");
      await page.waitForFunction(() => window.keyLog.length % 7 === 0 && window.keyLog.length > 0);
      const log = await page.evaluate(() => window.keyLog.splice(0));
      assert.deepEqual(
        log.filter(([, prevented]) => !prevented),
        [],
        `after a click on ${where} the browser kept keys`,
      );
      assert.ok(!(await page.locator("#notice").isVisible()));
    }
    // The keys reached the program: after F1 Esc it shows the main menu again, F1 its help.
    await page.keyboard.press("F1");
    await settle(page);
    const script = `${typed.join(" ")} F1`;
    await expectNativePicture(page, "signal_synthesis", script, "F1 after the clicks");
    assert.equal(await page.evaluate(() => location.pathname), "/signal_synthesis.html");
    await page.context().close();
  });

  test("asks before a page with typed data is left, and only then", { timeout: 60000 }, async () => {
    for (const [label, tokens, asks] of [
      ["nothing typed", [], false],
      ["only the help read", ["F1", "Esc"], false],
      ["a number typed", ["Enter", '"1.5"'], true],
      ["the program ended", ["Enter", '"1.5"', "Enter", "Esc", "F10"], false],
    ]) {
      const page = await openPage("signal_synthesis.html");
      await type(page, tokens);
      await settle(page);
      const dialogs = [];
      const asked = new Promise((resolve) =>
        page.on("dialog", (dialog) => {
          dialogs.push(dialog.type());
          resolve(dialog);
        }),
      );
      const closed = new Promise((resolve) => page.on("close", resolve));
      await page.close({ runBeforeUnload: true });
      if (asks) {
        const dialog = await asked;
        assert.deepEqual(dialogs, ["beforeunload"], label);
        await dialog.dismiss();
        assert.ok(!page.isClosed(), `${label}: the page stays when the student says no`);
        assert.equal(await state(page), "waiting", `${label}: and the program runs on`);
      } else {
        await closed;
        assert.deepEqual(dialogs, [], label);
      }
      await page.context().close();
    }
  });

  test("shows the picture at 4:3 and one size in text and graphics", { timeout: 120000 }, async () => {
    // A spectrum typed and accepted, then the graph.
    const toGraph = [...spectrum, "Enter", "Down", "Down", "Enter"];
    const viewports = [
      [{ width: 1366, height: 768 }, 1],
      [{ width: 1920, height: 1080 }, 1],
      [{ width: 1280, height: 800 }, 2],
      [{ width: 500, height: 900 }, 1],
    ];
    for (const [viewport, deviceScaleFactor] of viewports) {
      const context = await newContext({ viewport, deviceScaleFactor });
      const page = await openPage("signal_synthesis.html", { context });
      const label = `${viewport.width} x ${viewport.height} at ${deviceScaleFactor}`;
      await settle(page);
      const text = await screenBox(page);
      await type(page, toGraph);
      await settle(page);
      const pictureHeight = await page.$eval("#picture", (canvas) => canvas.height);
      assert.equal(pictureHeight, 480, `${label}: the graph is open`);
      const graph = await screenBox(page);
      assert.deepEqual(graph, text, `${label}: the screen kept its place and size`);
      const skew = Math.abs(text.width * 3 - text.height * 4);
      assert.ok(skew <= 4 / deviceScaleFactor, `${label}: ${text.width} x ${text.height}`);
      // It fills the width or the height of the space below the header.
      const stage = await page.locator("#stage").boundingBox();
      const fills = Math.max(text.width / stage.width, text.height / stage.height);
      assert.ok(fills > 0.84, `${label}: the screen fills only ${fills} of the space`);
      // Its pixels are whole device pixels, placed on them.
      for (const value of Object.values(text)) {
        const devicePixels = Math.round(value * deviceScaleFactor * 1000) / 1000;
        assert.ok(Number.isInteger(devicePixels), `${label}: ${JSON.stringify(text)}`);
      }
      await expectNativePicture(page, "signal_synthesis", toGraph.join(" "), `graph at ${label}`);
      await context.close();
    }
  });

  // Only taps, on a phone and a tablet: the key bar stands for the keyboard. Each step's keys
  // are typed after the previous ones.
  const touchSessions = {
    signal_synthesis: [
      ["help", ["F1"]],
      ["spectrum typed", ["Esc", ...spectrum]],
      ["results table", ["Enter", "Down", "Enter"]],
      ["graph", ["Esc", "Down", "Enter"]],
      ["3 + 4i times 2", ["Esc", "Down", "Enter", '"3"', '"i"', '"4"', '"*"', '"2"', "Enter"]],
      ["calculator help", ["F1"]],
      ["calculator left", ["Esc", "F10"]],
      ["the end", ["F10"]],
    ],
    transient_analysis: [
      ["about", ["F5"]],
      ["a number corrected", ["Esc", "Enter", '"7"', "Backspace", '"5"', "Enter"]],
      ["example typed", ['"0"', "Enter", '"-1"', "Enter", '"0"', "Enter", '"0"', "Enter"]],
      ["example complete", ['"0"', "Enter", '"0"', "Enter", '"1"', "Enter", '"0"', "Enter", "Enter"]],
      ["results paged", ["Down", "Enter", "PgDn", "PgDn", "PgUp"]],
      ["the end", ["Esc", "F10"]],
    ],
  };
  const touchRuns = [
    ...touchDevices.map((device) => ["signal_synthesis", device]),
    ["transient_analysis", touchDevices[0]],
  ];
  for (const [program, device] of touchRuns) {
    const [name, viewport] = device;
    const title = `takes a whole session from the key bar alone: ${program}, ${name}`;
    test(title, { timeout: 240000 }, async () => {
      const context = await touchContext(device);
      const page = await openPage(`${program}.html`, { context });
      assert.ok(await page.locator("#keybar").isVisible(), "no key bar on a touch screen");
      const bar = await page.locator("#keybar").boundingBox();
      const textScreen = await screenBox(page);
      const buttons = await page.$$eval("#keybar button", (all) =>
        all.map((button) => {
          const { x, y, width, height } = button.getBoundingClientRect();
          return { key: button.dataset.key, text: button.textContent, x, y, width, height };
        }),
      );
      for (const button of buttons) {
        const { key, x, y, width, height } = button;
        assert.ok(width >= 44 && height >= 44, `${key} is ${width} x ${height}`);
        assert.ok(
          x >= 0 && y >= 0 && x + width <= viewport.width && y + height <= viewport.height,
          `${key} lies outside the ${viewport.width} x ${viewport.height} view`,
        );
        const apart =
          button.x >= textScreen.x + textScreen.width || button.x + button.width <= textScreen.x ||
          button.y >= textScreen.y + textScreen.height || button.y + button.height <= textScreen.y;
        assert.ok(apart, `${button.key} covers the screen`);
      }
      for (const [key, text] of [
        ["F1", "F1Помощь"],
        ["F2", "F2Сохранить"],
        ["F5", "F5О программе"],
        ["F10", "F10Выход"],
      ])
        assert.equal(buttons.find((button) => button.key === key)?.text, text);
      if (viewport.width < viewport.height)
        assert.ok(textScreen.height / 25 >= 9, `a text row is ${textScreen.height / 25} px high`);
      assert.ok(bar.width > 0);

      const tap = async (tokens) => {
        for (const token of tokens) {
          for (const press of browserKeys(token)) {
            if ((await settle(page)) !== "waiting") return;
            await page.locator(`#keybar button[data-key="${press.key || press.character}"]`).tap();
          }
        }
      };
      const typed = [];
      for (const [label, tokens] of touchSessions[program]) {
        await tap(tokens);
        typed.push(...tokens);
        await settle(page);
        await expectNativePicture(page, program, typed.join(" "), `${name}: ${label}`);
        assert.deepEqual(await screenBox(page), textScreen, `${name}: ${label}: the screen moved`);
        if ((await state(page)) === "waiting")
          assert.equal(await page.evaluate(() => document.activeElement.id), "screen");
      }
      const { dump } = nativeScreen(program, typed.join(" "));
      assert.ok(dump.ended);
      assert.equal(await state(page), "ended");
      assert.deepEqual(page.errors, []);
      await context.close();
    });
  }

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

  test("shows the program's first screen at once; keys pressed on it reach the program in order", { timeout: 60000 }, async () => {
    for (const [program, language, keys] of [
      ["signal_synthesis", "ru", ["Down", "Down", "F5"]],
      ["transient_analysis", "en", ["F1"]],
    ]) {
      const context = await newContext();
      const page = await context.newPage();
      page.setDefaultTimeout(kTimeout);
      page.errors = [];
      page.on("pageerror", (error) => page.errors.push(error.message));
      // The module is held back until the keys have been pressed.
      let letThrough = null;
      const heldBack = new Promise((resolve) => (letThrough = resolve));
      await page.route(`**/${program}.wasm`, async (route) => {
        await heldBack;
        await route.continue();
      });
      const query = language === "en" ? "?lang=en&blink=off" : "?blink=off";
      await page.goto(`${site.url}${program}.html${query}`);
      // The text picture enlarged on the screen: the opening picture is shown.
      await page.waitForFunction(() => document.getElementById("screen").width % 720 === 0);
      const label = `${program} (${language})`;
      await expectNativePicture(page, program, "", `${label}: opening picture`, language);
      for (const token of keys) for (const press of browserKeys(token)) await pressKey(page, press);
      assert.equal(await state(page), "loading", `${label}: the program has not started yet`);
      letThrough();
      assert.equal(await settle(page), "waiting");
      await expectNativePicture(page, program, keys.join(" "), `${label}: keys pressed before the start`, language);
      // The opening picture stood at its own size; the program's are enlarged over the screen.
      const [pixels, shown] = await page.$eval("#screen", (canvas) => [
        canvas.width,
        canvas.getBoundingClientRect().width * window.devicePixelRatio,
      ]);
      assert.ok(pixels >= shown, `${label}: ${pixels} pixels across a screen ${shown} wide`);
      assert.deepEqual(page.errors, []);
      await context.close();
    }
  });

  test("says so when the program cannot be loaded, and offers to try again", { timeout: 60000 }, async () => {
    // The module, and the module's script.
    for (const file of ["transient_analysis.wasm", "transient_analysis.js"]) {
      const context = await newContext();
      const page = await context.newPage();
      page.setDefaultTimeout(kTimeout);
      let refuse = true;
      await page.route(`**/${file}`, (route) => (refuse ? route.abort() : route.continue()));
      await page.goto(`${site.url}transient_analysis.html?blink=off`);
      assert.equal(await settle(page), "failed", file);
      // The opening picture is taken away: no menu stands there that will not answer.
      const black = await page.$eval("#screen", (canvas) => {
        const { data } = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height);
        return data.every((value, i) => i % 4 === 3 || value === 0);
      });
      assert.ok(black, `${file}: the screen is black behind the notice`);
      const notice = page.locator("#notice");
      assert.match(await notice.innerText(), /ошибк/);
      refuse = false;
      await notice.getByRole("button").click();
      assert.equal(await settle(page), "waiting", file);
      await expectNativePicture(page, "transient_analysis", "", `loaded on the second try (${file})`);
      await context.close();
    }
  });

  test("starts both programs without the network after one visit, and takes an updated site", { timeout: 120000 }, async () => {
    const context = await newContext({ serviceWorkers: "allow" });
    const page = await openPage("index.html", { context });
    const manifestUrl = await page.$eval("link[rel=manifest]", (link) => link.href);
    const manifest = await (await page.request.get(manifestUrl)).json();
    const icons = [...manifest.icons, ...manifest.shortcuts.flatMap((shortcut) => shortcut.icons)];
    for (const { src } of icons)
      assert.equal((await page.request.get(new URL(src, site.url).href)).status(), 200, src);
    const devtools = await context.newCDPSession(page);
    const { errors } = await devtools.send("Page.getAppManifest");
    assert.deepEqual(errors, [], "the manifest reads without errors");
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    const { installabilityErrors } = await devtools.send("Page.getInstallabilityErrors");
    // (Test contexts are private windows, which install nothing; that is the only objection.)
    const objections = installabilityErrors.filter(({ errorId }) => errorId !== "in-incognito");
    assert.deepEqual(objections, [], "the site installs as an app");
    // The service worker has kept the site once it is active.
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await context.setOffline(true);
    for (const program of ["signal_synthesis", "transient_analysis"]) {
      const offline = await openPage(`${program}.html`, { context });
      assert.equal(await settle(offline), "waiting", `${program} without the network`);
      await expectNativePicture(offline, program, "", `${program} without the network`);
      await type(offline, ["F1"]);
      await settle(offline);
      await expectNativePicture(offline, program, "F1", `${program} help without the network`);
      await offline.close();
    }
    await page.reload();
    assert.match(await page.locator("main:not([hidden]) h1").innerText(), /Теория электрических цепей/);
    // An updated page replaces the kept one at the next visit with the network.
    await context.setOffline(false);
    const index = fs.readFileSync(path.join(siteDir, "index.html"), "utf8");
    site.replace("index.html", index.replace("<h1>", "<h1>Обновлено. "));
    try {
      await page.reload();
      assert.match(await page.locator("main:not([hidden]) h1").innerText(), /^Обновлено/);
      await context.setOffline(true);
      await page.reload();
      assert.match(await page.locator("main:not([hidden]) h1").innerText(), /^Обновлено/);
    } finally {
      site.replace("index.html", index);
    }
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test("F2 on the results table downloads it as CSV, and Esc 2 stands for F2", { timeout: 120000 }, async () => {
    const page = await openPage("signal_synthesis.html");
    // Amplitude 1 for the first harmonic, every other cell empty, accepted; then the table.
    const script = ["Enter", '"1"', ...Array(21).fill("Enter"), "Enter", "Down", "Enter"];
    await type(page, script);
    assert.equal(await settle(page), "waiting");
    const spectrum = path.join(scratchDir, "spectrum.txt");
    fs.writeFileSync(spectrum, "1 1\n");
    const expected = execFileSync(path.join(nativeDir, "signal_synthesis"), [`--spectrum=${spectrum}`], {
      encoding: "utf8",
    });
    for (const keys of [["F2"], ["Escape", "2"]]) {
      const downloaded = page.waitForEvent("download");
      for (const key of keys) await page.keyboard.press(key);
      const download = await downloaded;
      assert.match(download.suggestedFilename(), /^signal_synthesis-table-\d{8}-\d{6}\.csv$/);
      const file = path.join(scratchDir, `downloaded-${keys.length}.csv`);
      await download.saveAs(file);
      assert.equal(fs.readFileSync(file, "utf8"), expected, keys.join(" "));
      // The box says so; any key closes it onto the table as it was.
      assert.equal(await settle(page), "waiting");
      await page.keyboard.press("Space");
      await settle(page);
      await expectNativePicture(page, "signal_synthesis", script.join(" "), `table after ${keys.join(" ")}`);
    }
    assert.deepEqual(page.errors, []);
    await page.context().close();
  });

  test("F4 on the graph hands Web Audio the samples the batch run writes; F4 again stops them", { timeout: 120000 }, async () => {
    const page = await openPage("signal_synthesis.html");
    // Amplitude 1 for the first harmonic, every other cell empty, accepted; then the graph.
    const script = ["Enter", '"1"', ...Array(21).fill("Enter"), "Enter", "Down", "Down", "Enter"];
    await type(page, script);
    assert.equal(await settle(page), "waiting");
    const spectrum = path.join(scratchDir, "sound.txt");
    const wav = path.join(scratchDir, "sound.wav");
    fs.writeFileSync(spectrum, "1 1\n");
    execFileSync(path.join(nativeDir, "signal_synthesis"), [`--spectrum=${spectrum}`, `--sound=${wav}`]);
    const bytes = fs.readFileSync(wav);
    const expected = [];
    for (let at = 44; at < bytes.length; at += 2) expected.push(bytes.readInt16LE(at));

    // What the page hands to Web Audio, as 16-bit samples again.
    await page.evaluate(() => {
      window.playedSounds = [];
      window.stoppedSounds = 0;
      const { start, stop } = AudioBufferSourceNode.prototype;
      AudioBufferSourceNode.prototype.start = function (...args) {
        window.playedSounds.push({
          rate: this.buffer.sampleRate,
          samples: Array.from(this.buffer.getChannelData(0), (x) => Math.round(x * 32768)),
        });
        return start.apply(this, args);
      };
      AudioBufferSourceNode.prototype.stop = function (...args) {
        ++window.stoppedSounds;
        return stop.apply(this, args);
      };
    });
    await page.keyboard.press("F4");
    await page.waitForFunction(() => window.playedSounds.length === 1);
    const played = await page.evaluate(() => window.playedSounds[0]);
    assert.equal(played.rate, 44100);
    assert.equal(played.samples.length, expected.length);
    assert.deepEqual(played.samples, expected);
    // Esc 4 stands for F4: the sound stops, and the graph is still shown.
    await settle(page);
    await page.keyboard.press("Escape");
    await page.keyboard.press("4");
    await page.waitForFunction(() => window.stoppedSounds === 1);
    await settle(page);
    await expectNativePicture(page, "signal_synthesis", script.join(" "), "graph after its sound");
    assert.deepEqual(page.errors, []);
    await page.context().close();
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
