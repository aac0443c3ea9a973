#!/usr/bin/env python3
"""Serves the browser build (build/web) as a web server should serve it to a phone.

- Precompressed copies: FILE.br or FILE.gz (written by the build beside FILE) go out with
  "Content-Encoding: br" / "gzip" when the browser accepts them, else FILE as it is.
- "Cache-Control: no-cache" with an ETag on everything: the file names carry no build id, so
  the browser asks each time whether a file changed and gets "304 Not Modified" when not (the
  service worker keeps the game for offline starts; this keeps a new build from mixing with an
  old one in the browser's HTTP cache). The service worker itself is never cached.
- Only files under the folder, GET and HEAD.

  scripts/web-serve.py [--port 8080] [--bind 127.0.0.1] [--dir build/web]
Prints "web-serve: listening on http://HOST:PORT/" once it accepts connections.
"""
import argparse
import hashlib
import http.server
import os
import socketserver
import sys
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".png": "image/png",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
}
# Encodings in the order they are preferred, with the suffix of their precompressed copy.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted(header):
    """The content codings an Accept-Encoding header allows (q=0 excludes one)."""
    out = set()
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        q = 1.0
        for p in params.split(";"):
            k, _, v = p.strip().partition("=")
            if k == "q":
                try:
                    q = float(v)
                except ValueError:
                    q = 0.0
        if name and q > 0:
            out.add(name.strip().lower())
    return out


class Handler(http.server.BaseHTTPRequestHandler):
    root = "."
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        if os.environ.get("LUMORA_WEB_VERBOSE"):
            sys.stderr.write("web-serve: " + (fmt % args) + "\n")

    def resolve(self):
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        if path.endswith("/"):
            path += "index.html"
        full = os.path.realpath(os.path.join(self.root, path.lstrip("/")))
        if not full.startswith(os.path.realpath(self.root) + os.sep) or not os.path.isfile(full):
            return None
        return full

    def do_HEAD(self):
        self.answer(body=False)

    def do_GET(self):
        self.answer(body=True)

    def answer(self, body):
        full = self.resolve()
        if full is None or full.endswith((".br", ".gz")):
            self.send_error(404)
            return
        ext = os.path.splitext(full)[1]
        served, encoding = full, None
        can = accepted(self.headers.get("Accept-Encoding"))
        for name, suffix in ENCODINGS:
            if name in can and os.path.isfile(full + suffix):
                served, encoding = full + suffix, name
                break
        st = os.stat(served)
        etag = '"%s"' % hashlib.sha1(("%s:%d:%d" % (served, st.st_size, st.st_mtime_ns)).encode()).hexdigest()[:20]
        self.send_response(304 if self.headers.get("If-None-Match") == etag else 200)
        self.send_header("Content-Type", TYPES.get(ext, "application/octet-stream"))
        self.send_header("ETag", etag)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Cache-Control", "no-store" if os.path.basename(full) == "sw.js" else "no-cache")
        if encoding:
            self.send_header("Content-Encoding", encoding)
        if self.headers.get("If-None-Match") == etag:
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        self.send_header("Content-Length", str(st.st_size))
        self.end_headers()
        if body:
            with open(served, "rb") as f:
                while True:
                    chunk = f.read(1 << 16)
                    if not chunk:
                        break
                    self.wfile.write(chunk)


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def handle_error(self, request, client_address):
        # A browser that closes a connection mid-file (a tab closed, a download abandoned) is
        # not the server's fault.
        if isinstance(sys.exc_info()[1], (BrokenPipeError, ConnectionResetError)):
            return
        super().handle_error(request, client_address)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--port", type=int, default=8080)
    ap.add_argument("--bind", default="127.0.0.1")
    ap.add_argument("--dir", default="build/web")
    a = ap.parse_args()
    if not os.path.isfile(os.path.join(a.dir, "index.html")):
        sys.exit("web-serve: '%s' holds no built page (make web builds it)" % a.dir)
    Handler.root = os.path.abspath(a.dir)
    with Server((a.bind, a.port), Handler) as server:
        print("web-serve: listening on http://%s:%d/" % (a.bind, server.server_address[1]), flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
