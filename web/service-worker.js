// The served Tallyfold's service worker: on its first visit it caches every file of the
// folder, and from then on answers from that cache, so the app opens without the server.
// The build puts RELEASE (a digest of the files) and FILES (their names) above this text;
// a new release is a new worker, which caches the new files and drops the old ones.
const CACHE_PREFIX = 'tallyfold-';
const CACHE = `${CACHE_PREFIX}${RELEASE}`;

self.addEventListener('install', (event) => {
  // Straight from the server, past the HTTP cache, so a release never caches a stale file.
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((name) => name.startsWith(CACHE_PREFIX) && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The folder's address itself is the page.
function cachedName(url) {
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
  const name = url.pathname.slice(scope.pathname.length) || 'index.html';
  return FILES.includes(name) ? name : null;
}

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const name = cachedName(new URL(event.request.url));
  if (!name) return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(name))
    .then((cached) => cached ?? fetch(event.request)));
});
