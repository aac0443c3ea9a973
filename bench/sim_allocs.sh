#!/usr/bin/env bash
# Heap allocations of the simulator: a battle's set-up and a frame of play, with quiet frames
# skipped and with --no-skip. Every malloc, calloc and realloc of the process is counted by a
# small preloaded library (built here into build/sim_allocs/); a frame's figure is what a full
# battle allocates beyond a battle stopped after its first frames, over the frames between.
#
#   bench/sim_allocs.sh [path/to/lumora-sim ...]   (default build/release/src/app/lumora-sim)
#
# Give two binaries (an older build first) to compare them on the same battles.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
[ $# -gt 0 ] || set -- "$here/build/release/src/app/lumora-sim"
out="$here/build/sim_allocs"
mkdir -p "$out"
cat > "$out/count.c" <<'EOF'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <unistd.h>
static unsigned long long calls;
static void* (*real_malloc)(size_t);
static void* (*real_calloc)(size_t, size_t);
static void* (*real_realloc)(void*, size_t);
static void (*real_free)(void*);
/* dlsym itself may ask calloc for memory before the real one is known. */
static char early[4096];
static size_t early_used;
void* malloc(size_t n) {
    if (!real_malloc) real_malloc = dlsym(RTLD_NEXT, "malloc");
    __atomic_add_fetch(&calls, 1, __ATOMIC_RELAXED);
    return real_malloc(n);
}
void* calloc(size_t a, size_t b) {
    if (!real_calloc) {
        void* p = early + early_used;
        early_used += (a * b + 15) & ~(size_t)15;
        real_calloc = dlsym(RTLD_NEXT, "calloc");
        return p;
    }
    __atomic_add_fetch(&calls, 1, __ATOMIC_RELAXED);
    return real_calloc(a, b);
}
void* realloc(void* p, size_t n) {
    if (!real_realloc) real_realloc = dlsym(RTLD_NEXT, "realloc");
    __atomic_add_fetch(&calls, 1, __ATOMIC_RELAXED);
    return real_realloc(p, n);
}
void free(void* p) {
    if ((char*)p >= early && (char*)p < early + sizeof early) return;
    if (!real_free) real_free = dlsym(RTLD_NEXT, "free");
    real_free(p);
}
__attribute__((destructor)) static void report(void) {
    char line[64];
    int n = snprintf(line, sizeof line, "allocations %llu\n", calls);
    if (write(2, line, (size_t)n) < 0) {}
}
EOF
cc -O2 -shared -fPIC -o "$out/count.so" "$out/count.c" -ldl

battles=60
args=(--levels 1-15 --runs 4 --jobs 1 --strategy perfect --seed 1)
count() {  # binary, flags... -> "frames allocations"
    local bin=$1
    shift
    local err
    err=$(LD_PRELOAD="$out/count.so" LUMORA_ASSETS_DIR="${LUMORA_ASSETS_DIR:-$(dirname "$bin")/../../assets}" \
        "$bin" "${args[@]}" "$@" 2>&1 >/dev/null)
    echo "$(sed -nE 's/.* ([0-9]+) frames in .*/\1/p' <<<"$err") $(sed -nE 's/^allocations ([0-9]+)$/\1/p' <<<"$err")"
}

printf '| Binary | Run | Set-up allocations a battle | Allocations a frame |\n|---|---|---|---|\n'
for bin in "$@"; do
    skips=no
    "$bin" --help 2>&1 | grep -q -- --no-skip && skips=yes
    for flags in "" "--no-skip"; do
        if [ "$skips" = no ]; then
            [ -z "$flags" ] || continue
            label="every frame (no quiet frames)"
        else
            label=${flags:-skipping}
        fi
        read -r f0 a0 <<<"$(count "$bin" --cap-seconds 0.05 $flags)"
        read -r f1 a1 <<<"$(count "$bin" $flags)"
        python3 -c "print(f'| ${bin#"$here"/} | $label | {$a0 / $battles:,.0f} | {($a1 - $a0) / ($f1 - $f0):.2f} |')"
    done
done
