#!/usr/bin/env python3
"""Searches the level table for content that meets the curve targets, from campaign runs.

  scripts/tune_levels.py build/release/src/app/lumora-sim build/release/assets \\
      [--seed 1] [--players 100] [--rounds 30] [--jobs 6] [--levels scripts/levels.csv] [--keep DIR]
      [--tolerance 0.05] [--early-boss-floor 0.33]

A round writes the table into a scratch copy of the assets, plays the campaigns of the target
table's policy on the tuning seeds (memory 0.6, 0.5 and 0.4 every round, 0.7 every fourth round
and in the last) and scores every level against its aims (below). Each level that misses is then
given one change of content, tried in the next round:

  tier     one monster a tier up or down (in a moves level the first monster's tier sets the
           limit of every monster, so raising it makes the level easier);
  count    one monster more (tier two, the stage's own, no special) or one less (never the one
           a special is first met on);
  order    two monsters change places: a monster's figures are drawn from the level and its
           place, so the same monsters in another order fight with other figures;
  skill    one monster's Ice, Swap or Mud changed for another of the three, or a status effect
           (Poison, Bleeding, Wither) moved to another monster.

A level remembers every version of itself it has played and its score, and the change is made to
its best version so far, in the direction its figures ask for (harder, easier, or sideways when
the 0.6 players find it right and the forgetful ones do not); a change once tried is not tried
again. The mode of a level, its boss, the special a tutorial introduces and the levels before the
first boss stay as they are. The search stops when every target holds on the tuning seeds in a
round that played all four memories, or after --rounds rounds; the table of the best versions is
written after every round (the designer reviews the diff). Everything depends only on the seeds,
the players and the table: the campaigns' figures never depend on --jobs, and the changes are
drawn from a generator seeded with --seed. With --keep DIR each round's campaigns are kept there.

Aims, for memory 0.6 unless said:
  ordinary level   clean share near the middle of its stage's band (a level after a boss a little
                   above it), inside the per-level band; no stall of a 0.4-0.6 player; memory 0.4
                   wins at least 55 % of its battles there (so ten battles nearly never all fail).
  boss before the level memory 0.4 must reach: clean 38-62 %; memory 0.4 wins >= 33 % of its
                   battles there.
  boss from then on: clean 38-62 %; memory 0.5 wins about as many of its battles as lets the
                   middle of its finishing band through all these bosses; memory 0.4 nearly none.
  every level      defeats a player and the 95th percentile of battles within their bounds.
"""
import argparse
import csv
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import campaign_curve as cc  # noqa: E402
import level_version  # noqa: E402

TIERS = ["one", "two", "three", "four"]
FIELDS = ["level", "stage", "mode", "boss", "enemies", "note"]
# The level where each special is first met (gen_levels.py checks the same).
FIRST_MEETINGS = {"Ice": 2, "Mud": 3, "Swap": 5, "Poison": 8, "Bleeding": 11, "Wither": 15}
SKILLS = ("Ice", "Swap", "Mud")
OVER_TIME = ("Poison", "Bleeding", "Wither")
MOST_MONSTERS = 4
ORDINARY_TOLERANCE = 0.05
BOSS_CLEAN = (0.38, 0.62)
FORGETFUL_FLOOR = 0.55     # memory 0.4's share of battles won on an ordinary level
EARLY_BOSS_FLOOR = 0.33    # ... on a boss level before the level it must reach
WALL_CEILING = 0.05        # ... on a later boss level
BOSS_WIN_TOLERANCE = 0.06  # memory 0.5's share of battles won on a later boss, either side of its aim
SMALL_MISS = 0.015         # below this a level is left as it is: the campaigns' own noise is larger
SMALL_STEP = 0.08          # a level missing by less takes no change of its monster count


def read_table(path):
    with open(path, newline="") as f:
        rows = list(csv.DictReader(f))
    for r in rows:
        r["monsters"] = [m.split(":") for m in r["enemies"].split("|")]
    return rows


