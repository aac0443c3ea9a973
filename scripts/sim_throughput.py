#!/usr/bin/env python3
"""Throughput of lumora-sim, every configuration measured one after another in one run (the
machine is shared and noisy: compare figures of one run only). Prints a Markdown table.

  - first stage (levels 1-15), 100 battles a level, perfect and human 0.6:
    every frame stepped in full on one process (--no-skip --jobs 1), quiet frames skipped on one
    process (--jobs 1), skipped on every core (--jobs <cores>);
  - one battle's set-up and tear-down: 1,000 battles stopped after 0.05 s of game time;
  - one simulated event: the time of a skipping battle less its set-up, over the frames the
    engine stepped in full (the rest are skipped).

With --before OLDER_SIM_BINARY, every configuration is also run with the older binary, right
before the newer one, so the two columns of figures come from the same minutes of the machine.

usage: scripts/sim_throughput.py SIM_BINARY ASSETS_DIR [--jobs J] [--before OLDER_SIM_BINARY]
"""
import argparse
import os
import re
import subprocess

LINE = re.compile(r"(\d+) battle\(s\), (\d+) frames in ([\d.]+) s wall clock")
FULL = re.compile(r"(\d+) frames? stepped in full")


def run(sim, assets, args):
    env = dict(os.environ, LUMORA_ASSETS_DIR=assets)
    p = subprocess.run([sim] + args, capture_output=True, text=True, env=env)
    if p.returncode != 0:
        raise SystemExit(f"{' '.join(args)} exited {p.returncode}: {p.stderr}")
    m = LINE.search(p.stderr)
    full = FULL.search(p.stderr)
    return int(m.group(1)), int(m.group(2)), float(m.group(3)), int(full.group(1)) if full else None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("sim")
    ap.add_argument("assets")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--before", help="an older lumora-sim, run before each configuration")
    a = ap.parse_args()
    helptext = subprocess.run([a.sim, "--help"], capture_output=True, text=True).stdout
    can_skip = "--no-skip" in helptext
    base = ["--levels", "1-15", "--runs", "100", "--seed", "1"]
    if a.before:
        print("| Strategy | Run | Battles | Frames | Wall s before | Wall s now | Battles/s before | Battles/s now |")
        print("|---|---|---|---|---|---|---|---|")
    else:
        print("| Strategy | Run | Battles | Frames | Wall s | Battles/s | Frames/s |")
        print("|---|---|---|---|---|---|---|")
    skipped = {}
    for strategy, extra in [("perfect", []), ("human", ["--memory", "0.6"])]:
        label = strategy if not extra else f"{strategy} 0.6"
        runs = [("--no-skip --jobs 1", ["--no-skip", "--jobs", "1"] if can_skip else ["--jobs", "1"]),
                ("skipping --jobs 1", ["--jobs", "1"]),
                (f"skipping --jobs {a.jobs}", ["--jobs", str(a.jobs)])]
        for name, flags in runs:
            args = base + ["--strategy", strategy] + extra + flags
            if a.before:
                _, before_frames, before_wall, _ = run(a.before, a.assets, args)
            n, frames, wall, full = run(a.sim, a.assets, args)
            if name == "skipping --jobs 1":
                skipped[label] = (n, wall, full)
            if a.before:
                same = "" if before_frames == frames else f" (before: {before_frames} frames)"
                print(f"| {label} | `{name}` | {n} | {frames}{same} | {before_wall:.2f} | {wall:.2f} | "
                      f"{n / before_wall:.1f} | {n / wall:.1f} |")
            else:
                print(f"| {label} | `{name}` | {n} | {frames} | {wall:.1f} | {n / wall:.1f} | {frames / wall:,.0f} |")
    n, _, wall, _ = run(a.sim, a.assets, ["--level", "1", "--runs", "1000", "--cap-seconds", "0.05", "--jobs", "1"])
    setup = wall / n
    print(f"\nOne battle's set-up and tear-down (`--level 1 --runs 1000 --cap-seconds 0.05 --jobs 1`): "
          f"{setup * 1000:.2f} ms.")
    for label, (n, wall, full) in skipped.items():
        if full:
            per = (wall - n * setup) / full
            print(f"One simulated event, {label}: {(wall - n * setup) / n * 1000:.1f} ms a battle beyond its set-up, "
                  f"{full / n:.0f} frames a battle stepped in full: {per * 1e6:.1f} µs a frame stepped in full.")


if __name__ == "__main__":
    main()
