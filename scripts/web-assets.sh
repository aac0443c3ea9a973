#!/usr/bin/env bash
# The art and sound for the browser build, made smaller for a phone's download from the tree
# the native build generates (the desktop game keeps its own untouched):
#   - pictures through pngquant at quality 80-98: a picture that cannot keep that quality (soft
#     gradients, glows) stays as it was, so nothing bands or turns grainy where it would show;
#   - every sound as Ogg Vorbis; the music at 22050 Hz, one channel (the mixer resamples any
#     clip to the device's rate, and the decoded music then takes 4 MB of memory, not 15 MB);
#   - the text fonts cut to Latin, punctuation, currency, arrows and maths signs (the game's
#     texts use nothing else; Lato's Greek, Cyrillic and Vietnamese are half a megabyte);
# The home-screen icons (Web/) are copied unchanged.
#
#   scripts/web-assets.sh NATIVE_ASSETS OUT_DIR     # OUT_DIR/assets and OUT_DIR/assets.stamp
#   JOBS=2 scripts/web-assets.sh ...                # pngquant processes in parallel
# Does nothing when OUT_DIR/assets.stamp is newer than the native tree's assets.stamp and this script.
set -euo pipefail

src="${1:?native assets folder}"
out="${2:?output folder}"
jobs="${JOBS:-2}"
# Vorbis quality (sox -C, 0-10): the synthesised music holds up at 4, the short effects at 5.
music_quality=4
effect_quality=5
stamp_in="$src/../assets.stamp"
stamp_out="$out/assets.stamp"
log() { echo "web-assets: $*" >&2; }

for tool in pngquant sox soxi pyftsubset; do
  command -v "$tool" >/dev/null || { log "$tool is missing (run: bash scripts/deps.sh web)"; exit 1; }
done
[ -d "$src/Levels" ] || { log "'$src' is not a generated assets tree"; exit 1; }
if [ -f "$stamp_out" ] && [ -f "$stamp_in" ] && [ "$stamp_out" -nt "$stamp_in" ] && [ "$stamp_out" -nt "$0" ]; then
  exit 0
fi

t0=$(date +%s)
rm -rf "$out/assets.tmp"
mkdir -p "$out"
cp -r "$src" "$out/assets.tmp"
before=$(du -sb "$out/assets.tmp" | cut -f1)

# pngquant exits 98/99 when it keeps a picture as it was (larger, or below the quality floor).
find "$out/assets.tmp" -path "$out/assets.tmp/Web" -prune -o -name '*.png' -print0 |
  xargs -0 -r -P "$jobs" -n 24 sh -c 'pngquant --quality=80-98 --speed 8 --skip-if-larger --strip --force --ext .png "$@"; c=$?; [ $c -eq 0 ] || [ $c -eq 98 ] || [ $c -eq 99 ]' sh

# Every sound as Ogg Vorbis (the game decodes it; a tenth of the PCM's size or less). -R keeps
# sox's stream serial fixed, so the same sound gives the same bytes on every build.
for wav in "$out"/assets.tmp/Audio/*.wav; do
  [ -f "$wav" ] || continue
  ogg="${wav%.wav}.ogg"
  case "$wav" in
    *_music.wav) sox -R "$wav" -r 22050 -c 1 -C "$music_quality" "$ogg" ;;
    *) sox -R "$wav" -C "$effect_quality" "$ogg" ;;
  esac
  rm "$wav"
  # The sidecar (read where sound is not decoded) says what the file now holds.
  printf '{"channels":%s,"frequency":%s,"samples":%s}\n' "$(soxi -c "$ogg")" "$(soxi -r "$ogg")" "$(soxi -s "$ogg")" \
    >"${wav%.wav}.json"
done

for font in "$out"/assets.tmp/Fonts/*.ttf; do
  [ -f "$font" ] || continue
  pyftsubset "$font" --output-file="$font.tmp" --layout-features='*' \
    --unicodes='U+0020-007E,U+00A0-017F,U+0192,U+02C6-02DC,U+2000-206F,U+20A0-20CF,U+2100-215F,U+2190-21FF,U+2200-22FF,U+25A0-25FF,U+FB01-FB02' \
    2>/dev/null
  mv "$font.tmp" "$font"
done

after=$(du -sb "$out/assets.tmp" | cut -f1)
rm -rf "$out/assets"
mv "$out/assets.tmp" "$out/assets"
touch "$stamp_out"
log "$((before / 1024)) KB -> $((after / 1024)) KB in $(( $(date +%s) - t0 )) s"
