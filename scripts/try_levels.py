#!/usr/bin/env python3
"""Designer's trials: plays a few versions of some levels side by side and prints their figures.

  scripts/try_levels.py build/release/src/app/lumora-sim build/release/assets trials.txt \\
      [--table scripts/levels.csv] [--levels 21-60] [--memory 0.6,0.4] [--players 100] [--seed 1]
      [--jobs 6] [--targets scripts/curve_targets.csv] [--keep DIR] [--check-only] [--no-base]

The alternatives file (trials.txt) holds a line per level: its number, "=", and its versions
separated by "|", each in the short form of scripts/level_version.py (the mode letter N, t or M,
then a word a monster: tier 1-4 or B, and a special letter i s m p b w or none; the level's
templates are kept by position, a monster more takes the stage's own). "base" is the level as the
base table has it; "#" starts a comment:

  # 42: the Swap escort up front, or the bleeding one stronger
  42 = N 2s 2b 2 | N 4s 2b 1 | N 2s 4b 1
  45 = base | M 4 4 2

Trial k (1, 2, ...) is the base table (--table) with the k-th version of every listed level; a
level with fewer versions keeps its base one in the later trials. The base table is played too,
as trial "base" (not with --no-base). Before anything is played, each version is checked alone in
the base table and each trial table whole, by the level generator's own checks: a refused one is
named with the reason, and nothing is played (status 1). --check-only stops there.

Each trial's table is then written into a scratch copy of the assets (the records regenerated)
and for each --memory the campaigns of the target table's policy are played over --levels
(default: the whole road; a shorter range starts from a new game at its first level, so it is
harder than the same levels on the road: compare the trials with one another there). Every trial
plays the same seed. The campaigns of all the trials run side by side, --jobs shared among them.

Printed, per listed level: each trial's version and, per memory, the players who won the level
at the first battle without a continue among those who reached it (clean), the share of their
battles there they won (wins), the players who stalled there and the players who reached it.
Then per trial: how many of the lowest memory's players reached the level the `reached` target
names, and the targets missed, of those whose levels lie inside the range and whose memory was
played (campaign_curve.py --check's measures). The output depends only on the tables, the
alternatives, the seed, the players, the memories and the range, never on --jobs. --keep DIR
keeps every trial's table and campaigns there.
"""
import argparse
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import campaign_curve as cc  # noqa: E402
import gen_levels  # noqa: E402
import level_version  # noqa: E402
import tune_levels as tl  # noqa: E402

BASE = "base"


class Refused(Exception):
    """The alternatives or a trial table cannot be played; args[0] lists the reasons."""


# ---- the trial tables ----

def read_alternatives(path):
    """{level: [version text, ...]} from an alternatives file, in the file's order."""
    out = {}
    with open(path) as f:
        for number, line in enumerate(f, start=1):
            text = line.split("#", 1)[0].strip()
            if not text:
                continue
            where = f"{os.path.basename(path)} line {number}"
            head, eq, versions = text.partition("=")
            if not eq or not head.strip().isdigit():
                raise Refused([f"{where}: a line is LEVEL = VERSION | VERSION ..., not {text!r}"])
            level = int(head)
            if level in out:
                raise Refused([f"{where}: level {level} is listed twice"])
            versions_written = [v.strip() for v in versions.split("|")]
            if not all(versions_written):
                raise Refused([f"{where}: an empty version (write base for the level as it is)"])
            out[level] = versions_written
    if not out:
        raise Refused([f"{os.path.basename(path)}: no level listed"])
    return out


def versions_of(rows, alternatives, pools):
    """Per listed level, its versions as rows of the table (None for "base"); a written version that names
    no version, or a level the table does not have, is refused."""
    by_level = {int(r["level"]): r for r in rows}
    out, problems = {}, []
    for level, versions_written in alternatives.items():
        row = by_level.get(level)
        if row is None:
            problems.append(f"level {level}: the table has no such level")
            continue
        out[level] = []
        for k, written in enumerate(versions_written, start=1):
            if written == BASE:
                out[level].append(None)
                continue
            try:
                mode, monsters = level_version.parse(written, row["monsters"], pools[int(row["stage"])])
            except level_version.VersionError as e:
                problems.append(f"level {level}, version {k} ({written!r}): {e}")
                continue
            out[level].append(dict(row, mode=mode, monsters=monsters))
    if problems:
        raise Refused(problems)
    return out


