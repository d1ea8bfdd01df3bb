// The browser test: Debian's Chromium, headless, as a phone held in landscape
// with a touch screen, opens the built page (build/web) served on loopback and
// plays it by touch as a player would: through the menus into level 1, the
// move stick held while Attack is tapped (two fingers at once), the page sent
// out of sight and back, then a reload. What each did is read from the game's
// own state through its driver (?driver), not from pixels; the screenshots it
// saves (build/web-test/) are for a person to look at.
//
//   cd tests/web && npm ci && node --test browser.test.mjs
//
// CHROMIUM names another browser than /usr/bin/chromium. Software rendering
// on a small machine draws a few frames a second, and the dialogs open after
// seconds of frames, so the waits are long; each ends as soon as it is met.
import { test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "../..");
const site = path.join(root, "build/web");
const shots = path.join(root, "build/web-test");

const kTypes = {
  ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream",
  ".png": "image/png", ".webmanifest": "application/manifest+json",
};

// The built page's folder and nothing outside it.
function serve() {
  const server = http.createServer((req, res) => {
    const name = new URL(req.url, "http://page").pathname;
    const file = path.join(site, name === "/" ? "index.html" : decodeURIComponent(name));
    if (!file.startsWith(site + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { "Content-Type": kTypes[path.extname(file)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

// A phone held sideways: 800x360 CSS pixels at twice the density, touch only.
const kPhone = {
  viewport: { width: 800, height: 360, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true },
  userAgent: "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Mobile Safari/537.36",
};

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

class Phone {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
    this.fingers = new Map();  // id -> {x, y}
  }

  driver(line) { return this.page.evaluate((l) => window.bladekeep.driver(l), line); }

  // What `print WHAT` shows, the text after "WHAT = ".
  async print(what) {
    const line = (await this.driver("print " + what)).trim();
    return line.substring(line.indexOf(" = ") + 3);
  }

  // The path of the first object of that name in the hierarchy (`tree`
  // indents each level by two spaces).
  async pathOf(name) {
    const stack = [];
    for (const line of (await this.driver("tree")).split("\n")) {
      const m = /^( *)(\S+)/.exec(line);
      if (!m) continue;
      stack.length = m[1].length / 2;
      stack.push(m[2]);
      if (m[2] === name) return stack.join("/");
    }
    assert.fail(`no object ${name}`);
  }

  async waitFor(what, value, seconds = 60) {
    const until = Date.now() + seconds * 1000;
    let last;
    while (Date.now() < until) {
      last = await this.print(what);
      if (last === String(value)) return;
      await sleep(100);
    }
    assert.fail(`${what} is "${last}" after ${seconds} s, not "${value}"`);
  }

  // The centre of an element in the page's CSS pixels: its rectangle in the
  // 1280x720 reference frame (origin bottom-left), through the 16:9 picture
  // that the game fits into the canvas with bars around it.
  async centreOf(elementPath) {
    const [x, y, w, h] = (await this.print("rect " + elementPath)).split(" ").map(Number);
    const { width, height } = kPhone.viewport;
    const scale = Math.min(width / 1280, height / 720);
    const left = (width - 1280 * scale) / 2, top = (height - 720 * scale) / 2;
    return { x: left + (x + w / 2) * scale, y: top + (720 - (y + h / 2)) * scale };
  }

  // Each event lists the fingers down after it; the browser tells the page
  // which one went down, moved or lifted.
  async touches(type) {
    const touchPoints = [...this.fingers].map(([id, p]) => ({ id, x: p.x, y: p.y, radiusX: 4, radiusY: 4, force: 1 }));
    await this.cdp.send("Input.dispatchTouchEvent", { type, touchPoints });
  }
  async down(id, p) { this.fingers.set(id, p); await this.touches("touchStart"); }
  async move(id, p) { this.fingers.set(id, p); await this.touches("touchMove"); }
  async up(id) {
    this.fingers.delete(id);
    await this.touches(this.fingers.size ? "touchMove" : "touchEnd");
  }

  // A tap of one finger on an element, once it can be pressed.
  async tap(elementPath) {
    await this.waitFor("interactable " + elementPath, "true");
    const p = await this.centreOf(elementPath);
    await this.down(0, p);
    await sleep(80);
    await this.up(0);
  }

  screenshot(name) { return this.page.screenshot({ path: path.join(shots, name) }); }

  // Animation frames a second, over `ms` of real time: the game draws one
  // frame in each, so this is its frame rate.
  frameRate(ms) {
    return this.page.evaluate((ms) => new Promise((resolve) => {
      let frames = 0;
      const start = performance.now();
      const tick = (now) => {
        frames++;
        if (now - start < ms) requestAnimationFrame(tick);
        else resolve((frames * 1000) / (now - start));
      };
      requestAnimationFrame(tick);
    }), ms);
  }
}

async function openPhone(browser, url, log) {
  const page = await browser.newPage();
  page.on("console", (m) => log.push(m.text()));
  page.on("pageerror", (e) => log.push("pageerror: " + e.message));
  await page.emulate(kPhone);
  await page.goto(url);
  await page.waitForFunction(() => window.bladekeep && window.bladekeep.driver, { timeout: 60000 });
  return new Phone(page, await page.createCDPSession());
}

test("a phone in landscape plays the page by touch, pauses when hidden and keeps its profile", async (t) => {
  fs.mkdirSync(shots, { recursive: true });
  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/?driver&verbose`;
  const profileDir = fs.mkdtempSync(path.join(os.tmpdir(), "bladekeep-chromium-"));
  const args = [
    "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync",
  ];
  // Chromium's sandbox will not start as root; a user's run keeps it.
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium", headless: true, userDataDir: profileDir, args,
  });
  const log = [];
  t.after(async () => {
    await browser.close();
    server.close();
    fs.rmSync(profileDir, { recursive: true, force: true });
    if (t.passed === false) console.log(log.join("\n"));
  });

  const phone = await openPhone(browser, url, log);
  await phone.waitFor("scene", 1, 60);
  await phone.waitFor("interactable Canvas/MenuRoot/MainMenu/PlayButton", "true");
  await sleep(500);
  const firstFrame = log.map((l) => /first main-menu frame drawn (\d+) ms/.exec(l)).find(Boolean);
  assert.ok(firstFrame, "the game reports its first main-menu frame");
  console.log(`first main-menu frame ${firstFrame[1]} ms after the page was opened`);
  await phone.screenshot("menu.png");

  await t.test("taps go through the menus into level 1", async () => {
    await phone.tap("Canvas/MenuRoot/MainMenu/PlayButton");
    await phone.waitFor("active Canvas/MenuRoot/ModeMenu", "true");
    await sleep(600);  // the panel's entrance
    await phone.tap("Canvas/MenuRoot/ModeMenu/StoryButton");
    await phone.waitFor("active Canvas/MenuRoot/LevelMenu", "true");
    await sleep(600);
    await phone.tap("Canvas/MenuRoot/LevelMenu/Levels/Level1");
    await phone.waitFor("scene", 2);
    await phone.waitFor("active CutSceneController/SkipBtn", "true");
    await phone.tap("CutSceneController/SkipBtn");
    await phone.waitFor("level.dialog", "objective", 120);
    await phone.tap("HUD/ObjectiveDialog/PlayBtn");
    await phone.waitFor("level.dialog", "none", 120);
    assert.equal(await phone.print("state.currentGameState"), "1");  // GamePlay
  });

  await t.test("the stick held and Attack tapped at once both act", async () => {
    const fighter = "kit." + (await phone.pathOf("Fighter0")) + ".";
    // The sword comes out first: Attack swings a drawn sword.
    await phone.tap("HUD/ActionButtons/WeaponBtn");
    await phone.waitFor(fighter + "drawn", "2");
    const startZ = Number((await phone.print(fighter + "position")).split(" ")[2]);
    const swingsBefore = Number(await phone.print(fighter + "swings"));
    const stick = await phone.centreOf("HUD/MoveStick");
    await phone.down(1, stick);
    await phone.move(1, { x: stick.x, y: stick.y - 40 });  // pushed forward
    await sleep(300);
    await phone.down(2, await phone.centreOf("HUD/ActionButtons/WeakAttackBtn"));
    await sleep(150);
    await phone.up(2);
    await sleep(1200);
    await phone.screenshot("level1-stick.png");
    const fps = await phone.frameRate(3000);
    console.log(`level 1 frame rate with the stick held: ${fps.toFixed(1)} frames a second`);
    const speed = Number(await phone.print(fighter + "speed"));
    await phone.up(1);
    const endZ = Number((await phone.print(fighter + "position")).split(" ")[2]);
    assert.ok(speed > 0.5, `the fighter runs while the stick is held (speed ${speed})`);
    assert.ok(Math.abs(endZ - startZ) > 1, `the fighter moved (z ${startZ} -> ${endZ})`);
    assert.ok(Number(await phone.print(fighter + "swings")) > swingsBefore, "Attack swung the sword");
  });

  await t.test("the page out of sight pauses the level, which waits when it comes back", async () => {
    const other = await browser.newPage();
    await other.bringToFront();
    await phone.page.waitForFunction(() => document.visibilityState === "hidden");
    await phone.page.bringToFront();
    await phone.page.waitForFunction(() => document.visibilityState === "visible");
    await phone.waitFor("level.dialog", "paused", 120);
    await sleep(1000);
    await phone.screenshot("paused.png");
    assert.equal(await phone.print("level.dialog"), "paused");  // still, with the page back
    await other.close();
  });

  await t.test("the profile survives a reload", async () => {
    await phone.tap("HUD/PausedDialog/ResumeBtn");
    await phone.waitFor("level.dialog", "none", 120);
    // The four guards of level 1 fall (as the driver's scripts have them fall);
    // the win pays and unlocks level 2, and saves.
    for (let i = 0; i < 4; i++) await phone.driver("call GamePlayController.EnemyDied");
    await phone.waitFor("level.result", "complete", 120);
    await phone.waitFor("pref.UNLOCK_LEVEL", "1", 120);
    const coins = await phone.print("state.coinsInHand");
    assert.ok(Number(coins) > 2500, `the win paid (${coins} coins)`);
    const stored = await phone.page.evaluate(() => localStorage.getItem("bladekeep.profile"));
    assert.match(stored, /^bladekeep profile 1\n/);

    await phone.page.reload();
    await phone.page.waitForFunction(() => window.bladekeep && window.bladekeep.driver, { timeout: 60000 });
    await phone.waitFor("scene", 1, 60);
    assert.equal(await phone.print("state.UnlockedLevel"), "1");
    assert.equal(await phone.print("state.coinsInHand"), coins);
  });

  await t.test("once opened, the page plays without a network", async () => {
    // The service worker has cached the build by the time it is active.
    await phone.page.evaluate(() => navigator.serviceWorker.ready);
    await phone.page.setOfflineMode(true);
    await phone.page.reload();
    await phone.page.waitForFunction(() => window.bladekeep && window.bladekeep.driver, { timeout: 60000 });
    await phone.waitFor("scene", 1, 60);
    assert.ok(await phone.page.evaluate(() => navigator.serviceWorker.controller !== null), "served by the worker");
    await phone.page.setOfflineMode(false);
  });

  await t.test("held upright, the phone is asked to turn", async () => {
    const card = () => phone.page.evaluate(() => getComputedStyle(document.getElementById("turn")).display);
    assert.equal(await card(), "none");
    await phone.page.setViewport({ ...kPhone.viewport, width: 360, height: 800, isLandscape: false });
    await phone.page.waitForFunction(() => getComputedStyle(document.getElementById("turn")).display === "flex");
    await phone.screenshot("portrait.png");
    await phone.page.setViewport(kPhone.viewport);
    assert.equal(await card(), "none");
  });

  await t.test("a value in storage that is not a profile is kept aside, never saved over", async () => {
    await phone.page.evaluate(() => localStorage.setItem("bladekeep.profile", "{\"not\": \"ours\"}"));
    await phone.page.reload();
    await phone.page.waitForFunction(() => window.bladekeep && window.bladekeep.driver, { timeout: 60000 });
    await phone.waitFor("scene", 1, 60);
    assert.equal(await phone.print("state.coinsInHand"), "2500");  // the defaults
    const kept = await phone.page.evaluate(() => localStorage.getItem("bladekeep.profile.unreadable"));
    assert.equal(kept, "{\"not\": \"ours\"}");
    await phone.driver('logged profile: localStorage "bladekeep.profile" does not hold a profile ' +
      '(it begins "{"not": "ours"}"); it is kept aside and the profile starts afresh');
  });

  await t.test("quitting leaves a page that starts the game again", async () => {
    await phone.tap("Canvas/MenuRoot/MainMenu/ExitButton");
    await phone.waitFor("active Canvas/MenuRoot/ExitMenu", "true");
    await sleep(600);
    await phone.tap("Canvas/MenuRoot/ExitMenu/YesButton");
    await phone.page.waitForFunction(() => /Tap to play again/.test(document.getElementById("status").textContent));
    await Promise.all([phone.page.waitForNavigation(), phone.page.tap("#loading")]);
    await phone.page.waitForFunction(() => window.bladekeep && window.bladekeep.driver, { timeout: 60000 });
    await phone.waitFor("scene", 1, 60);
  });
});
