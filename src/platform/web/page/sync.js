// Copying the in-memory data folder to the browser's persistent storage (IndexedDB).
//
// The game writes a file in memory (temporary file, rename); each write then asks for a
// copy. One copy runs at a time: asks during a copy are folded into one more copy after it
// (it takes what changed meanwhile too). A failed copy is logged and tried again after a
// delay that doubles up to 30 s; asks while it waits are served by that retry. Nothing asked
// for is ever dropped: the last copy always starts after the last ask.
//
//   const s = lumoraMakeSyncer(syncfs, log, schedule);
//   s.requestSync(why);       // syncfs(callback(err)); schedule(fn, ms) like setTimeout
//   s.synced, s.failed        // counts of finished and failed copies
//   s.idle()                  // nothing running, nothing waiting
'use strict';

function lumoraMakeSyncer(syncfs, log, schedule) {
  const firstDelayMs = 500;
  const maxDelayMs = 30000;
  let running = false;   // a copy is under way
  let again = false;     // an ask came after the running copy took its picture
  let retrying = false;  // a failed copy waits for its retry
  let delay = firstDelayMs;
  const s = { synced: 0, failed: 0 };

  function run() {
    running = true;
    again = false;
    syncfs(function (err) {
      running = false;
      if (err) {
        s.failed++;
        log('lumora: warning: saving to browser storage failed (' + err + '); trying again in ' + delay + ' ms');
        retrying = true;
        const wait = delay;
        delay = Math.min(maxDelayMs, delay * 2);
        schedule(function () {
          retrying = false;
          run();
        }, wait);
        return;
      }
      s.synced++;
      delay = firstDelayMs;
      if (again) run();
    });
  }

  s.requestSync = function () {
    if (running || retrying) {
      again = true;
      return;
    }
    run();
  };
  s.idle = function () { return !running && !retrying && !again; };
  return s;
}

if (typeof module !== 'undefined' && module.exports) module.exports = { lumoraMakeSyncer: lumoraMakeSyncer };
