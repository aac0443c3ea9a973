#!/usr/bin/env python3
"""Writes the level records under assets/Levels/Stage_N/Level_M.json from the table below.

The JSON files are the content and are committed; this table is only a convenient way to see
the whole difficulty curve at once. Edit a row and rerun, or edit the JSON files directly
(docs/content.md describes the format).

Row: (level, mode, boss, [(template, special, tier), ...])
  mode: "None" (standard), "Timed", "Turns" (moves)
  special: None, Ice, Swap, Mud, Poison, Bleeding, Wither
  tier: one, two, three, four, boss
"""
import json
import os
import sys

N, T, M = "None", "Timed", "Turns"

STAGES = [
    # Stage 1: Ice (2), Mud (3), Swap (5), Poison (8) and Bleeding (11) join one at a time.
    [
        (1, N, False, [("Slime", "None", "one"), ("Slime", "None", "one")]),
        (2, N, False, [("Slime", "Ice", "one"), ("Goblin", "None", "two"), ("Goblin", "None", "two")]),
        (3, T, False, [("Slime", "None", "one"), ("Skeleton", "Mud", "two"), ("Wolf", "None", "three")]),
        (4, M, False, [("Goblin", "None", "one"), ("Wolf", "Ice", "three"), ("Golem", "Mud", "four")]),
        (5, T, True, [("Skeleton", "Swap", "two"), ("Golem", "Ice", "four"), ("SlimeKing", "Mud", "boss")]),
        (6, M, True, [("Wolf", "None", "one"), ("Skeleton", "Mud", "two"), ("Dragon", "Swap", "three"),
                      ("Golem", "None", "four"), ("GoblinChief", "Ice", "boss")]),
        (7, N, False, [("Skeleton", "None", "two"), ("Goblin", "Ice", "two"), ("Skeleton", "Mud", "two")]),
        (8, N, False, [("Wolf", "None", "two"), ("Wolf", "Poison", "two"), ("Skeleton", "None", "two")]),
        (9, T, False, [("Skeleton", "Mud", "two"), ("Goblin", "Swap", "two"), ("Wolf", "Poison", "two")]),
        (10, M, False, [("Goblin", "Ice", "two"), ("Wolf", "Poison", "two"), ("Skeleton", "None", "three")]),
        (11, N, False, [("Wolf", "None", "two"), ("Wolf", "Bleeding", "three"), ("Skeleton", "None", "two")]),
        (12, T, False, [("Skeleton", "Mud", "two"), ("Goblin", "Swap", "three"), ("Wolf", "Bleeding", "three")]),
        (13, N, False, [("Wolf", "Poison", "two"), ("Skeleton", "Mud", "three"), ("Goblin", "Ice", "three"),
                        ("Wolf", "Bleeding", "three")]),
        (14, M, False, [("Goblin", "Swap", "three"), ("Wolf", "Poison", "three"), ("Skeleton", "Ice", "three"),
                        ("Wolf", "Bleeding", "three")]),
        (15, N, True, [("Goblin", "None", "two"), ("Wolf", "Poison", "three"), ("Skeleton", "Mud", "three"),
                       ("SkeletonLord", "Bleeding", "boss")]),
    ],
    # Stage 2: golems; Wither (17) joins; every special from then on.
    [
        (16, N, False, [("Wolf", "None", "two"), ("Skeleton", "Ice", "two"), ("Golem", "None", "three")]),
        (17, N, False, [("Golem", "None", "two"), ("Golem", "Wither", "three"), ("Skeleton", "None", "two")]),
        (18, T, False, [("Golem", "None", "two"), ("Wolf", "Bleeding", "three"), ("Golem", "Wither", "three")]),
        (19, M, False, [("Skeleton", "Mud", "three"), ("Golem", "Wither", "three"), ("Wolf", "None", "three")]),
        (20, N, False, [("Golem", "Ice", "three"), ("Wolf", "Poison", "three"), ("Skeleton", "Bleeding", "three")]),
        (21, T, False, [("Goblin", "Swap", "three"), ("Golem", "Mud", "three"), ("Wolf", "Bleeding", "three"),
                        ("Golem", "Wither", "three")]),
        (22, M, False, [("Skeleton", "Poison", "three"), ("Wolf", "Bleeding", "three"), ("Golem", "Ice", "four")]),
        (23, T, True, [("Wolf", "None", "three"), ("Golem", "Mud", "three"), ("WolfAlpha", "Bleeding", "boss")]),
        (24, N, False, [("Golem", "Wither", "three"), ("Skeleton", "Swap", "three"), ("Wolf", "Poison", "three")]),
        (25, M, False, [("Wolf", "Bleeding", "three"), ("Golem", "Wither", "three"), ("Skeleton", "Swap", "four")]),
        (26, T, False, [("Skeleton", "Ice", "three"), ("Golem", "Wither", "four"), ("Wolf", "Poison", "four")]),
        (27, N, False, [("Goblin", "Swap", "four"), ("Skeleton", "Mud", "four"), ("Golem", "Wither", "four"),
                        ("Wolf", "Bleeding", "four")]),
        (28, M, False, [("Wolf", "Poison", "four"), ("Golem", "Wither", "four"), ("Skeleton", "Ice", "four"),
                        ("Goblin", "Swap", "four")]),
        (29, T, False, [("Golem", "Mud", "four"), ("Wolf", "Bleeding", "four"), ("Skeleton", "Wither", "four"),
                        ("Golem", "Poison", "four")]),
        (30, M, True, [("Wolf", "None", "three"), ("Wolf", "Bleeding", "four"), ("Golem", "Wither", "four"),
                       ("GolemTitan", "Poison", "boss")]),
    ],
    # Stage 3: dragons; every special mixed, longer levels.
    [
        (31, N, False, [("Dragon", "None", "three"), ("Golem", "Ice", "three"), ("Wolf", "None", "four")]),
        (32, T, False, [("Dragon", "Poison", "three"), ("Skeleton", "Swap", "four"), ("Golem", "None", "four")]),
        (33, M, False, [("Dragon", "Bleeding", "three"), ("Golem", "Mud", "four"), ("Wolf", "Wither", "four")]),
        (34, N, False, [("Goblin", "Swap", "four"), ("Dragon", "Ice", "four"), ("Skeleton", "Poison", "four"),
                        ("Dragon", "None", "four")]),
        (35, T, False, [("Wolf", "Bleeding", "four"), ("Dragon", "Wither", "four"), ("Golem", "Mud", "four")]),
        (36, M, False, [("Skeleton", "Ice", "four"), ("Dragon", "Swap", "four"), ("Golem", "Poison", "four"),
                        ("Wolf", "Bleeding", "four")]),
        (37, N, False, [("Dragon", "Mud", "four"), ("Golem", "Wither", "four"), ("Dragon", "Poison", "four"),
                        ("Skeleton", "Swap", "four")]),
        (38, T, True, [("Golem", "Ice", "four"), ("Dragon", "Bleeding", "four"), ("GoblinChief", "Mud", "boss")]),
        (39, M, False, [("Wolf", "Poison", "four"), ("Dragon", "Ice", "four"), ("Golem", "Wither", "four"),
                        ("Dragon", "Swap", "four")]),
        (40, N, False, [("Skeleton", "Bleeding", "four"), ("Dragon", "Mud", "four"), ("Wolf", "Wither", "four"),
                        ("Golem", "Poison", "four"), ("Dragon", "None", "four")]),
        (41, T, False, [("Dragon", "Swap", "four"), ("Golem", "Ice", "four"), ("Dragon", "Bleeding", "four"),
                        ("Skeleton", "Wither", "four")]),
        (42, M, False, [("Dragon", "Poison", "four"), ("Wolf", "Mud", "four"), ("Dragon", "Wither", "four"),
                        ("Golem", "Swap", "four")]),
        (43, N, False, [("Golem", "Bleeding", "four"), ("Dragon", "Ice", "four"), ("Skeleton", "Poison", "four"),
                        ("Dragon", "Mud", "four"), ("Wolf", "Wither", "four")]),
        (44, T, False, [("Dragon", "Swap", "four"), ("Dragon", "Bleeding", "four"), ("Golem", "Wither", "four"),
                        ("Dragon", "Poison", "four")]),
        (45, M, True, [("Golem", "Ice", "four"), ("Dragon", "Bleeding", "four"), ("Dragon", "Wither", "four"),
                       ("DragonElder", "Poison", "boss")]),
    ],
]


