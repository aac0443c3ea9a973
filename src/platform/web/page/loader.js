// The page around the game: checks the browser can run it, takes a new build the server has
// (offline.js), makes sure no other tab plays (onetab.js), shows a progress bar while the program
// (.wasm) and the first asset bundle (.data) download, then hands the page to the game and
// fetches the later stages' pictures in the background.
'use strict';

(function () {
  const params = new URLSearchParams(location.search);
  const loading = document.getElementById('loading');
  const bar = document.getElementById('progress');
  const status = document.getElementById('status');

  function unsupported(text) {
    loading.classList.add('hidden');
    document.getElementById('unsupported-text').textContent = text;
    document.getElementById('unsupported').classList.remove('hidden');
  }

  function hasWebGL() {
    try {
      const c = document.createElement('canvas');
      return !!(window.WebGLRenderingContext && (c.getContext('webgl2') || c.getContext('webgl')));
    } catch (e) {
      return false;
    }
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    unsupported('This browser cannot run Lumora: it has no WebAssembly. ' +
                'Please open the page in a current Chrome, Firefox, Safari or Edge.');
    return;
  }
  // The program uses WebAssembly's tail calls: a one-function module with a return_call.
  const tailCall = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0, 10, 6, 1, 4, 0, 18, 0, 11]);
  if (!WebAssembly.validate(tailCall)) {
    unsupported('This browser is too old for Lumora (its WebAssembly has no tail calls). ' +
                'Please update it, or open the page in a current Chrome, Firefox, Safari or Edge.');
    return;
  }
  if (!hasWebGL()) {
    unsupported('This browser cannot draw Lumora: WebGL is off or missing. ' +
                'Please turn on hardware acceleration or use another browser.');
    return;
  }

  // Download progress of both files; the bar moves with the sum of the bytes.
  const parts = { wasm: { done: 0, total: 0 }, data: { done: 0, total: 0 } };
  function showProgress() {
    const done = parts.wasm.done + parts.data.done;
    const total = parts.wasm.total + parts.data.total;
    const f = total > 0 ? Math.min(1, done / total) : 0;
    bar.style.width = (f * 100).toFixed(1) + '%';
    status.textContent = total > 0 ? 'Loading… ' + Math.round(f * 100) + '%' : 'Loading…';
  }

  // The program downloaded by hand, so its bytes can move the bar.
  function instantiateWasm(imports, done) {
    fetch('lumora.wasm').then(function (response) {
      if (!response.ok) throw new Error('lumora.wasm: HTTP ' + response.status);
      parts.wasm.total = Number(response.headers.get('Content-Length')) || 0;
      const reader = response.body.getReader();
      const chunks = [];
      function pump() {
        return reader.read().then(function (r) {
          if (r.done) return;
          chunks.push(r.value);
          parts.wasm.done += r.value.length;
          if (parts.wasm.total < parts.wasm.done) parts.wasm.total = parts.wasm.done;
          showProgress();
          return pump();
        });
      }
      return pump().then(function () {
        const bytes = new Uint8Array(parts.wasm.done);
        let at = 0;
        for (const c of chunks) { bytes.set(c, at); at += c.length; }
        return WebAssembly.instantiate(bytes, imports);
      });
    }).then(function (result) {
      done(result.instance, result.module);
    }).catch(function (e) {
      fail('the program could not be loaded (' + e + ')');
    });
    return {};
  }

  function fail(why) {
    console.error('lumora: ' + why);
    unsupported('Lumora could not start: ' + why + '. Reloading the page may help.');
    document.getElementById('reload').classList.remove('hidden');
  }
  document.getElementById('reload').addEventListener('click', function () { location.reload(); });

  function say(text) { status.textContent = text; }

  // The later stages' pictures (lumora-later.js and its .data) arrive into /assets while the
  // game runs; then the game draws again, and the whole build is kept for offline starts.
  function loadLater() {
    let pending = false;
    window.Module.monitorRunDependencies = function (left) {
      if (left > 0) {
        pending = true;
        return;
      }
      if (!pending) return;
      pending = false;
      performance.mark('lumora-later-arrived');
      window.Module.ccall('lumora_assets_arrived', null, [], []);
      lumoraOffline.keep();
    };
    const later = document.createElement('script');
    later.src = 'lumora-later.js';
    later.onerror = function () { console.warn('lumora: warning: the later stages\' pictures could not be loaded'); };
    document.body.appendChild(later);
  }

  // Another tab plays: say so, and take over only when the player asks.
  const elsewhere = document.getElementById('elsewhere');
  const oneTabScreens = {
    elsewhere: function (playHere) {
      loading.classList.add('hidden');
      elsewhere.classList.remove('hidden');
      document.getElementById('play-here').onclick = function () {
        elsewhere.classList.add('hidden');
        loading.classList.remove('hidden');
        playHere();
      };
    },
    waiting: function () { say('Waiting for the other tab to save…'); },
    handOver: function () {
      const page = window.Module && window.Module.lumoraPage;
      return page ? page.handOver(3000) : Promise.resolve(true);
    },
  };

  window.Module = {
    canvas: document.getElementById('canvas'),
    instantiateWasm: instantiateWasm,
    // The asset bundle's download reports itself as "Downloading data... (done/total)".
    setStatus: function (text) {
      const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
      if (m) {
        parts.data.done = Number(m[1]);
        parts.data.total = Number(m[2]);
        showProgress();
      }
    },
    print: function (line) { console.log(line); },
    // The game's own warnings and errors come through here; its errors stay errors.
    printErr: function (line) {
      if (/(^|: )error: /.test(line)) console.error(line);
      else console.warn(line);
    },
    onAbort: function (what) { fail(String(what)); },
    // The game never leaves main in a page (its frames run on the browser's callback), so a
    // return from it is a failed start; the lines before it in the console say why.
    onExit: function (code) { fail('it stopped at start (exit code ' + code + ')'); },
    // Called by the game once its first scene is built, just before its first frame.
    onGameStarted: function () {
      performance.mark('lumora-started');
      loading.classList.add('hidden');
      loadLater();
      // The first frame runs in the next animation frame; the one after it sees it drawn.
      requestAnimationFrame(function () {
        requestAnimationFrame(function () { performance.mark('lumora-first-frame'); });
      });
      if (params.has('dev')) document.getElementById('devtools').classList.remove('hidden');
    },
  };

  document.getElementById('export-save').addEventListener('click', function () {
    window.Module.lumoraExport.download();
  });

  function loadProgram() {
    say('Loading…');
    const script = document.createElement('script');
    script.src = 'lumora.js';
    script.async = true;
    script.onerror = function () { fail('lumora.js could not be loaded'); };
    document.body.appendChild(script);
  }

  lumoraOffline.takeUpdate(say)
    .catch(function (e) { console.warn('lumora: warning: looking for a new build: ' + e); })
    .then(function () { return lumoraOneTab.claim(oneTabScreens); })
    .then(loadProgram)
    .catch(function (e) { fail(String(e)); });
})();
