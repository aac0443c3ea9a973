#!/usr/bin/env python3
"""The road's design tools: the curve check against the target table, the tuner's changes of
content (they must keep every rule the level generator enforces), and the designer's trials (the
short form of a level's version, the trial tables, the refusals before any campaign, the figures)."""
import csv
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "scripts"))
import campaign_curve as cc  # noqa: E402
import gen_levels  # noqa: E402
import level_version  # noqa: E402
import try_levels  # noqa: E402
import tune_levels as tl  # noqa: E402

# Two stages of four levels; levels 4 and 8 are the bosses.
STAGES = [(1, 1, 4), (2, 5, 8)]
BOSSES = {4, 8}


def level(n, clean=True, won=True, attempts=1, defeats=0):
    return {"level": n, "attempts": attempts, "won": won, "stars": 3 if won else 0, "clean": clean,
            "defeats": defeats, "hp_left": 5 if won else 0, "hp_full": 10 if won else 0, "coins_after": 100,
            "gems_after": 10, "card_upgrades": 0, "equipment": 0}


def player(memory, levels, stalled_at=0):
    return {"player": 0, "strategy": "human", "memory": memory, "shop": "cards", "continues": "videos",
            "attempts": 10, "stalled_at": stalled_at, "levels": levels}


def target(measure, levels, memory, low=None, high=None):
    first, _, last = levels.partition("-")
    return {"measure": measure, "levels": (int(first), int(last or first)), "memory": memory, "low": low,
            "high": high, "what": ""}


class CurveMeasures(unittest.TestCase):
    def setUp(self):
        # Ten players. Level 2 is clean for 9 (player 0 lost once), the boss of level 4 for 4;
        # player 9 stalls at level 6 (an ordinary level), which player 1 also won late; player 8
        # stalls at the boss of level 8, which 4 of the 9 who reach it win cleanly.
        self.players = []
        for p in range(10):
            lv = [level(1), level(2, clean=p != 0, defeats=1 if p == 0 else 0), level(3),
                  level(4, clean=p < 4, attempts=1 if p < 4 else 2, defeats=0 if p < 4 else 1), level(5)]
            if p == 9:
                lv.append(level(6, clean=False, won=False, attempts=10, defeats=10))
                self.players.append(player(0.6, lv, stalled_at=6))
                continue
            lv += [level(6, clean=p != 1), level(7)]
            if p == 8:
                lv.append(level(8, clean=False, won=False, attempts=10, defeats=10))
                self.players.append(player(0.6, lv, stalled_at=8))
                continue
            lv.append(level(8, clean=p % 2 == 0))
            self.players.append(player(0.6, lv))
        self.rows = cc.curve(self.players)

    def measure(self, t):
        return cc.measure(t, self.players, self.rows, BOSSES, STAGES)

    def test_each_measure_reads_the_levels_it_names(self):
        cases = [
            # (target, figure shown, levels or texts outside)
            (target("clean_mean", "1-4", 0.6, 0.95), "96.7 %", []),
            (target("clean_mean", "1-4", 0.6, 0.97), "96.7 %", ["96.7 %"]),
            (target("clean_level", "5-8", 0.6, 0.85, 0.98), "80.0 % to 100.0 %", ["5 (100.0 %)", "6 (80.0 %)",
                                                                                  "7 (100.0 %)"]),
            (target("boss_clean", "1-8", 0.6, 0.3, 0.7), "40.0 % to 44.4 %", []),
            (target("boss_clean", "1-8", 0.6, 0.42, 0.7), "40.0 % to 44.4 %", ["4 (40.0 %)"]),
            (target("boss_gap", "1-8", 0.6, 0.5), "+48.9 to +56.7 points", ["8 (+48.9 points)"]),
            (target("after_boss", "1-8", 0.6, 0.0), "+6.7 to +6.7 points", []),
            (target("defeats", "1-8", 0.6, None, 1.0), "0.00 to 1.11", ["8 (1.11)"]),
            (target("defeats", "1-8", 0.6, None, 0.5), "0.00 to 1.11", ["4 (0.60)", "6 (1.00)", "8 (1.11)"]),
            (target("finished", "1-8", 0.6, 0.8), "80.0 % (8 of 10)", []),
            (target("finished", "1-8", 0.6, 0.9), "80.0 % (8 of 10)", ["80.0 %"]),
            (target("reached", "6", 0.6, 0.9), "100.0 % (10 of 10)", []),
            (target("reached", "7", 0.6, 0.95), "90.0 % (9 of 10)", ["90.0 %"]),
            (target("stalls_at_boss", "1-8", 0.6, 1.0), "50.0 % (1 of 2)", ["stalls at [6]"]),
            (target("stalls_at_boss", "7-8", 0.6, 1.0), "100.0 % (1 of 1)", []),
            (target("stall_points", "1-8", 0.6, None, 0.1), "at most 10.0 % at one (6; 1 of 10 players at 1 level)",
             []),
            (target("stall_points", "1-8", 0.6, None, 0.05), "at most 10.0 % at one (6; 1 of 10 players at 1 level)",
             ["6 (10.0 %)"]),
            (target("stall_points", "7-8", 0.6, None, 0.0), "no stalls at other levels", []),
        ]
        for t, shown, outside in cases:
            with self.subTest(measure=t["measure"], levels=t["levels"], low=t["low"], high=t["high"]):
                got_shown, got_outside = self.measure(t)
                self.assertEqual(got_shown, shown)
                self.assertEqual(sorted(got_outside), sorted(outside))

    def test_the_check_counts_every_missed_target_and_the_command_fails_on_one(self):
        targets = [target("clean_mean", "1-4", 0.6, 0.95), target("finished", "1-8", 0.6, 0.9),
                   target("finished", "1-8", 0.7, 0.9)]
        out = io.StringIO()
        stdout, sys.stdout = sys.stdout, out
        try:
            campaigns = [{"players": self.players, "rows": self.rows, "label": "memory 0.6"}]
            misses = cc.check(campaigns, targets, {}, BOSSES, STAGES)
        finally:
            sys.stdout = stdout
        # The 0.6 finishing share misses, and the 0.7 target has no campaign to be measured on.
        self.assertEqual(misses, 2, out.getvalue())


