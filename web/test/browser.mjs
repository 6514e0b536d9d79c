// Debian's Chromium (found on PATH, or named by CHROMIUM), started headless for the page's tests
// and benchmark: it reaches nothing but the page's own server, and draws WebGL through
// SwiftShader. puppeteer-core drives it and downloads no browser of its own.
import {execFileSync} from "node:child_process";
import {mkdtempSync, rmSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";
import puppeteer from "puppeteer-core";

export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], {encoding: "utf8"}).trim();
    } catch {
      // not this name
    }
  }
  return "";
}

// A browser with a fresh profile, removed when it closes.
export async function launchBrowser(executablePath) {
  const profile = mkdtempSync(join(tmpdir(), "solitaire-chromium-"));
  const args = [
    "--disable-gpu", "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--disable-default-apps", "--disable-extensions", "--no-first-run", "--no-default-browser-check",
    "--disable-quic", "--autoplay-policy=no-user-gesture-required", `--user-data-dir=${profile}`,
  ];
  // Chromium's sandbox cannot start as root; a user's run keeps it.
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({executablePath, headless: true, args, userDataDir: profile});
  // Once Chromium has ended: its last writes to the profile come after it disconnects.
  const remove = () => rmSync(profile, {recursive: true, force: true, maxRetries: 5, retryDelay: 100});
  if (browser.process().exitCode !== null) remove();
  else browser.process().once("exit", remove);
  return browser;
}
