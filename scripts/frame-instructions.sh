#!/usr/bin/env bash
# Instructions per steady frame of the host, counted by callgrind: two runs
# on fresh data folders with --report none, 240 s and 120 s, and the
# difference divided by the 10,800 frames between them (boot and loading
# cancel out).
#   scripts/frame-instructions.sh          no input
#   scripts/frame-instructions.sh walking  the joystick held forward from 13 s
# FRAME_SHORT_SECONDS and FRAME_LONG_SECONDS change the two run lengths (the
# tests run it briefly to see that it works).
# Takes the default build's host (scripts/build.sh builds it), or $TUNDRALIS_HOST.
set -euo pipefail
source "$(dirname "$0")/usage.sh" "$@"
root="$(cd "$(dirname "$0")/.." && pwd)"
mode="${1:-standing}"
host="${TUNDRALIS_HOST:-$root/build/default/app/tundralis}"
[ -x "$host" ] || { echo "frame-instructions: build the host first (scripts/build.sh)" >&2; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
input=()
if [ "$mode" = walking ]; then
  echo '[{"time": 13.0, "type": "joystick", "x": 0, "y": 1}]' >"$work/walk.json"
  input=(--input "$work/walk.json")
elif [ "$mode" != standing ]; then
  echo "frame-instructions: standing or walking, not '$mode'" >&2
  exit 2
fi
count() {
  valgrind --tool=callgrind --callgrind-out-file="$work/$1.out" "$host" --content "$root/content" \
    --data-dir "$work/data-$1" --seconds "$1" --report none --log-level none "${input[@]}" >/dev/null 2>&1
  sed -n 's/^summary: //p' "$work/$1.out"
}
short_seconds="${FRAME_SHORT_SECONDS:-120}"
long_seconds="${FRAME_LONG_SECONDS:-240}"
(( long_seconds > short_seconds )) || { echo "frame-instructions: the long run must be longer than the short one" >&2; exit 2; }
short="$(count "$short_seconds")"
long="$(count "$long_seconds")"
[ -n "$short" ] && [ -n "$long" ] || { echo "frame-instructions: callgrind gave no count" >&2; exit 1; }
# The host runs 90 frames a second.
echo "frame-instructions: $mode $(( (long - short) / ((long_seconds - short_seconds) * 90) )) instructions per frame"