class CommandLine(unittest.TestCase):
    def test_check_exits_one_when_a_target_is_missed_and_zero_when_all_hold(self):
        with tempfile.TemporaryDirectory() as d:
            assets = os.path.join(d, "assets")
            os.makedirs(os.path.join(assets, "Levels", "Stage_1"))
            with open(os.path.join(assets, "Levels", "Stages.json"), "w") as f:
                json.dump({"stages": [{"stage": 1, "name": "A", "firstLevel": 1, "lastLevel": 2}]}, f)
            for n, boss in ((1, False), (2, True)):
                with open(os.path.join(assets, "Levels", "Stage_1", f"Level_{n}.json"), "w") as f:
                    json.dump({"level": n, "bossLevel": boss, "gameMode": "None", "enemies": []}, f)
            camp = os.path.join(d, "h06.json")
            with open(camp, "w") as f:
                f.write(json.dumps({"campaign": [player(0.6, [level(1), level(2, clean=False)])]}) + "\n")
            for high, status in (("1.0", 0), ("0.5", 1)):
                table = os.path.join(d, "targets.csv")
                with open(table, "w", newline="") as f:
                    w = csv.writer(f)
                    w.writerow(["measure", "levels", "memory", "low", "high", "what"])
                    w.writerow(["clean_mean", "1-2", "0.6", "", high, ""])
                got = subprocess.run([sys.executable, os.path.join(ROOT, "scripts", "campaign_curve.py"), camp,
                                      "--check", "--quiet", "--assets", assets, "--targets", table],
                                     capture_output=True, text=True)
                with self.subTest(high=high):
                    self.assertEqual(got.returncode, status, got.stdout + got.stderr)


class TargetTable(unittest.TestCase):
    def test_the_policy_row_gives_every_option_its_value(self):
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "targets.csv")
            with open(path, "w", newline="") as f:
                w = csv.writer(f)
                w.writerow(["measure", "levels", "memory", "low", "high", "what"])
                # A flag without a value (--campaign) stands before the first option.
                w.writerow(["policy", "", "", "", "", "campaigns of lumora-sim --campaign --strategy greedy "
                                                      "--attempts 5 --continues none --shop all"])
                w.writerow(["reached", "41", "0.4", "0.75", "", ""])
            policy, targets = cc.read_targets(path)
        self.assertEqual(policy, {"strategy": "greedy", "attempts": "5", "continues": "none", "shop": "all"})
        self.assertEqual(targets, [target("reached", "41", 0.4, 0.75)])


