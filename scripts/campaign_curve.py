#!/usr/bin/env python3
"""The difficulty curve of the road from lumora-sim campaigns: a Markdown table per level and
an SVG plot of the attempts each level took.

  lumora-sim --campaign --runs 100 --strategy human --memory 0.6 --json > human06.json
  scripts/campaign_curve.py human06.json [--svg docs/campaign_human06.svg] [--title TEXT] > table.md

Reads the last line of the simulator's output ({"campaign": [...]}, one object per player) and
the level records (for the boss levels) from --assets (default: the repository's assets/).
A level's attempts are the battles it took a player who reached it, retries counted; a player
who stalled there counts with the attempts made. The 95th percentile is over the players who
reached the level. Defeats are the battles a player lost on the level, those continued by the
lose popup's offer included: a level can take one attempt and still cost continues. Per stage it
prints the mean of the levels other than the boss levels and where each boss level stands.
Exit status 1 when --check is given and a target is missed: every level at most 3 attempts on
average, the 95th percentile at most 8, no player stalled, and every boss level a peak (more
defeats than the mean of its stage's other levels, the stage's last boss level above every
other level of the stage).
"""
import argparse
import glob
import json
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def boss_levels(assets):
    bosses = set()
    for path in glob.glob(os.path.join(assets, "Levels", "Stage_*", "Level_*.json")):
        with open(path) as f:
            record = json.load(f)
        if record.get("bossLevel"):
            bosses.add(record["level"])
    return bosses


def percentile(values, q):
    values = sorted(values)
    if not values:
        return 0
    # Nearest rank: the smallest value with at least q of the players at or below it.
    rank = max(1, math.ceil(q * len(values)))
    return values[rank - 1]


def curve(players):
    per_level = {}
    for p in players:
        for lv in p["levels"]:
            per_level.setdefault(lv["level"], []).append(lv)
    rows = []
    for level in sorted(per_level):
        plays = per_level[level]
        attempts = [lv["attempts"] for lv in plays]
        rows.append({
            "level": level,
            "reached": len(plays),
            "won": sum(1 for lv in plays if lv["won"]),
            "mean": sum(attempts) / len(attempts),
            "p95": percentile(attempts, 0.95),
            "max": max(attempts),
            "continues": sum(lv["continues"] for lv in plays) / len(plays),
            "defeats": sum(lv["continues"] + lv["attempts"] - (1 if lv["won"] else 0) for lv in plays) / len(plays),
            "stars": (sum(lv["stars"] for lv in plays if lv["won"]) / max(1, sum(1 for lv in plays if lv["won"]))),
        })
    return rows


def stage_of(level, stages):
    for number, first, last in stages:
        if first <= level <= last:
            return number
    return 0


def load_stages(assets):
    with open(os.path.join(assets, "Levels", "Stages.json")) as f:
        return [(s["stage"], s["firstLevel"], s["lastLevel"]) for s in json.load(f)["stages"]]


def peaks(rows, bosses, stages):
    """Per stage: (stage, mean defeats of the other levels, the highest other level and its
    defeats, [(boss level, defeats)], whether every boss level is a peak)."""
    out = []
    for number, first, last in stages:
        mine = [r for r in rows if first <= r["level"] <= last]
        if not mine:
            continue
        others = [r for r in mine if r["level"] not in bosses]
        boss_rows = [r for r in mine if r["level"] in bosses]
        mean = sum(r["defeats"] for r in others) / max(1, len(others))
        top = max(others, key=lambda r: r["defeats"]) if others else None
        ok = all(b["defeats"] > mean for b in boss_rows)
        if boss_rows and top and boss_rows[-1]["level"] == last:
            ok = ok and boss_rows[-1]["defeats"] > top["defeats"]
        out.append((number, mean, top, [(b["level"], b["defeats"]) for b in boss_rows], ok))
    return out


