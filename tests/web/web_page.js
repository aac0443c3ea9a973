// What the browser test and the browser benchmark share: a static server for build/web,
// headless Chromium with a software WebGL, and a page of the game driven as a player would
// (taps at objects' centres, found through the page's ?test hook).
'use strict';
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');

const TYPES = {
  '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.webmanifest': 'application/manifest+json',
};

// Serves `root` on 127.0.0.1 at a free port; resolves to the listening server.
function serve(root) {
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://x');
    const file = path.join(root, path.normalize(decodeURIComponent(url.pathname)).replace(/^(\.\.[/\\])+/, ''));
    if (!file.startsWith(root) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    const body = fs.readFileSync(file);
    res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream', 'Content-Length': body.length });
    res.end(body);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// The page as `make serve-web` serves it (scripts/web-serve.py: precompressed files, their
// encodings, revalidated caching) on a free port, or on `port` when given (a server started
// again where a page expects it). Resolves to { port, origin, stop() }; stop() resolves once
// the server process is gone, so the next request finds nothing listening.
function serveSite(root, port = 0) {
  const { spawn } = require('node:child_process');
  const script = path.join(__dirname, '..', '..', 'scripts', 'web-serve.py');
  const child = spawn('python3', [script, '--dir', root, '--port', String(port), '--bind', '127.0.0.1'],
                      { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let out = '';
    child.on('exit', (code) => reject(new Error('web-serve.py stopped (' + code + '): ' + out)));
    child.stdout.on('data', (d) => {
      out += d;
      const m = /listening on http:\/\/127\.0\.0\.1:(\d+)\//.exec(out);
      if (!m) return;
      child.removeAllListeners('exit');
      const at = Number(m[1]);
      resolve({
        port: at,
        origin: 'http://127.0.0.1:' + at,
        stop: () => new Promise((done) => {
          if (child.exitCode !== null) return done();
          child.on('exit', () => done());
          child.kill('SIGTERM');
        }),
      });
    });
  });
}

// A copy of the built page in a temporary folder (a test may change it as a new build would).
function copySite(site) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'lumora-site-'));
  for (const name of fs.readdirSync(site)) {
    const from = path.join(site, name);
    if (fs.statSync(from).isFile()) fs.copyFileSync(from, path.join(dir, name));
  }
  return dir;
}

// A phone as the browser test holds it: 390x844 CSS pixels at pixel ratio 3, touch.
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// Chromium's profile is a temporary folder of ours (puppeteer removes only the ones it makes): it
// goes when the browser closes and, whatever else ends the process (a failed check's exit, an
// uncaught error, Ctrl-C), when the process exits. Its name holds this process's id, so that a
// later launch removes the folders of processes killed outright (kill -9), which cannot.
const PROFILE = /^lumora-chromium-(\d+)-/;

function alive(pid) {
  try {
    process.kill(pid, 0);
    return true;
  } catch (e) {
    return e.code !== 'ESRCH';  // EPERM: another user's process, alive
  }
}

function removeProfilesOfGoneProcesses() {
  for (const name of fs.readdirSync(os.tmpdir())) {
    const m = PROFILE.exec(name);
    if (m && !alive(Number(m[1]))) fs.rmSync(path.join(os.tmpdir(), name), { recursive: true, force: true });
  }
}

async function launch() {
  const puppeteer = require(require.resolve('puppeteer-core', { paths: [__dirname] }));
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=user-gesture-required',
                '--disable-background-timer-throttling', '--disable-renderer-backgrounding'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  removeProfilesOfGoneProcesses();
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'lumora-chromium-' + process.pid + '-'));
  // Retried: at exit the browser has only just been killed (puppeteer's own exit listener, which
  // runs first) and may still be writing there.
  const remove = () => fs.rmSync(profile, { recursive: true, force: true, maxRetries: 5, retryDelay: 20 });
  let browser;
  try {
    browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args, userDataDir: profile });
  } catch (e) {
    remove();
    throw e;
  }
  process.on('exit', remove);
  const close = browser.close.bind(browser);
  browser.close = async () => {
    try {
      await close();
    } finally {
      remove();
      process.off('exit', remove);
    }
  };
  return browser;
}

