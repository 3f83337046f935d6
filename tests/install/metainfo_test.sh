#!/usr/bin/env bash
# The software-centre metadata passes appstreamcli offline, and every screenshot it names is
# in the repository at the size it states.
#   metainfo_test.sh METAINFO SCREENSHOT_DIR
set -euo pipefail
metainfo=$1
shots=$2
fail() { echo "metainfo test: $*" >&2; exit 1; }
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
named=0
while read -r width height name; do
  file=$shots/$name
  [ -f "$file" ] || fail "the screenshot $name is not in $shots"
  size=$(od -An -tu1 -j16 -N8 "$file" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$size" = "$width $height" ] || fail "$name is $size, not the $width $height the metadata says"
  named=$((named + 1))
done < <(sed -n 's|.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">.*/\([^/<]*\)</image>.*|\1 \2 \3|p' "$metainfo")
[ $named -gt 0 ] || fail "no screenshot named"
