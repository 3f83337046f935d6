#!/usr/bin/env bash
# Unpacks the Debian package into a scratch root, read-only, and plays from there: a
# scenario with the unpacked verusora-script and a first start of the unpacked verusora, each
# finding its game folder (and the game its sound module) in the games layout and keeping the
# save in a scratch data folder.
# Without a package (scripts/package makes it) there is nothing to test: exit 77, a skip.
#   package_test.sh PACKAGE_DIR SCENARIO WORK_DIR
set -euo pipefail
shopt -s nullglob
debs=("$1"/verusora_*.deb)
scenario=$2
work=$3
fail() { echo "package test: $*" >&2; exit 1; }
[ ${#debs[@]} -eq 0 ] && { echo "package test: no package in $1 (scripts/package)"; exit 77; }
[ ${#debs[@]} -eq 1 ] || fail "more than one package in $1"

root=$work/root
[ -d "$root" ] && chmod -R u+w "$root"
rm -rf "$work"
mkdir -p "$root"
dpkg-deb -x "${debs[0]}" "$root"
# Only the package's own paths.
unexpected=$(cd "$root" && find . -mindepth 1 \
  | grep -Ev '^\./usr(/games(/verusora(-script)?)?|/lib(/games(/verusora(/libverusora_(sound|pad)\.so)?)?)?|/share(/games(/verusora(/.*)?)?|/applications(/verusora\.desktop)?|/icons(/hicolor(/[0-9]+x[0-9]+(/apps(/verusora\.png)?)?)?)?|/man(/man6(/verusora(-script)?\.6\.gz)?)?|/metainfo(/io\.github\.verusora\.verusora\.metainfo\.xml)?|/doc(/verusora(/(copyright|changelog\.gz))?)?)?)?$' || true)
[ -z "$unexpected" ] || fail "outside the package's paths: $unexpected"
chmod -R a-w "$root"

export HOME=$work/home XDG_DATA_HOME=$work/home/data XDG_CONFIG_HOME=$work/home/config
export XDG_RUNTIME_DIR=$work/home QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
chmod 700 "$XDG_RUNTIME_DIR"

"$root/usr/games/verusora-script" --data-dir "$work/script-data" "$scenario" >/dev/null \
  || fail "the unpacked verusora-script did not play $(basename "$scenario")"

"$root/usr/games/verusora" --quit-after-first-frame --no-record 2>"$work/stderr" \
  || { cat "$work/stderr" >&2; fail "the unpacked verusora's first start ended with $?"; }
! grep -q "no sound: libverusora_sound.so" "$work/stderr" \
  || fail "the unpacked verusora did not load its sound module: $(cat "$work/stderr")"
cmp -s "$XDG_DATA_HOME/verusora/10.wav" "$root/usr/share/games/verusora/dat/10.wav" \
  || fail "the first start did not seed the data folder from the game folder"

chmod -R u+w "$root"
rm -rf "$work"
