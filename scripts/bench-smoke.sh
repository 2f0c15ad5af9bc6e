#!/usr/bin/env bash
# Runs every benchmark of a preset's build once, briefly, to see that each
# still runs: a benchmark that stops with an error (SkipWithError) or a
# program that fails ends the run with status 1, naming them.
#   scripts/bench-smoke.sh            the default (g++) build
#   scripts/bench-smoke.sh clang      the clang build
#   scripts/bench-smoke.sh clang build-only   builds them and runs none
# BENCH_MIN_TIME is the minimum time per benchmark in seconds (default 0.01).
set -euo pipefail
source "$(dirname "$0")/usage.sh" "$@"
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
preset="${1:-default}"
min_time="${BENCH_MIN_TIME:-0.01}"
mode="${2:-run}"
targets=()
for source in bench/*.cpp; do targets+=("bench_$(basename "$source" .cpp)"); done
"$root/scripts/build.sh" "$preset" "${targets[@]}"
if [ "$mode" = build-only ]; then echo "bench-smoke: every benchmark built with $preset"; exit 0; fi
failed=()
for name in "${targets[@]}"; do
  program="build/$preset/bench/$name"
  start=$SECONDS
  if ! output="$("$program" --benchmark_min_time="$min_time" 2>&1)"; then
    printf '%s\n' "$output"
    failed+=("$name (exit status)")
  elif grep -q "ERROR OCCURRED" <<<"$output"; then
    grep "ERROR OCCURRED" <<<"$output"
    failed+=("$name (benchmark error)")
  fi
  echo "bench-smoke: $name $((SECONDS - start)) s"
done
if [ "${#failed[@]}" -gt 0 ]; then
  printf 'bench-smoke: failed: %s\n' "${failed[@]}"
  exit 1
fi
echo "bench-smoke: every benchmark ran"
