#!/usr/bin/env python3
"""The difficulty curve of the road from lumora-sim campaigns, and its check against the targets.

  S=build/release/src/app/lumora-sim
  $S --campaign --runs 60 --strategy human --memory 0.6 --attempts 10 --json > h06.json
  scripts/campaign_curve.py h06.json [h05.json h07.json ...] [--check] [--plots docs/]
                            [--svg docs/campaign_human06.svg] [--targets scripts/curve_targets.csv]

Reads the last line of each file ({"campaign": [...]}, one object per player, with the player's
memory and policy) and the level records (for the boss levels and the stages) from --assets
(default: the repository's assets/). Per campaign it prints how many players finished and where
the others stalled, and a row per level: players who reached it, the share of them who won it at
the first battle without a continue ("clean"), defeats a player (lost battles, continued ones
included), mean attempts, the 95th percentile and the most, the hit points left at the win as a
share of the party's, stars, and stalls. A player who stalled counts with the attempts made.

--check compares the campaigns with the target table (scripts/curve_targets.csv: a row per
target, with the levels and the memory it is measured at, and its band), prints every target
with what was measured and every level that falls outside, and exits with status 1 when one is
missed or has no campaign of its memory to be measured on. --plots DIR draws three SVGs: the
clean share per level with the bands, the players left on the road by memory, and the coins and
gems over the campaign.
"""
import argparse
import csv
import glob
import json
import math
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
INK = "#3A2A1A"
PAPER = "#F1E3C2"
COLOURS = ["#1F3478", "#B3122E", "#2E6B3A", "#C9A227", "#6B2E6B", "#2E6B6B"]


def boss_levels(assets):
    bosses = set()
    for path in glob.glob(os.path.join(assets, "Levels", "Stage_*", "Level_*.json")):
        with open(path) as f:
            record = json.load(f)
        if record.get("bossLevel"):
            bosses.add(record["level"])
    return bosses


def load_stages(assets):
    with open(os.path.join(assets, "Levels", "Stages.json")) as f:
        return [(s["stage"], s["firstLevel"], s["lastLevel"]) for s in json.load(f)["stages"]]


def stage_of(level, stages):
    for number, first, last in stages:
        if first <= level <= last:
            return number
    return 0


def percentile(values, q):
    values = sorted(values)
    if not values:
        return 0
    # Nearest rank: the smallest value with at least q of the players at or below it.
    rank = max(1, math.ceil(q * len(values)))
    return values[rank - 1]


def campaign_command(sim, policy, memory, shop, players, seed, jobs, levels=None):
    """The lumora-sim command line of one campaign by the target table's policy; levels "A-B"
    limits the road (from a new game at A), by default it is the whole road."""
    return [sim, "--campaign", "--strategy", policy.get("strategy", "human"), "--attempts",
            policy.get("attempts", "10"), "--continues", policy.get("continues", "videos"), "--seed", str(seed),
            "--jobs", str(jobs), "--json", "--runs", str(players), "--memory", str(memory), "--shop", shop] + \
        (["--levels", levels] if levels else [])


def play_campaign(cmd, out, assets):
    """Runs a campaign command with the level records of `assets`, its output into `out`. Status
    1 is a battle with a broken invariant: the campaign is whole and its battle lines name it.
    A refused option or an incomplete run leaves no campaign to read, and stops the caller."""
    env = dict(os.environ, LUMORA_ASSETS_DIR=assets)
    with open(out, "w") as f:
        done = subprocess.run(cmd, stdout=f, stderr=subprocess.PIPE, text=True, env=env, check=False)
    if done.returncode not in (0, 1):
        sys.exit(f"{os.path.basename(sys.argv[0])}: {' '.join(cmd)} failed (status {done.returncode}): "
                 f"{done.stderr.strip()}")


def read_campaign(path):
    with open(path) as f:
        last = f.read().strip().splitlines()[-1]
    return json.loads(last)["campaign"]


