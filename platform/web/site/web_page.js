// The page around a program built to WebAssembly (platform/web/web_frontend.cpp is the other side).
// The program's picture arrives at its own size (720 x 400 text, 640 x 480 graphics) in the hidden
// canvas #picture; #screen shows it on the 4:3 raster of the PC's monitor, as large as the page
// allows and sharply (whole device pixels per picture pixel where the area is a whole multiple,
// otherwise enlarged by whole numbers and smoothed down by the browser as it composes the page: at
// most one blended row and column per pixel). The PC's keys reach the program wherever the focus is
// on the page, and the browser's keys for reloading or leaving it do nothing while the program
// runs; on a touch screen a key bar stands beside the picture. Until the program has started, the
// screen shows its first screen as the build rendered it (the opening picture), and the keys
// pressed on it reach the program once it waits on that screen, one at a time. Leaving a page on
// which something has been typed asks first. The files the program hands out (F2) are offered as
// downloads. When the program has ended the page offers a new start. A paste (Ctrl+V, Shift+Insert
// or the context menu) types the characters pasted, as the terminal and the window do. The arrows,
// PgUp, PgDn and Backspace of the key bar repeat while held, as a keyboard's keys do.
//
// For a screen reader the page holds the settled screen as text beside the canvas (#screen-text,
// hidden from the eye only) and says in a polite live region (#spoken) what changed: the window
// that opened, the menu item selected, the field typed into and its value, a message box's text,
// the graph in words; the program describes its screens (platform/screen_description.h). The
// canvas is an application to assistive technology, so that the PC's keys reach the program.
//
// body's data-state tells what the program does, for a person's style sheet or for automation:
// "loading", "waiting" (for a key, with none on its way), "working", "ended" or "failed".
// "?blink=off" in the address shows blinking characters and the cursor steadily; body's
// data-keypad lists the characters of the program's own keys for the key bar.
"use strict";

// The language of the site: "?lang=en" in a page's address gives English, anything else
// Russian, the course's own language. The program is started in the same language.
const siteLanguage = new URLSearchParams(location.search).get("lang") === "en" ? "en" : "ru";

// The key bar's keys: event.key and event.code, the label (and what it does, for a function key,
// in `captions`), the name spoken for it (in `names`), and its group.
const keyBarKeys = [
  { key: "F1", label: "F1", caption: "help", group: "function" },
  { key: "F2", label: "F2", caption: "save", group: "function" },
  { key: "F5", label: "F5", caption: "about", group: "function" },
  { key: "F10", label: "F10", caption: "exit", group: "function" },
  { key: "Escape", label: "Esc", group: "move" },
  { key: "PageUp", label: "PgUp", group: "move" },
  { key: "ArrowUp", label: "↑", name: "up", group: "move" },
  { key: "PageDown", label: "PgDn", group: "move" },
  { key: "Backspace", label: "⌫", name: "backspace", group: "move" },
  { key: "ArrowLeft", label: "←", name: "left", group: "move" },
  { key: "ArrowDown", label: "↓", name: "down", group: "move" },
  { key: "ArrowRight", label: "→", name: "right", group: "move" },
  { key: "Enter", label: "Enter", group: "move" },
];

// The key bar's keys that repeat while held, after a keyboard's delay, at a keyboard's rate.
const repeatingKeys = ["ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight", "PageUp", "PageDown", "Backspace"];
const kRepeatDelay = 500; // milliseconds
const kRepeatInterval = 1000 / 30;

