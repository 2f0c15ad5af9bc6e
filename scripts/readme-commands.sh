#!/usr/bin/env bash
# Runs every host command that README.md, docs/host.md and docs/content.md
# show in their fenced blocks (the `tundralis`, `build/default/app/tundralis`
# and `scripts/run.sh` lines) with the host program given, and fails when any
# exits non-zero. A command runs on a fresh data folder; commands that name
# the same `--data-dir` form a sequence, run in the order shown on one fresh
# folder of their own (a second run that resumes the first). Every other
# command of a `sh` block must be run elsewhere: a script that CTest
# (tests/CMakeLists.txt), CI (.ci/run) or scripts/test.sh runs, a test
# program CTest runs, a fuzz program scripts/fuzz.sh builds, or the served
# configuration's Python server (sdk_server_run). CTest runs it
# (readme_commands); by hand:
#   scripts/readme-commands.sh build/default/app/tundralis
# README_JOBS sequences run at once (default 6).
set -uo pipefail
source "$(dirname "$0")/usage.sh" "$@"
root="$(cd "$(dirname "$0")/.." && pwd)"
host="$(cd "$(dirname "${1:?the host program}")" && pwd)/$(basename "$1")"
jobs="${README_JOBS:-6}"
cd "$root"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
documents=(README.md docs/host.md docs/content.md)

commands=()    # the host's arguments
shownIn=()     # the document that shows it
groupOf=()     # the sequence it belongs to
declare -A groupByFolder=()
groups=0
unrun=()

# Whether a script a document shows is run by a test or by CI.
script_is_run() {
  local name="$1"
  [[ -f "scripts/$name" ]] || return 1
  grep -q "scripts/$name" tests/CMakeLists.txt .ci/run scripts/test.sh
}

for document in "${documents[@]}"; do
  [[ -f "$document" ]] || continue
  fenced=0
  shell=0
  while IFS= read -r line; do
    if [[ "$line" =~ ^\`\`\`(.*)$ ]]; then
      fenced=$((1 - fenced))
      shell=0
      [[ $fenced -eq 1 && "${BASH_REMATCH[1]}" == sh ]] && shell=1
      continue
    fi
    [[ $fenced -eq 1 ]] || continue
    line="${line%%#*}"
    line="${line%"${line##*[![:space:]]}"}"
    [[ -n "$line" ]] || continue
    if [[ "$line" =~ ^(build/default/app/tundralis|tundralis|scripts/run\.sh)([[:space:]]|$) ]]; then
      arguments="${line#"${BASH_REMATCH[1]}"}"
      folder=""
      if [[ "$arguments" =~ --data-dir[[:space:]]+([^[:space:]]+) ]]; then folder="${BASH_REMATCH[1]}"; fi
      if [[ -n "$folder" && -n "${groupByFolder[$folder]:-}" ]]; then
        group="${groupByFolder[$folder]}"
      else
        group=$groups
        groups=$((groups + 1))
        [[ -n "$folder" ]] && groupByFolder[$folder]=$group
      fi
      commands+=("$arguments")
      shownIn+=("$document")
      groupOf+=("$group")
    elif [[ $shell -eq 1 ]]; then
      word="${line%%[[:space:]]*}"
      case "$word" in
        scripts/*.sh) script_is_run "${word#scripts/}" || unrun+=("$document: $line") ;;
        build/default/tests/tests_*) grep -q 'tundralis_test' tests/CMakeLists.txt || unrun+=("$document: $line") ;;
        build/asan/fuzz/fuzz_*) ;;
        python3) grep -q 'sdk_server_run' tests/CMakeLists.txt || unrun+=("$document: $line") ;;
        *) unrun+=("$document: $line") ;;
      esac
    fi
  done < "$document"
done

if [[ ${#commands[@]} -eq 0 ]]; then
  echo "readme-commands: the documents show no host command" >&2
  exit 1
fi

# One sequence: its commands in order on one fresh data folder.
run_group() {
  local group="$1" data="$work/data-$1" i
  for i in "${!commands[@]}"; do
    [[ "${groupOf[$i]}" == "$group" ]] || continue
    # The words as the shell would split them (quoted report topics included).
    eval "set -- ${commands[$i]}"
    local words=() skip=0 word
    for word in "$@"; do
      if [[ $skip -eq 1 ]]; then skip=0; continue; fi
      if [[ "$word" == --data-dir ]]; then skip=1; continue; fi
      words+=("$word")
    done
    "$host" "${words[@]}" --data-dir "$data" --log-level error > "$work/out-$i" 2> "$work/err-$i"
    local code=$?
    echo $code > "$work/code-$i"
    # What follows a failed run would not show what the document says.
    [[ $code -eq 0 ]] || break
  done
}

for ((group = 0; group < groups; ++group)); do
  while [[ $(jobs -r | wc -l) -ge $jobs ]]; do wait -n; done
  run_group "$group" &
done
wait

failed=0
for i in "${!commands[@]}"; do
  code="$(cat "$work/code-$i" 2>/dev/null || echo none)"
  if [[ "$code" == none ]]; then
    failed=1
    echo "SKIPPED (${shownIn[$i]}: an earlier command of its --data-dir failed): tundralis${commands[$i]}"
  elif [[ "$code" != 0 ]]; then
    failed=1
    echo "FAILED (exit $code, ${shownIn[$i]}): tundralis${commands[$i]}"
    sed 's/^/    /' "$work/err-$i" 2>/dev/null | tail -20
  else
    echo "ok (${shownIn[$i]}): tundralis${commands[$i]}"
  fi
done
for line in "${unrun[@]}"; do
  failed=1
  echo "NOT RUN by any test: $line"
done
exit $failed