def write_table(rows, path):
    with open(path, "w", newline="") as f:
        w = csv.DictWriter(f, fieldnames=FIELDS, lineterminator="\n")
        w.writeheader()
        for r in rows:
            r["enemies"] = "|".join(":".join(m) for m in r["monsters"])
            w.writerow({k: r[k] for k in FIELDS})


def stage_pools(path):
    with open(path, newline="") as f:
        return {int(s["stage"]): s["monsters"].split("|") for s in csv.DictReader(f)}


def key(monsters):
    return "|".join(":".join(m) for m in monsters)


# ---- the changes a level may take ----

def tier(m):
    return TIERS.index(m[2]) if m[2] in TIERS else len(TIERS)


def first_met_here(level, m):
    return FIRST_MEETINGS.get(m[1]) == level


def allowed(level, monsters, boss, own):
    """The rules gen_levels.py enforces, for one level's monsters."""
    if not boss and sum(1 for m in monsters if m[1] in OVER_TIME) > 1:
        return False
    for m in monsters:
        met = FIRST_MEETINGS.get(m[1])
        if met is not None and met > level:
            return False
    for special, met in FIRST_MEETINGS.items():
        if met == level and not any(m[1] == special for m in monsters):
            return False
    escorts = [m for m in monsters if m[2] != "boss"]
    if not boss and 2 * sum(1 for m in escorts if m[0] in own) < len(escorts):
        return False
    least = 1 if boss else 2
    return least <= len(escorts) and len(monsters) <= MOST_MONSTERS + (1 if boss else 0)


def changes(r, own):
    """Every one-step change of a level: (how much harder it makes it, what, the new monsters).
    The difficulty sign is a guess that steers the search; the campaigns decide."""
    level, boss, turns = int(r["level"]), r["boss"] == "yes", r["mode"] == "Turns"
    base = r["monsters"]
    out = []

    def add(sign, what, monsters):
        if allowed(level, monsters, boss, own) and key(monsters) != key(base):
            out.append((sign, what, monsters))

    for i, m in enumerate(base):
        if m[2] == "boss":
            continue
        # The first monster of a moves level sets every monster's share of the limit.
        up = -1 if (turns and i == 0 and len(base) > 1) else 1
        if tier(m) + 1 < len(TIERS):
            n = [list(x) for x in base]
            n[i][2] = TIERS[tier(m) + 1]
            add(up, f"monster {i + 1} to tier {n[i][2]}", n)
        if tier(m) > 0:
            n = [list(x) for x in base]
            n[i][2] = TIERS[tier(m) - 1]
            add(-up, f"monster {i + 1} to tier {n[i][2]}", n)
    escorts = [i for i, m in enumerate(base) if m[2] != "boss"]
    template = own[level % len(own)]
    for at in range(0, len(base) + 1):
        if boss and at == len(base):
            continue  # the boss comes last
        if turns and at == 0:
            continue  # the first monster keeps setting the limit
        n = [list(x) for x in base]
        n.insert(at, [template, "None", "two"])
        add(2, f"one monster more at place {at + 1}", n)
    for i in escorts:
        if first_met_here(level, base[i]) or (turns and i == 0):
            continue
        n = [list(x) for x in base]
        gone = n.pop(i)
        add(-2, f"one monster less ({':'.join(gone)})", n)
    for a in escorts:
        for b in escorts:
            if a < b and (not turns or a > 0):
                n = [list(x) for x in base]
                n[a], n[b] = n[b], n[a]
                add(0, f"monsters {a + 1} and {b + 1} change places", n)
    for i, m in enumerate(base):
        if m[1] in SKILLS and not first_met_here(level, m):
            for s in SKILLS + ("None",):
                if s != m[1]:
                    n = [list(x) for x in base]
                    n[i][1] = s
                    # Mud is the kindest skill to a short memory, Ice and Swap the harshest.
                    sign = -1 if s in ("Mud", "None") else (1 if m[1] == "Mud" else 0)
                    add(sign, f"monster {i + 1} {m[1]} to {s}", n)
        if m[1] in OVER_TIME and not first_met_here(level, m):
            for j, other in enumerate(base):
                if j != i and other[1] == "None":
                    n = [list(x) for x in base]
                    n[j][1], n[i][1] = m[1], "None"
                    add(0, f"{m[1]} moved from monster {i + 1} to {j + 1}", n)
    return out


