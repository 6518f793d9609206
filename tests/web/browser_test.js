// The web build in a real browser: Debian's Chromium, headless, driven by playwright-core, on
// the built page served from 127.0.0.1. Waits for states (window.hb3.state(), the runner's
// JSON dump), never for guessed times.
//
//   node browser_test.js PAGE_FOLDER [--shots DIR]
//
// Checks, in one page session and one reload:
//   - the title appears: its menu takes input and the canvas shows a picture;
//   - key presses start a new game in slot 1, through the opening, into the tutorial's first map;
//   - the settings saved at the title are there after a reload;
//   - a save made in the game at a save point is still there after a reload: continuing its slot
//     reaches the saved map with what the save point gave (the hero's life refilled); a save the
//     browser's storage refuses gives the game's failure notice;
//   - nothing reaches the browser console as an error, and no script error happens.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const {chromium} = require('playwright-core');
const {serve} = require('./serve.js');

const kSceneTitle = 0, kSceneField = 1, kSceneOpening = 5;
const kTile = 32;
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

// A save file laid out as the game writes it (little-endian words; the map name, its terminator,
// then the place, life, magic, play time and the checksum): a new game's hero with `life`,
// standing at (x, y) in `map`. The browser test's slot 2 starts from it, at a save point (the
// tutorial has none; the first one is at the castle's entrance).
function saveFileOf(map, x, y, life) {
  const kSavedMaps = 200;
  const newGame = {maxLife: 128, maxMagic: 128, level: 1, exp: 0, magicRegenLevel: 1, defenceLevel: 1,
    shotLevels: [1, 0, 0, 0, 0, 0], coins: 0, keys: 8, magic: 128};
  const words = [];
  const zeros = (n) => { for (let i = 0; i < n; i++) words.push(0); };
  zeros(32 + kSavedMaps * 16 + kSavedMaps * 5 + 32 + 16);  // flags, boxes, switches and pieces, shop, bosses
  const stats = [newGame.maxLife, newGame.maxMagic, newGame.level, newGame.exp, newGame.magicRegenLevel,
    newGame.defenceLevel, ...newGame.shotLevels, newGame.coins, newGame.keys];
  words.push(...stats);
  zeros(24);  // items
  const name = Buffer.from(map, 'latin1');
  const buf = Buffer.alloc(words.length * 4 + 4 + name.length + 1 + 12 + 8 + 4 + 4);
  let at = 0;
  for (const w of words) at = buf.writeInt32LE(w, at);
  at = buf.writeInt32LE(name.length, at);
  at += name.copy(buf, at);
  at = buf.writeUInt8(0, at);
  for (const v of [x, y, life]) at = buf.writeInt32LE(v, at);
  at = buf.writeDoubleLE(newGame.magic, at);
  at = buf.writeUInt32LE(0, at);  // play time
  // The checksum: the plain values (all flag counts are 0 here) summed as unsigned words.
  let sum = 0;
  for (const v of [...stats, name.length, x, y, life, Math.trunc(newGame.magic)]) sum = (sum + v) >>> 0;
  buf.writeInt32LE(sum | 0, at);
  return buf;
}

// Puts a save file into the page's save folder (the browser's storage) at the title, as if an
// earlier visit had made it.
async function placeSave(page, slot, bytes) {
  await page.evaluate(({slot, data}) => {
    FS.writeFile('/game/save/SaveData0' + slot + '.sav', new Uint8Array(data));
  }, {slot, data: [...bytes]});
}

// The save point at the castle's entrance: column 8, row 40; the hero (two tiles wide) stands on
// it from one tile to its left.
const kSavePointMap = 'Castle_1-1', kSavePointX = 7 * kTile, kSavePointY = 40 * kTile;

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

    // A save made at a save point survives a reload. Slot 2 holds a hero with 40 life standing
    // on the save point; up there asks to save, "はい" saves (the point refilled the life first).
    await placeSave(page, 2, saveFileOf(kSavePointMap, kSavePointX, kSavePointY, 40));
    if (!await chooseSlot(game, 2, 0)) return;
    const atPoint = await game.waitFor((s) => settledIn(kSceneField)(s) && s.player.airborne === 0, 'the field at the save point');
    if (!check(!!atPoint && atPoint.mapName === kSavePointMap && atPoint.player.life === 40,
      'continuing slot 2 reaches the save point (' + (atPoint && atPoint.mapName) + ' at ' + (atPoint && [atPoint.player.px, atPoint.player.py, atPoint.player.keys]) + ', life ' + (atPoint && atPoint.player.life) + ')')) return;
    // Up on the save point, "はい": the notice that follows (or null).
    const saveAtPoint = async () => {
      const question = (s) => s.messageWindow.questionYes >= 0 && s.messageWindow.questionMoving === 0;
      await game.press('ArrowUp');
      if (!await game.waitFor(question, 'the save question')) return null;
      if (!await cursorTo(game, question, (s) => s.messageWindow.questionYes, 1, 2, '"はい"')) return null;
      await game.press('KeyZ');
      // The notice says either "セーブ完了しました。" or "セーブに失敗しました。".
      const notice = await game.waitFor((s) => s.messageWindow.open === 1 && s.messageWindow.firstLine.startsWith('セーブ'),
        'the save notice');
      if (!notice) return null;
      await game.press('KeyZ');
      if (!await game.waitFor((s) => settledIn(kSceneField)(s) && s.messageWindow.open === 0, 'the field after saving')) return null;
      return notice.messageWindow.firstLine;
    };
    // A browser storage that refuses the write (full, or taken away) gives the game's failure notice.
    await page.evaluate(() => {
      window.hb3StorageSync = IDBFS.syncfs;
      IDBFS.syncfs = (mount, populate, done) => (populate ? hb3StorageSync(mount, populate, done) : done(new Error('refused')));
    });
    const refused = await saveAtPoint();
    await page.evaluate(() => { IDBFS.syncfs = hb3StorageSync; });
    if (!check(refused === 'セーブに失敗しました。', 'a save the browser storage refuses says so (' + refused + ')')) return;
    const saved = await saveAtPoint();
    if (!check(saved === 'セーブ完了しました。', 'the save point saves (' + saved + ')')) return;
    // A player may close the page as soon as the notice is gone: the save is in the browser's
    // storage by then.
    await page.reload();
    if (!await game.waitFor(titleMenuReady, 'the title menu after the second reload')) return;
    if (!await chooseSlot(game, 2, 0)) return;
    // (Continuing a slot without a save starts a new game: the opening.)
    const back = await game.waitFor((s) => settledIn(kSceneField)(s) || settledIn(kSceneOpening)(s), 'the saved map after a reload');
    check(!!back && back.mapName === kSavePointMap && back.player.life === 128 && back.player.px === kSavePointX,
      'the save made at the save point is there after a reload (' + (back && back.mapName) + ' at x ' +
      (back && back.player.px) + ', life ' + (back && back.player.life) + ')');
    if (!back) return;
    await game.shot('saved');
    await page.reload();
    if (!await game.waitFor(titleMenuReady, 'the title menu after the third reload')) return;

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
