#!/usr/bin/env bash
# Installs what is missing, builds, and runs the game headless on content/.
# Any arguments go to the host; the host's own options:
#   build/default/app/tundralis --help
set -euo pipefail
source "$(dirname "$0")/usage.sh" "$@"
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
# Only the host: a first run does not wait for the tests and benchmarks.
"$root/scripts/build.sh" default tundralis
cd "$root"
exec "$root/build/default/app/tundralis" --content "$root/content" --data-dir "$root/.tundralis-data" "$@"
