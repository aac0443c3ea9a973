// Two tabs of the game on one origin, on a phone: the second is told the game is open elsewhere
// and starts nothing until the player asks it to take over; then the first stops (it says so and
// writes nothing more) and the second plays on from the first's progress; taken back, the first
// has the second's progress too. Progress here: a card upgrade bought in each tab (the loss the
// player saw: one tab's purchase undid the other's upgrade).
'use strict';

const CARDS = [['CardData', 'CardData'], ['GameSettings', 'GameSettings']];

async function buyUpgrade(g, card) {
  await g.waitScene('scn_menu', 30000);
  await g.settle(20);
  await g.touch('CardUpgradesButton');
  await g.waitActive('CardUpgradesPanel', 5000);
  await g.settle(20);
  await g.touch('Card_' + card + '/CoinButton');
  await g.settle(20);
  await g.touch('CardUpgradesPanel/CloseButton');
  await g.settle(10);
  return g.waitSynced(10000);
}

function levels(save) {
  const cards = save.CardData.CardData || {};
  const wallet = save.GameSettings.GameSettings || {};
  return {
    warrior: cards.WARRIOR1 && cards.WARRIOR1.level,
    archer: cards.ARCHER1 && cards.ARCHER1.level,
    coin: wallet.coin,
  };
}

// The "open elsewhere" screen shows and the game is not loaded in this tab.
async function toldElsewhere(g, timeout) {
  try {
    await g.page.waitForFunction(() => {
      const e = document.getElementById('elsewhere');
      return e && e.offsetParent !== null && !(window.Module && Module.lumoraTest);
    }, { timeout, polling: 100 });
    return true;
  } catch (e) {
    return false;
  }
}

module.exports = {
  name: 'tabs',
  run: (ctx) => ctx.onOwnSite(async (browser, url) => {
    const { check } = ctx;
    const first = await ctx.GamePage.open(browser, url, ctx.PHONE);
    check(await buyUpgrade(first, 'WARRIOR1'), 'tabs: the first tab buys a warrior card upgrade');
    const before = levels(ctx.checkSave(await first.exported(), CARDS));

    const second = await ctx.GamePage.visit(browser, url, ctx.PHONE);
    check(await toldElsewhere(second, 20000), 'tabs: the second tab says the game is open elsewhere and loads nothing');
    check(await second.shows('play-here'), 'tabs: and offers to play here');
    // Nothing changes until the player asks (the first tab in front again: a tab behind
    // gets no animation frames).
    await first.page.bringToFront();
    const frames = await first.frames();
    await first.settle(30);
    check((await first.frames()) > frames && (await toldElsewhere(second, 1000)),
          'tabs: without a tap the first tab plays on and the second waits');

    await second.page.bringToFront();
    await second.page.tap('#play-here');
    await second.waitHook(30000);
    check(await toldElsewhere(first, 20000), 'tabs: "Play here" moves the game: the first tab says it is open elsewhere');
    check(await first.shows('play-here'), 'tabs: and offers to take it back');
    const taken = levels(ctx.checkSave(await second.exported(), CARDS));
    check(taken.warrior === before.warrior && taken.coin === before.coin && before.warrior >= 2,
          'tabs: the second tab starts from the first one\'s progress (warrior level ' + taken.warrior + ', ' +
          taken.coin + ' coins)');
    check(await buyUpgrade(second, 'ARCHER1'), 'tabs: the second tab buys an archer card upgrade');

    await first.page.bringToFront();
    await first.page.tap('#play-here');
    await first.waitHook(30000);
    check(await toldElsewhere(second, 20000), 'tabs: taken back, the second tab stops');
    await first.waitScene('scn_menu', 30000);
    const after = levels(ctx.checkSave(await first.exported(), CARDS));
    check(after.warrior === before.warrior && after.archer === taken.archer + 1 && after.coin < taken.coin,
          'tabs: no progress lost: both upgrades are there (warrior ' + after.warrior + ', archer ' + after.archer +
          ', ' + after.coin + ' coins)');
    const errors = first.errors().concat(second.errors());
    check(errors.length === 0, 'tabs: no console error' + (errors.length ? ': ' + errors.join(' | ') : ''));
    if (ctx.shots) await second.shot(require('node:path').join(ctx.shots, 'web_elsewhere_390x844.png'));
  }),
};