def label(players):
    p = players[0]
    return f"memory {p['memory']:g}, shop {p['shop']}"


def curve(players):
    """Per level over the players who reached it."""
    per_level = {}
    for p in players:
        for lv in p["levels"]:
            per_level.setdefault(lv["level"], []).append(lv)
    rows = {}
    for level in sorted(per_level):
        plays = per_level[level]
        attempts = [lv["attempts"] for lv in plays]
        wins = [lv for lv in plays if lv["won"]]
        rows[level] = {
            "level": level,
            "reached": len(plays),
            "won": len(wins),
            "clean": sum(1 for lv in plays if lv["clean"]) / len(plays),
            "defeats": sum(lv["defeats"] for lv in plays) / len(plays),
            "mean": sum(attempts) / len(attempts),
            "p95": percentile(attempts, 0.95),
            "max": max(attempts),
            "hp": sum(lv["hp_left"] / lv["hp_full"] for lv in wins if lv["hp_full"]) / max(1, len(wins)),
            "stars": sum(lv["stars"] for lv in wins) / max(1, len(wins)),
            "stalled": sum(1 for p in players if p["stalled_at"] == level),
            "coins": sum(lv["coins_after"] for lv in plays) / len(plays),
            "gems": sum(lv["gems_after"] for lv in plays) / len(plays),
        }
    return rows


def road_end(stages):
    return stages[-1][2]


def finished(players, stages):
    end = road_end(stages)
    return sum(1 for p in players if p["stalled_at"] == 0 and p["levels"] and p["levels"][-1]["level"] == end)


# ---- targets ----

def read_targets(path):
    policy, targets = {}, []
    with open(path, newline="") as f:
        for row in csv.DictReader(f):
            if row["measure"] == "policy":
                # An option's value is the next word unless that is an option itself (after --campaign).
                for option, value in re.findall(r"--([a-z-]+) ([^\s-]\S*)", row["what"]):
                    policy[option] = value
                continue
            first, _, last = row["levels"].partition("-")
            targets.append({
                "measure": row["measure"],
                "levels": (int(first), int(last or first)),
                "memory": float(row["memory"]),
                "low": float(row["low"]) if row["low"].strip() else None,
                "high": float(row["high"]) if row["high"].strip() else None,
                "what": row["what"],
            })
    return policy, targets


def policy_differences(players, policy):
    seen = {"strategy": players[0]["strategy"], "shop": players[0]["shop"],
            "continues": players[0]["continues"], "attempts": str(players[0]["attempts"])}
    return [f"--{k} {seen[k]} (the targets are for --{k} {v})" for k, v in policy.items() if k in seen and seen[k] != v]


def inside(value, t):
    return (t["low"] is None or value >= t["low"] - 1e-9) and (t["high"] is None or value <= t["high"] + 1e-9)


def band(t, percent):
    def f(v):
        return f"{100 * v:.0f} %" if percent else f"{v:g}"
    if t["low"] is not None and t["high"] is not None:
        return f"{f(t['low'])}-{f(t['high'])}"
    return f">= {f(t['low'])}" if t["low"] is not None else f"<= {f(t['high'])}"


def stage_means(rows, bosses, stages):
    means = {}
    for number, first, last in stages:
        others = [rows[lv]["clean"] for lv in range(first, last + 1) if lv in rows and lv not in bosses]
        if others:
            means[number] = sum(others) / len(others)
    return means


PERCENT_MEASURES = {"clean_mean", "clean_level", "boss_clean", "boss_gap", "after_boss", "finished", "reached",
                    "stalls_at_boss", "stall_points"}


