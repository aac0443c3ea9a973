// The game's page in headless Chromium, played by taps on the canvas as a player would:
// loads without a console error, shows the splash, the menu and level select, wins level 1
// (card faces read through the page's ?test hook, the way the window tests read the engine),
// pauses when the tab is hidden, keeps the progress over a reload, and exports save files that
// lumora-save reads. Screenshots of the menu and a battle at a phone's 390x844 and at 1280x800
// go to --shots (docs/screenshots keeps the reviewed ones).
// Then each module of checks/ in name order (offline starts and updates, two tabs, the phone's
// habits...), each in a browser context of its own (storage, service worker and cache apart):
// a module exports { name, run(ctx) } and reports through ctx.check (see `ctx` below).
//
//   node browser_test.js --site build/web --save-tool build/debug/src/app/lumora-save [--shots DIR]
//        [--only play,offline,...]    only these parts ("play" is the part in this file)
//        [--give-up-after SECONDS]    fail and stop after that long (ctest's TIMEOUT kills outright,
//                                     which would leave the browser and its profile behind)
// Exit 77 (skipped) with the reason when Chromium, puppeteer-core or the built page is missing.
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const web = require('./web_page.js');
const { serve, launch, GamePage, arg } = web;

const SKIP = 77;
function skip(why) {
  console.log('SKIPPED: ' + why);
  process.exit(SKIP);
}

const site = path.resolve(arg('site', 'build/web'));
const saveTool = arg('save-tool', '');
const shots = arg('shots', process.env.LUMORA_SCREENSHOT_DIR || '');

if (!fs.existsSync('/usr/bin/chromium')) skip('chromium is not installed (bash scripts/deps.sh web installs it)');
if (!fs.existsSync(path.join(site, 'index.html')) || !fs.existsSync(path.join(site, 'lumora.wasm')))
  skip('the page is not built in ' + site + " (emscripten missing? 'make web' builds it)");
try {
  require.resolve('puppeteer-core', { paths: [__dirname] });
} catch (e) {
  skip('puppeteer-core is not installed (bash scripts/deps.sh web installs it)');
}

let failures = 0;
function check(ok, what) {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) failures++;
  return ok;
}

const only = arg('only', '').split(',').filter(Boolean);
const wanted = (part) => only.length === 0 || only.includes(part);
const checksDir = path.join(__dirname, 'checks');

// What a checks/ module is given: the browser, the built page, the helpers of web_page.js,
// check(ok, what), where screenshots go (empty: none), the desktop save tool, and onOwnSite.
function context(browser) {
  return Object.assign({}, web, { browser, site, shots, saveTool, check, checkSave, onOwnSite: (fn) => onOwnSite(browser, fn) });
}

// Runs `fn(context, url)` on the built page served as `make serve-web` serves it, in a browser
// context of its own (storage, service worker and cache apart); both are closed after it.
async function onOwnSite(browser, fn) {
  const server = await web.serveSite(site);
  const own = await browser.createBrowserContext();
  try {
    await fn(own, server.origin + '/index.html?test');
  } finally {
    await own.close();
    await server.stop();
  }
}

// The exported save files of a page read with the desktop tool: { file: { key: json } } for the
// entries asked for ([file, key] pairs); an entry that cannot be read is null.
function checkSave(exported, entries) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'lumora-export-'));
  const out = {};
  try {
    for (const f of exported) fs.writeFileSync(path.join(dir, f.name), Buffer.from(f.b64, 'base64'));
    for (const [file, key] of entries) {
      out[file] = out[file] || {};
      try {
        out[file][key] = JSON.parse(execFileSync(saveTool, ['--data-dir', dir, 'dump', file, key], { encoding: 'utf8' }));
      } catch (e) {
        out[file][key] = null;
      }
    }
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
  return out;
}

