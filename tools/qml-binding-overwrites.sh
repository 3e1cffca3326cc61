#!/usr/bin/env bash
# Counts the places where a QML document assigns over one of its property
# bindings, across a run of the Quick Tests (Qt reports each overwrite under
# the logging category qt.qml.binding.removal).
#
#   tools/qml-binding-overwrites.sh [PATTERN]
#
# Runs every tests/qml/tst_*.qml whose name matches PATTERN (default: all)
# with the built runner (SPECTRALL_BUILD_DIR, default build/) and prints the
# total number of overwrites, then the 40 source places that overwrite most.
# Whether a test passes does not matter here: run the tests for that.
set -uo pipefail
export LC_ALL=C
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${SPECTRALL_BUILD_DIR:-$root/build}"
runner="$build/tests/qml/spectrall_quicktest"
pattern="${1:-}"
jobs="${SPECTRALL_OVERWRITE_JOBS:-4}"
[ -x "$runner" ] || { echo "no runner at $runner: build first (bash tools/build.sh)" >&2; exit 2; }

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/runtime"
chmod 700 "$scratch/runtime"

run_one() {
  local test="$1" name
  name="$(basename "$test" .qml)"
  mkdir -p "$scratch/data/$name"
  QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software HOME="$scratch/home" \
    XDG_RUNTIME_DIR="$scratch/runtime" SPECTRALL_DATA_DIR="$scratch/data/$name" \
    SPECTRALL_LOOPBACK_ONLY=1 \
    QT_LOGGING_RULES="qt.qpa.*=false;qt.qml.binding.removal.info=true" \
    timeout 600 "$runner" -input "$test" > "$scratch/$name.log" 2>&1
  return 0
}
export -f run_one
export scratch runner

ls "$root"/tests/qml/tst_*.qml | grep -- "${pattern}" |
  xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {}

# Each overwrite is reported as "Overwriting binding on TYPE::PROPERTY at
# qrc:/Doc.qml:LINE that was initially bound at ...": count them all, and per
# document line.
cat "$scratch"/*.log | grep 'Overwriting binding on' > "$scratch/all.txt" || true
echo "binding overwrites: $(wc -l < "$scratch/all.txt")"
sed -E 's/^.*Overwriting binding on ([A-Za-z0-9_:]+) at ([^ ]+) that.*$/\2 \1/' "$scratch/all.txt" |
  sort | uniq -c | sort -rn | head -40
