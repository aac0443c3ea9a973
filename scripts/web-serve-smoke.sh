#!/usr/bin/env bash
# `make serve-web` as a new user runs it, checked from outside: it serves the page, the program
# precompressed with its Content-Encoding and no-cache revalidation, and the service worker;
# then it is stopped. CI runs this right after `make web` on a clean checkout; on a clone where
# it comes first, `make serve-web` builds the page itself (up to 600 s are allowed for that).
#
#   scripts/web-serve-smoke.sh [PORT]     (default 18080)
set -euo pipefail
cd "$(dirname "$0")/.."
port="${1:-18080}"
log="$(mktemp)"
# A process group of its own, so stopping it stops the server make started.
setsid make --no-print-directory serve-web WEB_PORT="$port" >"$log" 2>&1 &
group=$!
stop() { kill -TERM -- "-$group" 2>/dev/null || true; wait "$group" 2>/dev/null || true; rm -f "$log"; }
trap stop EXIT
python3 - "$port" "$log" <<'PY'
import sys, time, urllib.request
port, log = sys.argv[1], sys.argv[2]
base = "http://127.0.0.1:%s/" % port
deadline = time.time() + 600  # make serve-web first brings the build up to date
while True:
    try:
        urllib.request.urlopen(base + "index.html", timeout=5).read()
        break
    except OSError:
        if time.time() > deadline:
            sys.exit("serve-web: no answer on %s:\n%s" % (base, open(log).read()))
        time.sleep(1)
def get(name, encoding):
    req = urllib.request.Request(base + name, headers={"Accept-Encoding": encoding})
    with urllib.request.urlopen(req, timeout=30) as r:
        return r.headers, len(r.read())
problems = []
# (file, Accept-Encoding, the encoding it must come in)
for name, enc, want in (("lumora.wasm", "br", "br"), ("lumora.data", "gzip", "gzip"),
                        ("index.html", "identity", "identity"), ("sw.js", "gzip, deflate, br", "br")):
    headers, size = get(name, enc)
    got = headers.get("Content-Encoding", "identity")
    if got != want:
        problems.append("%s: Content-Encoding %s, expected %s" % (name, got, want))
    if "no-cache" not in headers.get("Cache-Control", "") and "no-store" not in headers.get("Cache-Control", ""):
        problems.append("%s: Cache-Control %r" % (name, headers.get("Cache-Control")))
    print("serve-web: %s %d bytes (%s)" % (name, size, got))
if problems:
    sys.exit("serve-web: " + "; ".join(problems))
PY
echo "serve-web: page, program and service worker served as a phone asks for them"
