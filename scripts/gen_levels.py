#!/usr/bin/env python3
"""Writes the level records and the stage list from the two tables beside this script.

  scripts/levels.csv  one row per level: level, stage, mode, boss, enemies, note
  scripts/stages.csv  one row per stage: stage, name, battle_background, page_art, monsters, kin

Output (committed, it is the game's content):
  assets/Levels/Stage_<stage>/Level_<level>.json   one level record each (docs/content.md)
  assets/Levels/Stages.json                        the stages: name, pictures, first and last level

levels.csv columns:
  mode     None (standard), Timed, Turns (moves)
  boss     "yes" for a boss level, empty otherwise
  enemies  monsters in fight order, separated by "|"; each Template:Special:tier
           special: None, Ice, Swap, Mud, Poison, Bleeding, Wither
           tier: one, two, three, four, boss
  note     free text for the designer (not written to the records)

stages.csv columns monsters and kin (templates separated by "|"): the stage's own monsters and
the ones of earlier lands it keeps meeting. Every monster of a stage's levels other than the
bosses is one of the two lists, and at least half of each level's are its own.

Checks before writing anything: numbers run 1, 2, 3... without gaps; a level's stage column is
the stage of its folder and stages hold runs of consecutive levels; every stage ends in a boss
level and a boss level has a boss-tier monster, as its last and only there; names and values
are known ones; the monsters keep to their stage; a level other than a boss level carries at
most one status effect on the party; each special makes its first appearance alone (its
tutorial is the level's only one) and the specials come in the order the tutorials were
written for (FIRST_MEETINGS).

  python3 scripts/gen_levels.py [--levels CSV] [--out ASSETS_DIR]
      (defaults: scripts/levels.csv, the repository's assets/)
"""
import argparse
import csv
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
MODES = ("None", "Timed", "Turns")
SPECIALS = ("None", "Ice", "Swap", "Mud", "Poison", "Bleeding", "Wither")
TIERS = ("one", "two", "three", "four", "boss")
OVER_TIME = ("Poison", "Bleeding", "Wither")
# The level where each special is first met, so its tutorial panel shows there.
FIRST_MEETINGS = {"Ice": 2, "Mud": 3, "Swap": 5, "Poison": 8, "Bleeding": 11, "Wither": 15}


def known_templates():
    # The registered monster templates, read from the one place that lists them.
    path = os.path.join(HERE, "..", "src", "scenes", "MonsterTemplates.h")
    with open(path) as f:
        text = f.read()
    body = text[text.index("kNames{") + len("kNames{"):]
    body = body[:body.index("}")]
    return {part.strip().strip('"') for part in body.split(",") if part.strip()}


def fail(why):
    sys.exit(f"gen_levels: {why}")


def names(cell, templates):
    out = [t.strip() for t in (cell or "").split("|") if t.strip()]
    for t in out:
        if t not in templates:
            fail(f"stages.csv: no monster template {t!r}")
    return out


def read_levels(path, templates):
    rows = []
    with open(path, newline="") as f:
        for line, row in enumerate(csv.DictReader(f), start=2):
            where = f"{os.path.basename(path)} line {line}"
            level, stage = int(row["level"]), int(row["stage"])
            mode = row["mode"].strip()
            if mode not in MODES:
                fail(f"{where}: unknown mode {mode!r}")
            boss = row["boss"].strip().lower()
            if boss not in ("", "yes"):
                fail(f"{where}: boss is 'yes' or empty, not {boss!r}")
            enemies = []
            for part in row["enemies"].split("|"):
                fields = part.strip().split(":")
                if len(fields) != 3:
                    fail(f"{where}: a monster is Template:Special:tier, not {part!r}")
                template, special, tier = (x.strip() for x in fields)
                if template not in templates:
                    fail(f"{where}: no monster template {template!r}")
                if special not in SPECIALS:
                    fail(f"{where}: unknown special {special!r}")
                if tier not in TIERS:
                    fail(f"{where}: unknown tier {tier!r}")
                enemies.append({"enemyTemplate": template, "special": special, "enemieTiers": tier})
            if boss == "yes" and not any(e["enemieTiers"] == "boss" for e in enemies):
                fail(f"{where}: a boss level needs a boss-tier monster")
            # The boss is the level's last fight, its peak: the battle raises its banner for it and
            # a player who has beaten it has won the level.
            if any(e["enemieTiers"] == "boss" for e in enemies[:-1]):
                fail(f"{where}: the boss-tier monster is the level's last")
            if boss != "yes" and enemies[-1]["enemieTiers"] == "boss":
                fail(f"{where}: a boss-tier monster belongs to a boss level")
            # Damage over time on the party is what stalls players in the campaign runs.
            over_time = [e for e in enemies if e["special"] in OVER_TIME]
            if boss != "yes" and len(over_time) > 1:
                fail(f"{where}: a level other than a boss level carries at most one of Poison, Bleeding, Wither")
            rows.append({"level": level, "stage": stage, "bossLevel": boss == "yes", "gameMode": mode,
                         "enemies": enemies})
    return rows


