#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test with CTest.
# With "asan" as the first argument it does the same under the sanitizers.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
preset="${1:-default}"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$preset"
cd "$root"
ctest --preset "$preset"
