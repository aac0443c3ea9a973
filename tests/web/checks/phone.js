// A phone's habits (390x844, pixel ratio 3, touch): the back button or gesture closes the top
// panel and pauses a battle as Esc does, never leaving the page (and forward then reloads
// nothing); no long-press menu on the canvas; a new pixel ratio resizes the canvas at once; a
// failed start has a Reload button that starts the game; the test store does not call the
// phone a desktop.
'use strict';

// The same document still there: a mark set on the window survives anything but a reload.
async function sameDocument(g) {
  return g.page.evaluate(() => window.lumoraTestMark === 'still here');
}

async function canvasPixels(g) {
  return g.page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { w: c.width, h: c.height, cssW: c.clientWidth, dpr: devicePixelRatio };
  });
}

async function back(g) {
  // A back without a wait for a navigation: there is none to wait for.
  await g.page.evaluate(() => history.back());
  await g.settle(20);
}

module.exports = {
  name: 'phone',
  run: (ctx) => ctx.onOwnSite(async (browser, url) => {
    const { check } = ctx;
    const g = await ctx.GamePage.open(browser, url, ctx.PHONE);
    await g.waitScene('scn_menu', 30000);
    await g.settle(30);
    await g.page.evaluate(() => { window.lumoraTestMark = 'still here'; });

    // Back on a panel closes it; back on the menu stays on the page.
    await g.touch('CardUpgradesButton');
    await g.waitActive('CardUpgradesPanel', 5000);
    await g.settle(20);
    await back(g);
    const panel = await g.object('CardUpgradesPanel');
    check(!panel.active && (await sameDocument(g)), 'phone: back closes the open panel and stays on the page');

    // The test store's dialog (the shop's first coin pack) names no desktop.
    await g.touch('ShopButton');
    await g.waitActive('ShopPanel', 5000);
    await g.settle(20);
    await g.touch('GoldPack1');
    await g.settle(20);
    const notice = await g.text('TestStoreDialog/Panel/Notice');
    check(notice.text === 'Test purchase - nothing is charged', 'phone: the test store says "' + notice.text + '"');
    await g.touch('TestStoreDialog/Panel/CancelButton');
    await g.settle(10);
    await back(g);

    // In a battle: back pauses it; forward afterwards reloads nothing.
    await g.intoBattle(1);
    await back(g);
    const paused = await g.screen();
    check(paused.scene === 'scn_play' && paused.paused && (await sameDocument(g)),
          'phone: back in a battle pauses it, the battle still there (' + paused.scene + ', paused ' + paused.paused + ')');
    const forward = await g.page.evaluate(() => { history.forward(); return history.length; });
    await g.settle(20);
    check((await g.screen()).scene === 'scn_play' && (await sameDocument(g)),
          'phone: forward after it reloads nothing (history of ' + forward + ')');

    // A long press's menu: the page cancels it wherever it comes from.
    const menuCancelled = await g.page.evaluate(() => {
      const c = document.getElementById('canvas');
      return !c.dispatchEvent(new MouseEvent('contextmenu', { bubbles: true, cancelable: true }));
    });
    check(menuCancelled, 'phone: no long-press menu on the canvas');

    // A new pixel ratio (the page zoomed, moved to another screen): the canvas follows at once.
    const at3 = await canvasPixels(g);
    await g.page.setViewport(Object.assign({}, ctx.PHONE, { deviceScaleFactor: 2 }));
    await g.settle(5);
    const at2 = await canvasPixels(g);
    check(at3.w === 390 * 3 && at2.w === 390 * 2 && at2.cssW === 390,
          'phone: the canvas follows the pixel ratio (' + at3.w + ' px wide at 3, ' + at2.w + ' at 2)');
    const errors = g.errors();
    check(errors.length === 0, 'phone: no console error' + (errors.length ? ': ' + errors.join(' | ') : ''));
    await g.page.close();

    // A start that fails (the program does not arrive) shows the reason and a Reload button
    // (in a context of its own: this one's service worker would answer from its cache).
    const fresh = await ctx.browser.createBrowserContext();
    const f = await fresh.newPage();
    await f.setViewport(ctx.PHONE);
    await f.setRequestInterception(true);
    let block = true;
    f.on('request', (r) => (block && /lumora\.wasm$/.test(r.url()) ? r.abort() : r.continue()));
    await f.goto(url, { waitUntil: 'load' });
    const shown = await f.waitForFunction(() => {
      const b = document.getElementById('reload');
      return b && b.offsetParent !== null;
    }, { timeout: 20000, polling: 100 }).then(() => true, () => false);
    check(shown, 'phone: a failed start shows a Reload button');
    block = false;
    await Promise.all([f.waitForNavigation({ waitUntil: 'load' }), f.tap('#reload')]);
    const again = new ctx.GamePage(f);
    const started = await again.waitHook(30000).then(() => true, () => false);
    check(started, 'phone: and Reload starts the game');
    await fresh.close();
  }),
};
