#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need, only when some are missing.
# Safe to run again and again: it asks dpkg first and touches apt only for what is absent.
set -euo pipefail

# `deps.sh web` adds what the browser build and its test need: emscripten, chromium, node and
# npm, and the tools to fetch Debian source packages (the libraries are then built for
# WebAssembly by scripts/web-deps.sh, cached outside the clone).
section="${1:-}"

packages=(
  cmake ninja-build g++ pkg-config
  libssl-dev openssl nlohmann-json3-dev libfmt-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libcairo2-dev libstb-dev fonts-league-spartan fonts-lato
  xvfb xauth python3
)
# `make fuzz` only: libFuzzer and the sanitizers' run-time come with Debian's clang.
if [ "${1:-}" = "fuzz" ]; then
  packages+=(clang libclang-rt-14-dev)
fi

if [ "$section" = "web" ]; then
  packages+=(emscripten chromium nodejs npm dpkg-dev xz-utils bzip2 gzip brotli pngquant sox fonttools)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

# The browser test's node modules (puppeteer-core, from tests/web/package-lock.json), installed
# again only when the lock file changed.
web_node_modules() {
  [ "$section" = "web" ] || return 0
  local dir
  dir="$(cd "$(dirname "$0")/.." && pwd)/tests/web"
  if [ ! -f "$dir/node_modules/.package-lock.json" ] || ! cmp -s "$dir/package-lock.json" "$dir/node_modules/.lock-copy"; then
    echo "deps: installing the browser test's node modules"
    (cd "$dir" && npm ci --no-audit --no-fund --silent && cp package-lock.json node_modules/.lock-copy)
  fi
}
trap web_node_modules EXIT

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

# The node on some machines comes from elsewhere than Debian and already brings npm.
if command -v node >/dev/null && command -v npm >/dev/null; then
  filtered=()
  for p in "${missing[@]}"; do
    case "$p" in nodejs|npm) ;; *) filtered+=("$p") ;; esac
  done
  missing=("${filtered[@]}")
  [ ${#missing[@]} -eq 0 ] && exit 0
fi

echo "deps: installing ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
