// Figures of the browser build (docs/web.md), from headless Chromium on a local server:
// download size (gzip -9 of what the page fetches), time to the first drawn frame and to an
// interactive menu, frames per second during a busy battle, and the JS heap and the wasm
// memory after a stretch of play (5 minutes by default). A benchmark, not a test: it fails only
// when the page cannot be driven at all.
//
//   node bench/web_bench.js [--site build/web] [--play-seconds 300] [--runs 3]
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { serve, launch, GamePage, sleep, arg } = require('../tests/web/web_page.js');

const site = path.resolve(arg('site', 'build/web'));
const playSeconds = Number(arg('play-seconds', 300));
const runs = Number(arg('runs', 3));
const MB = 1024 * 1024;

function downloadSizes() {
  const rows = [];
  for (const f of fs.readdirSync(site).sort()) {
    const bytes = fs.readFileSync(path.join(site, f));
    rows.push({ file: f, raw: bytes.length, gzip: zlib.gzipSync(bytes, { level: 9 }).length });
  }
  return rows;
}

// Seconds from navigation to the first drawn frame and to the menu taking taps.
async function startTimes(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  await page.goto(url, { waitUntil: 'load' });
  const g = new GamePage(page);
  await g.waitHook();
  const t = await page.evaluate(() => new Promise((resolve) => {
    (function tick() {
      const s = Module.lumoraTest.query('screen');
      const play = Module.lumoraTest.query('object:PlayButton');
      if (s.scene === 'scn_menu' && play.active) {
        const first = performance.getEntriesByName('lumora-first-frame')[0];
        resolve({ firstFrame: first ? first.startTime / 1000 : -1, menu: performance.now() / 1000 });
      } else {
        requestAnimationFrame(tick);
      }
    })();
  }));
  await page.close();
  return t;
}

// Frames per second in the page while the battle is busy: cards turning, heroes striking,
// the monster's turns and numbers rising, sampled over `seconds` of play.
async function battleFps(g, seconds) {
  await g.page.evaluate(() => {
    window.__frameTimes = [];
    (function tick(t) {
      window.__frameTimes.push(t);
      if (window.__frameTimes.length < 100000) requestAnimationFrame(tick);
    })(performance.now());
  });
  await g.playToWin(seconds * 1000, null);
  return g.page.evaluate(() => {
    const t = window.__frameTimes;
    const gaps = [];
    for (let i = 1; i < t.length; i++) gaps.push(t[i] - t[i - 1]);
    gaps.sort((a, b) => a - b);
    const seconds = (t[t.length - 1] - t[0]) / 1000;
    return { fps: (t.length - 1) / seconds, p95ms: gaps[Math.floor(gaps.length * 0.95)], worstMs: gaps[gaps.length - 1] };
  });
}

// From a finished battle to the menu as a player would: the result popup's way out, and the
// house advertisement that may come over it closed.
async function backToMenu(g) {
  const ways = ['HouseAdInterstitial/Panel/Close', 'HouseAdVideo/Panel/Close', 'WinPopup/MenuButton',
                'LosePopup/GiveUpButton'];
  const deadline = Date.now() + 30000;
  while (Date.now() < deadline) {
    if ((await g.screen()).scene === 'scn_menu') return;
    await g.settle(30);
    for (const w of ways) {
      if ((await g.object(w)).active) {
        await g.touch(w);
        break;
      }
    }
    await sleep(200);
  }
  throw new Error('could not get back to the menu');
}

async function memoryAfterPlay(g, seconds) {
  const end = Date.now() + seconds * 1000;
  let battles = 0;
  while (Date.now() < end) {
    await g.playToWin(Math.max(1000, end - Date.now()), null);
    const s = await g.screen();
    if (!s.win && !s.lose) break;  // the time is up in the middle of a battle
    battles++;
    await backToMenu(g);
    await g.intoBattle(1);
  }
  const m = await g.page.metrics();
  const wasm = await g.page.evaluate(() => (typeof wasmMemory !== 'undefined' ? wasmMemory.buffer.byteLength : -1));
  return { battles, jsHeapUsed: m.JSHeapUsedSize, jsHeapTotal: m.JSHeapTotalSize, wasm };
}

async function main() {
  const server = await serve(site);
  const browser = await launch();
  const url = 'http://127.0.0.1:' + server.address().port + '/index.html?test';
  try {
    const sizes = downloadSizes();
    const fetched = sizes.filter((r) => /^(lumora\.(js|wasm|data)|index\.html|loader\.js|page\.css)$/.test(r.file));
    console.log('download (gzip -9):');
    for (const r of sizes) console.log('  ' + r.file.padEnd(22) + (r.raw / MB).toFixed(2).padStart(8) + ' MB raw ' + (r.gzip / MB).toFixed(2).padStart(8) + ' MB gzip');
    console.log('  page total             ' + (fetched.reduce((a, r) => a + r.gzip, 0) / MB).toFixed(2) + ' MB gzip');

    const starts = [];
    for (let i = 0; i < runs; i++) starts.push(await startTimes(browser, url + '&run=' + i));
    console.log('start (' + runs + ' loads, s): first frame ' + starts.map((s) => s.firstFrame.toFixed(2)).join(' ') +
                '; interactive menu ' + starts.map((s) => s.menu.toFixed(2)).join(' '));

    // The same battle at pixel ratio 1 too: software WebGL pays for every pixel, so the two
    // tell the game's own frame cost from the rasteriser's.
    const flat = await GamePage.open(browser, url, { width: 390, height: 844, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
    await flat.intoBattle(1);
    const fps1 = await battleFps(flat, 30);
    await flat.page.close();
    const g = await GamePage.open(browser, url, { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    await g.intoBattle(1);
    const fps = await battleFps(g, 30);
    for (const [ratio, f] of [[1, fps1], [2, fps]])
      console.log('busy battle at pixel ratio ' + ratio + ': ' + f.fps.toFixed(1) + ' fps, 95th percentile frame ' +
                  f.p95ms.toFixed(1) + ' ms, worst ' + f.worstMs.toFixed(1) + ' ms');

    const mem = await memoryAfterPlay(g, playSeconds);
    console.log('after ' + playSeconds + ' s of play (' + mem.battles + ' battles ended): JS heap ' + (mem.jsHeapUsed / MB).toFixed(1) +
                ' MB used / ' + (mem.jsHeapTotal / MB).toFixed(1) + ' MB, wasm memory ' + (mem.wasm / MB).toFixed(1) + ' MB');
    const errors = g.errors();
    if (errors.length) console.log('console errors: ' + errors.join(' | '));
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((e) => {
  console.error(e && e.stack ? e.stack : e);
  process.exit(1);
});
