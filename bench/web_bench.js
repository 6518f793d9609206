// Runs the benchmark page and the game page in headless Chromium (playwright-core from
// tests/web) and prints: the heavy field frame in WebAssembly against the native figures given,
// the page's load-to-title time, and the sizes of the page's files as served and compressed.
//   node bench/web_bench.js BUILD_WEB_FOLDER NATIVE_BENCHMARK_JSON
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const testDir = path.join(__dirname, '..', 'tests', 'web');
const {chromium} = require(path.join(testDir, 'node_modules', 'playwright-core'));
const {serve} = require(path.join(testDir, 'serve.js'));

const [pageDir, nativeJson] = process.argv.slice(2);
const flags = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

function nativeMedianMs(name) {
  // Google Benchmark writes NaN for the aggregates of some counters, which JSON lacks.
  const runs = JSON.parse(fs.readFileSync(nativeJson, 'utf8').replace(/\bNaN\b/g, 'null')).benchmarks;
  const b = runs.find((r) => r.run_name === name && r.aggregate_name === 'median');
  return b ? b.real_time * (b.time_unit === 'ms' ? 1 : b.time_unit === 'us' ? 1e-3 : 1e-6) : NaN;
}

async function main() {
  const {server, url} = await new Promise((r) => serve(pageDir, 0, (server, url) => r({server, url})));
  const userData = fs.mkdtempSync(path.join(os.tmpdir(), 'hb3-bench-'));
  const ctx = await chromium.launchPersistentContext(userData, {executablePath: '/usr/bin/chromium', headless: true, args: flags});
  try {
    const page = ctx.pages()[0] || await ctx.newPage();
    await page.goto(url + 'bench.html');
    await page.waitForFunction(() => window.hb3bench, null, {timeout: 300000, polling: 200});
    const web = await page.evaluate(() => window.hb3bench);
    const rows = [['every pool full', 'BM_FieldFrameFullPools', web.fullPoolsMedianMs],
                  ['with 128 shooting enemies', 'BM_FieldFrameWith128ShootingEnemies', web.enemiesMedianMs]];
    for (const [what, name, wasm] of rows) {
      const native = nativeMedianMs(name);
      console.log(`heavy field frame, ${what}: wasm ${wasm.toFixed(2)} ms, native ${native.toFixed(2)} ms, ratio ${(wasm / native).toFixed(2)}`);
    }

    // Load to title: a fresh page until the title menu is drawn and reads input.
    const times = [];
    for (let i = 0; i < 3; i++) {
      const t0 = Date.now();
      await page.goto(url + 'index.html');
      // The title menu in two successive frames: the logo before it is also the title scene.
      await page.waitForFunction(() => {
        try {
          const s = window.hb3.state();
          const ready = s.scene === 0 && s.fading === 0 && s.titleSubState === 0 && s.title.moving === 0;
          if (!ready || window.hb3TitleSince === undefined) {
            window.hb3TitleSince = ready ? s.frame : undefined;
            return false;
          }
          return s.frame > window.hb3TitleSince;
        } catch (e) {
          return false;
        }
      }, null, {timeout: 120000, polling: 10});
      times.push(Date.now() - t0);
    }
    console.log('page load to title menu: ' + times.map((t) => t + ' ms').join(', ') +
      ' (the start-up logo fades in and out within this)');
  } finally {
    await ctx.close();
    server.close();
    fs.rmSync(userData, {recursive: true, force: true});
  }
  for (const f of ['index.html', 'index.js', 'index.wasm', 'index.data']) {
    const bytes = fs.readFileSync(path.join(pageDir, f));
    const gz = zlib.gzipSync(bytes, {level: 9}).length;
    const br = zlib.brotliCompressSync(bytes).length;
    console.log(`${f}: ${bytes.length} bytes served, gzip ${gz}, brotli ${br}`);
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
