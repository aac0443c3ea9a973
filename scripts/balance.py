#!/usr/bin/env python3
"""Plays every shipped level with lumora-sim (perfect, and human with memory 0.6, 100 battles
each) and prints the Markdown table of docs/balance.md. Levels run side by side, one process
each; the figures do not depend on that, only on the seeds.

usage: scripts/balance.py SIM_BINARY ASSETS_DIR [--runs N] [--jobs J] > table.md
"""
import argparse
import concurrent.futures
import glob
import json
import os
import re
import subprocess

MODES = {0: "None", 1: "Timed", 2: "Turns"}
STRATEGIES = [("perfect", []), ("human", ["--memory", "0.6"])]


def mode_name(mode):
    return MODES.get(mode, "?") if isinstance(mode, int) else str(mode)


def levels(assets):
    found = []
    for path in glob.glob(os.path.join(assets, "Levels", "Stage_*", "Level_*.json")):
        stage = int(re.search(r"Stage_(\d+)", path).group(1))
        with open(path) as f:
            record = json.load(f)
        found.append((record["level"], stage, record))
    return sorted(found, key=lambda t: t[0])


def play(sim, assets, level, strategy, extra, runs):
    cmd = [sim, "--level", str(level), "--runs", str(runs), "--seed", "1", "--strategy", strategy, "--json"] + extra
    env = dict(os.environ, LUMORA_ASSETS_DIR=assets)
    out = subprocess.run(cmd, check=True, capture_output=True, text=True, env=env).stdout
    return json.loads(out.strip().splitlines()[-1])["summary"][0]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("sim")
    ap.add_argument("assets")
    ap.add_argument("--runs", type=int, default=100)
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    a = ap.parse_args()
    todo = levels(a.assets)
    with concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
        jobs = {(lvl, s): pool.submit(play, a.sim, a.assets, lvl, s, extra, a.runs)
                for lvl, _, _ in todo for s, extra in STRATEGIES}
        results = {k: f.result() for k, f in jobs.items()}
    print("| Level | Stage | Mode | Boss | Enemies | perfect win rate | perfect stars | perfect turns "
          "| human 0.6 win rate | human 0.6 stars | human 0.6 turns | human 0.6 losses (hp/time/turns/timeout) |")
    print("|---|---|---|---|---|---|---|---|---|---|---|---|")
    for lvl, stage, record in todo:
        p, h = results[(lvl, "perfect")], results[(lvl, "human")]
        o = h["outcomes"]
        print(f"| {lvl} | {stage} | {mode_name(record.get('gameMode', 0))} | "
              f"{'yes' if record.get('bossLevel') else ''} | {len(record.get('enemies', []))} | "
              f"{p['win_rate'] * 100:.0f}% | {p['mean_stars']:.2f} | {p['mean_turns']:.1f} | "
              f"{h['win_rate'] * 100:.0f}% | {h['mean_stars']:.2f} | {h['mean_turns']:.1f} | "
              f"{o['lose-hp']}/{o['lose-time']}/{o['lose-turns']}/{o['timeout']} |")
    bad = sum(r["battles_with_violations"] for r in results.values())
    print(f"\nBattles with an invariant violation: {bad}.")


if __name__ == "__main__":
    main()