// Every text the pages show, one table per language. A program page's own lines stand in Russian
// in its HTML and are replaced from here; its title comes from the page (data-title-en).
const siteTexts = {
  ru: {
    ended: "Программа завершена.",
    failed: (error) => `Программа остановлена из-за ошибки: ${error || "неизвестная ошибка"}.`,
    restart: "Запустить снова",
    keyBar: "Клавиши программы",
    captions: { help: "Помощь", save: "Сохранить", about: "О программе", exit: "Выход" },
    names: {
      up: "Стрелка вверх",
      backspace: "Backspace",
      left: "Стрелка влево",
      down: "Стрелка вниз",
      right: "Стрелка вправо",
    },
    programs: "Программы",
    screenText: "Текст экрана",
    window: (title) => `Окно «${title}»`,
    field: (label, value) => `${label}: ${value || "пусто"}`,
    keysLine:
      "F1 — помощь, F2 — сохранить результаты, F5 — о программе, F10 — выход. Если браузер не " +
      "отдаёт функциональную клавишу, нажмите Esc и сразу цифру: Esc 1 — F1, Esc 5 — F5, " +
      "Esc 0 — F10.",
    screen: "Экран программы",
  },
  en: {
    ended: "The program has ended.",
    failed: (error) => `The program was stopped by an error: ${error || "unknown error"}.`,
    restart: "Start again",
    keyBar: "The program's keys",
    captions: { help: "Help", save: "Save", about: "About", exit: "Exit" },
    names: {
      up: "Arrow up",
      backspace: "Backspace",
      left: "Arrow left",
      down: "Arrow down",
      right: "Arrow right",
    },
    programs: "Programs",
    screenText: "The screen's text",
    window: (title) => `Window "${title}"`,
    field: (label, value) => `${label}: ${value || "empty"}`,
    keysLine:
      "F1 — help, F2 — save the results, F5 — about, F10 — exit. Where the browser keeps a " +
      "function key for itself, press Esc and at once a digit: Esc 1 — F1, Esc 5 — F5, " +
      "Esc 0 — F10.",
    screen: "The program's screen",
  },
};
const pageTexts = siteTexts[siteLanguage];

// A page of the site in the site's language: a link to another page keeps it.
const inSiteLanguage = (href) => (siteLanguage === "en" ? `${href}?lang=en` : href);

// The app installed from an English page has English names and opens in English: each language has
// its own manifest (the pages link the Russian one).
if (siteLanguage === "en")
  document.querySelector("link[rel=manifest]")?.setAttribute("href", "manifest.en.webmanifest");

// Puts a program page's own lines into the site's language.
function translateProgramPage() {
  document.documentElement.lang = siteLanguage;
  const home = document.getElementById("home");
  home.textContent = pageTexts.programs;
  home.href = inSiteLanguage("index.html");
  document.getElementById("keys-line").textContent = pageTexts.keysLine;
  document.getElementById("screen").setAttribute("aria-label", pageTexts.screen);
  document.getElementById("screen-text").setAttribute("aria-label", pageTexts.screenText);
  if (siteLanguage === "en") {
    const title = document.body.dataset.titleEn;
    document.title = title;
    document.getElementById("title").textContent = title;
  }
}

// Shows the index in the site's language: the section of that language, its title, and the links
// to the programs in it.
function showIndexInSiteLanguage() {
  document.documentElement.lang = siteLanguage;
  for (const section of document.querySelectorAll("main[lang]"))
    section.hidden = section.lang !== siteLanguage;
  const shown = document.querySelector(`main[lang="${siteLanguage}"]`);
  document.title = shown.dataset.title;
  for (const link of shown.querySelectorAll("a.program"))
    link.href = inSiteLanguage(link.getAttribute("href"));
}

// The event.code of a character typed on the key bar, as the main keyboard's key gives it.
const characterCode = (ch) => {
  if (ch >= "0" && ch <= "9") return `Digit${ch}`;
  if (/^[a-z]$/i.test(ch)) return `Key${ch.toUpperCase()}`;
  const codes = { ".": "Period", "-": "Minus", "+": "Equal", "*": "Digit8", "/": "Slash" };
  return codes[ch] || (ch === "~" ? "Backquote" : "");
};

// The fewest device pixels whose length in CSS pixels the browser lays out exactly (in 64ths of a
// CSS pixel). The screen's lengths and place are kept to multiples of it: any other length the
// browser rounds, putting the screen a device pixel off or a pixel narrower, and blurs the picture.
function exactStep(ratio) {
  for (let step = 1; step <= 64; ++step) {
    const sixtyFourths = (64 * step) / ratio;
    if (Math.abs(sixtyFourths - Math.round(sixtyFourths)) < 1e-3) return step;
  }
  return 1;
}