# ---- aims and scores ----

def clean_aims(targets, bosses, end):
    band_of = {}
    for t in targets:
        if t["measure"] == "clean_mean" and abs(t["memory"] - 0.6) < 1e-9:
            lo = t["low"]
            hi = t["high"] if t["high"] is not None else min(1.0, t["low"] + 0.08)
            for lv in range(t["levels"][0], t["levels"][1] + 1):
                band_of[lv] = (lo, hi)
    out = {}
    for lv in range(1, end + 1):
        lo, hi = band_of.get(lv, band_of.get(lv + 1, (0.9, 0.98)))
        mid = (lo + hi) / 2
        out[lv] = min(0.95, mid + 0.05) if lv - 1 in bosses else min(0.95, mid)
    return out


def target(targets, measure, memory):
    return next((t for t in targets if t["measure"] == measure and abs(t["memory"] - memory) < 1e-9), None)


def battle_wins(campaign):
    """Per level: (players who reached it, the share of their battles won)."""
    out = {}
    for p in campaign["players"]:
        for lv in p["levels"]:
            n, won, battles = out.get(lv["level"], (0, 0, 0))
            out[lv["level"]] = (n + 1, won + (1 if lv["won"] else 0), battles + lv["attempts"])
    return {lv: (n, won / battles) for lv, (n, won, battles) in out.items()}


def stalls(campaign):
    out = {}
    for p in campaign["players"]:
        if p["stalled_at"]:
            out[p["stalled_at"]] = out.get(p["stalled_at"], 0) + 1
    return out


def score(lv, campaigns, aims, bosses, reach_level, boss_win_aim, limits, tolerance=ORDINARY_TOLERANCE,
          early_boss_floor=EARLY_BOSS_FLOOR):
    """(how far the level is from its aims, which way it should move: +1 harder, -1 easier,
    0 sideways)."""
    by = {round(c["players"][0]["memory"], 3): c for c in campaigns}
    row = by[0.6]["rows"].get(lv)
    if not row or row["reached"] < 10:
        return 0.0, 0
    clean = row["clean"]
    wins = {m: c["wins"].get(lv) for m, c in by.items()}
    stalled = {m: c["stalls"].get(lv, 0) for m, c in by.items()}
    miss, harder, easier = 0.0, 0.0, 0.0

    def too(easy, amount):
        nonlocal miss, harder, easier
        if amount > 0:
            miss += amount
            if easy:
                harder += amount
            else:
                easier += amount

    if lv in bosses:
        too(True, clean - BOSS_CLEAN[1])
        too(False, BOSS_CLEAN[0] - clean)
        w4 = wins.get(0.4)
        if lv < reach_level:
            if w4 and w4[0] >= 10:
                too(False, 2 * (early_boss_floor - w4[1]))
        else:
            w5 = wins.get(0.5)
            if w5 and w5[0] >= 10:
                too(True, w5[1] - boss_win_aim - BOSS_WIN_TOLERANCE)
                too(False, boss_win_aim - BOSS_WIN_TOLERANCE - w5[1])
            if w4 and w4[0] >= 5:
                too(True, w4[1] - WALL_CEILING)
            c7 = by.get(0.7, {}).get("rows", {}).get(lv)
            if c7:
                too(False, 0.6 - c7["clean"])
    else:
        lo, hi = limits["clean_level"]
        too(True, max(clean - aims[lv] - tolerance, clean - hi))
        too(False, max(aims[lv] - tolerance - clean, lo - clean))
        w4 = wins.get(0.4)
        if w4 and w4[0] >= 10:
            too(False, FORGETFUL_FLOOR - w4[1])
        for m in (0.4, 0.5, 0.6):
            too(False, 0.1 * stalled.get(m, 0))
    too(False, (row["defeats"] - limits["defeats"]) / 4)
    too(False, (row["p95"] - limits["p95"]) / 10)
    if miss < SMALL_MISS:
        return 0.0, 0
    if harder and easier:
        return miss, 0
    return miss, (1 if harder else -1)


