#!/usr/bin/env bash
# Configures and builds one preset (default: "default"); any further
# arguments are the targets to build (default: everything).
#   scripts/build.sh                     everything, g++
#   scripts/build.sh default tests_hud   one test program: build/default/tests/tests_hud
#   scripts/build.sh asan                the sanitizer build (clang 14)
set -euo pipefail
source "$(dirname "$0")/usage.sh" "$@"
cd "$(dirname "$0")/.."
preset="${1:-default}"
shift || true
cmake --preset "$preset" >/dev/null
if [ "$#" -gt 0 ]; then
  cmake --build --preset "$preset" --target "$@"
else
  cmake --build --preset "$preset"
fi
