// The phone checks of the browser test: a tall phone's screen filled with no bands and the
// controls inside its safe area, the turn screen on a phone held sideways, and calm motion
// (prefers-reduced-motion) with the vibrator quiet, against a page that vibrates on a miss.
// Run by browser_test.js with its browser, page address and check function.
'use strict';
const path = require('node:path');
const { GamePage, sleep } = require('./web_page.js');

const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// A page of the game with `prepare(page)` run before it loads (media features, stubs).
async function openPrepared(browser, url, viewport, prepare) {
  const page = await browser.newPage();
  if (prepare) await prepare(page);
  await page.setViewport(viewport);
  const g = new GamePage(page);
  await page.goto(url, { waitUntil: 'load' });
  await g.waitHook();
  return g;
}

// Rows of the page's screenshot that are black all across (the bars' colour), from the top and
// from the bottom.
async function blackBands(game) {
  const b64 = await game.page.screenshot({ encoding: 'base64' });
  return game.page.evaluate(async (data) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + data;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const px = g.getImageData(0, 0, c.width, c.height).data;
    const black = (y) => {
      for (let x = 0; x < c.width; x += 4) {
        const i = (y * c.width + x) * 4;
        if (px[i] + px[i + 1] + px[i + 2] > 0) return false;
      }
      return true;
    };
    let top = 0, bottom = 0;
    while (top < c.height && black(top)) top++;
    while (bottom < c.height && black(c.height - 1 - bottom)) bottom++;
    return { top, bottom, height: c.height };
  }, b64);
}

async function toBattle(game) {
  await game.intoBattle(1);
  await game.waitDealt(20000);
}

// A CSS-pixel rectangle of an object: top and bottom edges.
async function pageEdges(game, name) {
  const o = await game.object(name);
  const top = await game.pagePoint(o.x, o.y + o.h / 2);
  const bottom = await game.pagePoint(o.x, o.y - o.h / 2);
  return { top: top.y, bottom: bottom.y };
}

// Turns two face-down cards that do not pair (a miss), trying pairs of cards until one misses.
async function tapAMiss(game) {
  for (let attempt = 0; attempt < 6; attempt++) {
    // The deal shows the faces first; wait until they are down and can be tapped.
    let down = [];
    for (let i = 0; i < 100 && down.length < 2; i++) {
      const s = await game.screen();
      down = s.cards.filter((c) => c.tappable && !c.face);
      if (down.length < 2) await sleep(100);
    }
    if (down.length < 2) return false;
    await game.tapPoint(down[0].x, down[0].y);
    await sleep(250);
    await game.tapPoint(down[1].x, down[1].y);
    await sleep(1600);
    const after = await game.screen();
    const a = after.cards.find((c) => c.id === down[0].id);
    if (a && !a.matched) return true;
    await game.waitPlaying(10000);
  }
  return false;
}

async function run(browser, base, { check, shots }) {
  // A tall phone with a notch (47 CSS px) and a home bar (34): no bands, rows inside them.
  const phone = await openPrepared(browser, base + '&safe=47,0,34,0', PHONE);
  await phone.waitScene('scn_menu', 25000);
  await phone.settle(30);
  let bands = await blackBands(phone);
  check(bands.top === 0 && bands.bottom === 0, 'a 390x844 phone shows the menu with no bands (' + bands.top + ' and ' + bands.bottom + ' black rows)');
  const coins = await pageEdges(phone, 'CoinPanel');
  check(coins.top >= 47 && coins.top < 47 + 40, 'the top row sits just under the notch (its top at ' + Math.round(coins.top) + ' CSS px)');
  if (shots) await phone.shot(path.join(shots, 'web_menu_tall_390x844.png'));
  await toBattle(phone);
  await phone.settle(30);
  bands = await blackBands(phone);
  check(bands.top === 0 && bands.bottom === 0, 'and the battle too (' + bands.top + ' and ' + bands.bottom + ' black rows)');
  const bar = await pageEdges(phone, 'TopBar');
  const board = await pageEdges(phone, 'BoardBackground');
  check(bar.top >= 47, 'the battle\'s top bar is below the notch (' + Math.round(bar.top) + ' CSS px)');
  check(board.bottom <= 844 - 34 + 0.5 && board.bottom > 844 - 34 - 40, 'the board stands just above the home bar (its foot at ' + Math.round(board.bottom) + ' CSS px)');
  if (shots) await phone.shot(path.join(shots, 'web_battle_tall_390x844.png'));

  // Held sideways: the turn screen covers the game, and the battle pauses.
  await phone.waitPlaying(10000);
  await phone.page.setViewport({ width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  await sleep(300);
  const turned = await phone.page.evaluate(() => {
    const t = document.getElementById('turn');
    return { shown: getComputedStyle(t).display !== 'none', text: t.textContent.trim() };
  });
  check(turned.shown && /Turn your phone/.test(turned.text), 'a phone held sideways shows the turn screen');
  const paused = await phone.page.waitForFunction(() => Module.lumoraTest.query('screen').paused,
    { timeout: 5000, polling: 50 }).then(() => true, () => false);
  check(paused, 'and its battle pauses');
  if (shots) await phone.shot(path.join(shots, 'web_landscape_844x390.png'));
  await phone.page.setViewport(PHONE);
  await sleep(300);
  check(!(await phone.page.evaluate(() => getComputedStyle(document.getElementById('turn')).display !== 'none')),
    'upright again, the game shows');
  await phone.page.close();

  // A larger phone, 412x915.
  const big = await openPrepared(browser, base, { width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true });
  await big.waitScene('scn_menu', 25000);
  await big.settle(30);
  bands = await blackBands(big);
  check(bands.top === 0 && bands.bottom === 0, 'a 412x915 phone has no bands either');
  if (shots) await big.shot(path.join(shots, 'web_menu_412x915.png'));
  await big.page.close();

  // Vibrations: a miss pulses the phone; with prefers-reduced-motion nothing does, and the
  // settings switch says calm motion is on.
  const stubVibrate = (reduce) => async (page) => {
    if (reduce) await page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
    await page.evaluateOnNewDocument(() => {
      window.lumoraPulses = [];
      Object.defineProperty(Navigator.prototype, 'vibrate', {
        configurable: true,
        value: function (p) { window.lumoraPulses.push(p); return true; },
      });
    });
  };
  for (const reduce of [false, true]) {
    const g = await openPrepared(browser, base, PHONE, stubVibrate(reduce));
    await g.waitScene('scn_menu', 25000);
    await g.settle(30);
    await g.touch('SettingsButton');
    await g.settle(10);
    const caption = await g.object('ReducedMotionButton/Label');
    check(caption.text === (reduce ? 'Reduced motion: On' : 'Reduced motion: Off'),
      (reduce ? 'with' : 'without') + ' prefers-reduced-motion the settings say "' + caption.text + '"');
    await g.touch('SettingsPanel/CloseButton');
    await g.settle(10);
    await toBattle(g);
    const missed = await tapAMiss(g);
    const pulses = await g.page.evaluate(() => window.lumoraPulses.slice());
    check(missed, 'a miss turned by taps');
    if (reduce) check(pulses.length === 0, 'calm motion: a miss does not vibrate (' + JSON.stringify(pulses) + ')');
    else check(pulses.includes(20), 'a miss vibrates the phone (' + JSON.stringify(pulses) + ')');
    const errors = g.errors();
    check(errors.length === 0, 'no console error' + (errors.length ? ': ' + errors.join(' | ') : ''));
    await g.page.close();
  }
}

module.exports = { run };
