#!/usr/bin/env python3
"""Tunes the level table towards the curve targets from campaign runs.

  scripts/tune_levels.py build/release/src/app/lumora-sim build/release/assets \\
      [--seed 1] [--players 60] [--iterations 12] [--jobs 6] [--levels scripts/levels.csv]

Each round writes the level records of the table into a scratch copy of the assets, plays the
campaigns of the target table's policy (memory 0.6, 0.5 and 0.4 every round; 0.7 as well every
fourth round and at the end) on the tuning seeds, reads the curve (campaign_curve.py) and
proposes for every level outside its aim one change of content, the smallest that moves it the
right way:

  harder: the weakest escort one tier up (in a moves level never past the first monster, whose
          tier sets the limit), else one monster more (tier two, the stage's own, no special);
  easier: the strongest escort one tier down (in a moves level not the first), else one monster
          less (never the one a special is first met on), else the level's status effect moved
          to its last monster.

A level's aim is the middle of its stage's band for memory 0.6 (a level after a boss a little
above it, a boss level below it by more than the gap the targets ask), and it is moved when its
clean share is off the aim by more than the tolerance, when it is outside the per-level bands, has
too many defeats or a 95th percentile too high, or when players of memory 0.5 or 0.4 stall on it
and it is not a boss level. When memory 0.5 finishes the road too seldom, the boss level that
stalls the most of them is eased; too often, the last boss levels are made harder. When too few
memory 0.4 players reach the level the targets name, the boss levels before it that stall them
are eased. A level eased for a stall is not made harder again in the same run. The monsters'
figures and the limits stay the game's: only which monsters, their tiers, and where the specials
are change. The tuner stops when every target holds on the tuning seeds or after --iterations
rounds, and writes the table after every round (the designer reviews the diff). The same seeds,
players and table give the same proposals: the campaigns' figures depend only on their seeds,
never on --jobs. With --keep DIR every round's campaigns are kept there, and --replay N takes
rounds 1 to N from DIR instead of playing them again (the campaigns of those rounds only: the
same proposals follow, so an interrupted run goes on where it stopped).
"""
import argparse
import csv
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import campaign_curve as cc  # noqa: E402

TIERS = ["one", "two", "three", "four"]
FIELDS = ["level", "stage", "mode", "boss", "enemies", "note"]
# The level where each special is first met (gen_levels.py checks the same).
FIRST_MEETINGS = {"Ice": 2, "Mud": 3, "Swap": 5, "Poison": 8, "Bleeding": 11, "Wither": 15}
OVER_TIME = ("Poison", "Bleeding", "Wither")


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


# ---- one change of content ----

def escorts(r):
    """Places of the monsters whose tier may move: every one but the boss, and in a moves level
    every one but the first."""
    first = 1 if r["mode"] == "Turns" else 0
    return [i for i, m in enumerate(r["monsters"]) if m[2] != "boss" and i >= first]


def tier(m):
    return TIERS.index(m[2]) if m[2] in TIERS else len(TIERS)


def harder(r, pools):
    places = escorts(r)
    cap = tier(r["monsters"][0]) if r["mode"] == "Turns" else len(TIERS) - 1
    movable = [i for i in places if tier(r["monsters"][i]) < cap]
    if movable:
        i = min(movable, key=lambda i: (tier(r["monsters"][i]), -i))
        r["monsters"][i][2] = TIERS[tier(r["monsters"][i]) + 1]
        return f"monster {i + 1} to tier {r['monsters'][i][2]}"
    if len(r["monsters"]) < 4:
        own = pools[int(r["stage"])]
        template = own[int(r["level"]) % len(own)]
        new = [template, "None", "two" if r["mode"] != "Turns" else "one"]
        at = len(r["monsters"]) - 1 if r["boss"] == "yes" else len(r["monsters"])
        r["monsters"].insert(at, new)
        return f"one monster more ({':'.join(new)})"
    return None


def first_met_here(r, m):
    return FIRST_MEETINGS.get(m[1]) == int(r["level"])


def easier(r, pools):
    places = escorts(r)
    movable = [i for i in places if 0 < tier(r["monsters"][i]) < len(TIERS)]
    if movable:
        i = max(movable, key=lambda i: (tier(r["monsters"][i]), -i))
        r["monsters"][i][2] = TIERS[tier(r["monsters"][i]) - 1]
        return f"monster {i + 1} to tier {r['monsters'][i][2]}"
    least = 2  # two monsters, or a boss and one escort
    removable = [i for i in places if not first_met_here(r, r["monsters"][i])]
    if len(r["monsters"]) > least and removable:
        # A monster of an earlier land first, so that the stage's own stay the most.
        own = pools[int(r["stage"])]
        i = max(removable, key=lambda i: (r["monsters"][i][0] not in own, i))
        gone = r["monsters"].pop(i)
        return f"one monster less ({':'.join(gone)})"
    # The status effect on the party from the last monster: it runs for fewer turns.
    last = len(r["monsters"]) - 1
    for i, m in enumerate(r["monsters"][:last]):
        if m[1] in OVER_TIME and not first_met_here(r, m) and r["monsters"][last][1] == "None" \
                and r["monsters"][last][2] != "boss":
            r["monsters"][last][1], m[1] = m[1], "None"
            return f"{r['monsters'][last][1]} moved from monster {i + 1} to the last"
    return None