// The command line's `--name value`, or `fallback` when it is not given.
function arg(name, fallback) {
  const i = process.argv.indexOf('--' + name);
  return i > 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

class GamePage {
  constructor(page) {
    this.page = page;
    this.consoleErrors = [];
    page.on('console', (m) => {
      if (m.type() === 'error') this.consoleErrors.push(m.text());
      if (process.env.LUMORA_WEB_VERBOSE) console.log('  [page ' + m.type() + '] ' + m.text());
    });
    page.on('pageerror', (e) => this.consoleErrors.push('page error: ' + e.message));
    page.on('requestfailed', (r) => this.consoleErrors.push('request failed: ' + r.url()));
  }

  // A new page of `browser` (or of one of its contexts) at `url`, once the game runs.
  static async open(browser, url, viewport) {
    const g = await GamePage.visit(browser, url, viewport);
    await g.waitHook();
    return g;
  }

  // The same without waiting for the game (a page that may never start it: a second tab).
  static async visit(browser, url, viewport) {
    const page = await browser.newPage();
    await page.setViewport(viewport);
    const g = new GamePage(page);
    await page.goto(url, { waitUntil: 'load' });
    return g;
  }

  errors() { return this.consoleErrors.slice(); }

  async waitHook(timeout = 30000) {
    await this.page.waitForFunction(() => window.Module && Module.lumoraTest && Module.lumoraTest.frames() > 0,
                                    { timeout, polling: 50 });
  }

  async reload() {
    await this.page.reload({ waitUntil: 'load' });
    await this.waitHook();
  }

  screen() { return this.page.evaluate(() => Module.lumoraTest.query('screen')); }
  object(p) { return this.page.evaluate((q) => Module.lumoraTest.query('object:' + q), p); }
  frames() { return this.page.evaluate(() => Module.lumoraTest.frames()); }
  // The words a label (or a button's label) shows: { found, active, text }.
  text(p) { return this.page.evaluate((q) => Module.lumoraTest.query('text:' + q), p); }
  // Whether the element with this id is shown (not display: none).
  shows(id) {
    return this.page.evaluate((i) => { const e = document.getElementById(i); return !!e && e.offsetParent !== null; }, id);
  }
  // The page's save files as stored (encrypted), for ctx.checkSave.
  exported() {
    return this.page.evaluate(() =>
      Module.lumoraExport.files().map((f) => ({ name: f.name, b64: btoa(String.fromCharCode.apply(null, f.bytes)) })));
  }
  audioState() { return this.page.evaluate(() => Module.lumoraAudio.state()); }

  // The scenes shown, sampled every animation frame, until `last` shows.
  async recordScenes(timeout, last) {
    return this.page.evaluate((timeout, last) => new Promise((resolve) => {
      const seen = [];
      const t0 = performance.now();
      (function tick() {
        const s = Module.lumoraTest.query('screen').scene;
        if (seen[seen.length - 1] !== s) seen.push(s);
        if (s === last || performance.now() - t0 > timeout) resolve(seen);
        else requestAnimationFrame(tick);
      })();
    }), timeout, last);
  }

  async waitScene(scene, timeout) {
    await this.page.waitForFunction((s) => Module.lumoraTest.query('screen').scene === s, { timeout, polling: 50 }, scene);
  }

  async waitActive(p, timeout) {
    await this.page.waitForFunction((q) => Module.lumoraTest.query('object:' + q).active, { timeout, polling: 50 }, p);
  }

  async waitPlaying(timeout) {
    await this.page.waitForFunction(() => {
      const s = Module.lumoraTest.query('screen');
      return s.gameState === 'PLAYING' && !s.paused;
    }, { timeout, polling: 50 });
  }

  // The battle's board is dealt a few frames after play starts; false if none came in time.
  async waitDealt(timeout) {
    return this.page.waitForFunction(() => Module.lumoraTest.query('screen').cards.length > 0,
      { timeout, polling: 50 }).then(() => true, () => false);
  }

  // Lets `frames` frames run (scene fades, popups opening).
  async settle(frames = 45) {
    const until = (await this.frames()) + frames;
    await this.page.waitForFunction((n) => Module.lumoraTest.frames() >= n, { timeout: 30000, polling: 'raf' }, until);
  }

  // A canvas point as page CSS pixels.
  async pagePoint(x, y) {
    return this.page.evaluate((x, y) => {
      const p = Module.lumoraTest.toPage(x, y);
      const r = document.getElementById('canvas').getBoundingClientRect();
      return { x: r.left + p[0], y: r.top + p[1] };
    }, x, y);
  }

  async centreOf(p) {
    const o = await this.object(p);
    if (!o.found || !o.active) throw new Error('nothing to tap at ' + p + ' (' + JSON.stringify(o) + ')');
    return this.pagePoint(o.x, o.y);
  }

  async touch(p) {
    const at = await this.centreOf(p);
    await this.page.touchscreen.tap(at.x, at.y);
  }

  async click(p) {
    const at = await this.centreOf(p);
    await this.page.mouse.click(at.x, at.y);
  }

  async tapPoint(x, y) {
    const at = await this.pagePoint(x, y);
    if (this.page.viewport().hasTouch) await this.page.touchscreen.tap(at.x, at.y);
    else await this.page.mouse.click(at.x, at.y);
  }

  // From the menu into the battle of `level` as a player would, by `tap` ('touch' or 'click'):
  // Play, the level on level select, its popup's Play, level 1's intro closed; resolves once
  // play is open.
  async intoBattle(level = 1, tap = 'touch') {
    await this.waitScene('scn_menu', 25000);
    await this.settle();
    await this[tap]('PlayButton');
    await this.waitScene('scn_select_level', 10000);
    await this.settle();
    await this[tap]('Level' + level);
    await this.waitActive('LevelPopup/PlayButton', 5000);
    await this.settle(20);
    await this[tap]('LevelPopup/PlayButton');
    await this.waitScene('scn_play', 15000);
    await this.closeIntro();
    await this.waitPlaying(20000);
  }

  // Level 1's intro, when it is shown, is closed with its button.
  async closeIntro() {
    // Wall-clock patience for a loaded machine (a CI runner builds beside it): the intro opens
    // after the level's fade, which takes longer in real time when frames come slowly.
    const deadline = Date.now() + 20000;
    while (Date.now() < deadline) {
      const close = await this.object('IntroGO/CloseButton');
      if (close.active) {
        await this.settle(30);
        await this.tapPoint(close.x, close.y);
        await this.settle(10);
        return true;
      }
      const s = await this.screen();
      if (s.gameState === 'PLAYING') return false;
      await sleep(100);
    }
    return false;
  }

  // Hides or shows the tab as the browser would (document.hidden and the change event).
  async setHidden(hidden) {
    await this.page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { value: h, configurable: true });
      Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  }

  // Plays by memory, as a player would: remembers every face it has seen on a card, taps a
  // known pair when it has one, else turns an unknown card and, if its face is known, its
  // partner. Resolves true when the win popup shows; stops after `maxTurns` turns if given.
  async playToWin(timeout, onTurn, maxTurns = Infinity) {
    const known = new Map();  // card id -> face
    const deadline = Date.now() + timeout;
    let turns = 0;
    const look = async () => {
      const s = await this.screen();
      for (const c of s.cards) if (c.face) known.set(c.id, c.face);
      return s;
    };
    const ready = (s) => s.gameState === 'PLAYING' && !s.paused && !s.win && !s.lose;
    while (Date.now() < deadline) {
      let s = await look();
      if (s.win) return true;
      if (s.lose) return false;
      if (s.scene !== 'scn_play') return false;
      if (!ready(s) || s.cards.some((c) => c.face && !c.matched)) {
        await sleep(80);
        continue;
      }
      const tappable = s.cards.filter((c) => c.tappable);
      if (tappable.length < 2) {
        await sleep(80);
        continue;
      }
      const byFace = new Map();
      for (const c of tappable) {
        const f = known.get(c.id);
        if (!f) continue;
        if (byFace.has(f)) { byFace.get(f).push(c); } else byFace.set(f, [c]);
      }
      let pair = [...byFace.values()].find((l) => l.length >= 2);
      let first = pair ? pair[0] : tappable.find((c) => !known.has(c.id)) || tappable[0];
      await this.tapPoint(first.x, first.y);
      // Wait for its face.
      let face = '';
      for (let i = 0; i < 40 && !face; i++) {
        await sleep(50);
        s = await look();
        const c = s.cards.find((x) => x.id === first.id);
        face = c && c.face;
      }
      if (!face) continue;
      let second = pair ? pair[1] : null;
      if (!second) {
        const now = s.cards.filter((c) => c.tappable && c.id !== first.id);
        second = now.find((c) => known.get(c.id) === face) || now.find((c) => !known.has(c.id)) || now[0];
      }
      if (!second) continue;
      await this.tapPoint(second.x, second.y);
      turns++;
      await sleep(150);
      await look();
      if (onTurn) await onTurn(turns);
      if (turns >= maxTurns) return false;
    }
    return false;
  }

  // Waits until every write has been copied to IndexedDB at least once and nothing is pending.
  async waitSynced(timeout) {
    try {
      await this.page.waitForFunction(() => {
        const s = Module.lumoraStorage.syncer;
        return s.synced > 0 && s.idle();
      }, { timeout, polling: 100 });
      return true;
    } catch (e) {
      return false;
    }
  }

  async shot(file) {
    fs.mkdirSync(path.dirname(file), { recursive: true });
    await this.page.screenshot({ path: file });
  }
}

module.exports = { serve, serveSite, copySite, launch, GamePage, sleep, arg, PHONE };