async function runChecks(browser) {
  if (!fs.existsSync(checksDir)) return;
  for (const file of fs.readdirSync(checksDir).filter((f) => f.endsWith('.js')).sort()) {
    const mod = require(path.join(checksDir, file));
    if (!wanted(mod.name)) continue;
    console.log('== ' + mod.name);
    const t0 = Date.now();
    try {
      await mod.run(context(browser));
    } catch (e) {
      check(false, mod.name + ' ran to its end (' + (e && e.stack ? e.stack : e) + ')');
    }
    console.log('   (' + ((Date.now() - t0) / 1000).toFixed(1) + ' s)');
  }
}

async function main() {
  const giveUpAfter = Number(arg('give-up-after', '0'));
  if (giveUpAfter > 0) {
    setTimeout(() => {
      check(false, 'the browser test ends within ' + giveUpAfter + ' s');
      process.exit(1);
    }, giveUpAfter * 1000).unref();
  }
  const server = await serve(site);
  const browser = await launch();
  const base = 'http://127.0.0.1:' + server.address().port + '/index.html?test';
  try {
    if (wanted('play')) await play(browser, base);
    await runChecks(browser);
  } finally {
    await browser.close();
    server.close();
  }
  console.log(failures === 0 ? 'web: all checks passed' : 'web: ' + failures + ' check(s) failed');
  process.exit(failures === 0 ? 0 : 1);
}