def measure(t, players, rows, bosses, stages):
    """(the figure shown, [levels or texts outside the band]) for one target on one campaign."""
    first, last = t["levels"]
    mine = [lv for lv in range(first, last + 1) if lv in rows]
    means = stage_means(rows, bosses, stages)
    m = t["measure"]
    pct = lambda v: f"{100 * v:.1f} %"
    if m == "clean_mean":
        vals = [rows[lv]["clean"] for lv in mine if lv not in bosses]
        if not vals:
            return "no level reached", ["not reached"]
        v = sum(vals) / len(vals)
        return pct(v), [] if inside(v, t) else [pct(v)]
    if m in ("clean_level", "boss_clean", "defeats", "p95_battles"):
        key = {"clean_level": "clean", "boss_clean": "clean", "defeats": "defeats", "p95_battles": "p95"}[m]
        levels = [lv for lv in mine if (lv in bosses) == (m == "boss_clean")] if m in ("clean_level", "boss_clean") \
            else mine
        if not levels:
            return "no level reached", ["not reached"]
        vals = [(lv, rows[lv][key]) for lv in levels]
        fmt = pct if key == "clean" else (lambda v: f"{v:.2f}")
        lo, hi = min(v for _, v in vals), max(v for _, v in vals)
        return f"{fmt(lo)} to {fmt(hi)}", [f"{lv} ({fmt(v)})" for lv, v in vals if not inside(v, t)]
    if m in ("boss_gap", "after_boss"):
        out, shown = [], []
        for b in sorted(lv for lv in mine if lv in bosses):
            level = b if m == "boss_gap" else b + 1
            if level not in rows or (m == "after_boss" and level in bosses):
                continue
            mean = means.get(stage_of(level, stages))
            if mean is None:
                continue
            v = mean - rows[level]["clean"] if m == "boss_gap" else rows[level]["clean"] - mean
            shown.append(v)
            if not inside(v, t):
                out.append(f"{level} ({100 * v:+.1f} points)")
        if not shown:
            return "no level reached", ["not reached"]
        return f"{100 * min(shown):+.1f} to {100 * max(shown):+.1f} points", out
    if m == "finished":
        v = finished(players, stages) / len(players)
        return f"{pct(v)} ({finished(players, stages)} of {len(players)})", [] if inside(v, t) else [pct(v)]
    if m == "reached":
        n = sum(1 for p in players if any(lv["level"] >= first for lv in p["levels"]))
        v = n / len(players)
        return f"{pct(v)} ({n} of {len(players)})", [] if inside(v, t) else [pct(v)]
    if m == "stalls_at_boss":
        stalls = [p["stalled_at"] for p in players if first <= p["stalled_at"] <= last]
        if not stalls:
            return "no stalls", []
        at_boss = sum(1 for s in stalls if s in bosses)
        v = at_boss / len(stalls)
        others = sorted({s for s in stalls if s not in bosses})
        return f"{pct(v)} ({at_boss} of {len(stalls)})", [] if inside(v, t) else [f"stalls at {others}"]
    if m == "stall_points":
        # A level other than a boss level where more than a few players stall is a wall.
        n = len(players)
        counts = {}
        for p in players:
            if first <= p["stalled_at"] <= last and p["stalled_at"] not in bosses:
                counts[p["stalled_at"]] = counts.get(p["stalled_at"], 0) + 1
        if not counts:
            return "no stalls at other levels", []
        worst = max(counts, key=lambda lv: (counts[lv], -lv))
        return (f"at most {pct(counts[worst] / n)} at one ({worst}; {sum(counts.values())} of {n} players at "
                f"{len(counts)} level{'s' if len(counts) != 1 else ''})",
                [f"{lv} ({pct(k / n)})" for lv, k in sorted(counts.items()) if not inside(k / n, t)])
    raise SystemExit(f"campaign_curve: unknown measure {m!r} in the target table")


