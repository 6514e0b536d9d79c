// Measures the web page in Debian's headless Chromium and prints one JSON line: page load to the
// first dealt frame, the median frame time at rest and while a card is dragged, the download
// sizes, and the page's peak memory. Numbers to report, not to assert.
// Usage: node web/test/bench.mjs [built page folder]   (default build-web)
import {readdirSync, readFileSync, statSync} from "node:fs";
import {join} from "node:path";
import {gzipSync} from "node:zlib";

import {startServer} from "../serve.mjs";
import {findChromium, launchBrowser} from "./browser.mjs";
import {differingShare, kSameTableShare, picture, waitStill} from "./game-page.mjs";

const folder = process.argv[2] || "build-web";
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length ? sorted[Math.floor(sorted.length / 2)] : 0;
};
const round = (x, digits = 2) => Number(x.toFixed(digits));

const server = await startServer(folder, 0);
const browser = await launchBrowser(findChromium());
try {
  const page = await browser.newPage();
  await page.setViewport({width: 720, height: 1280, deviceScaleFactor: 1});
  // Each animation frame's own work, in milliseconds.
  await page.evaluateOnNewDocument(() => {
    window.solitaireFrameTimes = [];
    const request = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => request((time) => {
      const start = performance.now();
      callback(time);
      window.solitaireFrameTimes.push(performance.now() - start);
    });
  });
  const start = Date.now();
  await page.goto(`http://127.0.0.1:${server.address().port}/?seed=3`);
  // Pictures with their times until the table rests; the first one that shows the rested table is
  // the first dealt frame.
  const looks = [];
  const watching = (async () => {
    while (!looks.done) {
      looks.push({at: Date.now() - start, png: await picture(page)});
      await sleep(50);
    }
  })();
  const rested = await waitStill(page, 60);
  looks.done = true;
  await watching;
  let firstDealt = looks[looks.length - 1].at;
  for (const look of looks)
    if ((await differingShare(page, look.png, rested)) < kSameTableShare) {
      firstDealt = look.at;
      break;
    }

  const frameTimes = async (during) => {
    await page.evaluate(() => { window.solitaireFrameTimes.length = 0; });
    await during();
    return median(await page.evaluate(() => window.solitaireFrameTimes));
  };
  const idle = await frameTimes(() => sleep(3000));
  // A column's top card dragged to and fro for three seconds.
  const dragging = await frameTimes(async () => {
    await page.mouse.move(660, 400);
    await page.mouse.down();
    for (let i = 0; i < 180; ++i) {
      await page.mouse.move(660 - 300 * Math.abs(Math.sin(i / 30)), 400 + 400 * Math.abs(Math.sin(i / 45)));
      await sleep(16);
    }
    await page.mouse.up();
  });

  const memory = await page.evaluate(() => ({
    wasm: Module.HEAPU8 ? Module.HEAPU8.length : 0,
    jsHeap: performance.memory ? performance.memory.usedJSHeapSize : 0,
  }));
  // The peak resident memory of the browser's renderer processes (Linux's /proc).
  const parents = new Map();
  for (const pid of readdirSync("/proc").filter((name) => /^\d+$/.test(name)))
    try {
      parents.set(pid, readFileSync(`/proc/${pid}/stat`, "utf8").split(") ")[1].split(" ")[1]);
    } catch {
      // ended meanwhile
    }
  const ours = (pid) => {
    for (let at = pid; at && at !== "1"; at = parents.get(at)) if (at === String(browser.process().pid)) return true;
    return false;
  };
  let rendererPeak = 0;
  for (const pid of parents.keys())
    try {
      if (!ours(pid) || !readFileSync(`/proc/${pid}/cmdline`, "utf8").includes("--type=renderer")) continue;
      const peak = /VmHWM:\s+(\d+) kB/.exec(readFileSync(`/proc/${pid}/status`, "utf8"));
      if (peak) rendererPeak = Math.max(rendererPeak, Number(peak[1]) * 1024);
    } catch {
      // ended meanwhile
    }
  const size = (name) => statSync(join(folder, name)).size;
  const gzipped = (name) => gzipSync(readFileSync(join(folder, name))).length;
  const mb = (bytes) => round(bytes / (1 << 20));
  console.log(JSON.stringify({
    firstDealtFrameMs: firstDealt,
    medianFrameMsIdle: round(idle),
    medianFrameMsDragging: round(dragging),
    wasmMB: mb(size("solitaire.wasm")), wasmGzipMB: mb(gzipped("solitaire.wasm")),
    jsMB: mb(size("solitaire.js")), jsGzipMB: mb(gzipped("solitaire.js")),
    assetsMB: mb(size("solitaire.data")), assetsGzipMB: mb(gzipped("solitaire.data")),
    wasmMemoryMB: mb(memory.wasm), jsHeapMB: mb(memory.jsHeap), rendererPeakMB: mb(rendererPeak),
  }));
} finally {
  await browser.close();
  server.close();
}
