#!/usr/bin/env bash
# Builds the C libraries the browser build links (SDL2, SDL2_image with libpng and zlib, SDL2_ttf
# with freetype, OpenSSL's libcrypto) for WebAssembly from Debian's source packages, once, and
# puts the header-only ones beside them (fmt, nlohmann-json, stb's Ogg Vorbis decoder).
# Emscripten's own ports download from the internet, which this project does not do.
#
# The result is cached outside the clone, keyed by the emscripten version and the source
# versions:  ~/.cache/lumora/web-deps/<key>/prefix  (include/, lib/*.a). When that prefix is
# there and complete the script only prints its path; otherwise it fetches and builds again.
#
#   scripts/web-deps.sh            # builds if needed, prints the prefix (through the link
#                                  # ~/.cache/lumora/web-deps/current) on the last line
#   JOBS=2 scripts/web-deps.sh     # compile jobs (default: the number of cores, at most 8)
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
cache_root="${LUMORA_WEB_DEPS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lumora/web-deps}"
jobs="${JOBS:-$(n=$(nproc); [ "$n" -gt 8 ] && n=8; echo "$n")}"
# Bump when the way the libraries are built changes, so old caches are not reused.
recipe=3

sources=(zlib libpng1.6 freetype libsdl2 libsdl2-image libsdl2-ttf openssl)
log() { echo "web-deps: $*" >&2; }

command -v emcc >/dev/null || { log "emcc is missing (run: bash scripts/deps.sh web)"; exit 1; }
# emcc's JavaScript tools look for Debian's node modules (acorn and friends) there.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

# Source packages need deb-src lines; Debian images ship only binary ones.
ensure_deb_src() {
  if apt-cache showsrc zlib 2>/dev/null | grep -q '^Version:'; then return; fi
  log "adding Debian source package lines"
  $sudo tee /etc/apt/sources.list.d/lumora-deb-src.sources >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  $sudo apt-get update -qq
}

# The candidate version of a source package in the main suite (the security suite has no
# source mirror here, so every fetch names bookworm).
src_version() {
  apt-cache showsrc "$1" 2>/dev/null | awk -v p="$1" '
    /^Package:/ { ok = ($2 == p) }
    ok && /^Version:/ { print $2 }' | sort -V | tail -1
}

ensure_deb_src
emver="$(dpkg-query -W -f='${Version}' emscripten 2>/dev/null || emcc --version | head -1)"
keytext="recipe=$recipe emscripten=$emver"
for s in "${sources[@]}"; do keytext+=" $s=$(src_version "$s")"; done
key="$(printf '%s' "$keytext" | sha256sum | cut -c1-16)"
top="$cache_root/$key"
prefix="$top/prefix"
wanted=(libz.a libpng16.a libfreetype.a libSDL2.a libSDL2_image.a libSDL2_ttf.a libcrypto.a)

complete() {
  for f in "${wanted[@]}"; do [ -f "$prefix/lib/$f" ] || return 1; done
  [ -f "$prefix/include/fmt/format.h" ] && [ -f "$prefix/include/nlohmann/json.hpp" ]
}
# Header-only libraries the game uses, taken from the Debian packages the native build uses
# (the emscripten sysroot must not see /usr/include as a whole). Looked at on every run, so a
# prefix built before a header joined the list gets it without a rebuild, but only a header
# newer than its copy is copied: cp rewrites a file in place, and the compiler of another build
# reading it at that moment (two clones building side by side) dies of SIGBUS.
copy_headers() {
  mkdir -p "$prefix/include/stb"
  cp -ru /usr/include/fmt "$prefix/include/"
  cp -ru /usr/include/nlohmann "$prefix/include/"
  cp -u /usr/include/stb/stb_vorbis.h "$prefix/include/stb/"
}
[ -f /usr/include/stb/stb_vorbis.h ] || { log "stb/stb_vorbis.h is missing (run: bash scripts/deps.sh web)"; exit 1; }

# Builds name the prefix through this link, so their compile lines stay the same when the
# libraries are rebuilt under a new key (a new emscripten, a new source version).
current="$cache_root/current"
publish() {
  ln -sfn "$key" "$current"
  echo "$current/prefix"
}
if complete; then
  copy_headers
  publish
  exit 0
fi

log "building into $top ($keytext)"
start=$(date +%s)
rm -rf "$top"
mkdir -p "$top/src" "$top/build" "$prefix/lib" "$prefix/include"
echo "$keytext" >"$top/key.txt"

cd "$top/src"
for s in "${sources[@]}"; do
  log "fetching $s"
  apt-get source -qq --download-only "$s/bookworm" >/dev/null 2>&1 || apt-get source -qq --download-only "$s/bookworm"
  dsc="$(ls -1 "${s}"_*.dsc | sort -V | tail -1)"
  # apt has checked the files against Debian's signed index; the maintainers' own signatures on
  # the .dsc cannot be checked without their keyring, which is all dpkg-source would say here.
  dpkg-source -x "$dsc" "$s" >"$top/unpack-$s.log" 2>&1 || { cat "$top/unpack-$s.log" >&2; exit 1; }
