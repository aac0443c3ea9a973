#!/usr/bin/env python3
"""The road's design tools: the curve check against the target table, and the tuner's changes of
content (they must keep every rule the level generator enforces)."""
import csv
import io
import json
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "scripts"))
import campaign_curve as cc  # noqa: E402
import gen_levels  # noqa: E402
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


if __name__ == "__main__":
    unittest.main()
