// Starts without a network: the service worker (sw.js) keeps one whole build of the game.
//
// At a start, before the program loads: the browser asks the server whether sw.js changed; a
// new build is then installed by its worker (every file of it, checked) and this page lets it
// take over and reloads into it, so the start that finds a new build plays it. Offline, or when
// the server does not answer within a few seconds, the kept build starts. A worker is
// registered once the game runs and its later pictures have arrived, so installing it reuses
// what the page has just downloaded instead of competing with the first start.
//
//   lumoraOffline.takeUpdate(say)  resolves when the page should load the program (or never:
//                                  it reloads into the new build); say(text) shows progress
//   lumoraOffline.keep()           registers the worker (again: a no-op when it is the same)
'use strict';

const lumoraOffline = (function () {
  const CHECK_MS = 4000;    // the server's answer about sw.js
  const INSTALL_MS = 30000; // a new build's download, before the kept one starts instead

  function supported() {
    return 'serviceWorker' in navigator && window.isSecureContext;
  }

  function within(ms, promise) {
    return Promise.race([promise, new Promise(function (resolve) { setTimeout(resolve, ms, 'late'); })]);
  }

  function installed(worker, ms) {
    if (worker.state === 'installed' || worker.state === 'activated') return Promise.resolve(true);
    return within(ms, new Promise(function (resolve) {
      worker.addEventListener('statechange', function () {
        if (worker.state === 'installed' || worker.state === 'activated') resolve(true);
        if (worker.state === 'redundant') resolve(false);
      });
    })).then(function (r) { return r === true; });
  }

  function ask(worker, message) {
    return new Promise(function (resolve) {
      const ch = new MessageChannel();
      ch.port1.onmessage = function (e) { resolve(e.data || {}); };
      worker.postMessage(message, [ch.port2]);
    });
  }

  async function takeUpdate(say) {
    if (!supported()) return;
    const reg = await navigator.serviceWorker.getRegistration();
    if (!reg || !navigator.serviceWorker.controller) return;  // nothing kept yet: a first start
    try {
      await within(CHECK_MS, reg.update());
    } catch (e) {
      return;  // offline: the kept build starts
    }
    const next = reg.waiting || reg.installing;
    if (!next) return;
    say('Updating…');
    if (!(await installed(next, INSTALL_MS))) return;
    const changed = new Promise(function (resolve) {
      navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true });
    });
    const answer = await within(CHECK_MS, ask(next, { type: 'activate' }));
    if (!answer || !answer.activated) return;  // another tab still plays the kept build
    await within(CHECK_MS, changed);
    location.reload();
    await new Promise(function () {});
  }

  function keep() {
    if (!supported()) return;
    navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' }).catch(function (e) {
      console.warn('lumora: warning: the game cannot be kept for offline starts (' + e + ')');
    });
  }

  return { supported: supported, takeUpdate: takeUpdate, keep: keep };
})();
