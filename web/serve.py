#!/usr/bin/env python3
# Serves the built page (build-web/site) with the types a browser insists on
# (application/wasm for the module) and no caching of the service worker itself,
# so a new version reaches players. Binds localhost unless HOST says otherwise
# (HOST=0.0.0.0 to open it on a phone on the same network; docs/web.md).
# Usage: serve.py SITE_DIR [PORT]
import email.utils
import functools
import gzip
import http.server
import io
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

    # The module and the page's scripts go compressed to a browser that takes it, as
    # most hosts send them (the module is a third of its size so); the asset
    # packages are pictures and Vorbis, which hardly compress, and go as they are.
    compressed = (".wasm", ".js", ".html", ".json", ".webmanifest")
    kept = {}  # (path, mtime) -> the gzipped bytes

    def send_head(self):
        path = self.translate_path(self.path)
        if not (path.endswith(self.compressed) and os.path.isfile(path)
                and "gzip" in self.headers.get("Accept-Encoding", "")):
            return super().send_head()
        stat = os.stat(path)
        since = self.headers.get("If-Modified-Since")
        try:
            if since and email.utils.parsedate_to_datetime(since).timestamp() >= int(stat.st_mtime):
                self.send_response(304)
                self.end_headers()
                return None
        except (TypeError, ValueError):
            pass
        key = (path, stat.st_mtime_ns)
        if key not in self.kept:
            with open(path, "rb") as f:
                self.kept[key] = gzip.compress(f.read(), 6)
        body = self.kept[key]
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Last-Modified", self.date_time_string(int(stat.st_mtime)))
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return io.BytesIO(body)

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
