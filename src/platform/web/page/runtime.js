// The game's side of the page, run inside the program's loader before main: persistent
// storage for the data folder, sound that waits for the first tap and stops in a hidden tab,
// share and links, and the save export. The C++ side calls these through Module.
'use strict';

Module.preRun = Module.preRun || [];
if (typeof Module.preRun === 'function') Module.preRun = [Module.preRun];

// Saves and settings: the data folder lives in IndexedDB through IDBFS. main() starts only
// once what was stored has been read back, so a reload continues where the player was.
Module.preRun.push(function () {
  const dir = '/data';
  ENV.LUMORA_DATA_DIR = dir;
  FS.mkdir(dir);
  FS.mount(IDBFS, {}, dir);
  addRunDependency('lumora-storage');
  FS.syncfs(true, function (err) {
    if (err) {
      // What is stored could not be read: never copy the fresh in-memory folder over it.
      Module.lumoraStorage.readOnly = true;
      console.error('lumora: error: the saved game could not be read from browser storage (' + err +
                    '); this session will not save, so the stored game is kept');
    }
    removeRunDependency('lumora-storage');
  });
});

Module.lumoraStorage = (function () {
  const syncer = lumoraMakeSyncer(function (done) { FS.syncfs(false, done); },
                                  function (line) { console.warn(line); },
                                  function (fn, ms) { setTimeout(fn, ms); });
  const storage = {
    readOnly: false,
    syncer: syncer,
    requestSync: function (why) {
      if (storage.readOnly) return;
      syncer.requestSync(why);
    },
  };
  // Leaving or hiding the page: make sure the last writes are on their way.
  addEventListener('pagehide', function () { storage.requestSync('pagehide'); });
  return storage;
})();

// Sound: browsers start an audio context suspended until a gesture. The first tap, click or
// key resumes it; a hidden tab suspends it and showing the tab again resumes it.
Module.lumoraAudio = (function () {
  function context() { return Module.SDL2 && Module.SDL2.audioContext; }
  const audio = {
    suspendedByPage: false,
    suspend: function () {
      const c = context();
      if (c && c.state !== 'closed') {
        audio.suspendedByPage = true;
        c.suspend();
      }
    },
    resume: function () {
      const c = context();
      audio.suspendedByPage = false;
      if (c && c.state === 'suspended' && audio.gestured) c.resume();
    },
    gestured: false,
    state: function () { const c = context(); return c ? c.state : 'none'; },
  };
  function gesture() {
    audio.gestured = true;
    const c = context();
    if (c && c.state === 'suspended' && !document.hidden) c.resume();
  }
  for (const type of ['pointerdown', 'touchend', 'mousedown', 'keydown'])
    addEventListener(type, gesture, { capture: true, passive: true });
  return audio;
})();

// The back button or gesture does what Esc does (closes the top panel, pauses a battle) and
// never leaves the page: the page keeps one history entry of its own above where it was opened,
// and each back comes to it again. It is added at the first tap, as browsers skip entries a
// page added without one.
Module.lumoraHistory = (function () {
  const history_ = {
    backs: 0,
    armed: false,
    arm: function () {
      if (history_.armed) return;
      history_.armed = true;
      history.pushState({ lumora: 'game' }, '');
    },
  };
  addEventListener('popstate', function () {
    if (!history_.armed) return;
    history_.backs++;
    Module.ccall('lumora_back', null, [], []);
    history.pushState({ lumora: 'game' }, '');
  });
  for (const type of ['pointerdown', 'keydown'])
    addEventListener(type, function () { history_.arm(); }, { capture: true, passive: true });
  return history_;
})();

// The canvas's pixel size follows the device pixel ratio (a browser zoom, a window moved to
// another screen): the game's window follows the page's resize event, which a new ratio alone
// does not send (nor, in every browser, a media query on the old ratio), so each animation
// frame compares the ratio and sends one when it changed.
(function watchPixelRatio() {
  let ratio = devicePixelRatio;
  (function frame() {
    if (devicePixelRatio !== ratio) {
      ratio = devicePixelRatio;
      dispatchEvent(new Event('resize'));
    }
    requestAnimationFrame(frame);
  })();
})();

// No long-press menu, selection or drag image anywhere on the page.
for (const type of ['contextmenu', 'selectstart', 'dragstart'])
  addEventListener(type, function (e) { e.preventDefault(); }, { capture: true });

Module.lumoraPage = {
  started: function () { if (Module.onGameStarted) Module.onGameStarted(); },
  // Another tab of the game takes over: nothing more runs or is written here once the writes
  // made so far have reached storage. Resolves when they have (or after `timeoutMs`).
  handOver: function (timeoutMs) {
    if (Module.calledRun) Module.ccall('lumora_hand_over', null, [], []);
    Module.lumoraAudio.suspend();
    const storage = Module.lumoraStorage;
    return new Promise(function (resolve) {
      const until = Date.now() + timeoutMs;
      (function wait() {
        if (storage.syncer.idle() || Date.now() > until) {
          storage.readOnly = true;
          resolve(storage.syncer.idle());
        } else {
          setTimeout(wait, 20);
        }
      })();
    });
  },
  // Share: the system sheet where there is one (phones), else the clipboard.
  share: function (text, link) {
    if (navigator.share) {
      navigator.share({ text: text, url: link }).catch(function (e) { console.warn('lumora: warning: share: ' + e); });
      return true;
    }
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(text + '\n' + link).catch(function (e) {
        console.warn('lumora: warning: copying to the clipboard: ' + e);
      });
      return true;
    }
    return false;
  },
  // Links open beside the game, never in its place.
  openLink: function (url) {
    window.open(url, '_blank', 'noopener,noreferrer');
    return true;
  },
};

// The save files exactly as stored (encrypted), for lumora-save on a desktop:
//   lumora-save --data-dir DIR dump FILE KEY
Module.lumoraExport = {
  files: function () {
    const out = [];
    for (const name of FS.readdir('/data')) {
      if (name[0] === '.') continue;
      const path = '/data/' + name;
      if (!FS.isFile(FS.stat(path).mode)) continue;
      out.push({ name: name, bytes: FS.readFile(path) });
    }
    return out;
  },
  download: function () {
    for (const f of Module.lumoraExport.files()) {
      if (!/\.sav$/.test(f.name)) continue;
      const a = document.createElement('a');
      a.href = URL.createObjectURL(new Blob([f.bytes], { type: 'application/octet-stream' }));
      a.download = f.name;
      document.body.appendChild(a);
      a.click();
      setTimeout(function () { URL.revokeObjectURL(a.href); a.remove(); }, 1000);
    }
  },
};