// How the program's picture stands on the screen: the largest 4:3 area, in whole device pixels
// and in multiples of `step` (exactStep), that fits `width` x `height`; a whole multiple of
// 640 x 480 instead where it fills at least 90 % of that area, so that the graph is shown exactly
// (and a phone on its side, 844 x 390 at 3 device pixels to one, still gives the picture nine
// tenths of its height).
function pictureArea(width, height, step = 1) {
  const unit = Math.max(step, step * Math.floor(Math.min(width / 4, height / 3) / step));
  let multiple = Math.floor(Math.min(width / 640, height / 480));
  const exact = (length) => length % step === 0;
  while (multiple >= 1 && !(exact(640 * multiple) && exact(480 * multiple))) --multiple;
  if (multiple >= 1 && 640 * multiple >= 0.9 * 4 * unit)
    return { width: 640 * multiple, height: 480 * multiple };
  return { width: 4 * unit, height: 3 * unit };
}

// Lets the service worker keep the site, so that after one visit both programs start without the
// network. Browsers allow one only on https and on this computer's own address.
function keepSiteOffline() {
  if ("serviceWorker" in navigator && window.isSecureContext)
    navigator.serviceWorker.register("service_worker.js").catch(() => {});
}

// The browser's own keys for reloading the page or leaving it, which a page may keep from the
// browser: a stray one must not end a student's session. (F5, Alt+arrow and Alt+Home are keys of
// the program.)
function leavesPage(event) {
  if (["BrowserRefresh", "BrowserBack", "BrowserForward", "BrowserHome"].includes(event.key))
    return true;
  const command = (event.ctrlKey || event.metaKey) && !event.altKey;
  if (command && event.code === "KeyR") return true;
  const history = ["BracketLeft", "BracketRight", "ArrowLeft", "ArrowRight"];
  return event.metaKey && history.includes(event.code);
}

// The keys that paste: the browser pastes (a paste event) when the page leaves them to it.
const pastes = (event) =>
  (!event.altKey && (event.ctrlKey || event.metaKey) && event.code === "KeyV") ||
  (event.shiftKey && !event.ctrlKey && !event.altKey && event.code === "Insert");

// What the settled screen's description says that the last one did not, in words, for the live
// region: the screen's own line, the window opened, the menu item selected, the field and its
// value, a message, the graph.
function newsOf(before, after) {
  const news = [];
  if (after.screen && after.screen !== before.screen) news.push(after.screen);
  if (after.window && after.window !== before.window) news.push(pageTexts.window(after.window));
  if (after.menuItem && after.menuItem !== before.menuItem) news.push(after.menuItem);
  if (after.field && (after.field !== before.field || after.value !== before.value))
    news.push(pageTexts.field(after.field, after.value));
  if (after.message && after.message !== before.message) news.push(after.message);
  if (after.graph && after.graph !== before.graph) news.push(after.graph);
  return news.join(". ");
}

// The program's module, fetched and compiled once for every run of the page: the page's head
// fetches it (window.programResponse) before anything else is read, and it is compiled as it
// arrives; without that response, after a failure or from a server that names the module's type
// wrongly (streaming refused), it is fetched here.
function compiledModule(file) {
  const fetched = () =>
    fetch(file, { credentials: "same-origin" }).then((response) => {
      if (!response.ok) throw new Error(`${file}: ${response.status}`);
      return response.arrayBuffer();
    });
  const early =
    window.programModule ||
    (window.programResponse
      ? WebAssembly.compileStreaming(window.programResponse).catch(() => null)
      : Promise.resolve(null));
  window.programResponse = null; // a response is read once
  const compiled = early.then((module) => module || fetched().then((bytes) => WebAssembly.compile(bytes)));
  window.programModule = compiled;
  compiled.catch(() => {
    if (window.programModule === compiled) window.programModule = null; // fetched anew next time
  });
  return compiled;
}

