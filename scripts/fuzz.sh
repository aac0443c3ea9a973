#!/usr/bin/env bash
# Runs every libFuzzer target of build/fuzz (or those named as arguments) for FUZZ_SECONDS each (FUZZ_JOBS processes per
# target, all targets at once when FUZZ_PARALLEL=1) on a working copy of its seed corpus and
# reproducers, then prints the executions per target. A finding (crash, sanitizer report, leak,
# timeout) leaves its input in build/fuzz/findings/<target>/ and makes the run fail.
set -uo pipefail
seconds=${FUZZ_SECONDS:-60}
jobs=${FUZZ_JOBS:-1}
parallel=${FUZZ_PARALLEL:-0}
targets=(save_envelope save_records level_records settings sprite_manifest wav)
if [ $# -gt 0 ]; then targets=("$@"); fi  # or only the targets named
root=$(pwd)/build/fuzz
run() {
  local t=$1
  mkdir -p "$root/work/$t" "$root/findings/$t"
  # Inputs past 64 KB (the deep-nesting reproducers) slow every mutation; the replay test of
  # `make test` runs them, the fuzzer works on the rest.
  find fuzz/corpus/"$t" fuzz/reproducers/"$t" -type f -size -65k -exec cp -n {} "$root/work/$t/" \;
  local args=(-max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -timeout=10
              -artifact_prefix="$root/findings/$t/" -print_final_stats=1)
  if [ "$jobs" -gt 1 ]; then args+=(-jobs="$jobs" -workers="$jobs"); fi
  # With several jobs libFuzzer writes each job's log as fuzz-<n>.log in the folder it runs in:
  # one folder per target, so targets run one after another do not overwrite each other's.
  rm -rf "$root/logs/$t" && mkdir -p "$root/logs/$t"
  (cd "$root/logs/$t" && "$root/fuzz_$t" "$root/work/$t" "${args[@]}") > "$root/$t.log" 2>&1
  echo $? > "$root/$t.rc"
}
for t in "${targets[@]}"; do
  if [ "$parallel" = 1 ]; then run "$t" & else run "$t"; fi
done
wait
status=0
total=0
for t in "${targets[@]}"; do
  # One log, or one per job (fuzz-<n>.log, which the parent's log repeats as each job ends):
  # sum the final counts of each run once.
  logs=("$root/$t.log")
  [ "$jobs" -gt 1 ] && logs=("$root/logs/$t"/fuzz-*.log)
  n=$(cat "${logs[@]}" 2>/dev/null | grep -h "stat::number_of_executed_units" | awk '{s+=$2} END {print s+0}')
  findings=$(find "$root/findings/$t" -type f | wc -l)
  rc=$(cat "$root/$t.rc")
  printf '%-16s %12d executions  %d finding(s)  exit %s\n' "$t" "$n" "$findings" "$rc"
  total=$((total + n))
  if [ "$rc" != 0 ] || [ "$findings" != 0 ]; then status=1; fi
done
printf '%-16s %12d executions\n' total "$total"
exit $status