def record(level, mode, boss, enemies):
    return {
        "level": level,
        "bossLevel": boss,
        "gameMode": mode,
        "enemies": [{"enemyTemplate": t, "special": s, "enemieTiers": tier} for (t, s, tier) in enemies],
    }


def dump(rec):
    # One enemy per line, like the hand-written records.
    lines = ["{",
             f'  "level": {rec["level"]},',
             f'  "bossLevel": {"true" if rec["bossLevel"] else "false"},',
             f'  "gameMode": "{rec["gameMode"]}",',
             '  "enemies": [']
    enemies = [json.dumps(e, separators=(", ", ": ")) for e in rec["enemies"]]
    lines += ["    " + e + ("," if i + 1 < len(enemies) else "") for i, e in enumerate(enemies)]
    lines += ["  ]", "}"]
    return "\n".join(lines) + "\n"


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Levels")
    expected = 1
    for stage_index, rows in enumerate(STAGES, start=1):
        folder = os.path.join(root, f"Stage_{stage_index}")
        os.makedirs(folder, exist_ok=True)
        for (level, mode, boss, enemies) in rows:
            if level != expected:
                sys.exit(f"level numbers must run on without gaps: expected {expected}, got {level}")
            expected += 1
            with open(os.path.join(folder, f"Level_{level}.json"), "w") as f:
                f.write(dump(record(level, mode, boss, enemies)))
        if not rows[-1][2]:
            sys.exit(f"stage {stage_index} must end in a boss level")
    print(f"wrote {expected - 1} level records")


if __name__ == "__main__":
    main()