# ---- aims ----

def aims(targets, bosses, stages, end):
    """The clean share each level aims at for memory 0.6."""
    band_of = {}
    for t in targets:
        if t["measure"] == "clean_mean" and abs(t["memory"] - 0.6) < 1e-9:
            lo, hi = t["low"], t["high"] if t["high"] is not None else min(1.0, t["low"] + 0.08)
            for lv in range(t["levels"][0], t["levels"][1] + 1):
                band_of[lv] = (lo, hi)
    boss_band = next(((t["low"], t["high"]) for t in targets if t["measure"] == "boss_clean"), (0.3, 0.7))
    gap = next((t["low"] for t in targets if t["measure"] == "boss_gap"), 0.15)
    out = {}
    for lv in range(1, end + 1):
        lo, hi = band_of.get(lv, band_of.get(lv + 1, (0.9, 0.98)))
        mid = (lo + hi) / 2
        if lv in bosses:
            out[lv] = max(boss_band[0] + 0.08, min((boss_band[0] + boss_band[1]) / 2, mid - gap - 0.08))
        elif lv - 1 in bosses:
            out[lv] = min(0.96, mid + 0.06)
        else:
            out[lv] = min(0.96, mid)
    return out


def per_level_limits(targets):
    lim = {"clean_level": (0.5, 0.98, 11), "defeats": 2.0, "p95": 6}
    for t in targets:
        if t["measure"] == "clean_level":
            lim["clean_level"] = (t["low"], t["high"], t["levels"][0])
        if t["measure"] == "defeats":
            lim["defeats"] = t["high"]
        if t["measure"] == "p95_battles":
            lim["p95"] = t["high"]
    return lim


# ---- campaigns ----

def run_campaign(sim, assets, policy, memory, seed, players, jobs, out):
    env = dict(os.environ, LUMORA_ASSETS_DIR=assets)
    cmd = [sim, "--campaign", "--runs", str(players), "--strategy", policy.get("strategy", "human"), "--memory",
           str(memory), "--attempts", policy.get("attempts", "10"), "--continues", policy.get("continues", "videos"),
           "--shop", policy.get("shop", "cards"), "--seed", str(seed), "--jobs", str(jobs), "--json"]
    with open(out, "w") as f:
        subprocess.run(cmd, stdout=f, stderr=subprocess.DEVNULL, env=env, check=False)
    players_ = cc.read_campaign(out)
    return {"path": out, "players": players_, "rows": cc.curve(players_), "label": cc.label(players_)}


def stalls(campaign):
    out = {}
    for p in campaign["players"]:
        if p["stalled_at"]:
            out[p["stalled_at"]] = out.get(p["stalled_at"], 0) + 1
    return out


