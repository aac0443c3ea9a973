#!/usr/bin/env python3
"""Finishes the browser build's folder once the program and its asset bundles are in it.

- The build id: a hash of every file the page is made of (program, bundles, page, icons), so two
  builds with the same files have the same id and any change gives a new one.
- index.html and sw.js from their templates (src/platform/web/page) with the build id, and the
  service worker with each file's SHA-256: it caches exactly this build and refuses a file
  from another one (a server half-way through an update).
- FILE.gz and FILE.br beside each file that compresses (scripts/web-serve.py sends them with
  their Content-Encoding); a copy already newer than its file is kept.
- build.json: each file's size as it is, gzipped and in brotli, and which files the first start
  needs (docs/web.md's download table is made from it).

  scripts/web-site.py --site build/web --page src/platform/web/page
"""
import argparse
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys

COMPRESSIBLE = (".html", ".js", ".css", ".wasm", ".data", ".json", ".webmanifest")
GENERATED = ("index.html", "sw.js", "build.json")
# Fetched after the first frame (the later pictures, the service worker); everything else is
# needed before the menu shows.
LATER = ("lumora-later.js", "lumora-later.data", "sw.js")


def sha256(path):
    h = hashlib.sha256()
    with open(path, "rb") as f:
        for chunk in iter(lambda: f.read(1 << 20), b""):
            h.update(chunk)
    return h.hexdigest()


def page_files(site):
    return sorted(
        n for n in os.listdir(site)
        if os.path.isfile(os.path.join(site, n)) and not n.endswith((".gz", ".br")) and n not in GENERATED
    )


def fill(template, values):
    with open(template, encoding="utf-8") as f:
        text = f.read()
    for key, value in values.items():
        token = "@" + key + "@"
        if token not in text:
            sys.exit("web-site: %s has no %s" % (template, token))
        text = text.replace(token, value)
    return text


def write_if_changed(path, text):
    if os.path.isfile(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    with open(path + ".tmp", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(path + ".tmp", path)


def fresh(copy, original):
    return os.path.isfile(copy) and os.path.getmtime(copy) >= os.path.getmtime(original)


def compress(path, brotli):
    """Writes path.gz and path.br when they are smaller; returns their sizes (0 when none)."""
    size = os.path.getsize(path)
    out = {}
    gz = path + ".gz"
    if not fresh(gz, path):
        with open(path, "rb") as f, open(gz + ".tmp", "wb") as g:
            with gzip.GzipFile(filename="", mode="wb", fileobj=g, compresslevel=9, mtime=0) as z:
                shutil.copyfileobj(f, z)
        os.replace(gz + ".tmp", gz)
    br = path + ".br"
    if brotli and not fresh(br, path):
        subprocess.run([brotli, "-q", "11", "-f", "-o", br + ".tmp", path], check=True)
        os.replace(br + ".tmp", br)
    for enc, copy in (("gzip", gz), ("br", br)):
        if not os.path.isfile(copy):
            continue
        # A copy that saves too little is not worth a second request path: the file goes as it is.
        if os.path.getsize(copy) > size * 0.97:
            os.remove(copy)
            continue
        out[enc] = os.path.getsize(copy)
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--site", required=True)
    ap.add_argument("--page", required=True, help="the folder with index.html and sw.js templates")
    a = ap.parse_args()
    site, page = a.site, a.page
    brotli = shutil.which("brotli")
    if not brotli:
        print("web-site: brotli is missing (bash scripts/deps.sh web installs it); only gzip copies are made",
              file=sys.stderr)

    files = page_files(site)
    for need in ("lumora.js", "lumora.wasm", "lumora.data", "loader.js"):
        if need not in files:
            sys.exit("web-site: %s is missing from %s" % (need, site))
    hashes = {n: sha256(os.path.join(site, n)) for n in files}
    with open(os.path.join(page, "index.html"), "rb") as f:
        index_template = f.read()
    id_source = "".join("%s %s\n" % (n, hashes[n]) for n in files).encode() + index_template
    build = hashlib.sha256(id_source).hexdigest()[:12]

    write_if_changed(os.path.join(site, "index.html"), fill(os.path.join(page, "index.html"), {"BUILD": build}))
    hashes["index.html"] = sha256(os.path.join(site, "index.html"))
    listed = {n: hashes[n] for n in sorted(hashes)}
    write_if_changed(os.path.join(site, "sw.js"), fill(os.path.join(page, "sw.js"), {
        "BUILD": build,
        "FILES": json.dumps(listed, indent=1),
    }))

    # Copies of files that are gone (a renamed bundle) would be served as if they were there.
    for n in os.listdir(site):
        if n.endswith((".gz", ".br")) and not os.path.isfile(os.path.join(site, n[:-3])):
            os.remove(os.path.join(site, n))

    table = {}
    for n in sorted(list(listed) + ["sw.js"]):
        path = os.path.join(site, n)
        entry = {"bytes": os.path.getsize(path), "first": n not in LATER}
        if n.endswith(COMPRESSIBLE):
            entry.update(compress(path, brotli))
        table[n] = entry
    write_if_changed(os.path.join(site, "build.json"), json.dumps({"build": build, "files": table}, indent=1) + "\n")
    print("web-site: build %s, %d files" % (build, len(table)), file=sys.stderr)


if __name__ == "__main__":
    main()
