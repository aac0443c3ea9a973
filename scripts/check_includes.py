#!/usr/bin/env python3
"""Checks that every include of src/ points down the layers written in docs/architecture.md.

Usage: check_includes.py [SOURCE_DIR]
       check_includes.py --self-test   (plants upward and mutual includes in a scratch tree)

The allowed order is the ```layers block of docs/architecture.md, lowest first. A file in
src/<folder>/ may include headers of its own folder and of folders listed before it; an include
of a folder listed after it (upwards), of a folder the list does not name, or two folders that
include each other, is an error. SDL is included only under platform/sdl and platform/web.
Exits 1 and names each offending include, else prints one line and exits 0.
"""
import pathlib
import re
import sys

ROOT = SRC = DOC = None


def use_root(root):
    global ROOT, SRC, DOC
    ROOT = pathlib.Path(root)
    SRC = ROOT / "src"
    DOC = ROOT / "docs" / "architecture.md"

SDL_FOLDERS = ("platform/sdl/", "platform/web/")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def read_layers():
    text = DOC.read_text(encoding="utf-8")
    block = re.search(r"^```layers\n(.*?)^```", text, re.S | re.M)
    if not block:
        sys.exit(f"{DOC}: no ```layers block naming the folders of src/, lowest first")
    names = [line.split("#")[0].strip() for line in block.group(1).splitlines()]
    return [n for n in names if n]


def main():
    layers = read_layers()
    rank = {name: i for i, name in enumerate(layers)}
    errors = []
    edges = {}  # (from, to) -> first place seen
    for path in sorted(SRC.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        rel = path.relative_to(SRC).as_posix()
        folder = rel.split("/")[0]
        if folder not in rank:
            errors.append(f"src/{rel}: folder {folder}/ is not in the layers of docs/architecture.md")
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            kind, header = m.groups()
            where = f"src/{rel}:{number}"
            if kind == "<":
                if header.startswith("SDL") and not rel.startswith(SDL_FOLDERS):
                    errors.append(f"{where}: includes <{header}>: only platform/sdl and platform/web include SDL")
                continue
            target = header.split("/")[0]
            if "/" not in header or target == folder:
                continue
            if target not in rank:
                if (SRC / header).exists():
                    errors.append(f"{where}: includes {header}: folder {target}/ is not in the layers")
                continue
            edges.setdefault((folder, target), where)
            if rank[target] > rank[folder]:
                errors.append(f"{where}: includes {header}: {folder}/ may not include {target}/, a layer above it")
    for (a, b), where in sorted(edges.items()):
        if a < b and (b, a) in edges:
            errors.append(f"{a}/ and {b}/ include each other ({where}, {edges[(b, a)]})")
    if errors:
        print("\n".join(errors))
        print(f"include check: {len(errors)} include(s) against the layers {' <- '.join(layers)}")
        return 1
    print(f"include check: every include of src/ points down {' <- '.join(layers)}")
    return 0


def self_test():
    """The check must fail on an upward include, on two folders that include each other, on a
    folder the list does not name and on SDL outside the backends, and pass on a clean tree."""
    import tempfile

    cases = {
        "clean": ({}, 0, ""),
        "upward": ({"low/a.cpp": '#include "high/b.h"\n'}, 1, "low/ may not include high/"),
        "mutual": ({"low/a.cpp": '#include "high/b.h"\n', "high/b.cpp": '#include "low/a.h"\n'}, 1,
                   "include each other"),
        "unlisted": ({"extra/c.cpp": '#include "low/a.h"\n'}, 1, "not in the layers"),
        "sdl": ({"low/a.cpp": "#include <SDL.h>\n"}, 1, "include SDL"),
    }
    import contextlib
    import io

    failures = 0
    for name, (files, want, text) in cases.items():
        with tempfile.TemporaryDirectory() as tmp:
            root = pathlib.Path(tmp)
            (root / "docs").mkdir()
            (root / "docs" / "architecture.md").write_text("```layers\nlow\nhigh  # above low\n```\n")
            base = {"low/a.h": "", "low/a.cpp": '#include "low/a.h"\n', "high/b.h": "",
                    "high/b.cpp": '#include "low/a.h"\n#include <vector>\n'}
            base.update(files)
            for rel, body in base.items():
                (root / "src" / rel).parent.mkdir(parents=True, exist_ok=True)
                (root / "src" / rel).write_text(body)
            use_root(root)
            out = io.StringIO()
            with contextlib.redirect_stdout(out):
                got = main()
            if got != want or text not in out.getvalue():
                failures += 1
                print(f"self-test {name}: exit {got}, wanted {want} and {text!r} in:\n{out.getvalue()}")
    print("include check self-test: " + ("failed" if failures else f"all {len(cases)} cases as expected"))
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1] == "--self-test":
        sys.exit(self_test())
    use_root(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    sys.exit(main())