def svg(rows, bosses, title, width=1100, height=360):
    left, right, top, bottom = 50, 20, 40, 40
    last = max(r["level"] for r in rows)
    ymax = max(8, max(r["p95"] for r in rows))
    sx = (width - left - right) / max(1, last)
    sy = (height - top - bottom) / ymax

    def x(level):
        return left + (level - 0.5) * sx

    def y(v):
        return height - bottom - v * sy

    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'font-family="sans-serif" font-size="12">',
           f'<rect width="{width}" height="{height}" fill="#F1E3C2"/>',
           f'<text x="{left}" y="22" font-size="15" fill="#3A2A1A">{title}</text>']
    for v in range(0, ymax + 1):
        out.append(f'<line x1="{left}" x2="{width - right}" y1="{y(v):.1f}" y2="{y(v):.1f}" stroke="#C9A227" '
                   f'stroke-opacity="{0.6 if v in (3, 8) else 0.2}"/>')
        out.append(f'<text x="{left - 8}" y="{y(v) + 4:.1f}" text-anchor="end" fill="#3A2A1A">{v}</text>')
    for level in range(20, last + 1, 20):
        out.append(f'<line x1="{x(level) + sx / 2:.1f}" x2="{x(level) + sx / 2:.1f}" y1="{top}" '
                   f'y2="{height - bottom}" stroke="#3A2A1A" stroke-opacity="0.25"/>')
    for r in rows:
        colour = "#B3122E" if r["level"] in bosses else "#1F3478"
        out.append(f'<rect x="{x(r["level"]) - sx * 0.4:.1f}" y="{y(r["mean"]):.1f}" width="{sx * 0.8:.1f}" '
                   f'height="{r["mean"] * sy:.1f}" fill="{colour}"/>')
        out.append(f'<circle cx="{x(r["level"]):.1f}" cy="{y(r["p95"]):.1f}" r="2.5" fill="#E8B13A" stroke="#3A2A1A" '
                   f'stroke-width="0.5"/>')
    # Battles a player fought on the level, continued ones counted: where the continue hides a
    # peak from the attempts, this line still shows it.
    points = " ".join(f"{x(r['level']):.1f},{y(min(ymax, 1 + r['defeats'])):.1f}" for r in rows)
    out.append(f'<polyline points="{points}" fill="none" stroke="#2E6B3A" stroke-width="1.2"/>')
    for level in [1] + list(range(20, last + 1, 20)):
        out.append(f'<text x="{x(level):.1f}" y="{height - bottom + 16}" text-anchor="middle" fill="#3A2A1A">{level}</text>')
    out.append(f'<text x="{width - right}" y="{height - 8}" text-anchor="end" fill="#3A2A1A">bars: mean attempts '
               f'(red: boss levels) - dots: 95th percentile - green line: battles fought, continues '
               f'counted - lines at 3 and 8 attempts</text>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("campaign_json")
    ap.add_argument("--assets", default=os.path.join(HERE, "..", "assets"))
    ap.add_argument("--svg")
    ap.add_argument("--title", default="Attempts per level")
    ap.add_argument("--check", action="store_true")
    a = ap.parse_args()
    with open(a.campaign_json) as f:
        last = f.read().strip().splitlines()[-1]
    players = json.loads(last)["campaign"]
    rows = curve(players)
    bosses = boss_levels(a.assets)
    stalled = [p["stalled_at"] for p in players if p["stalled_at"]]
    print(f"{len(players)} players; finished the road: {len(players) - len(stalled)}; "
          f"stalled at: {', '.join(str(s) for s in sorted(stalled)) or 'none'}")
    print()
    battles = sum(lv["attempts"] for p in players for lv in p["levels"])
    wins = sum(1 for p in players for lv in p["levels"] if lv["won"])
    print(f"battles: {battles}, won: {wins}; the lowest share of won battles on a level: "
          f"{min(r['won'] / (r['mean'] * r['reached']) for r in rows):.1%}")
    print()
    stages = load_stages(a.assets)
    print("| Stage | Other levels: mean defeats | Highest other level | Boss levels (defeats) | Bosses are the peaks |")
    print("|---|---|---|---|---|")
    peak_rows = peaks(rows, bosses, stages)
    for number, mean, top, boss_list, ok in peak_rows:
        top_text = f"{top['level']} ({top['defeats']:.2f})" if top else "-"
        boss_text = ", ".join(f"{b} ({d:.2f})" for b, d in boss_list)
        print(f"| {number} | {mean:.2f} | {top_text} | {boss_text} | {'yes' if ok else 'no'} |")
    print()
    print("| Level | Stage | Boss | Reached | Won | Mean attempts | 95th pct | Most | Continues a player | "
          "Defeats a player | Mean stars |")
    print("|---|---|---|---|---|---|---|---|---|---|---|")
    for r in rows:
        print(f"| {r['level']} | {stage_of(r['level'], stages)} | {'yes' if r['level'] in bosses else ''} | "
              f"{r['reached']} | {r['won']} | {r['mean']:.2f} | {r['p95']} | {r['max']} | {r['continues']:.2f} | "
              f"{r['defeats']:.2f} | {r['stars']:.2f} |")
    if a.svg:
        with open(a.svg, "w") as f:
            f.write(svg(rows, bosses, a.title))
    if a.check:
        bad = [r["level"] for r in rows if r["mean"] > 3 or r["p95"] > 8]
        flat = [number for number, _, _, _, ok in peak_rows if not ok]
        if bad or stalled or flat:
            print(f"targets missed at levels {bad}, stalls {stalled}, stages whose bosses are not the peaks {flat}",
                  file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
