"""A level's version in a few letters, as a designer writes it: "N 4s Bs 4".

The first word is the mode: N (None, standard), t (Timed) or M (Turns, moves). Each word after it
is one monster in fight order: its tier, 1-4 or B for the boss tier, then at most one special
letter: i Ice, s Swap, m Mud, p Poison, b Bleeding, w Wither (none: no special). So "M 4 3 Bp"
is a moves level of a tier-four and a tier-three monster before a boss who poisons the party.

A version names no templates: the level's own are kept by position (the n-th monster below the
boss tier takes the template of the level's n-th such monster, the n-th boss that of its n-th
boss), and the monsters the level did not have take the stage's own in the pool's order (round
it), so a version never brings in a stranger to its stage.
"""

MODES = {"N": "None", "t": "Timed", "M": "Turns"}
TIERS = {"1": "one", "2": "two", "3": "three", "4": "four", "B": "boss"}
SPECIALS = {"": "None", "i": "Ice", "s": "Swap", "m": "Mud", "p": "Poison", "b": "Bleeding", "w": "Wither"}


class VersionError(ValueError):
    """A text that names no version of a level; the message says why."""


def parse(written, monsters, own):
    """(mode, monsters) of the version `written` of a level whose monsters are `monsters`
    ([template, special, tier] each) in a stage whose own templates are `own`."""
    words = written.split()
    if not words:
        raise VersionError("an empty version (a mode letter, then the monsters)")
    if words[0] not in MODES:
        raise VersionError(f"{words[0]!r} is no mode: the first word is N (None), t (Timed) or M (Turns)")
    if len(words) < 2:
        raise VersionError("a version needs at least one monster after the mode")
    kept = {"escort": [m[0] for m in monsters if m[2] != "boss"], "boss": [m[0] for m in monsters if m[2] == "boss"]}
    used = {"escort": 0, "boss": 0}
    out = []
    for word in words[1:]:
        tier, special = word[:1], word[1:]
        if tier not in TIERS or special not in SPECIALS:
            raise VersionError(f"monster {word!r}: a tier (1, 2, 3, 4 or B for the boss) and at most one special "
                            f"letter ({', '.join(k for k in SPECIALS if k)})")
        kind = "boss" if tier == "B" else "escort"
        n = used[kind]
        used[kind] += 1
        template = kept[kind][n] if n < len(kept[kind]) else own[(n - len(kept[kind])) % len(own)]
        out.append([template, SPECIALS[special], TIERS[tier]])
    return MODES[words[0]], out


def short(mode, monsters):
    """A version in its short written form: the inverse of parse, templates left out."""
    mode_letter = {v: k for k, v in MODES.items()}[mode]
    tier_letter = {v: k for k, v in TIERS.items()}
    special_letter = {v: k for k, v in SPECIALS.items()}
    return " ".join([mode_letter] + [tier_letter[m[2]] + special_letter[m[1]] for m in monsters])
