// The service worker: every file of the build in one cache named after the
// build, so a phone that opened the page once plays without a network. The
// list and the build's name are filled in when the page is built; a new build
// is a new cache, and the old ones are dropped once it is in place.
"use strict";

const BUILD = "@BUILD@";
const FILES = [@FILES@];
const CACHE = "bladekeep-" + BUILD;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("bladekeep-") && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

// The build's own files from the cache first (they change only with a new
// build, which comes as a new worker); anything else from the network.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(
    caches.open(CACHE).then((cache) =>
      cache.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request))));
});