def check_monsters(rows, stages):
    by_number = {s["stage"]: s for s in stages}
    for r in rows:
        s = by_number.get(r["stage"])
        if not s or not s["monsters"]:
            continue
        escorts = [e["enemyTemplate"] for e in r["enemies"] if e["enemieTiers"] != "boss"]
        strangers = sorted({t for t in escorts if t not in s["monsters"] and t not in s["kin"]})
        if strangers:
            fail(f"level {r['level']}: {', '.join(strangers)} not of stage {r['stage']} (its monsters: "
                 f"{', '.join(s['monsters'])}; kin: {', '.join(s['kin']) or 'none'})")
        own = sum(1 for t in escorts if t in s["monsters"])
        if not r["bossLevel"] and 2 * own < len(escorts):
            fail(f"level {r['level']}: fewer than half of its monsters are stage {r['stage']}'s own")


def check_first_meetings(rows):
    met = {}
    for r in rows:
        for e in r["enemies"]:
            met.setdefault(e["special"], r["level"])
    for special, level in FIRST_MEETINGS.items():
        if met.get(special) != level:
            fail(f"{special} is first met at level {met.get(special)}: its tutorial belongs to level {level}")


def check_road(rows, stages):
    for i, r in enumerate(rows, start=1):
        if r["level"] != i:
            fail(f"level numbers must run on without gaps: expected {i}, got {r['level']}")
    names = [s["stage"] for s in stages]
    if names != list(range(1, len(stages) + 1)):
        fail("stages.csv must list stages 1, 2, 3... in order")
    previous = 0
    for r in rows:
        if r["stage"] < previous or r["stage"] > previous + 1:
            fail(f"level {r['level']}: stages hold runs of consecutive levels (stage {r['stage']} after {previous})")
        previous = r["stage"]
        if r["stage"] not in names:
            fail(f"level {r['level']}: stage {r['stage']} is not in stages.csv")
    for s in stages:
        own = [r for r in rows if r["stage"] == s["stage"]]
        if not own:
            fail(f"stage {s['stage']} has no levels")
        if not own[-1]["bossLevel"]:
            fail(f"stage {s['stage']} must end in a boss level (level {own[-1]['level']} is not one)")
        s["firstLevel"], s["lastLevel"] = own[0]["level"], own[-1]["level"]


def checked_tables(levels_path):
    """(level rows, stages) of a level table and stages.csv once every check holds; a refusal
    exits with the reason ("gen_levels: ..."), before anything is written."""
    templates = known_templates()
    rows = read_levels(levels_path, templates)
    with open(os.path.join(HERE, "stages.csv"), newline="") as f:
        stages = [{"stage": int(s["stage"]), "name": s["name"].strip(), "battleBackground": s["battle_background"].strip(),
                   "pageArt": s["page_art"].strip(), "monsters": names(s["monsters"], templates),
                   "kin": names(s["kin"], templates)} for s in csv.DictReader(f)]
    check_road(rows, stages)
    check_monsters(rows, stages)
    check_first_meetings(rows)
    return rows, stages


def dump(rec):
    # One monster a line, like a hand-written record.
    lines = ["{",
             f'  "level": {rec["level"]},',
             f'  "bossLevel": {"true" if rec["bossLevel"] else "false"},',
             f'  "gameMode": "{rec["gameMode"]}",',
             '  "enemies": [']
    enemies = [json.dumps(e, separators=(", ", ": ")) for e in rec["enemies"]]
    lines += ["    " + e + ("," if i + 1 < len(enemies) else "") for i, e in enumerate(enemies)]
    lines += ["  ]", "}"]
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description="Writes the level records from scripts/levels.csv")
    parser.add_argument("--levels", default=os.path.join(HERE, "levels.csv"), help="the level table to read")
    parser.add_argument("--out", default=os.path.join(HERE, "..", "assets"), help="assets folder to write into")
    args = parser.parse_args()

    rows, stages = checked_tables(args.levels)

    root = os.path.join(args.out, "Levels")
    # Records of a longer earlier road would linger under the old folders; the tables are the whole road.
    for entry in sorted(os.listdir(root)) if os.path.isdir(root) else []:
        folder = os.path.join(root, entry)
        if entry.startswith("Stage_") and os.path.isdir(folder):
            for name in os.listdir(folder):
                if name.startswith("Level_") and name.endswith(".json"):
                    os.remove(os.path.join(folder, name))
            if not os.listdir(folder):
                os.rmdir(folder)
    for r in rows:
        folder = os.path.join(root, f"Stage_{r['stage']}")
        os.makedirs(folder, exist_ok=True)
        record = {k: r[k] for k in ("level", "bossLevel", "gameMode", "enemies")}
        with open(os.path.join(folder, f"Level_{r['level']}.json"), "w") as f:
            f.write(dump(record))
    with open(os.path.join(root, "Stages.json"), "w") as f:
        out = [{k: s[k] for k in ("stage", "name", "firstLevel", "lastLevel", "battleBackground", "pageArt")}
               for s in stages]
        f.write(json.dumps({"stages": out}, indent=2) + "\n")
    print(f"wrote {len(rows)} level records in {len(stages)} stages")


if __name__ == "__main__":
    main()
