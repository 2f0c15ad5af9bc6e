#!/usr/bin/env bash
# Installs from Debian's packages only what is missing.
set -euo pipefail
source "$(dirname "$0")/usage.sh" "$@"
# clang-14 and its runtimes (libFuzzer, the sanitizers) build the clang and asan presets (the asan preset also builds the fuzz targets).
# libssl-dev: OpenSSL 3, every digest and cipher of the game (and cpp-httplib's TLS).
# lld links every preset's programs, several times faster than the default linker.
packages=(g++ cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          nlohmann-json3-dev libglm-dev libcpp-httplib-dev libssl-dev librecast-dev libpng-dev clang-14 libclang-rt-14-dev lld)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
