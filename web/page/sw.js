// The service worker: keeps the page, the module and its assets, so a second
// visit starts without the network. One cache per version of the files (the
// build writes the version below); a new version fills its own cache beside
// the old one and takes over only once it is whole, and the page then says so.
const version = "@PLUMTIK_SITE_VERSION@";
const cacheName = "plumtik-table-" + version;
// What starts the game, kept at once, with "./" for the address itself.
const files = ["./", @PLUMTIK_SITE_FILES@];
// The later batches of assets: kept as the page fetches them through here, and
// whatever was fetched around this worker when the page says it has them all.
const batches = [@PLUMTIK_SITE_BATCHES@];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith("plumtik-table-") && n !== cacheName)
                                      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The page has every batch: those not kept yet come again, from the browser's own
// cache where it still holds them. The answer goes back on the message's port.
self.addEventListener("message", (event) => {
  if (event.data !== "keep batches") return;
  const port = event.ports[0];
  event.waitUntil(caches.open(cacheName)
    .then((cache) => batches.reduce((done, name) => done.then(() => cache.match(name).then((kept) => kept || cache.add(name))),
                                    Promise.resolve()))
    .then(() => port && port.postMessage("kept"), () => port && port.postMessage("not kept")));
});

// The kept copy first; anything else from the network (and kept when it came whole).
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(cacheName).then((cache) =>
    cache.match(request, { ignoreSearch: true }).then((kept) => kept || fetch(request).then((response) => {
      if (response.ok && response.status === 200) cache.put(request, response.clone());
      return response;
    }))));
});
