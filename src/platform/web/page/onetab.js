// One tab plays at a time. Every tab of the game on this origin shares one saved game, and each
// page keeps its own copy of it in memory: two playing at once would write over each other's
// progress. The playing tab holds a Web Lock; a tab that finds it held says so and takes over
// only when the player asks. Taking over asks the playing tab (BroadcastChannel) to stop and let
// its last writes reach storage; it then lets go and reloads into the same "open elsewhere"
// screen, and the new tab reads the saved game only once it holds the lock. A playing tab that
// does not answer (frozen in the background) loses the lock after a few seconds.
//
//   lumoraOneTab.claim(ui)  resolves once this tab may play; ui = { elsewhere(onPlayHere),
//                           waiting(), handOver() -> Promise (the game's side of letting go) }
'use strict';

const lumoraOneTab = (function () {
  const LOCK = 'lumora-game';
  const ANSWER_MS = 5000;
  let release = null;  // lets go of the held lock
  let channel = null;
  let ui = null;

  function supported() {
    return !!(navigator.locks && navigator.locks.request && typeof BroadcastChannel === 'function');
  }

  // Resolves true once held (false when `options.ifAvailable` and another tab holds it). The
  // lock is kept until `release` is called or another tab steals it.
  function acquire(options) {
    return new Promise(function (resolve) {
      navigator.locks.request(LOCK, options, function (lock) {
        if (!lock) {
          resolve(false);
          return undefined;
        }
        resolve(true);
        return new Promise(function (r) { release = r; });
      }).catch(function (e) {
        if (e && e.name === 'AbortError' && release) lost(); // stolen while held
        else resolve(false);
      });
    });
  }

  // Another tab took the lock without an answer from this one: stop at once.
  function lost() {
    release = null;
    ui.handOver().then(function () { location.reload(); });
  }

  function listen() {
    channel.onmessage = function (e) {
      if (!e.data || e.data.type !== 'take-over' || !release) return;
      ui.handOver().then(function () {
        const r = release;
        release = null;
        if (r) r();
        location.reload();
      });
    };
  }

  function takeOver() {
    ui.waiting();
    const queued = new AbortController();
    const polite = acquire({ signal: queued.signal });
    channel.postMessage({ type: 'take-over' });
    return Promise.race([
      polite,
      new Promise(function (resolve) { setTimeout(resolve, ANSWER_MS, 'late'); }),
    ]).then(function (got) {
      if (got === true) return true;
      queued.abort();
      return acquire({ steal: true });
    });
  }

  return {
    supported: supported,
    claim: function (hooks) {
      ui = hooks;
      if (!supported()) {
        console.warn('lumora: warning: this browser cannot keep a second tab from playing (no Web Locks)');
        return Promise.resolve();
      }
      channel = new BroadcastChannel(LOCK);
      return acquire({ ifAvailable: true }).then(function (mine) {
        if (mine) return undefined;
        return new Promise(function (resolve) { ui.elsewhere(resolve); }).then(takeOver);
      }).then(listen);
    },
    holding: function () { return release !== null; },
  };
})();
