#!/usr/bin/env python3
"""Splits the browser's assets into what the first start needs and what can come after it.

The page loads OUT/first before the menu shows (lumora.data) and OUT/later in the background
once the game runs (lumora-later.data). Later holds the pictures the menu and the first stage
do not show: the battle backgrounds of stages 2 on (with the skies drawn above them for a tall
screen) and the monsters that fight only there (read from the level records, so a new level or
stage needs no edit here), and the outfits a hero does not start in (bought in the shop; the
heroes start in the "Rags" ones, data/Characters.cpp).
Every sidecar (.json) stays in first: the game knows every picture's size from the start, and a
picture whose file is not there yet is drawn once it arrives.

  scripts/web-split.py WEB_ASSETS OUT      # OUT/first, OUT/later (hard links), OUT/split.stamp
Does nothing when OUT/split.stamp is newer than WEB_ASSETS/../assets.stamp and this script.
"""
import glob
import json
import os
import shutil
import sys

# The outfits the heroes wear before anything is bought.
STARTING_OUTFITS = ("Rags",)


def later_files(root):
    with open(os.path.join(root, "Levels", "Stages.json"), encoding="utf-8") as f:
        stages = json.load(f)["stages"]
    out = set()
    first_monsters, later_monsters = set(), set()
    for stage in stages:
        n = stage["stage"]
        if n >= 2:
            # The picture and the sky drawn above it on a tall screen.
            out.update(stage["battleBackground"] + part for part in (".png", "Above.png"))
        for record in glob.glob(os.path.join(root, "Levels", "Stage_%d" % n, "Level_*.json")):
            with open(record, encoding="utf-8") as f:
                level = json.load(f)
            names = {e["enemyTemplate"] for e in level.get("enemies", [])}
            (first_monsters if n == 1 else later_monsters).update(names)
    out.update("Monsters/%s.png" % m for m in later_monsters - first_monsters)
    outfits = os.path.join(root, "ArmourSets")
    if os.path.isdir(outfits):
        out.update("ArmourSets/" + n for n in os.listdir(outfits) if n.endswith(".png") and not n.startswith(STARTING_OUTFITS))
    return sorted(p for p in out if os.path.isfile(os.path.join(root, p)))


def link_tree(src, dst, keep):
    for folder, _, files in os.walk(src):
        rel = os.path.relpath(folder, src)
        for name in files:
            path = os.path.normpath(os.path.join(rel, name))
            if not keep(path):
                continue
            target = os.path.join(dst, path)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            try:
                os.link(os.path.join(folder, name), target)
            except OSError:
                shutil.copy2(os.path.join(folder, name), target)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().splitlines()[-2].strip())
    root, out = sys.argv[1], sys.argv[2]
    stamp_in = os.path.join(root, "..", "assets.stamp")
    stamp = os.path.join(out, "split.stamp")
    if os.path.isfile(stamp) and os.path.isfile(stamp_in):
        t = os.path.getmtime(stamp)
        if t > os.path.getmtime(stamp_in) and t > os.path.getmtime(__file__):
            return
    later = set(later_files(root))
    for part in ("first", "later"):
        shutil.rmtree(os.path.join(out, part), ignore_errors=True)
    link_tree(root, os.path.join(out, "first"), lambda p: p not in later)
    link_tree(root, os.path.join(out, "later"), lambda p: p in later)
    size = lambda ps: sum(os.path.getsize(os.path.join(root, p)) for p in ps)
    print("web-split: %d pictures (%d KB) come after the first start" % (len(later), size(later) // 1024),
          file=sys.stderr)
    with open(stamp, "w") as f:
        f.write("\n".join(sorted(later)) + "\n")


if __name__ == "__main__":
    main()
