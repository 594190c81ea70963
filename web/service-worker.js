// Breezeway's service worker: keeps one build of the game (the page, its script, the program,
// its data and icons) in a cache named after the build's content hash, so that the game starts
// and plays with no network. A new build is fetched in the background and takes over on the
// next launch (the page lets it once the game it runs is loaded, never during a race); the
// cache of the old build goes when the new one takes over. The saves are in IndexedDB, which
// no update touches.
'use strict';

// Filled in by the build (web/stamp-build.js).
const BUILD = '__BREEZEWAY_BUILD__';
const FILES = __BREEZEWAY_FILES__;
const CACHE = 'breezeway-' + BUILD;
const PREFIX = 'breezeway-';

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // Checked with the server: a copy the page has just downloaded is reused while the server
    // says it is current, and an HTTP cache never mixes files of two builds.
    await cache.addAll(FILES.map((file) => new Request(file, { cache: 'no-cache' })));
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// The page says when it may take over: at the start of a launch, with the game loaded.
self.addEventListener('message', (event) => {
  if (event.data && event.data.type === 'breezeway-activate') self.skipWaiting();
  if (event.data && event.data.type === 'breezeway-build' && event.ports[0]) event.ports[0].postMessage(BUILD);
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // The page's address may carry options (?seed=..): it is the same page.
    const cached = request.mode === 'navigate'
      ? await cache.match('./', { ignoreSearch: true }) || await cache.match('index.html', { ignoreSearch: true })
      : await cache.match(request, { ignoreSearch: true });
    if (cached) return cached;
    try {
      return await fetch(request);
    } catch (error) {
      if (request.mode === 'navigate') {
        const page = await cache.match('index.html');
        if (page) return page;
      }
      throw error;
    }
  })());
});
