#!/usr/bin/env python3
"""Soak run: plays about --battles battles over every shipped level with every strategy
(random, perfect, human and greedy-powerups at memory 0.6), each strategy in one lumora-sim run
over --jobs worker processes, and reports battles, outcomes, invariant violations and the wall
clock. Exits 1 when any battle broke an invariant.

usage: scripts/soak.py SIM_BINARY ASSETS_DIR [--battles N] [--jobs J] [--seed S]
"""
import argparse
import glob
import json
import math
import os
import re
import subprocess
import time

STRATEGIES = [("random", []), ("perfect", []), ("human", ["--memory", "0.6"]),
              ("greedy-powerups", ["--memory", "0.6"])]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("sim")
    ap.add_argument("assets")
    ap.add_argument("--battles", type=int, default=100000)
    ap.add_argument("--jobs", type=int, default=10)
    ap.add_argument("--seed", type=int, default=1)
    a = ap.parse_args()
    numbers = sorted(int(re.search(r"Level_(\d+)\.json$", p).group(1))
                     for p in glob.glob(os.path.join(a.assets, "Levels", "Stage_*", "Level_*.json")))
    first, last = numbers[0], numbers[-1]
    runs = math.ceil(a.battles / (len(STRATEGIES) * len(numbers)))
    env = dict(os.environ, LUMORA_ASSETS_DIR=a.assets)
    total = violations = frames = 0
    outcomes = {}
    started = time.monotonic()
    for strategy, extra in STRATEGIES:
        cmd = [a.sim, "--levels", f"{first}-{last}", "--runs", str(runs), "--seed", str(a.seed),
               "--strategy", strategy, "--jobs", str(a.jobs), "--json"] + extra
        t0 = time.monotonic()
        p = subprocess.run(cmd, capture_output=True, text=True, env=env)
        wall = time.monotonic() - t0
        if p.returncode not in (0, 1):
            raise SystemExit(f"soak: {' '.join(cmd)} exited {p.returncode}\n{p.stderr}")
        battles = bad = 0
        for line in p.stdout.splitlines():
            r = json.loads(line)
            if "summary" in r:
                continue
            battles += 1
            frames += r["frames"]
            outcomes[r["outcome"]] = outcomes.get(r["outcome"], 0) + 1
            if r["outcome"] == "timeout":
                replay = " ".join([f"--level {r['level']} --seed {r['seed']} --runs 1 --strategy {strategy}"] + extra)
                print(f"timeout: level {r['level']} seed {r['seed']} {strategy} (replay: {replay})")
            if r["invariant_violations"]:
                bad += 1
                print(f"violation: level {r['level']} seed {r['seed']} {strategy}: {r['invariant_violations']}")
        total += battles
        violations += bad
        print(f"{strategy:16} levels {first}-{last} x {runs} runs: {battles} battles, {bad} with violations, "
              f"{wall:.0f} s, {battles / wall:.0f} battles/s")
    wall = time.monotonic() - started
    print(f"total: {total} battles, {frames} frames ({frames / 60 / 3600:.0f} h of game time), "
          f"{violations} with invariant violations, {wall:.0f} s wall clock over {a.jobs} processes "
          f"({total / wall:.0f} battles/s)")
    print("outcomes: " + ", ".join(f"{k} {v}" for k, v in sorted(outcomes.items())))
    raise SystemExit(1 if violations else 0)


if __name__ == "__main__":
    main()
