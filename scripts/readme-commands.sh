#!/usr/bin/env bash
# Runs every host command the README shows in its fenced blocks (the
# `tundralis`, `build/default/app/tundralis` and `scripts/run.sh` lines) with
# the host program given, each on a fresh data folder, and fails when any
# exits non-zero. CTest runs it (readme_commands); by hand:
#   scripts/readme-commands.sh build/default/app/tundralis
set -uo pipefail
source "$(dirname "$0")/usage.sh" "$@"
root="$(cd "$(dirname "$0")/.." && pwd)"
host="$(cd "$(dirname "${1:?the host program}")" && pwd)/$(basename "$1")"
jobs="${README_JOBS:-6}"
cd "$root"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

commands=()
fenced=0
while IFS= read -r line; do
  if [[ "$line" =~ ^\`\`\` ]]; then
    fenced=$((1 - fenced))
    continue
  fi
  [[ $fenced -eq 1 ]] || continue
  line="${line%%#*}"
  if [[ "$line" =~ ^(build/default/app/tundralis|tundralis|scripts/run\.sh)([[:space:]]|$) ]]; then
    commands+=("${line#"${BASH_REMATCH[1]}"}")
  fi
done < README.md

if [[ ${#commands[@]} -eq 0 ]]; then
  echo "readme-commands: the README shows no host command" >&2
  exit 1
fi

run_one() {
  local index="$1" arguments="$2"
  local data="$work/data-$index"
  # The words as the shell would split them (quoted report topics included).
  eval "set -- $arguments"
  "$host" "$@" --data-dir "$data" --log-level error > "$work/out-$index" 2> "$work/err-$index"
  echo $? > "$work/code-$index"
}

for i in "${!commands[@]}"; do
  while [[ $(jobs -r | wc -l) -ge $jobs ]]; do wait -n; done
  run_one "$i" "${commands[$i]}" &
done
wait

failed=0
for i in "${!commands[@]}"; do
  code="$(cat "$work/code-$i" 2>/dev/null || echo none)"
  if [[ "$code" != 0 ]]; then
    failed=1
    echo "FAILED (exit $code): tundralis${commands[$i]}"
    sed 's/^/    /' "$work/err-$i" | tail -20
  else
    echo "ok: tundralis${commands[$i]}"
  fi
done
exit $failed
