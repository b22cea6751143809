// The page around a program built to WebAssembly (platform/web/web_frontend.cpp is the other
// side). It puts the pictures that the program hands over on the canvas, scaled by whole numbers
// of device pixels, passes the canvas's keydown events to the program, keeps the student told
// whether the keyboard reaches the program, and offers a new start when the program has ended.
//
// body's data-state tells what the program does, for a person's style sheet or for automation:
// "loading", "waiting" (for a key, with none on its way), "working", "ended" or "failed".
// "?blink=off" in the address shows blinking characters and the cursor steadily.
"use strict";

function startProgram(createProgram) {
  const canvas = document.getElementById("screen");
  const stage = document.getElementById("stage");
  const notice = document.getElementById("notice");
  const context = canvas.getContext("2d", { alpha: false });
  const steady = new URLSearchParams(location.search).get("blink") === "off";
  let run = null; // the page object of the current run of the program

  const setState = (state) => {
    document.body.dataset.state = state;
  };

  // The largest whole scale at which the picture fits the stage, in device pixels, and the
  // picture placed on whole device pixels, so that every pixel of it is a square of them.
  const fit = () => {
    const ratio = window.devicePixelRatio || 1;
    const box = stage.getBoundingClientRect();
    const scale = Math.max(
      1,
      Math.floor(
        Math.min((box.width * ratio) / canvas.width, (box.height * ratio) / canvas.height),
      ),
    );
    const width = canvas.width * scale;
    const height = canvas.height * scale;
    const left = Math.round(box.left * ratio + Math.max(0, (box.width * ratio - width) / 2));
    const top = Math.round(box.top * ratio + Math.max(0, (box.height * ratio - height) / 2));
    canvas.style.width = `${width / ratio}px`;
    canvas.style.height = `${height / ratio}px`;
    canvas.style.left = `${left / ratio - box.left}px`;
    canvas.style.top = `${top / ratio - box.top}px`;
  };
  window.addEventListener("resize", fit);
  fit();

  const showNotice = (content) => {
    notice.replaceChildren(...content);
    notice.hidden = false;
  };
  const hideNotice = () => {
    notice.hidden = true;
    notice.replaceChildren();
  };
  const running = () => run !== null && run.keyDown !== null;
  const focusNotice = () => {
    if (running() && document.activeElement !== canvas)
      showNotice(["Клавиатура не подключена к программе: щёлкните по экрану программы."]);
  };
  canvas.addEventListener("focus", () => {
    if (running()) hideNotice();
  });
  canvas.addEventListener("blur", focusNotice);
  notice.addEventListener("click", () => {
    if (running()) canvas.focus();
  });

  canvas.addEventListener("keydown", (event) => {
    if (!running() || event.isComposing) return;
    const modifiers =
      (event.shiftKey ? 1 : 0) |
      (event.ctrlKey ? 2 : 0) |
      (event.altKey ? 4 : 0) |
      (event.metaKey ? 8 : 0);
    if (run.keyDown(event.key, event.code, modifiers)) {
      event.preventDefault();
      event.stopPropagation();
    }
  });

  const offerRestart = (text) => {
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = "Запустить снова";
    button.addEventListener("click", (event) => {
      event.stopPropagation();
      start();
    });
    const line = document.createElement("div");
    line.textContent = text;
    showNotice([line, button]);
    button.focus();
  };

  const start = () => {
    hideNotice();
    setState("loading");
    const page = {
      steady,
      keyDown: null, // set by the program while it runs
      show(rgba, width, height) {
        if (canvas.width !== width || canvas.height !== height) {
          canvas.width = width;
          canvas.height = height;
          fit();
        }
        const pixels = new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, width * height * 4);
        context.putImageData(new ImageData(pixels, width, height), 0, 0);
      },
      waiting(idle) {
        if (run === page) setState(idle ? "waiting" : "working");
      },
      programEnded(ended, error) {
        if (run !== page) return;
        page.keyDown = null;
        if (ended) {
          setState("ended");
          offerRestart("Программа завершена.");
        } else {
          setState("failed");
          offerRestart(`Программа остановлена из-за ошибки: ${error || "неизвестная ошибка"}.`);
        }
      },
    };
    run = page;
    createProgram({
      page,
      canvas,
      onAbort: (what) => page.programEnded(false, String(what)),
    }).catch((error) => page.programEnded(false, String(error)));
    canvas.focus();
    if (run === page) focusNotice();
  };

  start();
}
