// Offline starts and new builds, on a phone (390x844, pixel ratio 3, touch): after one load the
// game starts with the server stopped; a new build the server has replaces the kept one at the
// next start, never mixed with it (a server half-way through the update leaves the kept build
// in place); the settings show which build runs.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');

const PAGE = path.join(__dirname, '..', '..', '..', 'src', 'platform', 'web', 'page');
const SITE_SCRIPT = path.join(__dirname, '..', '..', '..', 'scripts', 'web-site.py');

// What the page says of itself: its build, the service worker's, the caches, a marker of its
// style sheet (a new build's page.css below carries one).
async function state(g) {
  return g.page.evaluate(async () => {
    const reg = await navigator.serviceWorker.getRegistration();
    const worker = reg && reg.active;
    let workerBuild = '';
    if (worker) {
      workerBuild = await new Promise((resolve) => {
        const ch = new MessageChannel();
        ch.port1.onmessage = (e) => resolve(e.data.build);
        worker.postMessage({ type: 'build' }, [ch.port2]);
        setTimeout(() => resolve('no answer'), 3000);
      });
    }
    const keys = await caches.keys();
    const kept = {};
    for (const k of keys) kept[k] = (await (await caches.open(k)).keys()).map((r) => new URL(r.url).pathname.slice(1)).sort();
    return {
      build: document.querySelector('meta[name=lumora-build]').content,
      controlled: !!navigator.serviceWorker.controller,
      workerBuild,
      caches: keys,
      kept,
      marker: getComputedStyle(document.documentElement).getPropertyValue('--lumora-test-build').trim(),
    };
  });
}

async function menuShows(g) {
  await g.waitScene('scn_menu', 30000);
  await g.settle(10);
  return (await g.screen()).scene === 'scn_menu';
}

async function settingsVersion(g) {
  await g.touch('SettingsButton');
  await g.waitActive('SettingsPanel', 5000);
  await g.settle(20);
  const t = await g.text('SettingsPanel/VersionText');
  await g.touch('SettingsPanel/CloseButton');
  await g.settle(10);
  return t.text || '';
}

module.exports = {
  name: 'offline',
  run: async (ctx) => {
    const { check } = ctx;
    const served = ctx.copySite(ctx.site);
    const next = ctx.copySite(ctx.site);
    let server = await ctx.serveSite(served);
    const port = server.port;
    const browser = await ctx.browser.createBrowserContext();
    try {
      const url = server.origin + '/index.html?test';
      const g = await ctx.GamePage.open(browser, url, ctx.PHONE);
      check(await menuShows(g), 'offline: the first load reaches the menu');
      // Kept once the later stages' pictures are in and the worker has installed the build.
      await g.page.waitForFunction(async () => {
        const reg = await navigator.serviceWorker.getRegistration();
        return !!(reg && reg.active && reg.active.state === 'activated');
      }, { timeout: 90000, polling: 250 });
      const first = await state(g);
      const files = JSON.parse(fs.readFileSync(path.join(served, 'build.json'), 'utf8')).files;
      const expected = Object.keys(files).filter((n) => n !== 'sw.js').sort();
      const keptFiles = first.kept['lumora-' + first.build] || [];
      check(first.workerBuild === first.build && first.caches.length === 1 &&
            JSON.stringify(keptFiles) === JSON.stringify(expected),
            'offline: the service worker keeps the whole build ' + first.build + ' (' + keptFiles.length + ' of ' +
            expected.length + ' files, caches ' + first.caches.join(',') + ')');
      const manifest = await g.page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
      check(manifest.start_url && manifest.display && manifest.icons.some((i) => i.sizes === '512x512'),
            'offline: installable (a manifest with a start page and a 512 px icon, and the service worker)');
      const version = await settingsVersion(g);
      check(version.includes('build ' + first.build), 'offline: the settings show the build (' + version + ')');

      // The server stops: the next start comes from the kept build.
      await server.stop();
      await g.reload();
      const offline = await menuShows(g);
      const o = await state(g);
      check(offline && o.controlled && o.build === first.build, 'offline: with the server stopped the game starts (' +
            (await g.screen()).scene + ', build ' + o.build + ')');
      const later = await g.page.waitForFunction(() => performance.getEntriesByName('lumora-later-arrived').length > 0,
        { timeout: 30000, polling: 100 }).then(() => true, () => false);
      check(later, 'offline: and the later stages\' pictures come from the kept build too');

      // A new build: another style sheet (so another build id), made as the build makes it.
      fs.appendFileSync(path.join(next, 'page.css'), '\n:root { --lumora-test-build: "next"; }\n');
      execFileSync('python3', [SITE_SCRIPT, '--site', next, '--page', PAGE], { stdio: 'ignore' });
      const nextBuild = JSON.parse(fs.readFileSync(path.join(next, 'build.json'), 'utf8')).build;

      // Half-way through an update: the new service worker is up, the old files still there.
      for (const n of fs.readdirSync(next).filter((f) => f.startsWith('sw.js')))
        fs.copyFileSync(path.join(next, n), path.join(served, n));
      server = await ctx.serveSite(served, port);
      await g.reload();
      await menuShows(g);
      const half = await state(g);
      check(half.build === first.build && half.caches.length === 1 && half.caches[0] === 'lumora-' + first.build,
            'offline: a half-updated server leaves the kept build in place (build ' + half.build + ', caches ' +
            half.caches.join(',') + ')');

      // The whole new build on the server: the next start is the new build, and only it is kept.
      for (const n of fs.readdirSync(next)) fs.copyFileSync(path.join(next, n), path.join(served, n));
      await g.reload();
      await menuShows(g);
      const updated = await state(g);
      const keptNext = updated.kept['lumora-' + nextBuild] || [];
      check(updated.build === nextBuild && updated.workerBuild === nextBuild && updated.marker === '"next"',
            'offline: the next start after the new build is served runs it (page ' + updated.build + ', worker ' +
            updated.workerBuild + ', style ' + (updated.marker || 'old') + ')');
      check(updated.caches.length === 1 && keptNext.length === expected.length,
            'offline: the old build is gone from the cache, the new one kept whole (' + updated.caches.join(',') + ')');
      const nextVersion = await settingsVersion(g);
      check(nextVersion.includes('build ' + nextBuild), 'offline: the settings show the new build (' + nextVersion + ')');
      const errors = g.errors().filter((e) => !/request failed: .*(sw\.js|index\.html)/.test(e));
      check(errors.length === 0, 'offline: no console error' + (errors.length ? ': ' + errors.join(' | ') : ''));
      await g.page.close();
    } finally {
      await browser.close();
      await server.stop();
      for (const d of [served, next]) fs.rmSync(d, { recursive: true, force: true });
    }
  },
};
