// The web page in Debian's headless Chromium: the deal appears, a tap on the stock turns a card, a
// hidden page pauses the game, a drag moves a card to a column, undo takes it back, a reload finds
// the game as it was, a finger drags as the mouse does (a second finger is ignored), and a browser
// that refuses storage plays on in memory and says so. Each picture is compared with what the
// desktop program draws of the same saved game. Run by scripts/web-test.sh, which names the built
// page and the desktop programs:
//   SOLITAIRE_WEB_DIR  the built page     SOLITAIRE_DESKTOP  the desktop program
//   SOLITAIRE_PROBE    the window test's helper (plans the moves, reads the saved game)
//   SOLITAIRE_WEB_PICTURES  where the pictures are kept for a look (optional)
import assert from "node:assert/strict";
import {execFile} from "node:child_process";
import {mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";
import {after, before, test} from "node:test";
import {promisify} from "node:util";

import {startServer} from "../serve.mjs";
import {findChromium, launchBrowser} from "./browser.mjs";
import {copyData, desktopPicture, differingShare, kSameTableShare, openGame, picture, waitStill, waitSynced}
  from "./game-page.mjs";

const run = promisify(execFile);
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
const env = (name) => {
  assert.ok(process.env[name], `${name} must name a file (scripts/web-test.sh sets it)`);
  return process.env[name];
};

let server, browser, page, url, scratch, plan;
const shots = {};
const kept = process.env.SOLITAIRE_WEB_PICTURES;

before(async () => {
  scratch = mkdtempSync(join(tmpdir(), "solitaire-web-test-"));
  server = await startServer(env("SOLITAIRE_WEB_DIR"), 0);
  url = `http://127.0.0.1:${server.address().port}/?seed=3`;
  browser = await launchBrowser(findChromium());
});

after(async () => {
  await browser?.close();
  server?.close();
  if (scratch) rmSync(scratch, {recursive: true, force: true});
});

function keep(name, png) {
  shots[name] = png;
  if (!kept) return;
  mkdirSync(kept, {recursive: true});
  writeFileSync(join(kept, `${name}.png`), png);
}

// The page's picture must show the table the desktop program draws of the page's saved game.
async function assertLikeDesktop(name, png) {
  keep(name, png);
  await waitSynced(page);
  const data = join(scratch, name);
  await copyData(page, data);
  const desktop = desktopPicture(env("SOLITAIRE_DESKTOP"), data);
  keep(`${name}-desktop`, desktop);
  const share = await differingShare(page, png, desktop);
  assert.ok(share < kSameTableShare, `${name}: the page differs from the desktop in ${(share * 100).toFixed(2)}% of its pixels`);
}

async function savedGame(name) {
  await waitSynced(page);
  const data = join(scratch, `saved-${name}`);
  await copyData(page, data);
  return (await run(env("SOLITAIRE_PROBE"), ["saved", data])).stdout;
}

async function assertChanged(from, to) {
  const share = await differingShare(page, shots[from], shots[to]);
  assert.ok(share >= kSameTableShare, `${to} looks as ${from} did`);
}

test("the deal appears as the desktop draws it", async () => {
  page = await openGame(browser, url);
  keep("dealt", await waitStill(page));
  // The probe lays the page's deal out on the headless game and plans the moves there.
  const live = join(scratch, "live");
  await copyData(page, live);
  const planned = join(scratch, "expected.txt");
  const {stdout} = await run(env("SOLITAIRE_PROBE"), ["plan", live, "720x1280", planned]);
  const [stockX, stockY, taps, fromX, fromY, toX, toY] = stdout.trim().split(/\s+/).map(Number);
  plan = {stock: [stockX, stockY], taps, from: [fromX, fromY], to: [toX, toY], saved: readFileSync(planned, "utf8")};
  await assertLikeDesktop("dealt", shots.dealt);
});

test("a tap on the stock turns a card", async () => {
  for (let i = 0; i < plan.taps; ++i) {
    await page.mouse.click(...plan.stock, {delay: 100});
    await sleep(700);
  }
  await assertLikeDesktop("stock", await waitStill(page));
  await assertChanged("dealt", "stock");
});

test("a hidden page pauses the game: its clock stands still until the page is shown", async () => {
  // The bar above the table, where only the clock changes while the game rests.
  const bar = async () => Buffer.from(await page.screenshot({type: "png", clip: {x: 0, y: 0, width: 720, height: 64}}));
  const setHidden = (hidden) => page.evaluate((hidden) => {
    Object.defineProperty(document, "hidden", {configurable: true, get: () => hidden});
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
  const shown = await bar();
  await sleep(2500);
  assert.ok(!shown.equals(await bar()), "the clock does not run before the page is hidden");
  await setHidden(true);
  await sleep(500);
  const hidden = await bar();
  await sleep(2500);
  const stillHidden = await bar();
  await setHidden(false);
  assert.ok(hidden.equals(stillHidden), "the clock runs while the page is hidden");
});

async function mouseDrag(from, to) {
  await page.mouse.move(...from);
  await page.mouse.down();
  for (let step = 1; step <= 8; ++step) {
    await sleep(50);
    await page.mouse.move(from[0] + ((to[0] - from[0]) * step) / 8, from[1] + ((to[1] - from[1]) * step) / 8);
  }
  await sleep(100);
  await page.mouse.up();
}

let draggedGame;
test("a drag moves a card to a column", async () => {
  await mouseDrag(plan.from, plan.to);
  await assertLikeDesktop("dragged", await waitStill(page));
  await assertChanged("stock", "dragged");
  draggedGame = await savedGame("dragged");
});

test("undo takes the card back", async () => {
  await page.keyboard.down("Control");
  await page.keyboard.press("z");
  await page.keyboard.up("Control");
  await assertLikeDesktop("undone", await waitStill(page));
  assert.ok((await differingShare(page, shots.stock, shots.undone)) < kSameTableShare, "undo left another table");
  assert.equal(await savedGame("undone"), plan.saved, "the page saved another game than the moves make");
});

test("a reload finds the game as it was", async () => {
  await page.reload();
  await page.waitForFunction(() => window.Module && Module.solitaireStorage, {timeout: 60000});
  assert.equal(await page.evaluate(() => Module.solitaireStorage), "lasting");
  await assertLikeDesktop("reloaded", await waitStill(page));
  assert.ok((await differingShare(page, shots.undone, shots.reloaded)) < kSameTableShare, "the reload shows another table");
  assert.equal(await savedGame("reloaded"), plan.saved);
});

test("a finger drags as the mouse does, and a second finger is ignored", async () => {
  await page.setViewport({width: 720, height: 1280, deviceScaleFactor: 1, hasTouch: true});
  await waitStill(page);
  const touch = await page.createCDPSession();
  const point = ([x, y], id) => ({x, y, id, radiusX: 4, radiusY: 4, force: 1});
  const send = (type, points) => touch.send("Input.dispatchTouchEvent", {type, touchPoints: points});
  await send("touchStart", [point(plan.from, 1)]);
  // A second finger on the stock while the first one drags: the stock must not turn.
  await sleep(50);
  await send("touchStart", [point(plan.from, 1), point(plan.stock, 2)]);
  for (let step = 1; step <= 8; ++step) {
    await sleep(50);
    const at = [plan.from[0] + ((plan.to[0] - plan.from[0]) * step) / 8, plan.from[1] + ((plan.to[1] - plan.from[1]) * step) / 8];
    await send("touchMove", [point(at, 1), point(plan.stock, 2)]);
  }
  await sleep(100);
  await send("touchEnd", [point(plan.to, 1)]);
  await send("touchEnd", []);
  await assertLikeDesktop("touched", await waitStill(page));
  const piles = (game) => game.split("\n").slice(2).join("\n");  // after the score and the moves
  assert.equal(piles(await savedGame("touched")), piles(draggedGame), "the finger's drag left other piles than the mouse's");
});

test("a browser that refuses storage plays in memory and says so", async () => {
  const context = await browser.createBrowserContext();
  const refusing = (on) => on.evaluateOnNewDocument(() => {
    Object.defineProperty(window, "indexedDB", {get: () => undefined});
  });
  const shown = await openGame(context, url, {prepare: refusing});
  assert.equal(await shown.evaluate(() => Module.solitaireStorage), "memory");
  const notice = () => shown.$eval("#notice", (element) => getComputedStyle(element).display !== "none");
  assert.ok(await notice(), "the page does not say that nothing is kept");
  // Out of the picture: the same seed deals the same game.
  await shown.$eval("#notice", (element) => { element.style.display = "none"; });
  keep("memory", await waitStill(shown));
  const share = await differingShare(shown, shots.dealt, shots.memory);
  assert.ok(share < kSameTableShare, `the game in memory differs from the first deal in ${(share * 100).toFixed(2)}%`);
  await context.close();
});