def check(campaigns, targets, policy, bosses, stages):
    """Prints the target table beside the measured figures; returns the number of misses."""
    misses = 0
    memories = sorted({c["players"][0]["memory"] for c in campaigns})
    for c in campaigns:
        for why in policy_differences(c["players"], policy):
            print(f"{c['label']}: played with {why}")
            misses += 1
    print("| Target | Levels | Memory | Band | Measured | Outside |")
    print("|---|---|---|---|---|---|")
    for t in targets:
        mine = [c for c in campaigns if abs(c["players"][0]["memory"] - t["memory"]) < 1e-9]
        levels = f"{t['levels'][0]}-{t['levels'][1]}" if t["levels"][0] != t["levels"][1] else str(t["levels"][0])
        if not mine:
            print(f"| {t['measure']} | {levels} | {t['memory']:g} | {band(t, t['measure'] in PERCENT_MEASURES)} | "
                  f"no campaign of this memory (have {', '.join(f'{m:g}' for m in memories)}) | missed |")
            misses += 1
            continue
        for c in mine:
            shown, outside = measure(t, c["players"], c["rows"], bosses, stages)
            misses += 1 if outside else 0
            print(f"| {t['measure']} | {levels} | {t['memory']:g} | {band(t, t['measure'] in PERCENT_MEASURES)} | "
                  f"{shown} | {', '.join(outside) if outside else '-'} |")
    return misses


# ---- plots ----