def limits_of(targets):
    lim = {"clean_level": (0.5, 0.98), "defeats": 2.0, "p95": 6}
    for t in targets:
        if t["measure"] == "clean_level":
            lim["clean_level"] = (t["low"], t["high"])
        if t["measure"] == "defeats":
            lim["defeats"] = t["high"]
        if t["measure"] == "p95_battles":
            lim["p95"] = t["high"]
    return lim


def boss_win_aim(targets, bosses, reach_level):
    """Memory 0.5's share of battles won on each later boss level that lets the middle of its
    finishing band through them all, ten battles a level."""
    band = target(targets, "finished", 0.5)
    if not band or band["low"] is None or band["high"] is None:
        return 0.3
    later = [b for b in bosses if b >= reach_level]
    through = (band["low"] + band["high"]) / 2
    stall_each = 1 - through ** (1 / max(1, len(later)))
    return 1 - stall_each ** (1 / 10)


# ---- campaigns ----

def run_campaign(sim, assets, policy, memory, seed, players, jobs, out, levels=None):
    cmd = cc.campaign_command(sim, policy, memory, policy.get("shop", "cards"), players, seed, jobs, levels)
    cc.play_campaign(cmd, out, assets)
    return load_campaign(out)


def load_campaign(path):
    players = cc.read_campaign(path)
    c = {"path": path, "players": players, "rows": cc.curve(players), "label": cc.label(players)}
    # Read once a round by every level's score.
    c["wins"], c["stalls"] = battle_wins(c), stalls(c)
    return c


