#!/usr/bin/env python3
"""Plays the road's measuring campaigns and writes the section of docs/balance.md that shows the
road against its targets, with its plots.

  scripts/road_report.py build/release/src/app/lumora-sim build/release/assets \\
      [--seed 6000000000] [--jobs 6] [--out docs] [--campaigns DIR] > road.md

The campaigns follow the target table's policy (scripts/curve_targets.csv: human players, coins
spent in the shop before every battle, a lost battle continued once by the rewarded video, up to
10 battles a level): memory 0.7, 0.6, 0.5 and 0.4 with the card shop, and memory 0.6 with the
other two shop policies. Each campaign's JSON is kept in --campaigns (default: a scratch folder)
and the plots are written into --out: balance_clean.svg, balance_road.svg, balance_coins.svg,
balance_gems.svg, campaign_human06.svg, campaign_human04.svg. The Markdown goes to standard
output; every figure in it depends only on the seed and the players, never on --jobs, except the
wall-clock times, which depend on the machine.
"""
import argparse
import json
import os
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import campaign_curve as cc  # noqa: E402

# (name, memory, shop, players)
# Hundreds of players where a target sits near its band's edge: with 100, one boss level's clean
# share moves by about 4.5 points from seed to seed, as much as the margins the road is tuned to;
# with 500, by about 2.
CAMPAIGNS = [("h07", 0.7, "cards", 100), ("h06", 0.6, "cards", 500), ("h05", 0.5, "cards", 500),
             ("h04", 0.4, "cards", 300), ("h06all", 0.6, "all", 60), ("h06none", 0.6, "none", 60)]


def battles(path):
    """(battles, at the time cap, the battles with a broken invariant) from a campaign's battle
    lines; each broken one as (level, seed, its first violation), to play it again."""
    n = cap = 0
    broken = []
    with open(path) as f:
        for line in f:
            if line.startswith('{"level"'):
                battle = json.loads(line)
                n += 1
                cap += battle["outcome"] == "timeout"
                if battle["invariant_violations"]:
                    broken.append((battle["level"], battle["seed"], battle["invariant_violations"][0]))
    return n, cap, broken


def pct(v):
    return f"{100 * v:.0f} %"


def stage_line(c, bosses, stages):
    means = cc.stage_means(c["rows"], bosses, stages)
    out = []
    for number, first, last in stages:
        b = [c["rows"][lv]["clean"] for lv in sorted(bosses) if first <= lv <= last and lv in c["rows"]]
        mean = pct(means[number]) if number in means else "-"
        out.append(f"{mean} (bosses {'/'.join(f'{100 * v:.0f}' for v in b) or '-'})")
    return out


def stall_text(c, bosses, most=6):
    counts = {}
    for p in c["players"]:
        if p["stalled_at"]:
            counts[p["stalled_at"]] = counts.get(p["stalled_at"], 0) + 1
    top = sorted(counts.items(), key=lambda kv: (-kv[1], kv[0]))
    shown = ", ".join(f"{lv}{'*' if lv in bosses else ''} ({n})" for lv, n in top[:most])
    more = len(top) - most
    return (shown + (f" and {more} more level{'s' if more > 1 else ''}" if more > 0 else "")) or "-"


