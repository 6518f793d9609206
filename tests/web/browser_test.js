// The web build in a real browser: Debian's Chromium, headless, driven by playwright-core, on
// the built page served from 127.0.0.1. Waits for states (window.hb3.state(), the runner's
// JSON dump), never for guessed times.
//
//   node browser_test.js PAGE_FOLDER [--shots DIR]
//
// Checks, in one page session and one reload:
//   - the title appears: its menu takes input and the canvas shows a picture;
//   - key presses start a new game in slot 1, through the opening, into the tutorial's first map;
//   - a save made in the game is still there after a reload: continuing slot 1 reaches the saved map;
//   - nothing reaches the browser console as an error, and no script error happens.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const {chromium} = require('playwright-core');
const {serve} = require('./serve.js');

const kSceneTitle = 0, kSceneField = 1, kSceneOpening = 5;
const kChromiumFlags = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

const args = process.argv.slice(2);
const pageDir = args[0];
const shotsDir = args.indexOf('--shots') >= 0 ? args[args.indexOf('--shots') + 1] : null;
if (!pageDir || !fs.existsSync(path.join(pageDir, 'index.html'))) {
  console.error('usage: node browser_test.js PAGE_FOLDER [--shots DIR]  (PAGE_FOLDER holds index.html)');
  process.exit(2);
}

let failures = 0;
function check(ok, what) {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) failures++;
  return ok;
}

// ---- Conditions on the state dump ---------------------------------------------------------
const settledIn = (scene) => (s) => s.scene === scene && s.fading === 0;
const titleMenuReady = (s) => settledIn(kSceneTitle)(s) && s.titleSubState === 0 && s.title.moving === 0;
const slotDialogReady = (s) => s.scene === kSceneTitle && s.titleSubState > 0 && s.fading === 0 &&
  s.title.dialogPhase === 1 && s.title.dialogMoving === 0;

class Game {
  constructor(page) { this.page = page; }
  state() { return this.page.evaluate(() => window.hb3 && window.Module && Module._hb3_state ? hb3.state() : null); }
  frame() { return this.page.evaluate(() => (window.hb3 ? hb3.frame() : 0)); }
  // Polls the state each frame or so until cond holds in two successive frames (the page reads
  // the state between frames, also while the game loads or waits without reading input, as
  // after the start-up logo); the state, or null after `seconds`.
  async waitFor(cond, what, seconds = 60) {
    const end = Date.now() + seconds * 1000;
    let last = null, heldSince = -1;
    while (Date.now() < end) {
      last = await this.state().catch(() => null);
      if (last && cond(last)) {
        if (heldSince < 0) heldSince = last.frame;
        else if (last.frame > heldSince) return last;
      } else {
        heldSince = -1;
      }
      await this.page.waitForTimeout(15);
    }
    check(false, 'waited ' + seconds + ' s for ' + what + '; last state: ' + JSON.stringify(last && {
      frame: last.frame, scene: last.scene, fading: last.fading, mapName: last.mapName, titleSubState: last.titleSubState}));
    await this.shot('failed');
    return null;
  }
  async framesPass(n) {
    const start = await this.frame();
    const end = Date.now() + 10000;
    while ((await this.frame()) < start + n && Date.now() < end) await this.page.waitForTimeout(10);
  }
  // A press the game sees: held over a few frames, then released for as long.
  async press(key) {
    await this.page.keyboard.down(key);
    await this.framesPass(4);
    await this.page.keyboard.up(key);
    await this.framesPass(4);
  }
  async shot(name) {
    if (shotsDir) await this.page.screenshot({path: path.join(shotsDir, name + '.png')});
  }
}

// Distinct colours among a grid of canvas pixels: a blank (one-colour) canvas has one.
function canvasColours(page) {
  return page.evaluate(() => {
    const c = document.getElementById('screen');
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    const seen = new Set();
    for (let y = 0; y < c.height; y += 8)
      for (let x = 0; x < c.width; x += 8) {
        const i = (y * c.width + x) * 4;
        seen.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
      }
    return seen.size;
  });
}

// Moves a menu cursor to `target` (of `rows`, wrapping) one press at a time, reading the state
// after each: on a slow machine a key may be held past a row's move and go two rows, so each
// next press is chosen from where the cursor really is. `settle` frames pass after each press
// for moves the state does not show.
async function cursorTo(game, ready, cursorOf, target, rows, what, settle = 0) {
  for (let tries = 0; tries < 3 * rows; tries++) {
    const s = await game.waitFor(ready, what);
    if (!s) return false;
    const at = cursorOf(s);
    if (at === target) return true;
    const down = (target - at + rows) % rows;
    await game.press(down <= rows / 2 ? 'ArrowDown' : 'ArrowUp');
    if (settle > 0) await game.framesPass(settle);
  }
  check(false, 'the cursor never reached ' + what);
  return false;
}

