#!/usr/bin/env bash
# Shows that scripts/documents.sh finds each fault it is for: on a small
# tree that passes, then on copies of it with one fault each (a long page,
# a missing page, a broken file link, a broken heading anchor), it must
# fail naming that fault. CTest runs it as documents_faults; by hand:
#   scripts/documents-faults.sh
set -uo pipefail
source "$(dirname "$0")/usage.sh" "$@"
check="$(cd "$(dirname "$0")" && pwd)/documents.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0

sound_tree() {  # <dir>
  mkdir -p "$1/docs" "$1/low" "$1/high" "$1/app"
  printf 'set(TUNDRALIS_LIBRARIES low\n                        high)\n' > "$1/CMakeLists.txt"
  printf '# Game\n\n## The `save` store\n\nSee [the map](docs/ARCHITECTURE.md#layers) and [low](low/README.md).\n' > "$1/README.md"
  printf '# Architecture\n\n## Layers\n\n[saving](../README.md#the-save-store), [high](../high/README.md)\n' > "$1/docs/ARCHITECTURE.md"
  for page in low high app; do printf '# %s\n\n[map](../docs/ARCHITECTURE.md)\n' "$page" > "$1/$page/README.md"; done
}

expect() {  # <name> <check> <message expected, "" for a pass> <change to the sound tree...>
  local name="$1" what="$2" message="$3" tree="$work/$1"
  shift 3
  sound_tree "$tree"
  (cd "$tree" && eval "$*")
  local out code
  out="$(bash "$check" "$what" "$tree" 2>&1)"
  code=$?
  if [ -z "$message" ]; then
    [ "$code" -eq 0 ] || { echo "documents-faults: $name: fails: $out"; failed=1; }
  elif [ "$code" -eq 0 ] || [[ "$out" != *"$message"* ]]; then
    echo "documents-faults: $name: exit $code, expected \"$message\" in: $out"
    failed=1
  fi
}

expect sound all "" true
expect long_readme readme "README.md has 251 lines, at most 250" 'seq 246 >> README.md'
expect long_readme_apart pages "" 'seq 251 >> README.md'
expect long_architecture pages "docs/ARCHITECTURE.md has 801 lines, at most 800" 'seq 796 >> docs/ARCHITECTURE.md'
expect long_page pages "high/README.md has 151 lines, at most 150" 'seq 148 >> high/README.md'
expect missing_page pages "high/ has no README.md" 'rm high/README.md'
expect missing_host_page pages "app/ has no README.md" 'rm app/README.md'
expect broken_file_link pages "low/README.md links ../docs/Gone.md: no such file" \
  'echo "[gone](../docs/Gone.md)" >> low/README.md'
expect broken_anchor pages "README.md links docs/ARCHITECTURE.md#threads: no such heading" \
  'sed -i "s/#layers/#threads/" README.md'
expect broken_own_anchor pages "docs/ARCHITECTURE.md links #one-frame: no such heading" \
  'echo "[frame](#one-frame)" >> docs/ARCHITECTURE.md'
expect fenced_and_coded_links pages "" \
  'printf "\`[x](no.md)\`\n\`\`\`\n[y](no.md)\n\`\`\`\n[site](https://example.org/no.md)\n" >> low/README.md'
[ "$failed" -eq 0 ] && echo "documents-faults: every fault found"
exit "$failed"