def propose(rows, campaigns, targets, bosses, stages, pools, flips, last_move, tolerance, walls):
    by_memory = {round(c["players"][0]["memory"], 3): c for c in campaigns}
    c06 = by_memory[0.6]
    end = cc.road_end(stages)
    aim = aims(targets, bosses, stages, end)
    lim = per_level_limits(targets)
    moves = {}
    for lv, r06 in c06["rows"].items():
        if r06["reached"] < 10:
            continue
        clean = r06["clean"]
        want = 0
        tol = tolerance * (1 + 0.5 * flips.get(lv, 0))
        if clean > aim[lv] + tol:
            want = 1
        elif clean < aim[lv] - tol:
            want = -1
        lo, hi, first = lim["clean_level"]
        if lv not in bosses and lv >= first:
            want = 1 if clean > hi else (-1 if clean < lo else want)
        if r06["defeats"] > lim["defeats"] or r06["p95"] > lim["p95"]:
            want = -1
        if want:
            # Far off the aim: two steps at once.
            moves[lv] = want * (2 if abs(clean - aim[lv]) > 0.2 else 1)
    for memory in (0.5, 0.4):
        c = by_memory.get(memory)
        if not c:
            continue
        for lv, n in stalls(c).items():
            if lv not in bosses and n >= 1:
                moves[lv] = min(moves.get(lv, 0), -1)
                walls.add(lv)
    # Forgetful players must get through the first stages: the boss levels before the level
    # they should reach that stall the most of them are eased.
    c04 = by_memory.get(0.4)
    reach = next((t for t in targets if t["measure"] == "reached" and abs(t["memory"] - 0.4) < 1e-9), None)
    if c04 and reach:
        goal = reach["levels"][0]
        n = sum(1 for p in c04["players"] if any(lv["level"] >= goal for lv in p["levels"]))
        if n / len(c04["players"]) < reach["low"]:
            for lv, k in stalls(c04).items():
                if lv in bosses and lv < goal and k >= 0.05 * len(c04["players"]):
                    moves[lv] = min(moves.get(lv, 0), -2 if k >= 0.15 * len(c04["players"]) else -1)
                    walls.add(lv)
    c05 = by_memory.get(0.5)
    if c05:
        share = cc.finished(c05["players"], stages) / len(c05["players"])
        band = next((t for t in targets if t["measure"] == "finished" and abs(t["memory"] - 0.5) < 1e-9), None)
        if band and band["low"] is not None and share < band["low"]:
            at_boss = {lv: n for lv, n in stalls(c05).items() if lv in bosses}
            if at_boss:
                worst = max(at_boss, key=lambda lv: (at_boss[lv], lv))
                moves[worst] = min(moves.get(worst, 0), -1)
                walls.add(worst)
        if band and band["high"] is not None and share > band["high"]:
            for lv in sorted(bosses)[-2:]:
                if lv in c06["rows"] and c06["rows"][lv]["clean"] > 0.4:
                    moves[lv] = max(moves.get(lv, 0), 1)
    log = []
    for lv in sorted(moves):
        r = rows[lv - 1]
        direction = moves[lv]
        # A level once eased because it stalled forgetful players is never made harder again.
        if direction > 0 and lv in walls:
            continue
        if last_move.get(lv) and (last_move[lv] > 0) != (direction > 0):
            flips[lv] = flips.get(lv, 0) + 1
        last_move[lv] = direction
        done = []
        for _ in range(abs(direction)):
            what = harder(r, pools) if direction > 0 else easier(r, pools)
            if what:
                done.append(what)
        if done:
            clean = c06["rows"][lv]["clean"]
            log.append(f"level {lv}: {'harder' if direction > 0 else 'easier'} (clean {100 * clean:.0f} %, aim "
                       f"{100 * aim[lv]:.0f} %): {'; '.join(done)}")
    return log


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("sim")
    ap.add_argument("assets", help="a built assets folder (copied; the level records are rewritten in the copy)")
    ap.add_argument("--levels", default=os.path.join(HERE, "levels.csv"))
    ap.add_argument("--targets", default=os.path.join(HERE, "curve_targets.csv"))
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--players", type=int, default=60)
    ap.add_argument("--iterations", type=int, default=12)
    ap.add_argument("--jobs", type=int, default=6)
    ap.add_argument("--tolerance", type=float, default=0.07)
    ap.add_argument("--keep", help="folder to keep each round's campaigns in")
    ap.add_argument("--replay", type=int, default=0, help="rounds to take from the campaigns kept in --keep")
    a = ap.parse_args()

    policy, targets = cc.read_targets(a.targets)
    pools = stage_pools(os.path.join(HERE, "stages.csv"))
    rows = read_table(a.levels)
    scratch = tempfile.mkdtemp(prefix="tune_levels-")
    assets = os.path.join(scratch, "assets")
    shutil.copytree(a.assets, assets)
    table = os.path.join(scratch, "levels.csv")
    flips, last_move, walls = {}, {}, set()
    started = time.time()
    try:
        for round_ in range(1, a.iterations + 1):
            write_table(rows, table)
            subprocess.run([sys.executable, os.path.join(HERE, "gen_levels.py"), "--levels", table, "--out", assets],
                           check=True, stdout=subprocess.DEVNULL)
            bosses = cc.boss_levels(assets)
            stages = cc.load_stages(assets)
            full = round_ % 4 == 0 or round_ == a.iterations
            memories = (0.6, 0.5, 0.4, 0.7) if full else (0.6, 0.5, 0.4)
            folder = a.keep or scratch
            os.makedirs(folder, exist_ok=True)

            def kept(m):
                return os.path.join(folder, f"round{round_}_h{str(m).replace('.', '')}.json")

            if round_ <= a.replay:
                memories = [m for m in (0.6, 0.5, 0.7, 0.4) if os.path.exists(kept(m))]
                full = len(memories) == 4
                campaigns = []
                for m in memories:
                    players_ = cc.read_campaign(kept(m))
                    campaigns.append({"path": kept(m), "players": players_, "rows": cc.curve(players_),
                                      "label": cc.label(players_)})
            else:
                campaigns = [run_campaign(a.sim, assets, policy, m, a.seed, a.players, a.jobs, kept(m))
                             for m in memories]
            misses = []
            for t in targets:
                for c in campaigns:
                    if abs(c["players"][0]["memory"] - t["memory"]) < 1e-9:
                        shown, outside = cc.measure(t, c["players"], c["rows"], bosses, stages)
                        if outside:
                            misses.append(f"{t['measure']} {t['levels'][0]}-{t['levels'][1]} memory {t['memory']:g}: "
                                          f"{shown}; outside: {', '.join(outside)}")
            print(f"round {round_} ({time.time() - started:.0f} s, memories {', '.join(str(m) for m in memories)}): "
                  f"{len(misses)} target(s) missed", flush=True)
            for m in misses:
                print(f"  missed: {m}")
            if not misses and full:
                print("every target holds on the tuning seeds")
                break
            log = propose(rows, campaigns, targets, bosses, stages, pools, flips, last_move, a.tolerance, walls)
            for line in log:
                print(f"  {line}")
            write_table(rows, a.levels)
            sys.stdout.flush()
        write_table(rows, a.levels)
        print(f"wrote {a.levels} after {time.time() - started:.0f} s")
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
