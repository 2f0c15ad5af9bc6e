#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test with CTest.
# With "asan" as the first argument it does the same under the sanitizers.
#   scripts/test.sh          the g++ build (what the README's set-up runs)
#   scripts/test.sh asan     clang 14 with AddressSanitizer and UBSan
#   scripts/test.sh clang    clang 14, no sanitizer
set -euo pipefail
source "$(dirname "$0")/usage.sh" "$@"
root="$(cd "$(dirname "$0")/.." && pwd)"
preset="${1:-default}"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$preset"
cd "$root"
ctest --preset "$preset"