class TunerChanges(unittest.TestCase):
    POOLS = tl.stage_pools(os.path.join(ROOT, "scripts", "stages.csv"))

    def rows(self):
        return tl.read_table(os.path.join(ROOT, "scripts", "levels.csv"))

    def test_every_change_of_every_shipped_level_keeps_the_generators_rules(self):
        templates = gen_levels.known_templates()
        rows = self.rows()
        with open(os.path.join(ROOT, "scripts", "stages.csv"), newline="") as f:
            stages = [{"stage": int(s["stage"]), "monsters": s["monsters"].split("|"),
                       "kin": [k for k in s["kin"].split("|") if k]} for s in csv.DictReader(f)]
        for i, r in enumerate(rows):
            for sign, what, monsters in tl.changes(r, self.POOLS[int(r["stage"])]):
                with self.subTest(level=r["level"], change=what):
                    self.assertNotEqual(tl.key(monsters), tl.key(r["monsters"]))
                    if r["boss"] == "yes":
                        self.assertEqual(monsters[-1][2], "boss", "the boss stays last")
                    if r["mode"] == "Turns":
                        self.assertEqual(monsters[0][0], r["monsters"][0][0],
                                         "a moves level keeps the monster its limit is drawn for first")
                    changed = [dict(x) for x in rows]
                    changed[i] = dict(r, monsters=monsters)
                    with tempfile.NamedTemporaryFile("w", suffix=".csv", delete=False) as f:
                        path = f.name
                    try:
                        tl.write_table(changed, path)
                        checked = gen_levels.read_levels(path, templates)
                        gen_levels.check_road(checked, [dict(s) for s in stages])
                        gen_levels.check_monsters(checked, stages)
                        gen_levels.check_first_meetings(checked)
                    except SystemExit as e:
                        self.fail(f"the generator refuses it: {e}")
                    finally:
                        os.remove(path)

    def test_raising_a_moves_levels_first_monster_counts_as_easier(self):
        r = {"level": "23", "stage": "2", "mode": "Turns", "boss": "",
             "monsters": [["Treant", "None", "three"], ["Spider", "None", "two"]]}
        signs = {what: sign for sign, what, _ in tl.changes(r, self.POOLS[2])}
        self.assertLess(signs["monster 1 to tier four"], 0)
        self.assertGreater(signs["monster 2 to tier three"], 0)
        self.assertFalse(any("place 1" in what for what in signs), "nothing goes before the limit's monster")

    def test_the_boss_win_aim_lets_the_middle_of_the_finishing_band_through_all_later_bosses(self):
        targets = [target("finished", "1-120", 0.5, 0.4, 0.75)]
        bosses = [5, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120]
        w = tl.boss_win_aim(targets, bosses, 41)
        through = (1 - (1 - w) ** 10) ** 8
        self.assertAlmostEqual(through, 0.575, places=6)


def row(level, stage, mode, boss, enemies):
    return {"level": str(level), "stage": str(stage), "mode": mode, "boss": boss, "enemies": enemies, "note": "",
            "monsters": [m.split(":") for m in enemies.split("|")]}


