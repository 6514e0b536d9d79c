// The game's page in a browser tab, as the tests see it: its pictures, its data folder, and the
// desktop program's picture of the same saved game.
import {execFileSync} from "node:child_process";
import {mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// Two pictures show the same table when, scaled to a quarter, under this share of their pixels
// differ visibly: the renderers' edges and the clock's digits may differ, not a card (a quarter
// card covers more than 1% of a portrait picture).
export const kSameTableShare = 0.01;
// The running clock's digits, and nothing else, may change in a picture of a table at rest.
const kClockShare = 0.003;

// Opens the page at the given size (CSS pixels, one device pixel each) and waits until the program
// runs; prepare(page) runs before the page loads.
export async function openGame(context, url, {width = 720, height = 1280, prepare = async () => {}} = {}) {
  const page = await context.newPage();
  page.on("pageerror", (error) => console.log(`page error: ${error.message}`));
  await page.setViewport({width, height, deviceScaleFactor: 1});
  await prepare(page);
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.solitaireStorage, {timeout: 60000});
  return page;
}

export async function picture(page) {
  return Buffer.from(await page.screenshot({type: "png"}));
}

// The share of pixels (0 to 1) that differ visibly between two PNG pictures of one size, compared
// at a quarter of their size in the browser's own 2D canvas.
export async function differingShare(page, a, b) {
  return page.evaluate(async (a64, b64) => {
    const pixels = async (base64) => {
      const blob = await (await fetch(`data:image/png;base64,${base64}`)).blob();
      const image = await createImageBitmap(blob);
      const w = Math.max(1, Math.round(image.width / 4)), h = Math.max(1, Math.round(image.height / 4));
      const canvas = new OffscreenCanvas(w, h);
      const context = canvas.getContext("2d");
      context.imageSmoothingQuality = "high";
      context.drawImage(image, 0, 0, w, h);
      return {w, h, data: context.getImageData(0, 0, w, h).data};
    };
    const [pa, pb] = await Promise.all([pixels(a64), pixels(b64)]);
    if (pa.w !== pb.w || pa.h !== pb.h) return 1;
    let differing = 0;
    for (let i = 0; i < pa.data.length; i += 4)
      for (let c = 0; c < 3; ++c)
        if (Math.abs(pa.data[i + c] - pb.data[i + c]) > 40) {
          ++differing;
          break;
        }
    return differing / (pa.w * pa.h);
  }, a.toString("base64"), b.toString("base64"));
}

// Waits until the pictures of two seconds show the same table (only the clock may change): the
// cards have stopped moving and the buttons have come up.
export async function waitStill(page, seconds = 30) {
  const until = Date.now() + seconds * 1000;
  let first = await picture(page);
  let still = 0;
  while (Date.now() < until) {
    await sleep(400);
    const now = await picture(page);
    if ((await differingShare(page, first, now)) < kClockShare) {
      if (++still === 5) return now;
    } else {
      first = now;
      still = 0;
    }
  }
  throw new Error(`the page still changes after ${seconds} s`);
}

// Waits until every save has been copied to the browser's storage.
export async function waitSynced(page) {
  await page.waitForFunction(() => Module.solitaireDataSynced(), {timeout: 30000});
}

// Copies the preference store out of the page's data folder into dir (emptied first).
export async function copyData(page, dir) {
  const files = await page.evaluate(() => {
    const out = {};
    for (const name of FS.readdir("/data"))
      if (name.startsWith("prefs.db")) {
        const bytes = FS.readFile(`/data/${name}`);
        let text = "";
        for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
        out[name] = btoa(text);
      }
    return out;
  });
  mkdirSync(dir, {recursive: true});
  for (const name of readdirSync(dir)) if (name.startsWith("prefs.db")) rmSync(join(dir, name));
  for (const [name, base64] of Object.entries(files)) writeFileSync(join(dir, name), Buffer.from(base64, "base64"));
}

// What the desktop program draws of the game saved in dataDir, in a window of the given size
// (off-screen, no display, no sound).
export function desktopPicture(solitaire, dataDir, size = "720x1280") {
  const scratch = mkdtempSync(join(tmpdir(), "solitaire-desktop-"));
  try {
    const data = join(scratch, "data");
    mkdirSync(data);
    for (const name of readdirSync(dataDir))
      if (name.startsWith("prefs.db")) writeFileSync(join(data, name), readFileSync(join(dataDir, name)));
    const env = {...process.env, SDL_AUDIODRIVER: "dummy", SOLITAIRE_SOFTWARE_RENDER: "1"};
    delete env.DISPLAY;
    delete env.WAYLAND_DISPLAY;
    const shot = join(scratch, "shot.png");
    execFileSync(solitaire, ["--data-dir", data, "--window", size, "--frames", "300", "--screenshot", shot],
                 {env, stdio: ["ignore", "ignore", "pipe"], timeout: 120000});
    return readFileSync(shot);
  } finally {
    rmSync(scratch, {recursive: true, force: true});
  }
}
