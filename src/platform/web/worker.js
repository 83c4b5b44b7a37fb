// worker.js -- the page's service worker: it keeps every file of one version of the page in a cache
// named by that version, so that the page, once visited, plays with no network. A new version's
// files are all fetched into their own cache before the page lets that version take over, and the
// old caches are then deleted: a page never runs a new index.js with an old index.wasm.
// SPDX-FileCopyrightText: 2026 The Hollowmint authors
// SPDX-License-Identifier: MIT
'use strict';
const cachename = 'hollowmint-@version@';
const files = ['index.html', 'index.js', 'index.wasm', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

// From the host itself, never from the browser's own cache, which may still hold the version before.
self.addEventListener('install', event => {
  event.waitUntil(caches.open(cachename).then(cache => cache.addAll(files.map(file => new Request(file, {cache: 'reload'})))));
});

// The page, once its own files are loaded, lets a new version take over at once.
self.addEventListener('message', event => {
  if (event.data === 'takeover')
    self.skipWaiting();
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
    .then(names => Promise.all(names.filter(name => name !== cachename).map(name => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The folder's own address is the page as well, kept once as index.html: a host that serves no page
// for a folder would otherwise fail the whole install.
self.addEventListener('fetch', event => {
  const folder = event.request.url.split(/[?#]/)[0] === self.registration.scope;
  event.respondWith(caches.open(cachename)
    .then(cache => cache.match(folder ? 'index.html' : event.request, {ignoreSearch: true}))
    .then(kept => kept || fetch(event.request)));
});
