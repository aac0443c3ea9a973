#!/usr/bin/env python3
"""Plays every shipped level with lumora-sim and writes the balance of the game: the Markdown
tables of docs/balance.md (on standard output) and the plots beside it (SVG, drawn here by hand,
so nothing beyond Python is needed).

  - per level, each strategy over --runs battles from a new game (seeds 1..runs);
  - campaigns: --players players per strategy, each playing the whole road from a new game
    (lumora-sim --campaign, docs/sim.md).

The figures depend only on the seeds, never on --jobs (lumora-sim gives the same output for any
number of worker processes).

usage: scripts/balance.py SIM_BINARY ASSETS_DIR [--runs N] [--players P] [--attempts K]
                          [--jobs J] [--plots DIR] > table.md
"""
import argparse
import glob
import json
import os
import re
import subprocess

LEVEL_STRATEGIES = [("perfect", []), ("human", ["--memory", "0.6"]), ("greedy-powerups", ["--memory", "0.6"])]
CAMPAIGN_STRATEGIES = [("perfect", []), ("human", ["--memory", "0.6"])]
LABEL = {"perfect": "perfect", "human": "human 0.6", "greedy-powerups": "greedy-powerups 0.6"}
COLOUR = {"perfect": "#2f6fb3", "human": "#d9822b", "greedy-powerups": "#3a9a5b"}


def levels(assets):
    found = []
    for path in glob.glob(os.path.join(assets, "Levels", "Stage_*", "Level_*.json")):
        stage = int(re.search(r"Stage_(\d+)", path).group(1))
        with open(path) as f:
            record = json.load(f)
        found.append((record["level"], stage, record))
    return sorted(found, key=lambda t: t[0])


def mode_name(record):
    # The level record names the mode ("None" is the standard battle, no limit but hit points).
    mode = record.get("gameMode", "None")
    return {0: "None", 1: "Timed", 2: "Turns"}.get(mode, "?") if isinstance(mode, int) else str(mode)


def run_sim(sim, assets, args):
    env = dict(os.environ, LUMORA_ASSETS_DIR=assets)
    out = subprocess.run([sim] + args + ["--json"], check=True, capture_output=True, text=True, env=env).stdout
    return [json.loads(line) for line in out.strip().splitlines()]


def level_summaries(sim, assets, last, runs, jobs, strategy, extra):
    lines = run_sim(sim, assets, ["--levels", f"1-{last}", "--runs", str(runs), "--seed", "1",
                                  "--strategy", strategy, "--jobs", str(jobs)] + extra)
    return {s["level"]: s for s in lines[-1]["summary"]}


def campaigns(sim, assets, players, attempts, jobs, strategy, extra):
    lines = run_sim(sim, assets, ["--campaign", "--runs", str(players), "--attempts", str(attempts), "--seed", "1",
                                  "--strategy", strategy, "--jobs", str(jobs)] + extra)
    return lines[-1]["campaign"]


# ---- SVG ----

def esc(text):
    return str(text).replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def nice_top(v):
    if v <= 0:
        return 1
    for power in range(0, 12):
        for step in [1, 2, 2.5, 5]:
            top = step * 10 ** power
            if top >= v:
                return top
    return v


