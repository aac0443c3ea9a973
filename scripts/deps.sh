#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need, only when some are missing.
# Safe to run again and again: it asks dpkg first and touches apt only for what is absent.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libssl-dev openssl nlohmann-json3-dev libfmt-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libcairo2-dev fonts-league-spartan fonts-lato
  xvfb xauth python3
)
# `make fuzz` only: libFuzzer and the sanitizers' run-time come with Debian's clang.
if [ "${1:-}" = "fuzz" ]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "deps: installing ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