def misses_of(targets, campaigns, bosses, stages):
    out = []
    for t in targets:
        for c in campaigns:
            if abs(c["players"][0]["memory"] - t["memory"]) < 1e-9:
                shown, outside = cc.measure(t, c["players"], c["rows"], bosses, stages)
                if outside:
                    out.append(f"{t['measure']} {t['levels'][0]}-{t['levels'][1]} memory {t['memory']:g}: "
                               f"{shown}; outside: {', '.join(outside)}")
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("sim")
    ap.add_argument("assets", help="a built assets folder (copied; the level records are rewritten in the copy)")
    ap.add_argument("--levels", default=os.path.join(HERE, "levels.csv"))
    ap.add_argument("--targets", default=os.path.join(HERE, "curve_targets.csv"))
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--players", type=int, default=100)
    ap.add_argument("--rounds", type=int, default=30)
    ap.add_argument("--jobs", type=int, default=6)
    ap.add_argument("--tolerance", type=float, default=ORDINARY_TOLERANCE,
                    help="how far an ordinary level's clean share may be from its aim")
    ap.add_argument("--early-boss-floor", type=float, default=EARLY_BOSS_FLOOR,
                    help="memory 0.4's least share of battles won on a boss level before the level it must reach")
    ap.add_argument("--keep", help="folder to keep each round's campaigns in")
    a = ap.parse_args()

    policy, targets = cc.read_targets(a.targets)
    pools = stage_pools(os.path.join(HERE, "stages.csv"))
    rows = read_table(a.levels)
    reach = target(targets, "reached", 0.4)
    reach_level = reach["levels"][0] if reach else 0
    limits = limits_of(targets)
    draw = random.Random(a.seed)
    # Per level: every version played -> its score; the best one is where the next change starts.
    seen = {int(r["level"]): {} for r in rows}
    scratch = tempfile.mkdtemp(prefix="tune_levels-")
    assets = os.path.join(scratch, "assets")
    shutil.copytree(a.assets, assets)
    table = os.path.join(scratch, "levels.csv")
    folder = a.keep or scratch
    os.makedirs(folder, exist_ok=True)
    started = time.time()
    best_rows = [dict(r, monsters=[list(m) for m in r["monsters"]]) for r in rows]
    try:
        for round_ in range(1, a.rounds + 1):
            write_table(rows, table)
            subprocess.run([sys.executable, os.path.join(HERE, "gen_levels.py"), "--levels", table, "--out", assets],
                           check=True, stdout=subprocess.DEVNULL)
            bosses = cc.boss_levels(assets)
            stages = cc.load_stages(assets)
            end = cc.road_end(stages)
            aims = clean_aims(targets, bosses, end)
            win_aim = boss_win_aim(targets, bosses, reach_level)
            full = round_ % 4 == 0 or round_ == a.rounds
            memories = (0.6, 0.5, 0.4, 0.7) if full else (0.6, 0.5, 0.4)
            campaigns = [run_campaign(a.sim, assets, policy, m, a.seed, a.players if m != 0.7 else max(40, a.players // 2),
                                      a.jobs, os.path.join(folder, f"round{round_}_h{str(m).replace('.', '')}.json"))
                         for m in memories]
            misses = misses_of(targets, campaigns, bosses, stages)
            print(f"round {round_} ({time.time() - started:.0f} s, memories {', '.join(str(m) for m in memories)}): "
                  f"{len(misses)} target(s) missed", flush=True)
            for m in misses:
                print(f"  missed: {m}")
            first_boss = min(bosses) if bosses else 1
            log = []
            for r in rows:
                lv = int(r["level"])
                if lv < first_boss:
                    continue
                s, way = score(lv, campaigns, aims, bosses, reach_level, win_aim, limits, a.tolerance,
                               a.early_boss_floor)
                versions = seen[lv]
                versions[key(r["monsters"])] = (s, [list(m) for m in r["monsters"]])
                if s == 0:
                    continue
                best_key = min(versions, key=lambda k: (versions[k][0], k))
                base = dict(r, monsters=[list(m) for m in versions[best_key][1]])
                options = [c for c in changes(base, pools[int(r["stage"])]) if key(c[2]) not in versions
                           and (s >= SMALL_STEP or abs(c[0]) < 2)]
                ahead = [c for c in options if (c[0] > 0 if way > 0 else c[0] < 0 if way < 0 else c[0] == 0)]
                sideways = [c for c in options if c[0] == 0]
                pick = ahead or sideways or options
                if not pick:
                    r["monsters"] = base["monsters"]
                    continue
                sign, what, monsters = pick[draw.randrange(len(pick))]
                r["monsters"] = monsters
                way_text = {1: "harder", -1: "easier", 0: "sideways"}[way]
                log.append(f"level {lv}: {way_text} (off by {s:.2f}; from its best, {versions[best_key][0]:.2f}): {what} "
                           f"({level_version.short(r['mode'], monsters)})")
            for line in log:
                print(f"  {line}")
            # The table written is every level's best version so far.
            for r, b in zip(rows, best_rows):
                versions = seen[int(r["level"])]
                if versions:
                    best_key = min(versions, key=lambda k: (versions[k][0], k))
                    b["monsters"] = [list(m) for m in versions[best_key][1]]
            write_table(best_rows, a.levels)
            sys.stdout.flush()
            if not misses and full:
                print("every target holds on the tuning seeds")
                write_table(rows, a.levels)
                break
        print(f"wrote {a.levels} after {time.time() - started:.0f} s")
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
