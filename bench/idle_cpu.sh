#!/usr/bin/env bash
# CPU used by the game window on a still screen: the menu (after the 2 s splash) and an untouched
# battle of level 1 (its intro panel already seen), each for a fixed span of wall time, on SDL's
# offscreen driver (or under xvfb-run when DISPLAY is set and SDL_VIDEODRIVER is not).
#
#   bench/idle_cpu.sh [path/to/lumora] [seconds]     (default build/release/src/app/lumora, 10)
#
# Prints one line per screen: wall seconds, CPU seconds (user + system, the game and every thread
# it started, the GL rasteriser's included) and the share of one core. A still screen should
# cost next to nothing.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
game=${1:-$here/build/release/src/app/lumora}
span=${2:-10}
[ -x "$game" ] || { echo "idle_cpu: no game at $game (make build-release)" >&2; exit 2; }

export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export LUMORA_LOG=info  # the window reports its frames stepped and drawn at exit
if [ -z "${SDL_VIDEODRIVER:-}" ] && [ -z "${DISPLAY:-}" ]; then export SDL_VIDEODRIVER=offscreen; fi

work=$(mktemp -d)
trap '[ -n "${KEEP_LOGS:-}" ] && echo "logs in $work" || rm -rf "$work"' EXIT

# One run: wall span `secs` (SIGTERM at the end: SDL turns it into a quit). The CPU is read by
# `times` in the same subshell that waited for the game: user + system of its children.
measure() {
    local name=$1 secs=$2
    shift 2
    local cpu
    cpu=$( {
        timeout -s TERM "$secs" "$@" >"$work/$name.log" 2>&1 || true
        times
    } | awk 'NR == 2 {
        split($1, u, /[ms]/); split($2, s, /[ms]/);
        printf "%.3f", u[1] * 60 + u[2] + s[1] * 60 + s[2] }')
    awk -v n="$name" -v s="$secs" -v c="$cpu" \
        'BEGIN { printf "%-8s wall %5.1f s   cpu %7.2f s   %6.1f%% of one core\n", n, s, c, 100 * c / s }'
    grep -E "frames (stepped|drawn)" "$work/$name.log" | tail -1 | sed 's/^/         /' || true
}

mkdir -p "$work/menu" "$work/battle"
printf '{\n  "Tutorial": 1\n}\n' >"$work/battle/settings.json"

echo "idle_cpu: $game, video driver ${SDL_VIDEODRIVER:-x11}, $(nproc) cores"
measure menu $((span + 2)) "$game" --data-dir "$work/menu"
measure battle $((span + 4)) "$game" --data-dir "$work/battle" --level 1
echo "(menu includes the 2 s splash; battle includes the 3 s deal and its first second)"
