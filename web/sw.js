// Offline play: the service worker keeps every file of the page in the browser's cache when it is
// installed, and answers the page's requests from there, so a tablet plays without a network. A new
// version of the page (a new list of files, named by VERSION) replaces the old cache whole.
'use strict';
var VERSION = '@VERSION@';
var FILES = @FILES@;
var CACHE = 'tiko-' + VERSION;

self.addEventListener('install', function(event) {
    event.waitUntil(caches.open(CACHE).then(function(cache) { return cache.addAll(FILES); }).then(function() {
        return self.skipWaiting();
    }));
});

self.addEventListener('activate', function(event) {
    event.waitUntil(caches.keys().then(function(keys) {
        return Promise.all(keys.filter(function(k) { return k.indexOf('tiko-') === 0 && k !== CACHE; }).map(function(k) {
            return caches.delete(k);
        }));
    }).then(function() { return self.clients.claim(); }));
});

self.addEventListener('fetch', function(event) {
    var request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
    // The page's address may carry options (?lang=en): it is the same page.
    event.respondWith(caches.open(CACHE).then(function(cache) {
        return cache.match(request, {ignoreSearch: request.mode === 'navigate'}).then(function(found) {
            return found || fetch(request);
        });
    }));
});
