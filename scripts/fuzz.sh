#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, -fsanitize=fuzzer,address,undefined: the
# asan preset, which builds the sanitizer tests too) and runs one or all of them.
#   scripts/fuzz.sh                  every target for 60 s
#   scripts/fuzz.sh save_file 300    one target for 300 s
#   scripts/fuzz.sh all 20           every target for 20 s (what CI runs)
#   scripts/fuzz.sh list             the target names
# FUZZ_JOBS targets run at once (default: one per core). Each run starts from the seeds in
# fuzz/corpus/<target>/ and keeps what it finds in build/fuzz/corpus/<target>/;
# a crash is left in build/fuzz/crashes/<target>/ and the script exits 1.
# Reproduce one with: build/asan/fuzz/fuzz_<target> <crash file> (a link to the one
# fuzz program, fuzz_targets, which runs the target its link names).
set -euo pipefail
source "$(dirname "$0")/usage.sh" "$@"
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
which="${1:-all}"
seconds="${2:-60}"
jobs="${FUZZ_JOBS:-$(nproc)}"

targets=()
for source in fuzz/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
if [ "$which" = list ]; then printf '%s\n' "${targets[@]}"; exit 0; fi
if [ "$which" != all ]; then
  [ -f "fuzz/$which.cpp" ] || { echo "fuzz.sh: no target '$which' (scripts/fuzz.sh list)"; exit 2; }
  targets=("$which")
fi

"$root/scripts/install-deps.sh"
cmake --preset asan >/dev/null
cmake --build --preset asan --target fuzz_targets

bin="$root/build/asan/fuzz"
out="$root/build/fuzz"
run_one() {
  local target="$1"
  mkdir -p "$out/corpus/$target" "$out/crashes/$target" "$out/logs" "fuzz/corpus/$target"
  local dict=()
  if [ -f "fuzz/dict/$target.dict" ]; then dict=("-dict=fuzz/dict/$target.dict"); else dict=("-dict=fuzz/dict/json.dict"); fi
  # New inputs go to the first folder; the checked-in seeds are only read.
  if ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:${ASAN_OPTIONS:-}" \
     UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}" \
     "$bin/fuzz_$target" "$out/corpus/$target" "fuzz/corpus/$target" "${dict[@]}" \
       -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
       -artifact_prefix="$out/crashes/$target/" >"$out/logs/$target.log" 2>&1; then
    echo "ok"
  else
    echo "CRASH"
  fi
}

summary() {
  local target="$1" result="$2" log="$out/logs/$1.log"
  local execs cov
  execs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | awk '{print $2}' | tail -1)
  cov=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -1)
  printf '%-22s %-6s execs %-10s %s\n' "$target" "$result" "${execs:-?}" "${cov:-}"
}

failed=0
results_dir=$(mktemp -d)
trap 'rm -rf "$results_dir"' EXIT
running=0
for target in "${targets[@]}"; do
  ( run_one "$target" >"$results_dir/$target" ) &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then wait -n || true; running=$((running - 1)); fi
done
wait
for target in "${targets[@]}"; do
  result=$(cat "$results_dir/$target")
  summary "$target" "$result"
  if [ "$result" != ok ]; then
    failed=1
    echo "  log: $out/logs/$target.log"
    grep -m3 -E 'ERROR: |fuzz check failed|runtime error' "$out/logs/$target.log" | sed 's/^/  /' || true
    ls "$out/crashes/$target" 2>/dev/null | sed "s|^|  input: $out/crashes/$target/|" || true
  fi
done
exit "$failed"
