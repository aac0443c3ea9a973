// The rules of the copy from the in-memory data folder to IndexedDB (page/sync.js), with the
// copy and the timer driven by hand: each case is a script of steps and what must follow.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const path = require('node:path');
const { lumoraMakeSyncer } = require(path.join(__dirname, '../../src/platform/web/page/sync.js'));

function harness() {
  const h = { copies: [], timers: [], scheduled: [], logs: [] };
  h.syncer = lumoraMakeSyncer((done) => h.copies.push({ done, finished: false }),
                              (line) => h.logs.push(line),
                              (fn, ms) => { h.timers.push({ fn, ms }); h.scheduled.push(ms); });
  h.running = () => h.copies.filter((c) => !c.finished).length;
  h.finish = (err) => {
    const c = h.copies.find((x) => !x.finished);
    assert.ok(c, 'a copy is running');
    c.finished = true;
    c.done(err || null);
  };
  h.fire = () => {
    const t = h.timers.shift();
    assert.ok(t, 'a retry is waiting');
    t.fn();
  };
  return h;
}

// Steps: 'ask', 'ok' (the running copy succeeds), 'fail', 'timer' (the waiting retry fires).
const cases = [
  { name: 'one ask, one copy', steps: ['ask', 'ok'], copies: 1, synced: 1, idle: true },
  { name: 'asks during a copy fold into one more', steps: ['ask', 'ask', 'ask', 'ok', 'ok'], copies: 2, synced: 2, idle: true },
  { name: 'an ask during the follow-up copy gets a third', steps: ['ask', 'ask', 'ok', 'ask', 'ok', 'ok'], copies: 3, synced: 3, idle: true },
  { name: 'a failure is logged and retried after 500 ms', steps: ['ask', 'fail', 'timer', 'ok'], copies: 2, synced: 1, failed: 1, delays: [500], logs: 1, idle: true },
  { name: 'asks while a retry waits are served by the retry', steps: ['ask', 'fail', 'ask', 'ask', 'timer', 'ok'], copies: 2, synced: 1, failed: 1, idle: true },
  { name: 'an ask during a failing copy is not lost', steps: ['ask', 'ask', 'fail', 'timer', 'ok'], copies: 2, synced: 1, idle: true },
  { name: 'repeated failures back off, doubling', steps: ['ask', 'fail', 'timer', 'fail', 'timer', 'fail', 'timer', 'ok'], copies: 4, failed: 3, delays: [500, 1000, 2000], idle: true },
  { name: 'a success resets the back-off', steps: ['ask', 'fail', 'timer', 'fail', 'timer', 'ok', 'ask', 'fail'], failed: 3, delays: [500, 1000, 500], idle: false },
  { name: 'the back-off stops at 30 s', steps: [].concat(['ask'], ...Array(8).fill(['fail', 'timer'])), delays: [500, 1000, 2000, 4000, 8000, 16000, 30000, 30000] },
  { name: 'a copy still running is not idle', steps: ['ask'], copies: 1, synced: 0, idle: false },
];

for (const c of cases) {
  test(c.name, () => {
    const h = harness();
    for (const step of c.steps) {
      if (step === 'ask') h.syncer.requestSync('test');
      else if (step === 'ok') h.finish();
      else if (step === 'fail') h.finish('QuotaExceededError');
      else if (step === 'timer') h.fire();
      assert.ok(h.running() <= 1, 'never two copies at once (after ' + step + ')');
    }
    if (c.copies !== undefined) assert.strictEqual(h.copies.length, c.copies, 'copies started');
    if (c.synced !== undefined) assert.strictEqual(h.syncer.synced, c.synced, 'copies finished');
    if (c.failed !== undefined) assert.strictEqual(h.syncer.failed, c.failed, 'copies failed');
    if (c.delays !== undefined) assert.deepStrictEqual(h.scheduled, c.delays, 'retry delays, in order');
    if (c.logs !== undefined) {
      assert.strictEqual(h.logs.length, c.logs, 'log lines');
      assert.match(h.logs[0], /saving to browser storage failed \(QuotaExceededError\); trying again in 500 ms/);
    }
    if (c.idle !== undefined) assert.strictEqual(h.syncer.idle(), c.idle, 'idle at the end');
  });
}