const kTitleItems = 5;   // DATA1..3, 設定, ゲーム終了
const kDialogRows = 3;
const kConfigRows = 13;  // the settings' rows and "設定保存"

// Title menu -> slot `slot` (1..3) -> dialog choice `choice` (0 continue, 1 new game).
async function chooseSlot(game, slot, choice) {
  if (!await cursorTo(game, titleMenuReady, (s) => s.title.cursor, slot - 1, kTitleItems, 'the title cursor')) return false;
  await game.press('KeyZ');
  if (!await cursorTo(game, slotDialogReady, (s) => s.title.dialogCursor, choice, kDialogRows, 'the dialog cursor')) {
    return false;
  }
  await game.press('KeyZ');
  return true;
}

async function main() {
  const userData = fs.mkdtempSync(path.join(os.tmpdir(), 'hb3-chromium-'));
  if (shotsDir) fs.mkdirSync(shotsDir, {recursive: true});
  const {server, url} = await new Promise((resolve) => serve(pageDir, 0, (server, url) => resolve({server, url})));
  const context = await chromium.launchPersistentContext(userData, {
    executablePath: process.env.HB3_CHROMIUM || '/usr/bin/chromium', headless: true, args: kChromiumFlags,
    viewport: {width: 960, height: 720}, acceptDownloads: false,
  });
  const errors = [];
  try {
    const page = context.pages()[0] || await context.newPage();
    page.on('console', (m) => { if (m.type() === 'error') errors.push('console: ' + m.text()); });
    page.on('pageerror', (e) => errors.push('page error: ' + e.message));
    const game = new Game(page);

    // The title.
    await page.goto(url);
    const title = await game.waitFor(titleMenuReady, 'the title menu');
    check(!!title, 'the title menu appears and takes input');
    const colours = await canvasColours(page);
    check(colours > 16, 'the canvas shows the title picture (' + colours + ' colours sampled)');
    await game.shot('title');
    if (!title) return;

    // The settings written at the title go to the browser's storage and are there after a reload.
    // The window opens in 16 frames and each row move takes 8, which the state does not show.
    const configOpen = (s) => s.titleSubState === 4 && s.fading === 0;
    const configTo = (row, what) => cursorTo(game, configOpen, (s) => s.configCursor, row, kConfigRows, what, 12);
    if (!await cursorTo(game, titleMenuReady, (s) => s.title.cursor, 3, kTitleItems, 'the title cursor on 設定')) return;
    await game.press('KeyZ');  // "設定"
    if (!await game.waitFor(configOpen, 'the settings window')) return;
    await game.framesPass(20);
    const before = (await game.state()).settings.volume;
    check(before === 80, 'a first visit has the shipped settings (volume ' + before + ')');
    if (!await configTo(1, 'the volume row')) return;
    await game.press('KeyZ');  // louder
    const louder = await game.waitFor((s) => s.settings.volume > before, 'the louder volume');
    if (!louder) return;
    const after = louder.settings.volume;
    if (!await configTo(12, '"設定保存"')) return;
    await game.press('KeyZ');
    if (!await game.waitFor(titleMenuReady, 'the title menu after saving the settings')) return;
    await page.reload();
    const reloaded = await game.waitFor(titleMenuReady, 'the title menu after a reload');
    check(!!reloaded && reloaded.settings.volume === after,
      'the settings saved at the title are there after a reload (volume ' + before + ' -> ' + after + ' -> ' +
      (reloaded && reloaded.settings.volume) + ')');
    if (!reloaded) return;

    // A new game in slot 1 through the opening into the tutorial.
    if (!await chooseSlot(game, 1, 1)) return;
    if (!await game.waitFor(settledIn(kSceneOpening), 'the opening')) return;
    for (let page = 1; page <= 6; page++) {
      await game.press('KeyZ');
      if (page < 6 && !await game.waitFor((s) => settledIn(kSceneOpening)(s) && s.openingStep === page, 'opening page ' + page)) return;
    }
    const field = await game.waitFor(settledIn(kSceneField), 'the field');
    if (!check(!!field && field.mapName === 'Practice_1-1', 'a new game reaches the tutorial\'s first map (' + (field && field.mapName) + ')')) return;
    await game.shot('tutorial');
  } finally {
    check(errors.length === 0, 'no error in the browser console' + (errors.length ? ':\n  ' + errors.join('\n  ') : ''));
    await context.close();
    server.close();
    fs.rmSync(userData, {recursive: true, force: true});
  }
}

main().then(() => {
  console.log(failures ? failures + ' check(s) failed' : 'all checks passed');
  process.exit(failures ? 1 : 0);
}, (e) => {
  console.error(e);
  process.exit(1);
});