async function play(browser, base) {
  {
    // A phone: 390x844 CSS pixels at twice the pixel density, touch.
    const phone = await GamePage.open(browser, base, { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    const scenes = await phone.recordScenes(25000, 'scn_menu');
    check(scenes.includes('splash'), 'the splash screen shows first (' + scenes.join(' > ') + ')');
    check(scenes[scenes.length - 1] === 'scn_menu', 'the menu follows it');
    const size = await phone.page.evaluate(() => {
      const c = document.getElementById('canvas');
      return { w: c.width, h: c.height, cssW: c.clientWidth, cssH: c.clientHeight, dpr: devicePixelRatio,
               scrollH: document.documentElement.scrollHeight, innerH: innerHeight,
               viewport: document.querySelector('meta[name=viewport]').content,
               manifest: document.querySelector('link[rel=manifest]').href,
               loading: !document.getElementById('loading').classList.contains('hidden') };
    });
    check(size.cssW === 390 && size.cssH === 844, 'the canvas fills the phone screen (' + size.cssW + 'x' + size.cssH + ' CSS px)');
    check(size.w === 780 && size.h === 1688, 'at the device pixel ratio (' + size.w + 'x' + size.h + ' pixels)');
    check(size.scrollH <= size.innerH, 'the page does not scroll');
    check(/user-scalable=no/.test(size.viewport), 'the viewport allows no zoom');
    check(!size.loading, 'the loading screen is gone');
    const manifest = await phone.page.evaluate(async (u) => (await fetch(u)).json(), size.manifest);
    check(manifest.display === 'fullscreen' && manifest.icons.length === 2, 'the manifest opens full screen with icons');
    for (const icon of manifest.icons) {
      const ok = await phone.page.evaluate(async (u) => (await fetch(u)).ok, new URL(icon.src, size.manifest).href);
      check(ok, 'icon ' + icon.src + ' is served');
    }
    await phone.settle(30);
    if (shots) await phone.shot(path.join(shots, 'web_menu_390x844.png'));

    // Touch on the phone through menu and level select into level 1.
    await phone.intoBattle(1, 'touch');
    await phone.waitDealt(20000);
    const inBattle = await phone.screen();
    check(inBattle.scene === 'scn_play' && inBattle.cards.length > 0, 'level select and level 1 reached by touch (' + inBattle.cards.length + ' cards dealt)');

    // Hidden tab: the battle pauses and its sound stops; back, the pause popup waits.
    await phone.page.mouse.click(5, 5);  // a gesture, so the sound may start
    await phone.settle(5);
    const before = await phone.audioState();
    await phone.setHidden(true);
    const hidden = await phone.screen();
    const hiddenAudio = await phone.audioState();
    await phone.setHidden(false);
    await phone.settle(5);
    check(before === 'running', 'sound runs after the first tap (' + before + ')');
    check(hidden.paused && hidden.gameState === 'PAUSING', 'a hidden tab pauses the battle');
    check(hiddenAudio === 'suspended', 'and stops its sound (' + hiddenAudio + ')');
    check((await phone.screen()).paused, 'the pause popup is still there when the tab shows again');
    await phone.touch('PausePopup/ContinueButton');
    await phone.waitPlaying(5000);

    const won = await phone.playToWin(240000, async (turns) => {
      if (turns === 3 && shots) await phone.shot(path.join(shots, 'web_battle_390x844.png'));
    });
    check(won, 'level 1 is won by taps on the canvas');
    check(await phone.waitSynced(10000), 'the progress is copied to browser storage');

    // Export the save files and read them with the desktop tool.
    const exported = await phone.page.evaluate(() =>
      Module.lumoraExport.files().map((f) => ({ name: f.name, b64: btoa(String.fromCharCode.apply(null, f.bytes)) })));
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'lumora-export-'));
    for (const f of exported) fs.writeFileSync(path.join(dir, f.name), Buffer.from(f.b64, 'base64'));
    check(exported.some((f) => f.name === 'SaveFile.sav'), 'the export holds the save files (' + exported.map((f) => f.name).join(', ') + ')');
    if (saveTool && fs.existsSync(saveTool)) {
      let level1 = null;
      try {
        level1 = JSON.parse(execFileSync(saveTool, ['--data-dir', dir, 'dump', 'SaveFile.sav', 'Level_1'], { encoding: 'utf8' }));
      } catch (e) {
        console.log(String(e.stderr || e));
      }
      check(level1 && level1.complete === true, 'lumora-save reads the exported save: level 1 complete');
    } else {
      check(false, 'lumora-save is there to read the export (' + saveTool + ')');
    }
    fs.rmSync(dir, { recursive: true, force: true });

    // Reload: the progress survives (level 2 open on level select).
    await phone.reload();
    await phone.waitScene('scn_menu', 25000);
    await phone.settle();
    await phone.click('PlayButton');
    await phone.waitScene('scn_select_level', 10000);
    await phone.settle();
    const lock2 = await phone.object('Level2/Locked');
    const lock3 = await phone.object('Level3/Locked');
    check(lock2.found && !lock2.active, 'after a reload level 2 is open');
    check(lock3.found && lock3.active, 'and level 3 still locked');
    const errors = phone.errors();
    check(errors.length === 0, 'no console error on the phone page' + (errors.length ? ': ' + errors.join(' | ') : ''));
    await phone.page.close();

    // A desktop browser window: letter-boxed, mouse.
    const desk = await GamePage.open(browser, base.replace('?test', '?test&fresh'), { width: 1280, height: 800, deviceScaleFactor: 1 });
    await desk.waitScene('scn_menu', 25000);
    await desk.settle(30);
    const bars = await desk.page.evaluate(() => {
      const p = Module.lumoraTest.toPage(-540, 960);
      return { left: p[0], top: p[1] };
    });
    check(bars.top > -1 && bars.top < 1 && bars.left > 400, 'on a wide window the portrait canvas is letter-boxed (left edge at ' + Math.round(bars.left) + ' px)');
    if (shots) await desk.shot(path.join(shots, 'web_menu_1280x800.png'));
    await desk.intoBattle(1, 'click');
    await desk.playToWin(60000, async () => {}, 3);
    if (shots) await desk.shot(path.join(shots, 'web_battle_1280x800.png'));
    const deskErrors = desk.errors();
    check(deskErrors.length === 0, 'no console error on the desktop page' + (deskErrors.length ? ': ' + deskErrors.join(' | ') : ''));
    await desk.page.close();

    // A tall phone with a notch, a phone held sideways, calm motion and vibration.
    await require('./phone_checks.js').run(browser, base, { check, shots });
  }
}

main().catch((e) => {
  console.error(e && e.stack ? e.stack : e);
  process.exit(1);
});
