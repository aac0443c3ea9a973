// The browser build's download and start over a phone's network (docs/web.md): each file's size
// as it is, gzipped (-9) and in brotli (-11); then, served as `make serve-web` serves it
// (scripts/web-serve.py: its precompressed copies where the build made them), cold starts in
// headless Chromium with the network throttled through the DevTools protocol: the bytes that
// came over the wire before the menu and in all, the first drawn frame, the menu taking taps,
// and level select reached by a tap on Play as soon as it can be tapped.
//
//   node bench/web_load_bench.js [--site build/web] [--runs 2] [--networks fast,slow,local]
// A benchmark: it prints figures and fails only when the page cannot be driven.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { serveSite, launch, GamePage, PHONE, arg } = require('../tests/web/web_page.js');

const site = path.resolve(arg('site', 'build/web'));
const runs = Number(arg('runs', 2));
const MB = 1e6;
// Chromium's "Slow 4G" (9 Mbit/s, 170 ms) and a 3G phone (1.5 Mbit/s at "3G"'s 562.5 ms).
const NETWORKS = {
  fast: { name: '9 Mbit/s, 170 ms', latency: 170, down: 9e6 / 8, up: 9e6 / 8 },
  slow: { name: '1.5 Mbit/s, 562 ms', latency: 562.5, down: 1.5e6 / 8, up: 0.75e6 / 8 },
  local: { name: 'local, unthrottled', latency: 0, down: -1, up: -1 },
};
const networks = arg('networks', 'fast,slow').split(',');
// Fetched after the first frame (the later stages' pictures, the service worker): not part of
// the first load.
const AFTER = /^(lumora-later\.(js|data)|sw\.js)$/;
const NOT_FETCHED = /\.(gz|br)$|^build\.json$/;

function sizes() {
  const rows = [];
  for (const f of fs.readdirSync(site).sort()) {
    if (NOT_FETCHED.test(f) || !fs.statSync(path.join(site, f)).isFile()) continue;
    const bytes = fs.readFileSync(path.join(site, f));
    rows.push({
      file: f,
      raw: bytes.length,
      gzip: zlib.gzipSync(bytes, { level: 9 }).length,
      br: zlib.brotliCompressSync(bytes, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11,
                                                    [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } }).length,
      first: !AFTER.test(f),
    });
  }
  return rows;
}

async function coldStart(browser, url, net) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.emulate({ viewport: PHONE, userAgent: await browser.userAgent() });
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: false });
  await cdp.send('Network.emulateNetworkConditions', {
    offline: false, latency: net.latency, downloadThroughput: net.down, uploadThroughput: net.up,
  });
  let wire = 0;
  cdp.on('Network.loadingFinished', (e) => { wire += e.encodedDataLength; });
  const t0 = Date.now();
  await page.goto(url, { waitUntil: 'load', timeout: 180000 });
  const g = new GamePage(page);
  await g.waitHook(180000);
  await g.waitScene('scn_menu', 180000);
  await page.waitForFunction(() => Module.lumoraTest.query('object:PlayButton').active, { timeout: 60000, polling: 50 });
  const menuWire = wire;
  const marks = await page.evaluate(() => {
    const at = (n) => { const e = performance.getEntriesByName(n)[0]; return e ? e.startTime / 1000 : -1; };
    return { firstFrame: at('lumora-first-frame'), menu: performance.now() / 1000 };
  });
  await g.touch('PlayButton');
  await g.waitScene('scn_select_level', 60000);
  const select = await page.evaluate(() => performance.now() / 1000);
  const later = !fs.existsSync(path.join(site, 'lumora-later.js')) ? -1 : await page.waitForFunction(() => performance.getEntriesByName('lumora-later-arrived').length > 0,
    { timeout: 180000, polling: 100 }).then(() => page.evaluate(() => performance.getEntriesByName('lumora-later-arrived')[0].startTime / 1000),
    () => -1);
  const all = wire;
  await context.close();
  return { ...marks, select, later, menuWire, all, wall: (Date.now() - t0) / 1000 };
}

async function main() {
  const rows = sizes();
  const sum = (f, key) => rows.filter(f).reduce((a, r) => a + r[key], 0);
  const first = (r) => r.first;
  console.log('file'.padEnd(22) + 'raw MB'.padStart(9) + 'gzip MB'.padStart(9) + 'br MB'.padStart(9) + '  when');
  for (const r of rows)
    console.log(r.file.padEnd(22) + (r.raw / MB).toFixed(3).padStart(9) + (r.gzip / MB).toFixed(3).padStart(9) +
                (r.br / MB).toFixed(3).padStart(9) + '  ' + (r.first ? 'first load' : 'after the start'));
  for (const [what, f] of [['first load', first], ['whole download', () => true]])
    console.log(what.padEnd(22) + (sum(f, 'raw') / MB).toFixed(2).padStart(9) + (sum(f, 'gzip') / MB).toFixed(2).padStart(9) +
                (sum(f, 'br') / MB).toFixed(2).padStart(9));

  const server = await serveSite(site);
  const browser = await launch();
  try {
    for (const n of networks) {
      const net = NETWORKS[n];
      for (let i = 0; i < runs; i++) {
        const r = await coldStart(browser, server.origin + '/index.html?test&run=' + i, net);
        console.log(net.name + ': first frame ' + r.firstFrame.toFixed(2) + ' s, menu ' + r.menu.toFixed(2) +
                    ' s, level select ' + r.select.toFixed(2) + ' s, later pictures ' + r.later.toFixed(2) +
                    ' s; over the wire ' + (r.menuWire / MB).toFixed(2) + ' MB before the menu, ' +
                    (r.all / MB).toFixed(2) + ' MB in all');
      }
    }
  } finally {
    await browser.close();
    await server.stop();
  }
}

main().catch((e) => {
  console.error(e && e.stack ? e.stack : e);
  process.exit(1);
});