def line_chart(title, series, ymax, yticks, percent, bands=(), marks=(), last_level=120, width=1100, height=340):
    """series: [(label, colour, {level: value})]; bands: [(first, last, low, high)] shaded;
    marks: levels drawn with a red tick (the boss levels)."""
    left, right, top, bottom = 55, 20, 40, 60
    sx = (width - left - right) / last_level
    sy = (height - top - bottom) / ymax

    def x(level):
        return left + (level - 0.5) * sx

    def y(v):
        return height - bottom - min(v, ymax) * sy

    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'font-family="sans-serif" font-size="12">',
           f'<rect width="{width}" height="{height}" fill="{PAPER}"/>',
           f'<text x="{left}" y="22" font-size="15" fill="{INK}">{title}</text>']
    for first, last, low, high in bands:
        hi = ymax if high is None else high
        out.append(f'<rect x="{x(first) - sx / 2:.1f}" y="{y(hi):.1f}" width="{(last - first + 1) * sx:.1f}" '
                   f'height="{(hi - low) * sy:.1f}" fill="#2E6B3A" fill-opacity="0.18"/>')
    for v in yticks:
        out.append(f'<line x1="{left}" x2="{width - right}" y1="{y(v):.1f}" y2="{y(v):.1f}" stroke="#C9A227" '
                   f'stroke-opacity="0.3"/>')
        text = f"{100 * v:.0f}%" if percent else f"{v:g}"
        out.append(f'<text x="{left - 6}" y="{y(v) + 4:.1f}" text-anchor="end" fill="{INK}">{text}</text>')
    for level in range(20, last_level + 1, 20):
        out.append(f'<line x1="{x(level) + sx / 2:.1f}" x2="{x(level) + sx / 2:.1f}" y1="{top}" '
                   f'y2="{height - bottom}" stroke="{INK}" stroke-opacity="0.25"/>')
    for level in marks:
        out.append(f'<line x1="{x(level):.1f}" x2="{x(level):.1f}" y1="{height - bottom}" y2="{height - bottom + 6}" '
                   f'stroke="#B3122E" stroke-width="2"/>')
    for level in [1] + list(range(20, last_level + 1, 20)):
        out.append(f'<text x="{x(level):.1f}" y="{height - bottom + 18}" text-anchor="middle" fill="{INK}">{level}</text>')
    for i, (name, colour, values) in enumerate(series):
        points = " ".join(f"{x(lv):.1f},{y(v):.1f}" for lv, v in sorted(values.items()))
        out.append(f'<polyline points="{points}" fill="none" stroke="{colour}" stroke-width="1.5"/>')
        lx = left + i * 220
        out.append(f'<line x1="{lx}" x2="{lx + 24}" y1="{height - 18}" y2="{height - 18}" stroke="{colour}" '
                   f'stroke-width="3"/>')
        out.append(f'<text x="{lx + 30}" y="{height - 14}" fill="{INK}">{name}</text>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def plots(directory, campaigns, targets, bosses, stages):
    end = road_end(stages)
    bands = []
    for t in targets:
        if t["measure"] == "clean_mean" and abs(t["memory"] - 0.6) < 1e-9:
            bands.append((t["levels"][0], t["levels"][1], t["low"], t["high"]))
    for t in targets:
        if t["measure"] == "boss_clean":
            bands += [(b, b, t["low"], t["high"]) for b in sorted(bosses) if t["levels"][0] <= b <= t["levels"][1]]
    series = [(c["label"], COLOURS[i % len(COLOURS)], {lv: r["clean"] for lv, r in c["rows"].items()})
              for i, c in enumerate(campaigns)]
    with open(os.path.join(directory, "balance_clean.svg"), "w") as f:
        f.write(line_chart("Clean first battles per level (green: the bands for memory 0.6; red ticks: boss levels)",
                           series, 1.0, [0, 0.25, 0.5, 0.75, 1.0], True, bands, sorted(bosses), end))
    road = []
    for i, c in enumerate(campaigns):
        n = len(c["players"])
        road.append((c["label"], COLOURS[i % len(COLOURS)],
                     {lv: c["rows"][lv]["reached"] / n if lv in c["rows"] else 0.0 for lv in range(1, end + 1)}))
    with open(os.path.join(directory, "balance_road.svg"), "w") as f:
        f.write(line_chart("Players still on the road at each level", road, 1.0, [0, 0.25, 0.5, 0.75, 1.0], True,
                           marks=sorted(bosses), last_level=end))
    for key, title in (("coins", "Coins held after each level (mean over the players who played it)"),
                       ("gems", "Gems held after each level (mean over the players who played it)")):
        series = [(c["label"], COLOURS[i % len(COLOURS)], {lv: r[key] for lv, r in c["rows"].items()})
                  for i, c in enumerate(campaigns)]
        top = max([v for _, _, s in series for v in s.values()] + [1])
        step = 10 ** max(0, int(math.log10(top)))
        ymax = math.ceil(top / step) * step
        with open(os.path.join(directory, f"balance_{key}.svg"), "w") as f:
            f.write(line_chart(title, series, ymax, [ymax * k / 4 for k in range(5)], False, marks=sorted(bosses),
                               last_level=end))


def attempts_svg(rows, bosses, title, width=1100, height=360):
    """Attempts per level: mean (bars, red for boss levels), 95th percentile (dots), battles
    fought with the continued ones (line)."""
    rows = list(rows.values())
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
           f'<rect width="{width}" height="{height}" fill="{PAPER}"/>',
           f'<text x="{left}" y="22" font-size="15" fill="{INK}">{title}</text>']
    for v in range(0, ymax + 1):
        out.append(f'<line x1="{left}" x2="{width - right}" y1="{y(v):.1f}" y2="{y(v):.1f}" stroke="#C9A227" '
                   f'stroke-opacity="{0.6 if v == 6 else 0.2}"/>')
        out.append(f'<text x="{left - 8}" y="{y(v) + 4:.1f}" text-anchor="end" fill="{INK}">{v}</text>')
    for r in rows:
        colour = "#B3122E" if r["level"] in bosses else "#1F3478"
        out.append(f'<rect x="{x(r["level"]) - sx * 0.4:.1f}" y="{y(r["mean"]):.1f}" width="{sx * 0.8:.1f}" '
                   f'height="{r["mean"] * sy:.1f}" fill="{colour}"/>')
        out.append(f'<circle cx="{x(r["level"]):.1f}" cy="{y(r["p95"]):.1f}" r="2.5" fill="#E8B13A" stroke="{INK}" '
                   f'stroke-width="0.5"/>')
    points = " ".join(f"{x(r['level']):.1f},{y(min(ymax, 1 + r['defeats'])):.1f}" for r in rows)
    out.append(f'<polyline points="{points}" fill="none" stroke="#2E6B3A" stroke-width="1.2"/>')
    for level in [1] + list(range(20, last + 1, 20)):
        out.append(f'<text x="{x(level):.1f}" y="{height - bottom + 16}" text-anchor="middle" fill="{INK}">{level}</text>')
    out.append(f'<text x="{width - right}" y="{height - 8}" text-anchor="end" fill="{INK}">bars: mean attempts '
               f'(red: boss levels) - dots: 95th percentile - green line: battles fought, continues '
               f'counted - line at 6 battles</text>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def print_campaign(c, bosses, stages):
    players, rows = c["players"], c["rows"]
    stalled = [p["stalled_at"] for p in players if p["stalled_at"]]
    print(f"## {c['label']}: {len(players)} players; finished the road: {finished(players, stages)}; "
          f"stalled at: {', '.join(str(s) for s in sorted(stalled)) or 'none'}")
    print()
    means = stage_means(rows, bosses, stages)
    print("| Stage | Clean, non-boss mean | Boss levels (clean, defeats) |")
    print("|---|---|---|")
    for number, first, last in stages:
        if number not in means:
            continue
        bl = ", ".join(f"{b} ({100 * rows[b]['clean']:.0f} %, {rows[b]['defeats']:.2f})"
                       for b in sorted(bosses) if first <= b <= last and b in rows)
        print(f"| {number} | {100 * means[number]:.1f} % | {bl} |")
    print()
    print("| Level | Stage | Boss | Reached | Clean | Defeats a player | Mean attempts | 95th pct | Most | "
          "HP left at the win | Stars | Stalled |")
    print("|---|---|---|---|---|---|---|---|---|---|---|---|")
    for lv, r in rows.items():
        print(f"| {lv} | {stage_of(lv, stages)} | {'yes' if lv in bosses else ''} | {r['reached']} | "
              f"{100 * r['clean']:.0f} % | {r['defeats']:.2f} | {r['mean']:.2f} | {r['p95']} | {r['max']} | "
              f"{100 * r['hp']:.0f} % | {r['stars']:.2f} | {r['stalled'] or ''} |")
    print()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("campaign_json", nargs="+")
    ap.add_argument("--assets", default=os.path.join(HERE, "..", "assets"))
    ap.add_argument("--targets", default=os.path.join(HERE, "curve_targets.csv"))
    ap.add_argument("--svg", help="the first campaign's attempts per level")
    ap.add_argument("--title", default="Attempts per level")
    ap.add_argument("--plots", help="folder for balance_clean.svg, balance_road.svg, balance_coins.svg, "
                                    "balance_gems.svg")
    ap.add_argument("--check", action="store_true")
    ap.add_argument("--quiet", action="store_true", help="no per-level tables")
    a = ap.parse_args()
    bosses = boss_levels(a.assets)
    stages = load_stages(a.assets)
    campaigns = []
    for path in a.campaign_json:
        players = read_campaign(path)
        campaigns.append({"path": path, "players": players, "rows": curve(players), "label": label(players)})
    if not a.quiet:
        for c in campaigns:
            print_campaign(c, bosses, stages)
    if a.svg:
        with open(a.svg, "w") as f:
            f.write(attempts_svg(campaigns[0]["rows"], bosses, a.title))
    policy, targets = read_targets(a.targets)
    if a.plots:
        plots(a.plots, campaigns, targets, bosses, stages)
    if a.check:
        misses = check(campaigns, targets, policy, bosses, stages)
        print()
        print(f"{misses} target(s) missed" if misses else "every target holds")
        if misses:
            print(f"campaign_curve: {misses} target(s) missed", file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