def after(c, level, key):
    vals = [lv[key] for p in c["players"] for lv in p["levels"] if lv["level"] == level]
    return sum(vals) / len(vals) if vals else None


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("sim")
    ap.add_argument("assets")
    ap.add_argument("--seed", type=int, default=6000000000)
    ap.add_argument("--jobs", type=int, default=6)
    ap.add_argument("--out", default=os.path.join(HERE, "..", "docs"))
    ap.add_argument("--campaigns", help="folder for the campaigns' JSON (kept)")
    ap.add_argument("--targets", default=os.path.join(HERE, "curve_targets.csv"))
    a = ap.parse_args()

    policy, targets = cc.read_targets(a.targets)
    bosses = cc.boss_levels(a.assets)
    stages = cc.load_stages(a.assets)
    folder = a.campaigns or tempfile.mkdtemp(prefix="road_report-")
    os.makedirs(folder, exist_ok=True)
    runs, lines = {}, []
    for name, memory, shop, players in CAMPAIGNS:
        path = os.path.join(folder, f"{name}.json")
        cmd = cc.campaign_command(a.sim, policy, memory, shop, players, a.seed, a.jobs)
        started = time.time()
        # A battle with a broken invariant leaves the campaign whole: the report counts and names
        # such battles (below).
        cc.play_campaign(cmd, path, a.assets)
        seconds = time.time() - started
        players_ = cc.read_campaign(path)
        runs[name] = {"path": path, "players": players_, "rows": cc.curve(players_), "label": cc.label(players_),
                      "seconds": seconds, "battles": battles(path)}
        shown = " ".join(cmd[1:]).replace(f"--jobs {a.jobs} ", "").replace(f"--seed {a.seed}", "--seed $SEED")
        lines.append(f"$S {shown} > {name}.json   # {seconds:.0f} s")

    curve = [runs[n] for n in ("h06", "h07", "h05", "h04")]
    cc.plots(a.out, curve, targets, bosses, stages)
    with open(os.path.join(a.out, "campaign_human06.svg"), "w") as f:
        f.write(cc.attempts_svg(runs["h06"]["rows"], bosses, "Attempts per level, human 0.6"))
    with open(os.path.join(a.out, "campaign_human04.svg"), "w") as f:
        f.write(cc.attempts_svg(runs["h04"]["rows"], bosses, "Attempts per level, human 0.4"))

    w = print
    w("## The road's curve against the targets")
    w()
    w("Written by `scripts/road_report.py` (the commands below, run by it): campaigns of `human` players from a new")
    w("game who spend their coins in the shop before every battle (`--shop cards`), continue a lost battle once by")
    w("the rewarded video (`--continues videos`) and fight a level up to 10 times (`--attempts 10`), after which they")
    w("stall there; memory 0.6 also with the other two shop policies. The seed is one the tuner never played, so no")
    w(f"battle here was seen while tuning. Times are wall clock with {a.jobs} worker processes.")
    w()
    w("```")
    w(f"S=build/release/src/app/lumora-sim SEED={a.seed}")
    for line in lines:
        w(line)
    w("```")
    w()
    w("### Targets beside the measured curve")
    w()
    w("A level is clean for a player who won it at the first battle without a continue. A stage's mean is over its")
    w("levels other than the boss levels.")
    w()
    w("| Target | Levels | Memory | Band | Measured | Outside | Holds |")
    w("|---|---|---|---|---|---|---|")
    missed = 0
    by_memory = {0.7: runs["h07"], 0.6: runs["h06"], 0.5: runs["h05"], 0.4: runs["h04"]}
    for t in targets:
        c = by_memory.get(round(t["memory"], 3))
        percent = t["measure"] in cc.PERCENT_MEASURES
        if not c:
            w(f"| {t['what'] or t['measure']} | {t['levels'][0]}-{t['levels'][1]} | {t['memory']:g} | "
              f"{cc.band(t, percent)} | no campaign | - | no |")
            missed += 1
            continue
        shown, outside = cc.measure(t, c["players"], c["rows"], bosses, stages)
        missed += bool(outside)
        w(f"| {t['what'] or t['measure']} | {t['levels'][0]}-{t['levels'][1]} | {t['memory']:g} | "
          f"{cc.band(t, percent)} | {shown} | {', '.join(outside) or '-'} | {'no' if outside else 'yes'} |")
    w()
    w(f"`campaign_curve.py --check` on these campaigns: {missed} of {len(targets)} targets missed"
      f"{'' if missed else ' (every target holds)'}.")
    w()
    w("### Clean first battles per stage, memory 0.5, 0.6 and 0.7")
    w()
    w("| Stage | memory 0.5 | memory 0.6 | memory 0.7 |")
    w("|---|---|---|---|")
    cols = [stage_line(runs[n], bosses, stages) for n in ("h05", "h06", "h07")]
    for i, (number, first, last) in enumerate(stages):
        w(f"| {number} ({first}-{last}) | {cols[0][i]} | {cols[1][i]} | {cols[2][i]} |")
    w()
    w("![Clean first battles per level](balance_clean.svg)")
    w()
    w("### Players left on the road")
    w()
    reach = next((t for t in targets if t["measure"] == "reached"), None)
    goal = reach["levels"][0] if reach else stages[min(2, len(stages) - 1)][1]
    w(f"| Memory | Players | Finished | Reached level {goal} | Where they stall (* a boss level) |")
    w("|---|---|---|---|---|")
    for n in ("h07", "h06", "h05", "h04"):
        c = runs[n]
        total = len(c["players"])
        reached = sum(1 for p in c["players"] if any(lv["level"] >= goal for lv in p["levels"]))
        w(f"| {c['players'][0]['memory']:g} | {total} | {cc.finished(c['players'], stages)} | {reached} | "
          f"{stall_text(c, bosses)} |")
    w()
    w("![Players still on the road](balance_road.svg)")
    w()
    w("### The three shop policies (memory 0.6)")
    w()
    mid = stages[len(stages) // 2 - 1][2]
    w(f"| Shop | Finished | Stalled at | Clean, stage means | Card upgrades a player | Equipment a player | "
      f"Coins / gems after level {mid} | Coins / gems at the end of the road |")
    w("|---|---|---|---|---|---|---|---|")
    end = cc.road_end(stages)
    for n in ("h06", "h06all", "h06none"):
        c = runs[n]
        ps = c["players"]
        means = cc.stage_means(c["rows"], bosses, stages)
        ups = sum(lv["card_upgrades"] for p in ps for lv in p["levels"]) / len(ps)
        eq = sum(lv["equipment"] for p in ps for lv in p["levels"]) / len(ps)

        def money(level):
            coins, gems = after(c, level, "coins_after"), after(c, level, "gems_after")
            return "-" if coins is None else f"{coins:.0f} / {gems:.1f}"
        w(f"| {ps[0]['shop']} | {cc.finished(ps, stages)} of {len(ps)} | {stall_text(c, bosses, 4)} | "
          f"{' / '.join(f'{100 * means[s]:.0f}' for s, _, _ in stages if s in means)} % | {ups:.0f} | {eq:.1f} | "
          f"{money(mid)} | {money(end)} |")
    w()
    w("![Coins over the campaign](balance_coins.svg)")
    w()
    w("![Gems over the campaign](balance_gems.svg)")
    w()
    w("### Battles at the time cap")
    w()
    w("Every battle of these campaigns, by the simulator's 30-minute cap of game time and its invariants:")
    w()
    w("| Campaign | Battles | At the time cap | With a broken invariant |")
    w("|---|---|---|---|")
    for name, memory, shop, players in CAMPAIGNS:
        n, cap, broken = runs[name]["battles"]
        w(f"| memory {memory:g}, shop {shop}, {players} players | {n} | {cap} | {len(broken)} |")
    for name, memory, shop, players in CAMPAIGNS:
        for level, seed, why in runs[name]["battles"][2]:
            w()
            w(f"- memory {memory:g}, shop {shop}: level {level}, battle seed {seed}: {why}")
    forgetful = [runs[n]["battles"] for n in ("h05", "h04")]
    w()
    w(f"The players of memory 0.4 and 0.5 fought {sum(b[0] for b in forgetful):,} battles, "
      f"{sum(b[1] for b in forgetful)} of them at the time cap.")
    w()
    w("![Attempts per level, human 0.6](campaign_human06.svg)")
    w()
    w("![Attempts per level, human 0.4](campaign_human04.svg)")
    w()
    w("Bars: mean attempts per level (red: boss levels); dots: the 95th percentile; the green line: the battles")
    w("fought, continued ones counted; the line marks 6 battles.")
    w()
    w("### Per level, memory 0.6")
    w()
    w("| Level | Stage | Boss | Reached | Clean | Defeats a player | Mean attempts | 95th pct | Most | "
      "HP left at the win | Stars | Stalled |")
    w("|---|---|---|---|---|---|---|---|---|---|---|---|")
    for lv, r in runs["h06"]["rows"].items():
        w(f"| {lv} | {cc.stage_of(lv, stages)} | {'yes' if lv in bosses else ''} | {r['reached']} | {pct(r['clean'])} | "
          f"{r['defeats']:.2f} | {r['mean']:.2f} | {r['p95']:g} | {r['max']} | {pct(r['hp'])} | {r['stars']:.2f} | "
          f"{r['stalled'] or ''} |")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