def with_versions(rows, chosen):
    """The table with the rows in `chosen` ({level: row}) put in."""
    return [dict(chosen.get(int(r["level"]), r)) for r in rows]


def trial_tables(rows, alternatives, pools, base=True):
    """[(name, table, {listed level: its version in short, "(base)" after a kept one})]: trial k takes
    the k-th version of every listed level, the base one where a level has fewer."""
    versions = versions_of(rows, alternatives, pools)
    by_level = {int(r["level"]): r for r in rows}

    def written(r):
        return level_version.short(r["mode"], r["monsters"])

    trials = [(BASE, with_versions(rows, {}), {lv: written(by_level[lv]) for lv in versions})] if base else []
    for k in range(max(len(v) for v in versions.values())):
        chosen = {lv: v[k] for lv, v in versions.items() if k < len(v) and v[k] is not None}
        shown = {lv: written(chosen[lv]) if lv in chosen else f"{written(by_level[lv])} (base)" for lv in versions}
        trials.append((str(k + 1), with_versions(rows, chosen), shown))
    return trials, versions


def refusal(table, scratch):
    """The level generator's reason for refusing a table, or None."""
    path = os.path.join(scratch, "checked.csv")
    tl.write_table([dict(r, monsters=[list(m) for m in r["monsters"]]) for r in table], path)
    try:
        gen_levels.checked_tables(path)
    except SystemExit as e:
        why = str(e.code).removeprefix("gen_levels: ")
        # A row's own faults are named by the scratch file's line: name its level instead.
        line = re.match(r"checked\.csv line (\d+): ", why)
        return f"level {table[int(line.group(1)) - 2]['level']}: {why[line.end():]}" if line else why
    return None


def refusals(rows, trials, versions, scratch):
    """Every version refused alone in the base table, then every trial refused whole whose
    versions each pass alone (the specials' first meetings span levels)."""
    problems = []
    why = refusal(rows, scratch)
    if why:
        return [f"the base table: {why}"]
    alone_refused = set()
    for level, vs in versions.items():
        for k, v in enumerate(vs, start=1):
            if v is None:
                continue
            why = refusal(with_versions(rows, {level: v}), scratch)
            if why:
                alone_refused.add((level, k))
                problems.append(f"level {level}, version {k} ({level_version.short(v['mode'], v['monsters'])}): "
                                f"{why.removeprefix(f'level {level}: ')}")
    for name, table, shown in trials:
        if name == BASE or any((lv, int(name)) in alone_refused for lv in versions):
            continue
        why = refusal(table, scratch)
        if why:
            problems.append(f"trial {name} ({'; '.join(f'{lv}: {s}' for lv, s in shown.items())}): {why}")
    return problems


# ---- the campaigns ----

def trial_assets(built, folder, table):
    """A copy of the built assets with the trial's level records: the records are written anew,
    everything else is linked to the build."""
    os.makedirs(folder)
    for entry in os.listdir(built):
        if entry != "Levels":
            os.symlink(os.path.abspath(os.path.join(built, entry)), os.path.join(folder, entry))
    shutil.copytree(os.path.join(built, "Levels"), os.path.join(folder, "Levels"))
    subprocess.run([sys.executable, os.path.join(HERE, "gen_levels.py"), "--levels", table, "--out", folder],
                   check=True, stdout=subprocess.DEVNULL)
    return folder


def memory_name(memory):
    return "h" + f"{memory:g}".replace(".", "")


