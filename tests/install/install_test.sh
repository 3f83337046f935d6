#!/usr/bin/env bash
# Installs the build into a scratch prefix, makes it read-only, and plays from it: the driver
# saves into a data folder and continues from it, the installed game starts on the installed
# game folder and ends on SIGTERM, and nothing under the prefix changes.
#   install_test.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1
work=$2
prefix=$work/prefix
fail() { echo "install test: $*" >&2; exit 1; }

[ -d "$prefix" ] && chmod -R u+w "$prefix"
rm -rf "$work"
mkdir -p "$work"
cmake --install "$build" --prefix "$prefix" >/dev/null

for f in bin/verusora bin/verusora-script lib/verusora/libverusora_sound.so lib/verusora/libverusora_pad.so share/verusora/dat/10.wav share/verusora/dat/name.dat \
         share/verusora/dat/1.wav share/verusora/cg/map.bmp share/applications/verusora.desktop \
         share/icons/hicolor/16x16/apps/verusora.png share/icons/hicolor/256x256/apps/verusora.png \
         share/verusora/icons/48x48/apps/verusora.png; do
  [ -e "$prefix/$f" ] || fail "missing $f"
done
cmp -s "$prefix/share/verusora/dat/10.wav" "$build/new_game/10.wav" \
  || fail "the installed dat/10.wav is not the new-game record"
desktop-file-validate "$prefix/share/applications/verusora.desktop" || fail "desktop entry"

chmod -R a-w "$prefix"
fingerprint() { (cd "$prefix" && find . -printf '%p %s %T@\n' | sort); }
before=$(fingerprint)

export HOME=$work/home XDG_DATA_HOME=$work/home/data XDG_CONFIG_HOME=$work/home/config
export XDG_RUNTIME_DIR=$work/home QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
data=$XDG_DATA_HOME/verusora

"$prefix/bin/verusora-script" --data-dir "$data" /dev/stdin <<'VS' || fail "playing and saving"
start
click Button39
set money 4321
close
expect asked "ＡＵＴＯセーブ完了\r\rまたね★"
VS
[ "$(sed -n 9p "$data/10.wav" | tr -d '\r')" = 4321 ] || fail "the save is not in the data folder"
[ -e "$data/投稿用.txt" ] || fail "the score report is not in the data folder"
"$prefix/bin/verusora-script" --data-dir "$data" /dev/stdin <<'VS' || fail "continuing"
start
click Button39
expect money 4321
VS

# The game itself: a game folder it cannot find would stop it on an error box, and then
# SIGTERM would wait for that box for ever.
"$prefix/bin/verusora" &
pid=$!
for _ in $(seq 200); do [ -e "$data/verusora.lock" ] && break; sleep 0.1; done
kill -TERM "$pid"
for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid"; fail "the installed game ignored SIGTERM"; fi
wait "$pid" || fail "the installed game ended with status $?"
[ "$(sed -n 9p "$data/10.wav" | tr -d '\r')" = 4321 ] || fail "the title screen replaced the save"

[ "$before" = "$(fingerprint)" ] || fail "something under the prefix changed"
chmod -R u+w "$prefix"
rm -rf "$work"