def chart(title, ylabel, series, x_max, y_max, stages, y_format="{:g}", width=960, height=360, bars=False):
    """series: [(label, colour, {x: y})]; stages: first level of each stage after the first."""
    left, right, top, bottom = 70, 20, 56, 60
    w, h = width - left - right, height - top - bottom
    X = lambda x: left + (x - 0.5) / x_max * w
    Y = lambda y: top + h - (y / y_max) * h
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'viewBox="0 0 {width} {height}" font-family="sans-serif" font-size="12">',
           f'<rect width="{width}" height="{height}" fill="white"/>',
           f'<text x="{width / 2}" y="22" text-anchor="middle" font-size="15" font-weight="bold">{esc(title)}</text>']
    for i in range(6):
        y = y_max * i / 5
        out.append(f'<line x1="{left}" y1="{Y(y):.1f}" x2="{left + w}" y2="{Y(y):.1f}" stroke="#ddd"/>')
        out.append(f'<text x="{left - 6}" y="{Y(y) + 4:.1f}" text-anchor="end">{esc(y_format.format(y))}</text>')
    for s in stages:
        out.append(f'<line x1="{X(s - 0.5):.1f}" y1="{top}" x2="{X(s - 0.5):.1f}" y2="{top + h}" '
                   f'stroke="#999" stroke-dasharray="4,3"/>')
    step = 5 if x_max <= 60 else 10
    for x in range(step, x_max + 1, step):
        out.append(f'<text x="{X(x):.1f}" y="{top + h + 16}" text-anchor="middle">{x}</text>')
    out.append(f'<text x="{left + w / 2}" y="{height - 18}" text-anchor="middle">level '
               f'(dashed: a new stage)</text>')
    out.append(f'<text x="16" y="{top + h / 2}" text-anchor="middle" transform="rotate(-90 16 {top + h / 2})">'
               f'{esc(ylabel)}</text>')
    out.append(f'<rect x="{left}" y="{top}" width="{w}" height="{h}" fill="none" stroke="#444"/>')
    slot = w / x_max
    for n, one in enumerate(series):
        label, colour, points = one[:3]
        dash = one[3] if len(one) > 3 else ""
        xs = sorted(points)
        if bars:
            bw = slot * 0.8 / len(series)
            for x in xs:
                bx = X(x) - slot * 0.4 + n * bw
                out.append(f'<rect x="{bx:.1f}" y="{Y(points[x]):.1f}" width="{bw:.1f}" '
                           f'height="{top + h - Y(points[x]):.1f}" fill="{colour}"/>')
        else:
            path = " ".join(f"{X(x):.1f},{Y(points[x]):.1f}" for x in xs)
            dashing = f' stroke-dasharray="{dash}"' if dash else ""
            out.append(f'<polyline points="{path}" fill="none" stroke="{colour}" stroke-width="2"{dashing}/>')
            for x in xs:
                out.append(f'<circle cx="{X(x):.1f}" cy="{Y(points[x]):.1f}" r="2.5" fill="{colour}"/>')
        lx = left + n * 215
        if bars:
            out.append(f'<rect x="{lx}" y="{top - 20}" width="14" height="10" fill="{colour}"/>')
        else:
            dashing = f' stroke-dasharray="{dash}"' if dash else ""
            out.append(f'<line x1="{lx - 6}" y1="{top - 15}" x2="{lx + 16}" y2="{top - 15}" stroke="{colour}" '
                       f'stroke-width="3"{dashing}/>')
        out.append(f'<text x="{lx + 20}" y="{top - 11}">{esc(label)}</text>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def write(path, text):
    with open(path, "w") as f:
        f.write(text)


# ---- Campaign figures per level ----

def per_level(players):
    """Per level: players who reached it, mean attempts, stalls, mean coins and gems after it."""
    rows = {}
    for p in players:
        for l in p["levels"]:
            r = rows.setdefault(l["level"], {"reached": 0, "attempts": 0, "stalled": 0, "won": 0, "stars": 0,
                                             "coins_earned": 0, "coins_spent": 0, "gems_earned": 0,
                                             "gems_spent": 0, "coins_after": 0, "gems_after": 0,
                                             "continues": 0, "videos": 0})
            r["reached"] += 1
            r["attempts"] += l["attempts"]
            r["stalled"] += 1 if p["stalled_at"] == l["level"] else 0
            r["won"] += 1 if l["won"] else 0
            r["stars"] += l["stars"]
            for k in ["coins_earned", "coins_spent", "gems_earned", "gems_spent", "coins_after", "gems_after",
                      "continues"]:
                r[k] += l[k]
            r["videos"] += l["continues_by_video"]
    return rows


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("sim")
    ap.add_argument("assets")
    ap.add_argument("--runs", type=int, default=100)
    ap.add_argument("--players", type=int, default=20)
    ap.add_argument("--attempts", type=int, default=5)
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--plots", default="docs")
    a = ap.parse_args()
    todo = levels(a.assets)
    last = todo[-1][0]
    stages = [lvl for lvl, stage, _ in todo if lvl > 1 and stage != dict((l, s) for l, s, _ in todo)[lvl - 1]]

    results = {s: level_summaries(a.sim, a.assets, last, a.runs, a.jobs, s, extra) for s, extra in LEVEL_STRATEGIES}
    roads = {s: campaigns(a.sim, a.assets, a.players, a.attempts, a.jobs, s, extra) for s, extra in CAMPAIGN_STRATEGIES}

    # The level table.
    print("| Level | Stage | Mode | Boss | Enemies | perfect win rate | perfect stars | perfect turns "
          "| human 0.6 win rate | human 0.6 stars | human 0.6 turns | human 0.6 losses (hp/time/turns/timeout) "
          "| greedy-powerups 0.6 win rate |")
    print("|---|---|---|---|---|---|---|---|---|---|---|---|---|")
    for lvl, stage, record in todo:
        p, h, g = results["perfect"][lvl], results["human"][lvl], results["greedy-powerups"][lvl]
        o = h["outcomes"]
        print(f"| {lvl} | {stage} | {mode_name(record)} | "
              f"{'yes' if record.get('bossLevel') else ''} | {len(record.get('enemies', []))} | "
              f"{p['win_rate'] * 100:.0f}% | {p['mean_stars']:.2f} | {p['mean_turns']:.1f} | "
              f"{h['win_rate'] * 100:.0f}% | {h['mean_stars']:.2f} | {h['mean_turns']:.1f} | "
              f"{o['lose-hp']}/{o['lose-time']}/{o['lose-turns']}/{o['timeout']} | {g['win_rate'] * 100:.0f}% |")
    bad = sum(r["battles_with_violations"] for s in results.values() for r in s.values())
    print(f"\nBattles with an invariant violation: {bad}.\n")

    # The campaign tables.
    camp = {s: per_level(players) for s, players in roads.items()}
    for s, _ in CAMPAIGN_STRATEGIES:
        players = roads[s]
        finished = sum(1 for p in players if p["stalled_at"] == 0)
        print(f"Campaign, {LABEL[s]}: {len(players)} players, up to {a.attempts} attempts a level; "
              f"{finished} finished the road.\n")
        print("| Level | Players | Mean attempts | Stalled here | Mean stars | Coins earned | Coins spent "
              "| Gems earned | Gems spent | Continues (by video) | Coins after | Gems after |")
        print("|---|---|---|---|---|---|---|---|---|---|---|---|")
        for lvl in sorted(camp[s]):
            r = camp[s][lvl]
            n = r["reached"]
            print(f"| {lvl} | {n} | {r['attempts'] / n:.2f} | {r['stalled']} | "
                  f"{(r['stars'] / r['won']) if r['won'] else 0:.2f} | {r['coins_earned'] / n:.0f} | "
                  f"{r['coins_spent'] / n:.0f} | {r['gems_earned'] / n:.1f} | {r['gems_spent'] / n:.1f} | "
                  f"{r['continues'] / n:.2f} ({r['videos'] / n:.2f}) | {r['coins_after'] / n:.0f} | "
                  f"{r['gems_after'] / n:.1f} |")
        print()

    # The plots.
    os.makedirs(a.plots, exist_ok=True)
    write(os.path.join(a.plots, "balance_win_rate.svg"),
          chart(f"Win rate per level ({a.runs} battles from a new game)", "win rate",
                [(LABEL[s], COLOUR[s], {l: r["win_rate"] * 100 for l, r in results[s].items()})
                 for s, _ in LEVEL_STRATEGIES], last, 100, stages, "{:.0f}%"))
    top = nice_top(max((r["attempts"] / r["reached"] for c in camp.values() for r in c.values()), default=1))
    write(os.path.join(a.plots, "balance_campaign_attempts.svg"),
          chart(f"Campaign: mean attempts per level ({a.players} players, at most {a.attempts})", "attempts",
                [(LABEL[s], COLOUR[s], {l: r["attempts"] / r["reached"] for l, r in camp[s].items()})
                 for s, _ in CAMPAIGN_STRATEGIES], last, top, stages, bars=True))
    reached = nice_top(a.players)
    write(os.path.join(a.plots, "balance_campaign_players.svg"),
          chart("Campaign: players still on the road at each level", "players",
                [(LABEL[s], COLOUR[s], {l: r["reached"] for l, r in camp[s].items()})
                 for s, _ in CAMPAIGN_STRATEGIES], last, reached, stages))
    def cumulative(rows, key):
        total, out = 0.0, {}
        for l in sorted(rows):
            total += rows[l][key] / rows[l]["reached"]
            out[l] = total
        return out

    for money, unit, note in [("coins", "coins", "coins go to the shop before every battle"),
                              ("gems", "gems", "gems pay for continues")]:
        lines = []
        for s, _ in CAMPAIGN_STRATEGIES:
            rows = camp[s]
            lines.append((f"{LABEL[s]}: earned in all", COLOUR[s], cumulative(rows, f"{money}_earned")))
            lines.append((f"{LABEL[s]}: held", COLOUR[s], {l: r[f"{money}_after"] / r["reached"]
                                                           for l, r in rows.items()}, "5,4"))
        top = nice_top(max(max(v.values(), default=0) for _, _, v, *rest in lines))
        write(os.path.join(a.plots, f"balance_campaign_{money}.svg"),
              chart(f"Campaign: {money} earned since a new game and held after each level (mean; {note})",
                    unit, lines, last, top, stages))


if __name__ == "__main__":
    main()
