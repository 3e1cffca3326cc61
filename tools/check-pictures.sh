#!/usr/bin/env bash
# Runs every picture script (each tools/gen-*.py drawing with pngkit.py) into
# a scratch folder of its own and checks that
#   - no picture is drawn by two scripts (each committed picture has one owner);
#   - every picture a script draws is committed in resource/ (or in the folder
#     its COMMITTED_IN line names), byte for byte.
# The scripts use the standard library only and are deterministic, so the
# comparison is on the bytes of the PNG files.
#
#   tools/check-pictures.sh [SCRATCH]     (default: a temporary folder)
#
# SPECTRALL_PICTURE_JOBS scripts run at a time (default 4).
set -uo pipefail
export LC_ALL=C
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${SPECTRALL_PICTURE_JOBS:-4}"
python="${PYTHON:-python3}"
if [ $# -ge 1 ]; then
  scratch="$1"
  rm -rf "$scratch"
  mkdir -p "$scratch"
else
  scratch="$(mktemp -d)"
  trap 'rm -rf "$scratch"' EXIT
fi

scripts=()
for s in "$root"/tools/gen-*.py; do
  grep -q '^import pngkit\|^from pngkit' "$s" && scripts+=("$s")
done
[ ${#scripts[@]} -gt 0 ] || { echo "no picture scripts in tools/" >&2; exit 1; }

run_one() {
  local script="$1" name
  name="$(basename "$script" .py)"
  mkdir -p "$scratch/$name"
  if ! "$python" "$script" "$scratch/$name" > "$scratch/$name.log" 2>&1; then
    echo "$name: failed" >&2
    cat "$scratch/$name.log" >&2
    return 1
  fi
}
export -f run_one
export scratch python

failed=0
printf '%s\n' "${scripts[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} || failed=1

# Which script drew which picture.
declare -A owner
for s in "${scripts[@]}"; do
  name="$(basename "$s" .py)"
  committed="$(sed -n 's/^COMMITTED_IN = "\(.*\)"$/\1/p' "$s")"
  committed="${committed:-resource}"
  drawn=0
  for f in "$scratch/$name"/*; do
    [ -f "$f" ] || continue
    drawn=$((drawn + 1))
    picture="$(basename "$f")"
    if [ -n "${owner[$picture]:-}" ]; then
      echo "$picture: drawn by ${owner[$picture]} and by $name" >&2
      failed=1
      continue
    fi
    owner[$picture]="$name"
    if [ ! -f "$root/$committed/$picture" ]; then
      echo "$picture ($name): not committed in $committed/" >&2
      failed=1
    elif ! cmp -s "$f" "$root/$committed/$picture"; then
      echo "$picture ($name): differs from the committed picture" >&2
      failed=1
    fi
  done
  if [ "$drawn" -eq 0 ]; then
    echo "$name: drew nothing" >&2
    failed=1
  fi
done

if [ "$failed" -eq 0 ]; then
  echo "${#owner[@]} pictures of ${#scripts[@]} scripts equal the committed ones, one script each"
fi
exit "$failed"
