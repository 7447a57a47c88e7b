#!/usr/bin/env python3
# Serves the built page (build-web/site) with the types a browser insists on
# (application/wasm for the module) and no caching of the service worker itself,
# so a new version reaches players. Binds localhost unless HOST says otherwise
# (HOST=0.0.0.0 to open it on a phone on the same network; docs/web.md).
# Usage: serve.py SITE_DIR [PORT]
import functools
import http.server
import os
import sys

site = sys.argv[1]
port = int(sys.argv[2]) if len(sys.argv) > 2 else int(os.environ.get("PORT", "8080"))
host = os.environ.get("HOST", "127.0.0.1")


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
        ".data": "application/octet-stream",
    }

    def end_headers(self):
        # The service worker decides what is kept; the browser's own cache only revalidates.
        self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        super().end_headers()

    def log_message(self, format, *args):
        if os.environ.get("QUIET") != "1":
            super().log_message(format, *args)


server = http.server.ThreadingHTTPServer((host, port), functools.partial(Handler, directory=site))
port = server.server_address[1]
if host == "0.0.0.0":
    print(f"Plumtik Table is served on every address of this machine, port {port}: on a phone on the same"
          f" network open http://ADDRESS:{port}/ with an address that `hostname -I` shows (Ctrl+C stops)", flush=True)
else:
    print(f"Plumtik Table is served at http://{host}:{port}/ (Ctrl+C stops)", flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
