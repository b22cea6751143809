// What the browser tests share: the built site served on 127.0.0.1, headless Chromium, the
// native programs' pictures of the same key scripts, and picture comparison.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { PNG } from "pngjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "../..");
export const siteDir = path.resolve(process.env.WEB_SITE_DIR || path.join(root, "build-web/site"));
export const nativeDir = path.resolve(
  process.env.NATIVE_PROGRAMS_DIR || path.join(root, "build/release/programs"),
);
// Pictures that differ are kept here (and every picture with WEB_TEST_KEEP_PICTURES=1); without
// one the directory goes when the test ends.
export const scratchDir = fs.mkdtempSync(path.join(os.tmpdir(), "web-test-"));
let picturesKept = false;
process.on("exit", () => {
  if (!picturesKept) fs.rmSync(scratchDir, { recursive: true, force: true });
});

// The chromium on PATH, or null.
export function findChromium() {
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    for (const name of ["chromium", "chromium-browser"]) {
      const candidate = path.join(dir, name);
      try {
        fs.accessSync(candidate, fs.constants.X_OK);
        return candidate;
      } catch {}
    }
  }
  return null;
}

export const chromiumFlags = () => {
  const flags = [
    "--headless",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
  ];
  if (process.getuid && process.getuid() === 0) flags.push("--no-sandbox");
  return flags;
};

const contentTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm",
  ".svg": "image/svg+xml",
  ".webmanifest": "application/manifest+json",
};

// Serves the site on 127.0.0.1 at a free port; resolves to { url, close, replace }. replace(name,
// data) serves `data` for the site's file `name` from then on, as an updated site would.
export async function serveSite() {
  const replaced = new Map();
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
    const file = path.join(siteDir, path.normalize(name === "/" ? "/index.html" : name));
    if (!file.startsWith(siteDir + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    const read = replaced.has(file)
      ? (_, done) => done(null, replaced.get(file))
      : (name, done) => fs.readFile(name, done);
    read(file, (error, data) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, {
        "content-type": contentTypes[path.extname(file)] || "application/octet-stream",
      });
      response.end(data);
    });
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => {
      server.closeAllConnections();
      return new Promise((resolve) => server.close(resolve));
    },
    replace: (name, data) => replaced.set(path.join(siteDir, name), data),
  };
}

// The native program's final screen after a key script, as the window front end draws it
// (9-pixel text cells, the cursor shown, blinking characters visible), and its JSON dump.
// The native program speaks `language`, as the page does: Russian unless it says otherwise.
export function nativeScreen(program, script, language = "ru") {
  const png = path.join(scratchDir, `${program}.png`);
  const dump = path.join(scratchDir, `${program}.json`);
  execFileSync(
    path.join(nativeDir, program),
    [
      "--frontend=headless",
      `--keys=${script}`,
      `--png=${png}`,
      "--png-cell-width=9",
      `--dump=${dump}`,
      `--lang=${language}`,
    ],
    { timeout: 30000, stdio: ["ignore", "ignore", "pipe"] },
  );
  return {
    picture: PNG.sync.read(fs.readFileSync(png)),
    dump: JSON.parse(fs.readFileSync(dump, "utf8")),
  };
}

export const readPng = (buffer) => PNG.sync.read(buffer);

// The width x height pixels of `picture` from (x, y).
export function cropPicture(picture, x, y, width, height) {
  const part = new PNG({ width, height });
  for (let row = 0; row < height; ++row) {
    const from = ((y + row) * picture.width + x) * 4;
    picture.data.copy(part.data, row * width * 4, from, from + width * 4);
  }
  return part;
}

// Where two pictures differ, when `shot` is `reference` scaled by a whole number: null when
// they are the same, else a description of the first difference.
export function pictureDifference(shot, reference) {
  const scale = shot.width / reference.width;
  if (!Number.isInteger(scale) || scale < 1 || shot.height !== reference.height * scale)
    return `size ${shot.width} x ${shot.height} is not a whole multiple of ${reference.width} x ${reference.height}`;
  let count = 0;
  let first = null;
  for (let y = 0; y < shot.height; ++y) {
    for (let x = 0; x < shot.width; ++x) {
      const s = (y * shot.width + x) * 4;
      const r = (Math.floor(y / scale) * reference.width + Math.floor(x / scale)) * 4;
      if (
        shot.data[s] !== reference.data[r] ||
        shot.data[s + 1] !== reference.data[r + 1] ||
        shot.data[s + 2] !== reference.data[r + 2]
      ) {
        ++count;
        if (!first) {
          const hex = (data, i) =>
            [0, 1, 2].map((k) => data[i + k].toString(16).padStart(2, "0")).join("");
          first = `(${x}, ${y}): ${hex(shot.data, s)} instead of ${hex(reference.data, r)}`;
        }
      }
    }
  }
  return count === 0 ? null : `${count} pixels differ (scale ${scale}), the first at ${first}`;
}