def play(trials, a, policy, memories, folder):
    """{trial name: {memory: campaign}}: every trial's campaigns, run side by side."""
    tasks, same = [], {}
    first_of = {}
    for name, table, _ in trials:
        path = os.path.join(folder, f"trial_{name}.csv")
        tl.write_table(table, path)
        with open(path) as f:
            text = f.read()
        # A trial with an earlier one's table (every level of it kept) shares that one's campaigns.
        same[name] = first_of.setdefault(text, name)
        if same[name] == name:
            assets = trial_assets(a.assets, os.path.join(folder, f"assets_{name}"), path)
            tasks += [(name, m, assets) for m in memories]
    # The campaigns' figures never depend on their --jobs, so the budget is only shared out.
    side_by_side = max(1, min(a.jobs, len(tasks)))
    jobs = max(1, a.jobs // side_by_side)

    def run(task):
        name, memory, assets = task
        out = os.path.join(folder, f"trial_{name}_{memory_name(memory)}.json")
        c = tl.run_campaign(a.sim, assets, policy, memory, a.seed, a.players, jobs, out, a.levels)
        print(f"try_levels: trial {name}, memory {memory:g} played", file=sys.stderr, flush=True)
        return c

    with concurrent.futures.ThreadPoolExecutor(side_by_side) as pool:
        done = list(pool.map(run, tasks))
    played = {}
    for (name, memory, _), c in zip(tasks, done):
        played.setdefault(name, {})[memory] = c
    return {name: played[same[name]] for name in same}


# ---- the figures ----

def level_figures(c, level):
    """(clean share, share of battles won, stalls, players who reached it) of one level in a
    campaign; the shares are None where no player reached it."""
    row = c["rows"].get(level)
    if not row:
        return None, None, c["stalls"].get(level, 0), 0
    return row["clean"], c["wins"][level][1], c["stalls"].get(level, 0), row["reached"]


def pct(v):
    return "-" if v is None else f"{100 * v:.0f} %"


def figures(trials, campaigns, memories):
    """The Markdown table of every listed level: a row per trial, its version and its figures per
    memory."""
    lines = []
    levels = list(trials[0][2])
    for level in sorted(levels):
        lines += [f"### Level {level}", "",
                  "| Trial | Version | " + " | ".join(f"{k} {m:g}" for m in memories
                                                     for k in ("clean", "wins", "stalls", "reached")) + " |",
                  "|---|---|" + "---|" * (4 * len(memories))]
        for name, _, shown in trials:
            cells = []
            for m in memories:
                clean, wins, stalled, reached = level_figures(campaigns[name][m], level)
                cells += [pct(clean), pct(wins), str(stalled), str(reached)]
            lines.append(f"| {name} | {shown[level]} | " + " | ".join(cells) + " |")
        lines.append("")
    return lines


def inside_span(t, span):
    return span[0] <= t["levels"][0] and t["levels"][1] <= span[1]


def trial_summary(trials, campaigns, memories, targets, span, bosses, stages):
    """Per trial: the lowest memory's players who reached the `reached` target's level, and the
    targets missed among those the range and the memories played can measure."""
    lowest = min(memories)
    reach = next((t for t in targets if t["measure"] == "reached"), None)
    measured = [t for t in targets if inside_span(t, span) and any(abs(t["memory"] - m) < 1e-9 for m in memories)]
    head = "| Trial | " + (f"Reached {reach['levels'][0]} (memory {lowest:g}) | " if reach else "") + "Targets missed |"
    lines = ["### Trials", "", head, "|---|" + ("---|" if reach else "") + "---|"]
    misses = {}
    for name, _, _ in trials:
        c = campaigns[name]
        cells = [name]
        if reach:
            if span[0] <= reach["levels"][0] <= span[1]:
                low = c[lowest]
                cells.append(cc.measure(reach, low["players"], low["rows"], bosses, stages)[0])
            else:
                cells.append(f"not played (levels {span[0]}-{span[1]})")
        misses[name] = tl.misses_of(measured, list(c.values()), bosses, stages)
        cells.append(f"{len(misses[name])} of {len(measured)}")
        lines.append("| " + " | ".join(cells) + " |")
    lines.append("")
    for name, _, _ in trials:
        for m in misses[name]:
            lines.append(f"- trial {name}: {m}")
    if any(misses.values()):
        lines.append("")
    left = len(targets) - len(measured)
    if left:
        lines += [f"{left} target(s) not measured: their levels lie outside {span[0]}-{span[1]} or their memory "
                  f"was not played.", ""]
    return lines


def parse_span(text):
    first, _, last = (text or "").partition("-")
    if not first.strip().isdigit() or (last and not last.strip().isdigit()):
        raise Refused([f"--levels is A-B or A, not {text!r}"])
    return int(first), int(last or first)


def memories_of(text):
    try:
        memories = sorted({float(m) for m in text.split(",")}, reverse=True)
    except ValueError:
        raise argparse.ArgumentTypeError(f"memories between 0 and 1 separated by commas, not {text!r}")
    if not all(0 <= m <= 1 for m in memories):
        raise argparse.ArgumentTypeError(f"memories between 0 and 1 separated by commas, not {text!r}")
    return memories


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("sim")
    ap.add_argument("assets", help="a built assets folder (linked; the level records are written in a copy)")
    ap.add_argument("alternatives", help="the versions to try, a line per level (above)")
    ap.add_argument("--table", default=os.path.join(HERE, "levels.csv"), help="the base level table")
    ap.add_argument("--levels", help="the range the campaigns play, A-B (default: the whole road)")
    ap.add_argument("--memory", default="0.6,0.4", type=memories_of, help="the players' memories, separated by commas")
    ap.add_argument("--players", type=int, default=100, help="players of each memory")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=6, help="worker processes shared among all the campaigns")
    ap.add_argument("--targets", default=os.path.join(HERE, "curve_targets.csv"))
    ap.add_argument("--keep", help="folder to keep every trial's table and campaigns in")
    ap.add_argument("--check-only", action="store_true", help="build and check the trial tables, play nothing")
    ap.add_argument("--no-base", action="store_true", help="do not play the base table as a trial of its own")
    a = ap.parse_args()

    memories = a.memory
    policy, targets = cc.read_targets(a.targets)
    rows = tl.read_table(a.table)
    pools = tl.stage_pools(os.path.join(HERE, "stages.csv"))
    scratch = tempfile.mkdtemp(prefix="try_levels-")
    try:
        alternatives = read_alternatives(a.alternatives)
        span = parse_span(a.levels) if a.levels else (1, max(int(r["level"]) for r in rows))
        outside = [lv for lv in alternatives if not span[0] <= lv <= span[1]]
        if outside:
            raise Refused([f"level {lv} lies outside --levels {a.levels}: it would not be played" for lv in outside])
        trials, versions = trial_tables(rows, alternatives, pools, base=not a.no_base)
        problems = refusals(rows, trials, versions, scratch)
        if problems:
            raise Refused(problems)
        if a.check_only:
            for name, _, shown in trials:
                print(f"trial {name}: " + "; ".join(f"{lv} {s}" for lv, s in shown.items()))
            return 0
        folder = a.keep or scratch
        os.makedirs(folder, exist_ok=True)
        campaigns = play(trials, a, policy, memories, folder)
        assets = os.path.join(folder, f"assets_{trials[0][0]}")
        bosses, stages = cc.boss_levels(assets), cc.load_stages(assets)
        print(f"Trials of {os.path.basename(a.alternatives)} on {os.path.basename(a.table)}: levels "
              f"{span[0]}-{span[1]}, {a.players} players of memory {', '.join(f'{m:g}' for m in memories)}, seed "
              f"{a.seed}, {' '.join(f'--{k} {v}' for k, v in policy.items())}")
        print()
        for line in figures(trials, campaigns, memories) + trial_summary(trials, campaigns, memories, targets, span,
                                                                          bosses, stages):
            print(line)
        if a.keep:
            for name, _, _ in trials:
                shutil.rmtree(os.path.join(folder, f"assets_{name}"), ignore_errors=True)
    except Refused as e:
        for why in e.args[0]:
            print(f"try_levels: {why}", file=sys.stderr)
        print("try_levels: nothing played", file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
