// Keeps the page's files for use offline. The network comes first, so that a
// rebuilt page is taken as soon as it is there; the files kept answer when
// the network does not. The cache's name holds the build, and a new build
// drops the caches of the ones before.
'use strict';

const cacheName = 'zelvaronic-@BUILD_ID@';
const files = ['./', 'index.html', 'page.css', 'xterm.css', 'xterm.js', 'zelvaronic.js', 'zelvaronic.wasm',
  'texts.js', 'layout.js', 'reader.js', 'page.js', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('zelvaronic-') && name !== cacheName)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith(fetch(request).then((response) => {
    if (response.ok) {
      const copy = response.clone();
      caches.open(cacheName).then((cache) => cache.put(request, copy));
    }
    return response;
  }).catch(() => caches.match(request, { ignoreSearch: true }).then((kept) => kept ?? Response.error())));
});