// Opens a program page as it is read: its lines in the site's language, the screen fitted to the
// page and showing the program's opening picture (below); then runs the program, once the frame
// that shows that picture has been made: compiling the module (body's data-module) and running its
// script (data-script) keep the page's thread busy.
function openProgramPage() {
  // The service worker is fetched once the page is whole, not in the way of its first picture.
  if (document.readyState === "complete") keepSiteOffline();
  else window.addEventListener("load", keepSiteOffline, { once: true });
  translateProgramPage();
  const canvas = document.getElementById("screen");
  const picture = document.getElementById("picture");
  const stage = document.getElementById("stage");
  const notice = document.getElementById("notice");
  const keyBar = document.getElementById("keybar");
  const screenText = document.getElementById("screen-text");
  const spoken = document.getElementById("spoken");
  const pasteTarget = document.getElementById("paste-target");
  const shown = canvas.getContext("2d", { alpha: false });
  const held = picture.getContext("2d", { alpha: false });
  const steady = new URLSearchParams(location.search).get("blink") === "off";
  let run = null; // the page object of the current run of the program
  let pictureHeld = false; // #picture holds a picture of the program (until then both are black)
  let area = null; // the screen's area in device pixels (fit)
  let createProgram = null; // the module's script's (programOfModule)
  // The opening picture is the program's first screen as the build rendered it
  // (programs/opening_pictures/; the page's head loads it, window.openingPictures), shown until
  // the program shows its own, the same picture. Keys pressed on it wait in `keysBeforeStart` for
  // the program.
  let opening = false; // the opening picture is shown, the program not yet waiting on its screen
  let openingOver = false; // the program failed before it was drawn: it is not drawn any more
  let keysBeforeStart = [];
  let openingAtOwnSize = false; // the screen's pixels are the opening picture's own (see below)

  const setState = (state) => {
    document.body.dataset.state = state;
  };

  // The picture enlarged by whole numbers to cover the area, into the screen's own pixels; the
  // browser smooths that down to the area as it composes the page (exact where the area is a
  // whole multiple of the picture), off the page's thread and on the graphics card where there is
  // one.
  let drawPending = false;
  const draw = () => {
    drawPending = false;
    if (!area) return;
    if (openingAtOwnSize) {
      shown.drawImage(picture, 0, 0);
      return;
    }
    const width = Math.max(1, Math.ceil(area.width / picture.width)) * picture.width;
    const height = Math.max(1, Math.ceil(area.height / picture.height)) * picture.height;
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    shown.imageSmoothingEnabled = false;
    shown.drawImage(picture, 0, 0, width, height);
  };
  // The screen is drawn once a frame at most, however often the program hands over its picture.
  const drawSoon = () => {
    if (drawPending) return;
    drawPending = true;
    requestAnimationFrame(draw);
  };

  // The picture's area, placed on whole device pixels in the middle of the stage.
  const fit = () => {
    const ratio = window.devicePixelRatio || 1;
    const step = exactStep(ratio);
    const box = stage.getBoundingClientRect();
    area = pictureArea(Math.floor(box.width * ratio), Math.floor(box.height * ratio), step);
    // In the middle of the room, on a multiple of the step, never past the room's far edge.
    const placed = (start, room, length) =>
      step *
      Math.min(
        Math.round((start * ratio + Math.max(0, (room * ratio - length) / 2)) / step),
        Math.floor((start * ratio + room * ratio - length) / step),
      );
    const left = placed(box.left, box.width, area.width);
    const top = placed(box.top, box.height, area.height);
    canvas.style.width = `${area.width / ratio}px`;
    canvas.style.height = `${area.height / ratio}px`;
    canvas.style.left = `${left / ratio - box.left}px`;
    canvas.style.top = `${top / ratio - box.top}px`;
    // A black picture need not be drawn on the black screen.
    if (pictureHeld) draw();
  };

  const showNotice = (content) => {
    notice.replaceChildren(...content);
    notice.hidden = false;
  };
  const hideNotice = () => {
    notice.hidden = true;
    notice.replaceChildren();
  };
  const running = () => run !== null && run.keyDown !== null;

  // Hands a key to the program; true when the program takes it from the browser.
  const handOver = (key, code, modifiers) => {
    if (!running() || !run.keyDown(key, code, modifiers)) return false;
    if ([...key].length === 1) run.typed = true;
    return true;
  };
  // A key pressed on the opening picture, or while keys pressed on it are still waiting, waits for
  // the program (handOverWaitingKey); the browser keeps its commands (Ctrl, Meta) meanwhile.
  const press = (key, code, modifiers) => {
    if (!opening && keysBeforeStart.length === 0) return handOver(key, code, modifiers);
    if (modifiers & (2 | 8)) return false;
    // As many as the PC's keyboard buffer holds: a key held down meanwhile repeats into it.
    if (keysBeforeStart.length < 15) keysBeforeStart.push([key, code, modifiers]);
    return true;
  };
  // The next of the keys pressed on the opening picture, once the program waits for a key and has
  // returned to the browser: one at a time, as a person types them.
  const handOverWaitingKey = () => {
    while (keysBeforeStart.length > 0) if (handOver(...keysBeforeStart.shift())) return;
    if (running()) setState("waiting");
  };

  // The PC's keys go to the program wherever the focus is: a click on the page's margin or
  // header must not give F5 back to the browser.
  window.addEventListener(
    "keydown",
    (event) => {
      if (event.isComposing || (running() && pastes(event))) return;
      const modifiers =
        (event.shiftKey ? 1 : 0) |
        (event.ctrlKey ? 2 : 0) |
        (event.altKey ? 4 : 0) |
        (event.metaKey ? 8 : 0);
      resumeSound();
      if (press(event.key, event.code, modifiers) || (running() && leavesPage(event))) {
        event.preventDefault();
        event.stopPropagation();
      }
    },
    true,
  );
  // A click anywhere but on a link or a button leaves the focus with the program's screen. The
  // right button puts an empty text box under the pointer, so that the browser's context menu
  // offers to paste into it.
  document.addEventListener("mousedown", (event) => {
    if (!running() || event.target.closest("a, button, input, textarea")) return;
    event.preventDefault(); // the focus stays where it is put here
    if (event.button === 2) {
      const box = stage.getBoundingClientRect();
      pasteTarget.style.left = `${event.clientX - box.left - 8}px`;
      pasteTarget.style.top = `${event.clientY - box.top - 8}px`;
      pasteTarget.hidden = false;
      pasteTarget.focus();
      return;
    }
    canvas.focus();
  });
  const putPasteTargetAway = () => {
    if (pasteTarget.hidden) return;
    pasteTarget.hidden = true;
    pasteTarget.value = "";
    canvas.focus();
  };
  pasteTarget.addEventListener("blur", putPasteTargetAway);
  pasteTarget.addEventListener("input", putPasteTargetAway); // typed rather than pasted
  // A paste types its characters, a line's end as Enter.
  window.addEventListener(
    "paste",
    (event) => {
      if (!running()) return;
      event.preventDefault();
      const text = event.clipboardData ? event.clipboardData.getData("text/plain") : "";
      for (const ch of text.replace(/\r\n?/g, "\n")) {
        if (ch === "\n") press("Enter", "Enter", 0);
        else if (ch >= " ") press(ch, characterCode(ch), 0);
      }
      putPasteTargetAway();
    },
    true,
  );
  window.addEventListener("beforeunload", (event) => {
    if (running() && run.typed) {
      event.preventDefault();
      event.returnValue = "";
    }
  });

  // The key bar: pressing one of its buttons is pressing that key, and never takes the focus. It is
  // built when first shown: a page without a touch screen never needs it.
  const buildKeyBar = () => {
    const keypad = [...(document.body.dataset.keypad || "")].filter((ch) => ch.trim() !== "");
    const groups = {};
    for (const group of ["function", "move", "type"]) {
      groups[group] = document.createElement("div");
      groups[group].className = `keys-${group}`;
      keyBar.append(groups[group]);
    }
    const addKey = ({ key, code = key, label, caption, name, group }) => {
      const button = document.createElement("button");
      button.type = "button";
      button.tabIndex = -1;
      button.textContent = label;
      if (caption) {
        const what = document.createElement("span");
        what.textContent = caption;
        button.append(what);
      }
      if (name) button.setAttribute("aria-label", name);
      button.dataset.key = key;
      button.addEventListener("contextmenu", (event) => event.preventDefault()); // a long press
      if (!repeatingKeys.includes(key)) {
        button.addEventListener("pointerdown", (event) => event.preventDefault());
        button.addEventListener("click", () => press(key, code, 0));
        groups[group].append(button);
        return;
      }
      // Pressed as the finger comes down, again after the delay and then at the rate until it
      // leaves; a click without a pointer (a screen reader's) presses once.
      let repeat = null;
      let pressedByPointer = false;
      const stop = () => {
        clearTimeout(repeat);
        repeat = null;
      };
      button.addEventListener("pointerdown", (event) => {
        event.preventDefault();
        if (!event.isPrimary) return;
        stop();
        pressedByPointer = true;
        press(key, code, 0);
        const again = () => {
          press(key, code, 0);
          repeat = setTimeout(again, kRepeatInterval);
        };
        repeat = setTimeout(again, kRepeatDelay);
      });
      for (const type of ["pointerup", "pointercancel", "pointerleave"]) button.addEventListener(type, stop);
      button.addEventListener("click", () => {
        if (!pressedByPointer) press(key, code, 0);
        pressedByPointer = false;
      });
      groups[group].append(button);
    };
    keyBar.setAttribute("aria-label", pageTexts.keyBar);
    const home = document.createElement("a");
    home.className = "keys-home";
    home.href = inSiteLanguage("index.html");
    home.textContent = pageTexts.programs;
    keyBar.prepend(home);
    for (const key of keyBarKeys)
      addKey({
        ...key,
        caption: key.caption && pageTexts.captions[key.caption],
        name: key.name && pageTexts.names[key.name],
      });
    for (const ch of keypad) addKey({ key: ch, code: characterCode(ch), label: ch, group: "type" });
  };
  const showKeyBar = () => {
    if (!keyBar.hidden) return;
    if (!keyBar.hasChildNodes()) buildKeyBar();
    keyBar.hidden = false;
    document.body.classList.add("touch");
    fit();
  };
  if (window.matchMedia("(pointer: coarse)").matches || navigator.maxTouchPoints > 0) showKeyBar();
  window.addEventListener("touchstart", showKeyBar, { passive: true });

  window.addEventListener("resize", fit);
  fit();

  const offerDownload = (name, blob) => {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = name;
    link.hidden = true;
    document.body.append(link);
    link.click();
    link.remove();
    // The browser has taken the file once the click is handled; the address is then let go.
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    canvas.focus();
  };

  // The program's sound through the Web Audio API: a clip the program made whole plays from a
  // buffer. Browsers let an audio context start only after a person's gesture: a key press
  // resumes it, and the first F4 is one.
  let audio = null; // { context, source, startedAt }
  const resumeSound = () => {
    if (audio && audio.context.state === "suspended") audio.context.resume();
  };
  const soundPlaying = () =>
    audio !== null &&
    audio.source !== null &&
    audio.context.currentTime - audio.startedAt < audio.source.buffer.duration;
  const stopSound = () => {
    if (!audio || !audio.source) return;
    const source = audio.source;
    audio.source = null;
    source.stop();
  };
  // `takeOver`: the clip goes on where the playing one has got to (a change heard at once).
  const playSound = (samples, rate, takeOver) => {
    const AudioContext = window.AudioContext || window.webkitAudioContext;
    if (!AudioContext) return false;
    if (!audio) audio = { context: new AudioContext(), source: null, startedAt: 0 };
    const { context } = audio;
    resumeSound();
    const offset = takeOver && soundPlaying() ? context.currentTime - audio.startedAt : 0;
    stopSound();
    const buffer = context.createBuffer(1, samples.length, rate);
    const channel = buffer.getChannelData(0);
    for (let i = 0; i < samples.length; ++i) channel[i] = samples[i] / 32768;
    const source = context.createBufferSource();
    source.buffer = buffer;
    source.connect(context.destination);
    source.onended = () => {
      if (audio.source === source) audio.source = null;
    };
    source.start(0, Math.min(offset, buffer.duration));
    audio.source = source;
    audio.startedAt = context.currentTime - offset;
    return true;
  };

  const offerRestart = (text) => {
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = pageTexts.restart;
    button.addEventListener("click", (event) => {
      event.stopPropagation();
      start();
    });
    const line = document.createElement("div");
    line.textContent = text;
    showNotice([line, button]);
    button.focus();
  };

  let described = {}; // the description the page was last given

  const start = () => {
    hideNotice();
    setState("loading");
    described = {};
    const page = {
      steady,
      typed: false, // something was typed that leaving the page would lose
      keyDown: null, // set by the program while it runs
      show(rgba, width, height) {
        if (picture.width !== width || picture.height !== height) {
          picture.width = width;
          picture.height = height;
        }
        const pixels = new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, width * height * 4);
        held.putImageData(new ImageData(pixels, width, height), 0, 0);
        pictureHeld = true;
        enlargeAsTheProgramsPictures();
        // The run's first picture at once, in the frame being made; later ones once a frame.
        if (!page.painted) draw();
        else drawSoon();
        page.painted = true;
      },
      // The settled screen as text, and what it means; the live region says what is new.
      describe(text, description) {
        if (run !== page) return;
        const rows = text === "" && description.graph ? [description.graph] : text.split("\n");
        screenText.replaceChildren(
          ...rows.filter((row) => row !== "").map((row) => {
            const line = document.createElement("p");
            line.textContent = row;
            return line;
          }),
        );
        const news = newsOf(described, description);
        described = description;
        if (news) spoken.textContent = news;
      },
      // A file the program hands out (a saved table): offered as a download.
      download(name, bytes, type) {
        offerDownload(name, new Blob([bytes], { type }));
      },
      // A picture the program hands out (the graph): offered as a PNG download.
      downloadPicture(name, rgba, width, height) {
        const image = document.createElement("canvas");
        image.width = width;
        image.height = height;
        const pixels = new Uint8ClampedArray(rgba);
        image.getContext("2d").putImageData(new ImageData(pixels, width, height), 0, 0);
        image.toBlob((blob) => blob && offerDownload(name, blob), "image/png");
      },
      playSound,
      stopSound,
      soundPlaying,
      waiting(idle) {
        if (run !== page) return;
        if (idle) opening = false; // the program waits on its first screen: the picture is its own
        if (idle && keysBeforeStart.length > 0) {
          setState("working");
          queueMicrotask(handOverWaitingKey);
          return;
        }
        setState(idle ? "waiting" : "working");
      },
      programEnded(ended, error) {
        if (run !== page) return;
        page.keyDown = null;
        stopSound();
        if (!page.painted) forgetOpeningPicture(); // a menu that will not answer is not shown
        if (ended) {
          setState("ended");
          offerRestart(pageTexts.ended);
        } else {
          setState("failed");
          offerRestart(pageTexts.failed(error));
        }
      },
    };
    run = page;
    const failed = (error) => page.programEnded(false, String(error));
    programOfModule()
      .then((create) =>
        create({
          page,
          canvas,
          arguments: [`--lang=${siteLanguage}`],
          onAbort: failed,
          // The module compiled as it arrived.
          instantiateWasm(imports, receive) {
            compiledModule(document.body.dataset.module)
              .then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
              .catch(failed);
            return {};
          },
        }),
      )
      .catch(failed);
    canvas.focus();
  };

  // The module's script, which gives createProgram: run with the first run of the program (and
  // again after it could not be loaded).
  const programOfModule = () =>
    createProgram
      ? Promise.resolve(createProgram)
      : new Promise((loaded, failed) => {
          const script = document.createElement("script");
          script.src = document.body.dataset.script;
          script.onload = () => {
            createProgram = window.createProgram;
            loaded(createProgram);
          };
          script.onerror = () => {
            script.remove();
            failed(new Error(document.body.dataset.script));
          };
          document.body.append(script);
        });

  // The opening picture of the page's language, drawn as soon as it is loaded, unless the program
  // has shown a picture of its own by then. Settled once the frame that shows it has been made (or
  // at once without one).
  const showOpeningPicture = () => {
    const decoded = (window.openingPictures || {})[siteLanguage];
    if (!decoded) return Promise.resolve();
    const shownInFrame = () =>
      new Promise((settle) => {
        // A page out of sight makes no frames.
        const late = setTimeout(settle, 100);
        requestAnimationFrame(() => {
          clearTimeout(late);
          setTimeout(settle, 0);
        });
      });
    return decoded.then(
      (image) => {
        if (pictureHeld || openingOver) return undefined;
        // At its own size, enlarged by the browser as it composes the page (to the nearest pixel):
        // in the first frame sooner than enlarged by whole numbers first, as the program's pictures
        // are, which differs at most in the pixels along a picture pixel's edge. The program's first
        // picture stands in its place.
        canvas.width = image.width;
        canvas.height = image.height;
        canvas.classList.add("opening");
        openingAtOwnSize = true;
        shown.drawImage(image, 0, 0);
        held.drawImage(image, 0, 0);
        pictureHeld = true;
        opening = true;
        return shownInFrame();
      },
      () => {},
    );
  };
  const enlargeAsTheProgramsPictures = () => {
    openingAtOwnSize = false;
    canvas.classList.remove("opening");
  };
  const forgetOpeningPicture = () => {
    openingOver = true;
    keysBeforeStart = [];
    if (!opening) return;
    opening = false;
    pictureHeld = false;
    enlargeAsTheProgramsPictures();
    shown.fillStyle = "#000";
    shown.fillRect(0, 0, canvas.width, canvas.height);
  };
  showOpeningPicture().then(() => {
    compiledModule(document.body.dataset.module);
    start();
  });
}
