// The service worker: keeps one build of the game for starts without a network.
//
// scripts/web-site.py writes the build id and every file's SHA-256 in here, so each build has
// its own worker and its own cache ("lumora-<build>"). Installing fetches every file of the
// build (asking the server whether its copy changed, so what the page has just downloaded is
// not downloaded again) and refuses the install if any file is not this build's: a server
// half-way through an update never leaves a mix of two builds in the cache. The new worker
// then waits; the page's loader lets it take over at a start, before the program is loaded,
// when no other tab of the game is open (loader.js), and the old build's cache is deleted.
// Pages are answered from the cache only; what is not in the build goes to the network.
'use strict';

const BUILD = '@BUILD@';
const FILES = @FILES@;
const CACHE = 'lumora-' + BUILD;

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');
}

async function fetchChecked(name) {
  const response = await fetch(name, { cache: 'no-cache' });
  if (!response.ok) throw new Error(name + ': HTTP ' + response.status);
  const body = await response.arrayBuffer();
  if (hex(await crypto.subtle.digest('SHA-256', body)) !== FILES[name])
    throw new Error(name + ' on the server is not build ' + BUILD + ' (an update under way?)');
  const headers = { 'Content-Type': response.headers.get('Content-Type') || 'application/octet-stream' };
  return new Response(body, { headers });
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const responses = await Promise.all(Object.keys(FILES).map(async (n) => [n, await fetchChecked(n)]));
    const cache = await caches.open(CACHE);
    for (const [n, r] of responses) await cache.put(n, r);
  })().catch(async (e) => {
    await caches.delete(CACHE);
    console.warn('lumora: warning: build ' + BUILD + ' not kept for offline starts: ' + e.message);
    throw e;
  }));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const key of await caches.keys())
      if (key.startsWith('lumora-') && key !== CACHE) await caches.delete(key);
  })());
});

// The loader asks a waiting worker to take over ("activate"): only when the asking page is the
// game's only tab, so no open page of the old build gets this build's files. "build" answers
// with the build id.
self.addEventListener('message', (event) => {
  const port = event.ports[0];
  const ask = event.data && event.data.type;
  event.waitUntil((async () => {
    if (ask === 'build') {
      if (port) port.postMessage({ build: BUILD });
    } else if (ask === 'activate') {
      const tabs = await self.clients.matchAll({ type: 'window', includeUncontrolled: true });
      const alone = tabs.length <= 1;
      if (alone) await self.skipWaiting();
      if (port) port.postMessage({ activated: alone });
    }
  })());
});

function fileOf(url) {
  const scope = new URL(self.registration.scope);
  const u = new URL(url);
  if (u.origin !== scope.origin || !u.pathname.startsWith(scope.pathname)) return null;
  const name = u.pathname.slice(scope.pathname.length) || 'index.html';
  return Object.prototype.hasOwnProperty.call(FILES, name) ? name : null;
}

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const name = fileOf(event.request.url);
  if (!name) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const hit = await cache.match(name);
    return hit || fetch(event.request);
  })());
});
