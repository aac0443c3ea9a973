#!/usr/bin/env python3
"""Checks that no two window tests keep a screenshot under one name.

Usage: check_screenshot_names.py WRITERS_DIR
       check_screenshot_names.py --self-test   (plants a name written by two tests)

The window tests run side by side under `ctest -j`, each in a process of its own, into one
screenshot folder: two tests writing one name race, and one picture is lost. Each test notes the
names it writes in a file of its own in WRITERS_DIR, one "name<TAB>test" line per picture
(tests/support/ScreenshotWriters.h); ctest empties the folder before the window tests and runs
this after them. Exits 1 and names each name with its tests, else prints one line and exits 0.
"""
import pathlib
import sys


def writers_of(folder):
    """{screenshot name: set of tests that wrote it}, from every file of `folder`."""
    names = {}
    folder = pathlib.Path(folder)
    if not folder.is_dir():
        return names
    for path in sorted(folder.iterdir()):
        for line in path.read_text(encoding="utf-8", errors="replace").splitlines():
            name, _, test = line.partition("\t")
            if name:
                names.setdefault(name, set()).add(test)
    return names


def check(folder):
    names = writers_of(folder)
    shared = {name: tests for name, tests in sorted(names.items()) if len(tests) > 1}
    for name, tests in shared.items():
        print(f"{name} is written by {len(tests)} tests, which race under ctest -j: {', '.join(sorted(tests))}")
    if shared:
        return 1
    print(f"screenshot names: {len(names)}, each written by one test")
    return 0


def self_test():
    """Fails on a name two tests write (one of them parameterised), passes on distinct names, on
    one test writing its name twice and on a folder no test made."""
    import contextlib
    import io
    import tempfile

    cases = {
        "distinct": ({"A.One": ["menu.png"], "A.Two": ["shop.png"]}, 0, "each written by one test"),
        "one test twice": ({"A.One": ["menu.png", "menu.png"]}, 0, "each written by one test"),
        "two tests": ({"A.One": ["menu.png", "card_upgrades.png"], "Sizes~B.Two~409x728": ["card_upgrades.png"]},
                      1, "card_upgrades.png is written by 2 tests, which race under ctest -j: A.One, Sizes/B.Two/409x728"),
    }
    failures = 0
    for case, (files, want, text) in cases.items():
        with tempfile.TemporaryDirectory() as tmp:
            for own, shots in files.items():
                test = own.replace("~", "/")
                (pathlib.Path(tmp) / own).write_text("".join(f"{s}\t{test}\n" for s in shots))
            out = io.StringIO()
            with contextlib.redirect_stdout(out):
                got = check(tmp)
        if got != want or text not in out.getvalue():
            print(f"FAIL {case}: exit {got} (want {want}), printed: {out.getvalue().strip()!r}")
            failures += 1
    with tempfile.TemporaryDirectory() as tmp, contextlib.redirect_stdout(io.StringIO()):
        missing = check(pathlib.Path(tmp) / "none")
    if missing != 0:
        print("FAIL a folder no test made: exit", missing)
        failures += 1
    print("self-test:", "passed" if failures == 0 else f"{failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    if sys.argv[1:] == ["--self-test"]:
        sys.exit(self_test())
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(check(sys.argv[1]))