class DesignersTrials(unittest.TestCase):
    OWN = ["Spider", "Treant"]
    # A stage-2 level of two monsters and a boss level of one escort.
    LEVEL = [["Treant", "None", "three"], ["Wolf", "Mud", "two"]]
    BOSS = [["Bat", "Swap", "four"], ["SpiderQueen", "None", "boss"]]

    def test_a_spec_names_the_mode_the_tiers_the_specials_and_keeps_the_templates_by_position(self):
        cases = [
            # (written, the level's monsters, the mode, the monsters of the version)
            ("N 4s 2b", self.LEVEL, "None", [["Treant", "Swap", "four"], ["Wolf", "Bleeding", "two"]]),
            ("t 1 2", self.LEVEL, "Timed", [["Treant", "None", "one"], ["Wolf", "None", "two"]]),
            # The third and fourth monsters are new: the stage's own, in the pool's order.
            ("M 4w 3p 2i 1m", self.LEVEL, "Turns", [["Treant", "Wither", "four"], ["Wolf", "Poison", "three"],
                                               ["Spider", "Ice", "two"], ["Treant", "Mud", "one"]]),
            ("N 2", self.LEVEL, "None", [["Treant", "None", "two"]]),
            # The boss keeps its template wherever it stands; the escorts keep theirs in order.
            ("N Bp 3", self.BOSS, "None", [["SpiderQueen", "Poison", "boss"], ["Bat", "None", "three"]]),
            ("N 4s 2 B", self.BOSS, "None", [["Bat", "Swap", "four"], ["Spider", "None", "two"],
                                        ["SpiderQueen", "None", "boss"]]),
            # A boss the level did not have is one of the stage's own.
            ("N 2 Bm", self.LEVEL, "None", [["Treant", "None", "two"], ["Spider", "Mud", "boss"]]),
        ]
        for written, monsters, mode, want in cases:
            with self.subTest(written=written):
                got_mode, got = level_version.parse(written, [list(m) for m in monsters], self.OWN)
                self.assertEqual((got_mode, got), (mode, want))
                self.assertEqual(level_version.short(got_mode, got), written)

    def test_a_spec_that_names_no_version_is_refused(self):
        for written in ("", "N", "X 2", "n 2", "N 5", "N 0", "N 2x", "N 2ss", "N b2", "N 2S", "N Bb 22"):
            with self.subTest(written=written), self.assertRaises(level_version.VersionError):
                level_version.parse(written, [list(m) for m in self.LEVEL], self.OWN)

    TABLE = [row(1, 1, "None", "", "Slime:None:one|Slime:None:one"),
             row(2, 1, "Timed", "", "Slime:None:one|Goblin:Mud:two|Wolf:None:three"),
             row(3, 1, "Turns", "", "Wolf:None:four|Slime:None:one"),
             row(4, 1, "None", "yes", "Skeleton:Swap:four|SlimeKing:None:boss")]
    POOLS = {1: ["Slime", "Goblin", "Skeleton"]}

    def alternatives(self, text):
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "trials.txt")
            with open(path, "w") as f:
                f.write(text)
            return try_levels.read_alternatives(path)

    def test_trial_k_takes_the_kth_version_and_a_shorter_list_keeps_the_base_one(self):
        alternatives = self.alternatives("# two tries of the boss, three of level 2\n"
                                         "4 = N 3s B | N 4s 2 B   # one escort more\n"
                                         "\n"
                                         "2 = N 2m 2 | base | t 1 2m 4\n")
        self.assertEqual(alternatives, {4: ["N 3s B", "N 4s 2 B"], 2: ["N 2m 2", "base", "t 1 2m 4"]})
        trials, _ = try_levels.trial_tables(self.TABLE, alternatives, self.POOLS)
        want = {
            # trial: (level 2's version, level 4's version, what the figures call them)
            "base": ("t 1 2m 3", "N 4s B", {2: "t 1 2m 3", 4: "N 4s B"}),
            "1": ("N 2m 2", "N 3s B", {2: "N 2m 2", 4: "N 3s B"}),
            "2": ("t 1 2m 3", "N 4s 2 B", {2: "t 1 2m 3 (base)", 4: "N 4s 2 B"}),
            "3": ("t 1 2m 4", "N 4s B", {2: "t 1 2m 4", 4: "N 4s B (base)"}),
        }
        self.assertEqual([t[0] for t in trials], list(want))
        for name, table, shown in trials:
            with self.subTest(trial=name):
                by = {int(r["level"]): r for r in table}
                two, four, names = want[name]
                self.assertEqual(level_version.short(by[2]["mode"], by[2]["monsters"]), two)
                self.assertEqual(level_version.short(by[4]["mode"], by[4]["monsters"]), four)
                self.assertEqual(shown, names)
                for lv in (1, 3):
                    self.assertEqual(by[lv]["monsters"], self.TABLE[lv - 1]["monsters"], "an unlisted level is kept")
                self.assertEqual(by[4]["monsters"][-1][0], "SlimeKing")
        # The base table itself is never changed by building the trials.
        self.assertEqual(self.TABLE[1]["monsters"], [["Slime", "None", "one"], ["Goblin", "Mud", "two"],
                                                     ["Wolf", "None", "three"]])
        no_base, _ = try_levels.trial_tables(self.TABLE, alternatives, self.POOLS, base=False)
        self.assertEqual([t[0] for t in no_base], ["1", "2", "3"])

    def test_an_alternatives_file_that_names_no_trial_is_refused(self):
        cases = [
            ("2 N 2m 2\n", "line 1: a line is LEVEL = VERSION"),
            ("2 = N 2m 2\n# again\n2 = N 3m 2\n", "line 3: level 2 is listed twice"),
            ("2 = N 2m 2 | | N 3m\n", "line 1: an empty version"),
            ("# nothing\n", "no level listed"),
        ]
        for text, why in cases:
            with self.subTest(text=text), self.assertRaises(try_levels.Refused) as e:
                self.alternatives(text)
            self.assertIn(why, e.exception.args[0][0])
        cases = [
            ({9: ["N 2"]}, "level 9: the table has no such level"),
            ({2: ["N 2", "N 2q"]}, "level 2, version 2 ('N 2q'): monster '2q'"),
        ]
        for alternatives, why in cases:
            with self.subTest(alternatives=alternatives), self.assertRaises(try_levels.Refused) as e:
                try_levels.trial_tables(self.TABLE, alternatives, self.POOLS)
            self.assertIn(why, e.exception.args[0][0])

    def test_a_refused_version_is_named_with_its_reason_and_nothing_is_played(self):
        with tempfile.TemporaryDirectory() as d:
            played = os.path.join(d, "played")
            sim = os.path.join(d, "sim")
            with open(sim, "w") as f:
                f.write(f"#!/bin/sh\ntouch {played}\n")
            os.chmod(sim, 0o755)
            trials = os.path.join(d, "trials.txt")
            # Level 3 loses the Mud its tutorial is for; level 6 meets Poison before its tutorial;
            # level 5 fights a monster after its boss, level 9 a boss without being a boss level;
            # level 7's versions are sound, and are not played either.
            with open(trials, "w") as f:
                f.write("3 = N 2 2 2\n5 = N 4s Bs | N 4s Bs 4\n6 = N 2 2 2 | N 2p 2\n7 = N 2 2 | N 3 3\n"
                        "9 = M 4 B\n")
            got = subprocess.run([sys.executable, os.path.join(ROOT, "scripts", "try_levels.py"), sim, d, trials,
                                  "--levels", "1-10", "--players", "2", "--jobs", "1"],
                                 capture_output=True, text=True)
            self.assertEqual(got.returncode, 1, got.stdout + got.stderr)
            self.assertEqual(got.stdout, "")
            errors = got.stderr.splitlines()
            self.assertEqual(len(errors), 5, got.stderr)
            self.assertRegex(errors[0], r"^try_levels: level 3, version 1 \(N 2 2 2\): Mud is first met at level \d+: "
                                        r"its tutorial belongs to level 3$")
            self.assertRegex(errors[1], r"^try_levels: level 5, version 2 \(N 4s Bs 4\): "
                                        r"the boss-tier monster is the level's last$")
            self.assertRegex(errors[2], r"^try_levels: level 6, version 2 \(N 2p 2\): Poison is first met at level 6: "
                                        r"its tutorial belongs to level 8$")
            self.assertRegex(errors[3], r"^try_levels: level 9, version 1 \(M 4 B\): "
                                        r"a boss-tier monster belongs to a boss level$")
            self.assertEqual(errors[4], "try_levels: nothing played")
            self.assertFalse(os.path.exists(played), "a campaign was started")
            self.assertEqual(sorted(os.listdir(d)), ["sim", "trials.txt"], "nothing was written beside the inputs")

    def campaign(self, d, name, players):
        """A campaign as lumora-sim --campaign --json writes it: the battle lines, the summary,
        then the players."""
        path = os.path.join(d, f"{name}.json")
        with open(path, "w") as f:
            f.write(json.dumps({"level": 1, "outcome": "won"}) + "\n")
            f.write(json.dumps({"summary": []}) + "\n")
            f.write(json.dumps({"campaign": players}) + "\n")
        return tl.load_campaign(path)

    def test_the_figures_of_each_trial_per_memory_and_the_reach_and_misses_of_each_trial(self):
        road = [level(n) for n in range(1, 7)]
        with tempfile.TemporaryDirectory() as d:
            campaigns = {
                "base": {
                    # Level 7 at memory 0.6: 2 of 4 clean, 3 wins in 7 battles, one stall.
                    0.6: self.campaign(d, "base06", [
                        player(0.6, road + [level(7), level(8)]),
                        player(0.6, road + [level(7, clean=False, attempts=2, defeats=1), level(8)]),
                        player(0.6, road + [level(7, clean=False, won=False, attempts=3, defeats=3)], stalled_at=7),
                        player(0.6, road + [level(7), level(8)])]),
                    # At memory 0.4 one player of two reaches level 7.
                    0.4: self.campaign(d, "base04", [
                        player(0.4, road[:5] + [level(6, clean=False, won=False, attempts=10)], stalled_at=6),
                        player(0.4, road + [level(7), level(8)])]),
                },
                "1": {
                    0.6: self.campaign(d, "t1_06", [player(0.6, road + [level(7), level(8)])] * 4),
                    # Nobody of memory 0.4 reaches level 7 in trial 1.
                    0.4: self.campaign(d, "t1_04", [
                        player(0.4, road[:5] + [level(6, clean=False, won=False, attempts=10)], stalled_at=6)] * 2),
                },
            }
        trials = [("base", None, {7: "N 2 2", 8: "N 4 B"}), ("1", None, {7: "N 2s 2", 8: "N 4 B (base)"})]
        self.assertEqual(try_levels.figures(trials, campaigns, [0.6, 0.4]), [
            "### Level 7", "",
            "| Trial | Version | clean 0.6 | wins 0.6 | stalls 0.6 | reached 0.6 | clean 0.4 | wins 0.4 | stalls 0.4 "
            "| reached 0.4 |",
            "|---|---|---|---|---|---|---|---|---|---|",
            "| base | N 2 2 | 50 % | 43 % | 1 | 4 | 100 % | 100 % | 0 | 1 |",
            "| 1 | N 2s 2 | 100 % | 100 % | 0 | 4 | - | - | 0 | 0 |",
            "",
            "### Level 8", "",
            "| Trial | Version | clean 0.6 | wins 0.6 | stalls 0.6 | reached 0.6 | clean 0.4 | wins 0.4 | stalls 0.4 "
            "| reached 0.4 |",
            "|---|---|---|---|---|---|---|---|---|---|",
            "| base | N 4 B | 100 % | 100 % | 0 | 3 | 100 % | 100 % | 0 | 1 |",
            "| 1 | N 4 B (base) | 100 % | 100 % | 0 | 4 | - | - | 0 | 0 |",
            ""])
        targets = [target("reached", "7", 0.4, 0.5), target("clean_level", "5-8", 0.6, 0.6),
                   target("clean_mean", "9-12", 0.6, 0.9), target("finished", "1-8", 0.7, 0.9)]
        self.assertEqual(try_levels.trial_summary(trials, campaigns, [0.6, 0.4], targets, (1, 8), BOSSES, STAGES), [
            "### Trials", "",
            "| Trial | Reached 7 (memory 0.4) | Targets missed |",
            "|---|---|---|",
            "| base | 50.0 % (1 of 2) | 1 of 2 |",
            "| 1 | 0.0 % (0 of 2) | 1 of 2 |",
            "",
            "- trial base: clean_level 5-8 memory 0.6: 50.0 % to 100.0 %; outside: 7 (50.0 %)",
            "- trial 1: reached 7-7 memory 0.4: 0.0 % (0 of 2); outside: 0.0 %",
            "",
            "2 target(s) not measured: their levels lie outside 1-8 or their memory was not played.", ""])


    FAKE_SIM = """#!/usr/bin/env python3
import glob, json, os, sys
args = sys.argv[1:]
opt = lambda k: args[args.index(k) + 1]
assets = os.environ["LUMORA_ASSETS_DIR"]
with open(glob.glob(os.path.join(assets, "Levels", "Stage_*", "Level_3.json"))[0]) as f:
    three = [e["enemieTiers"] for e in json.load(f)["enemies"]]
with open(os.path.join(sys.argv[0] + "-calls", os.path.basename(assets) + "_" + opt("--memory")), "w") as f:
    json.dump({"args": args, "level3": three}, f)
# Level 3 is won at the first battle where it has two monsters, at the second where more.
lv = lambda n, a: {"level": n, "attempts": a, "won": True, "stars": 3, "clean": a == 1, "defeats": a - 1,
                   "hp_left": 5, "hp_full": 10, "coins_after": 0, "gems_after": 0}
players = [{"player": p, "strategy": opt("--strategy"), "memory": float(opt("--memory")), "shop": opt("--shop"),
            "continues": opt("--continues"), "attempts": int(opt("--attempts")), "stalled_at": 0,
            "levels": [lv(n, 1 if n != 3 or len(three) <= 2 else 2) for n in range(1, 7)]}
           for p in range(int(opt("--runs")))]
print(json.dumps({"summary": []}))
print(json.dumps({"campaign": players}))
"""

    def test_each_trial_plays_its_own_records_by_the_target_policy_and_the_output_ignores_jobs(self):
        with tempfile.TemporaryDirectory() as d:
            sim = os.path.join(d, "sim")
            with open(sim, "w") as f:
                f.write(self.FAKE_SIM)
            os.chmod(sim, 0o755)
            # A built assets folder: its level records are rewritten in each trial's copy.
            assets = os.path.join(d, "assets")
            os.makedirs(os.path.join(assets, "Levels"))
            os.makedirs(os.path.join(assets, "Fonts"))
            trials = os.path.join(d, "trials.txt")
            with open(trials, "w") as f:
                f.write("3 = t 1 2m | t 4 4m 4 | base\n")
            outputs = []
            for jobs in (1, 12):
                calls = sim + "-calls"
                os.makedirs(calls)
                got = subprocess.run([sys.executable, os.path.join(ROOT, "scripts", "try_levels.py"), sim, assets,
                                      trials, "--levels", "1-6", "--players", "3", "--seed", "7", "--memory",
                                      "0.4,0.6", "--jobs", str(jobs)], capture_output=True, text=True)
                self.assertEqual(got.returncode, 0, got.stderr)
                outputs.append(got.stdout)
                played = {}
                for name in os.listdir(calls):
                    with open(os.path.join(calls, name)) as f:
                        played[name] = json.load(f)
                shutil.rmtree(calls)
                base = [m[2] for m in tl.read_table(os.path.join(ROOT, "scripts", "levels.csv"))[2]["monsters"]]
                # Trial 3 keeps every level's base version: it is the base table and not played again.
                want = {"assets_base": base, "assets_1": ["one", "two"], "assets_2": ["four", "four", "four"]}
                self.assertEqual(sorted(played), sorted(f"{t}_{m}" for t in want for m in ("0.4", "0.6")))
                for name, call in played.items():
                    with self.subTest(jobs=jobs, campaign=name):
                        self.assertEqual(call["level3"], want[name.rsplit("_", 1)[0]])
                        args = " ".join(call["args"])
                        for option in ("--campaign", "--levels 1-6", "--runs 3", "--seed 7", "--strategy human",
                                       "--attempts 10", "--continues videos", "--shop cards",
                                       # Six campaigns side by side share twelve workers.
                                       f"--jobs {1 if jobs == 1 else 2}"):
                            self.assertIn(option, args)
            self.assertEqual(outputs[0], outputs[1])
            self.assertIn("| 1 | t 1 2m | 100 % | 100 % | 0 | 3 | 100 % | 100 % | 0 | 3 |", outputs[0])
            self.assertIn("| 2 | t 4 4m 4 | 0 % | 50 % | 0 | 3 | 0 % | 50 % | 0 | 3 |", outputs[0])
            first = tl.read_table(os.path.join(ROOT, "scripts", "levels.csv"))[2]
            written = level_version.short(first["mode"], first["monsters"])
            figures = "100 % | 100 %" if len(first["monsters"]) <= 2 else "0 % | 50 %"
            self.assertIn(f"| base | {written} | {figures} | 0 | 3 | {figures} | 0 | 3 |", outputs[0])
            self.assertIn(f"| 3 | {written} (base) | {figures} | 0 | 3 | {figures} | 0 | 3 |", outputs[0])
            self.assertEqual(sorted(os.listdir(d)), ["assets", "sim", "trials.txt"], "the scratch copies are removed")

if __name__ == "__main__":
    unittest.main()
