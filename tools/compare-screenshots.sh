#!/usr/bin/env bash
# Compares two folders of rendered states (tools/screenshots.sh OUTDIR) pixel
# by pixel: the guard of changes that should not alter what a screen shows.
#
#   tools/compare-screenshots.sh BEFORE AFTER [DIFFDIR]
#
# Prints one line per state whose pictures differ (the number of changed
# pixels), per state missing on either side, and a summary. With DIFFDIR, a
# picture of each difference (changed pixels in red) is written there.
# Exit status: 0 when every state of BEFORE is in AFTER with the same pixels.
set -euo pipefail
export LC_ALL=C
if [ $# -lt 2 ]; then
  sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
fi
before="$1"
after="$2"
diffdir="${3:-}"
command -v compare >/dev/null || { echo "compare (imagemagick) is missing: bash tools/install-deps.sh" >&2; exit 2; }
[ -n "$diffdir" ] && mkdir -p "$diffdir"

same=0
changed=0
missing=0
for b in "$before"/*.png; do
  [ -e "$b" ] || continue
  name="$(basename "$b" .png)"
  a="$after/$name.png"
  if [ ! -e "$a" ]; then
    echo "missing in $after: $name"
    missing=$((missing + 1))
    continue
  fi
  target=null:
  [ -n "$diffdir" ] && target="$diffdir/$name.png"
  # compare prints the count of differing pixels on stderr; its exit status is
  # 1 for a difference and 2 for pictures that cannot be compared (other sizes).
  set +e
  pixels="$(compare -metric AE "$b" "$a" "$target" 2>&1 >/dev/null)"
  rc=$?
  set -e
  if [ "$rc" -eq 0 ]; then
    same=$((same + 1))
  elif [ "$rc" -eq 1 ]; then
    echo "changed: $name ($pixels pixels)"
    changed=$((changed + 1))
  else
    echo "changed: $name (not comparable: $(identify -format '%wx%h' "$b") vs $(identify -format '%wx%h' "$a"))"
    changed=$((changed + 1))
  fi
done
for a in "$after"/*.png; do
  [ -e "$a" ] || continue
  name="$(basename "$a" .png)"
  [ -e "$before/$name.png" ] || echo "new in $after: $name"
done
echo "same: $same, changed: $changed, missing: $missing"
[ "$changed" -eq 0 ] && [ "$missing" -eq 0 ]
