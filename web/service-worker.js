// Keeps the game's page in the browser's cache so that it plays with no network after its first load. The
// build writes the cache's name from the files' contents: a new build is a new service worker, which fetches
// the new files and drops the old ones.
const cacheName = 'pelloran-@PELLORAN_WEB_VERSION@';
const files = ['./', 'index.html', 'pelloran.js', 'pelloran.wasm', 'pelloran.data'];

self.addEventListener('install', (event) => {
    // Straight from the network: the browser's own cache may still hold the last build's files.
    event.waitUntil(caches.open(cacheName)
                        .then((cache) => cache.addAll(files.map((file) => new Request(file, {cache: 'reload'}))))
                        .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
                        .then((names) => Promise.all(names.filter((name) => name.startsWith('pelloran-') &&
                                                                            name !== cacheName)
                                                         .map((name) => caches.delete(name))))
                        .then(() => self.clients.claim()));
});

// The game's files come from the cache; anything else (a remote configuration, analytics) goes to the
// network as it would without this worker.
self.addEventListener('fetch', (event) => {
    if (event.request.method !== 'GET') return;
    event.respondWith(caches.open(cacheName).then((cache) => cache.match(event.request, {ignoreSearch: true}))
                          .then((cached) => cached || fetch(event.request)));
});