// Every pixel (x, y) of `shot` with the pixel (rx, ry) of `reference` that it covers, when `shot`
// shows `reference` scaled to its size.
function* coveredPixels(shot, reference) {
  const across = reference.width / shot.width;
  const down = reference.height / shot.height;
  for (let y = 0; y < shot.height; ++y) {
    const ry = Math.min(reference.height - 1, Math.floor((y + 0.5) * down));
    for (let x = 0; x < shot.width; ++x)
      yield [x, y, Math.min(reference.width - 1, Math.floor((x + 0.5) * across)), ry];
  }
}

// Where `shot` is not `reference` scaled sharply to any size: every pixel of the shot must be a
// colour of the reference pixel it covers or a blend of that pixel's neighbours (smoothing across
// one pixel's edge, nothing wider); null when it is, else a description of the first fault.
export function sharpDifference(shot, reference) {
  for (const [x, y, rx, ry] of coveredPixels(shot, reference)) {
    const s = (y * shot.width + x) * 4;
    for (let k = 0; k < 3; ++k) {
      let low = 255;
      let high = 0;
      for (let ny = Math.max(0, ry - 1); ny <= Math.min(reference.height - 1, ry + 1); ++ny) {
        for (let nx = Math.max(0, rx - 1); nx <= Math.min(reference.width - 1, rx + 1); ++nx) {
          const value = reference.data[(ny * reference.width + nx) * 4 + k];
          low = Math.min(low, value);
          high = Math.max(high, value);
        }
      }
      const value = shot.data[s + k];
      if (value < low - 1 || value > high + 1)
        return (
          `(${x}, ${y}) of ${shot.width} x ${shot.height} has a colour that picture pixel ` +
          `(${rx}, ${ry}) and its neighbours lack`
        );
    }
  }
  return null;
}

// The share of `shot`'s pixels along the picture's edges (where a reference pixel differs from a
// neighbour) that have exactly the colour of the reference pixel they cover: high for a sharp
// picture, far lower for a smoothed one.
export function sharpShare(shot, reference) {
  const colour = (x, y) => {
    const i = (y * reference.width + x) * 4;
    return (reference.data[i] << 16) | (reference.data[i + 1] << 8) | reference.data[i + 2];
  };
  let edge = 0;
  let exact = 0;
  for (const [x, y, rx, ry] of coveredPixels(shot, reference)) {
    const own = colour(rx, ry);
    const neighbours = [
      [rx - 1, ry],
      [rx + 1, ry],
      [rx, ry - 1],
      [rx, ry + 1],
    ].filter(([nx, ny]) => nx >= 0 && ny >= 0 && nx < reference.width && ny < reference.height);
    if (neighbours.every(([nx, ny]) => colour(nx, ny) === own)) continue;
    ++edge;
    const s = (y * shot.width + x) * 4;
    if (((shot.data[s] << 16) | (shot.data[s + 1] << 8) | shot.data[s + 2]) === own) ++exact;
  }
  return edge === 0 ? 1 : exact / edge;
}

export function savePicture(name, picture) {
  picturesKept = true;
  const file = path.join(scratchDir, name);
  const png = new PNG({ width: picture.width, height: picture.height });
  picture.data.copy ? picture.data.copy(png.data) : png.data.set(picture.data);
  fs.writeFileSync(file, PNG.sync.write(png));
  return file;
}

// Key script tokens (the native programs' --keys syntax) as browser key presses.
const keyNames = {
  Enter: "Enter",
  Esc: "Escape",
  Backspace: "Backspace",
  Tab: "Tab",
  Space: " ",
  Up: "ArrowUp",
  Down: "ArrowDown",
  Left: "ArrowLeft",
  Right: "ArrowRight",
  PgUp: "PageUp",
  PgDn: "PageDown",
  Home: "Home",
  End: "End",
  Ins: "Insert",
  Del: "Delete",
};
for (let n = 1; n <= 12; ++n) keyNames[`F${n}`] = `F${n}`;

// The browser keys of one token: a list of playwright key names, or characters to be typed.
export function browserKeys(token) {
  if (token.startsWith('"')) {
    if (!token.endsWith('"') || token.length < 2) throw new Error(`bad token ${token}`);
    return [...token.slice(1, -1)].map((ch) => ({ character: ch }));
  }
  if (!(token in keyNames)) throw new Error(`no browser key for ${token}`);
  return [{ key: keyNames[token] }];
}