done

timed() {
  local what="$1"
  shift
  local t0=$(date +%s)
  "$@" >"$top/build/$what.log" 2>&1 || { log "$what failed, see $top/build/$what.log"; tail -30 "$top/build/$what.log" >&2; exit 1; }
  log "$what: $(( $(date +%s) - t0 )) s"
}

cmake_lib() {  # name source-dir [cmake args...]
  local name="$1" srcdir="$2"
  shift 2
  emcmake cmake -S "$srcdir" -B "$top/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" &&
    cmake --build "$top/build/$name" -j "$jobs" && cmake --install "$top/build/$name"
}

build_zlib() {
  cp -r "$top/src/zlib" "$top/build/zlib" && cd "$top/build/zlib" &&
    emconfigure ./configure --static --prefix="$prefix" && emmake make -j "$jobs" libz.a &&
    cp libz.a "$prefix/lib/" && cp zlib.h zconf.h "$prefix/include/"
}

build_openssl() {
  cp -r "$top/src/openssl" "$top/build/openssl" && cd "$top/build/openssl" &&
    # Not through emconfigure: it sets a cross prefix and make then calls "ememcc".
    # The game needs only PBKDF2 with HMAC-SHA1, AES-128-CBC and the random generator: every
    # protocol, public-key scheme and other cipher is left out, which halves the build.
    env CC=emcc CXX=em++ AR=emar RANLIB=emranlib ./Configure linux-generic32 no-asm no-threads no-shared \
      no-dso no-engine no-tests no-legacy no-ui-console no-sock no-afalgeng no-deprecated \
      no-ssl no-tls no-dtls no-psk no-srp no-srtp no-ct no-ocsp no-ts no-cms no-comp no-rfc3779 \
      no-dh no-dsa no-ec no-ec2m no-ecdh no-ecdsa no-sm2 no-aria no-bf no-camellia no-cast no-chacha \
      no-poly1305 no-des no-idea no-rc2 no-rc4 no-seed no-sm4 no-ocb no-siv no-multiblock no-blake2 \
      no-md4 no-mdc2 no-rmd160 no-sm3 no-whirlpool no-cmac no-siphash no-scrypt &&
    make -j "$jobs" build_generated && make -j "$jobs" libcrypto.a &&
    cp libcrypto.a "$prefix/lib/" && cp -r include/openssl "$prefix/include/"
}

sdl_cache="$here/web/sdl2-configure-cache.cmake"
build_sdl2() {
  local cache_args=()
  # The results of SDL2's ~160 configure checks, taken from a first configure with the same
  # emscripten and SDL2 versions; valid only for that pair (its first line names it).
  if [ -f "$sdl_cache" ] && head -1 "$sdl_cache" | grep -qF "emscripten=$emver sdl2=$(src_version libsdl2)"; then
    cache_args=(-C "$sdl_cache")
    log "SDL2: using the saved configure results"
  fi
  cmake_lib sdl2 "$top/src/libsdl2" "${cache_args[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
}

timed zlib build_zlib
timed libpng cmake_lib libpng "$top/src/libpng1.6" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
  -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF \
  -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
# freetype takes zlib from the prefix: without it, it compiles its own copy of zlib into its
# gzip module, whose symbols then clash with libz.a at the link.
timed freetype cmake_lib freetype "$top/src/freetype" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON \
  -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
timed sdl2 build_sdl2
timed sdl2-image cmake_lib sdl2-image "$top/src/libsdl2-image" -DSDL2IMAGE_BACKEND_STB=OFF \
  -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_PNG=ON \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF \
  -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
  -DSDL2IMAGE_XV=OFF -DPNG_LIBRARY="$prefix/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include" \
  -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
timed sdl2-ttf cmake_lib sdl2-ttf "$top/src/libsdl2-ttf" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DSDL2TTF_SAMPLES=OFF -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" \
  -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"
timed openssl build_openssl

copy_headers

# Keep the SDL2 configure results for the next fresh machine with the same pair.
if [ ! -f "$sdl_cache" ] || ! head -1 "$sdl_cache" | grep -qF "emscripten=$emver sdl2=$(src_version libsdl2)"; then
  {
    echo "# emscripten=$emver sdl2=$(src_version libsdl2): SDL2's configure check results (scripts/web-deps.sh)"
    grep -E '^(HAVE_|COMPILER_|LIBC_HAS_|CHECK_|HAS_|SDL_HAVE_|LIBC_IS_)[A-Za-z0-9_]*:INTERNAL=' "$top/build/sdl2/CMakeCache.txt" |
      sed -E 's/^([^:]*):INTERNAL=(.*)$/set(\1 "\2" CACHE INTERNAL "")/'
  } >"$top/sdl2-configure-cache.cmake"
  log "SDL2 configure results written to $top/sdl2-configure-cache.cmake (copy to $sdl_cache to reuse)"
fi

rm -rf "$top/src" "$top/build"
complete || { log "the prefix is incomplete"; exit 1; }
log "done in $(( $(date +%s) - start )) s"
publish
