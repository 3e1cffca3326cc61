#!/usr/bin/env bash
# Renders named states of the real QML documents into PNG files, under Xvfb
# (1920 x 1080), for a look at the screens.
#
#   tools/screenshots.sh --list                 the states it knows
#   tools/screenshots.sh OUTDIR [STATE...]      render all states, or the named ones, into OUTDIR
#
# Every scene tests/qml/screens/<state>.qml whose name begins with a lower-case
# letter is a state (capitalised files there are shared pieces of scenes): an
# Item that the Quick Test runner shows with the fake controller through
# tests/qml/harness/ScreenshotDriver.qml; see there what a scene provides.
# Adding a scene needs no edit here. The state "program" starts the real
# program (loopback only, empty data folder) and grabs the whole screen.
#
# Builds with tools/build.sh first unless SPECTRALL_SKIP_BUILD=1;
# SPECTRALL_BUILD_DIR selects the build folder (default build/).
set -euo pipefail
export LC_ALL=C
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${SPECTRALL_BUILD_DIR:-$root/build}"
screens="$root/tests/qml/screens"
screen_spec="-screen 0 1920x1080x24"

states() {
  for f in "$screens"/[a-z]*.qml; do
    [ -e "$f" ] && basename "$f" .qml
  done
  echo program
}

if [ "${1:-}" = "--list" ]; then
  states
  exit 0
fi
if [ $# -lt 1 ] || [ "${1:0:1}" = "-" ]; then
  echo "usage: $0 --list | OUTDIR [STATE...]" >&2
  exit 2
fi
out="$(mkdir -p "$1" && cd "$1" && pwd)"
shift
wanted=("$@")
[ ${#wanted[@]} -gt 0 ] || mapfile -t wanted < <(states)

if [ "${SPECTRALL_SKIP_BUILD:-0}" != 1 ]; then
  SPECTRALL_BUILD_DIR="$build" bash "$root/tools/build.sh" >/dev/null
fi
# The whole-screen grab of the real program uses ImageMagick's import.
if printf '%s\n' "${wanted[@]}" | grep -qx program && ! command -v import >/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends imagemagick >/dev/null ||
    { $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends imagemagick >/dev/null; }
fi
runner="$build/tests/qml/spectrall_quicktest"
program="$build/app/spectrall"

failed=0
for state in "${wanted[@]}"; do
  rm -f "$out/$state.png"
  if [ "$state" = program ]; then
    data="$(mktemp -d)"
    # The program quits by itself; the grab comes once the main window is up.
    SPECTRALL_LOOPBACK_ONLY=1 xvfb-run -a -s "$screen_spec" bash -c '
      "$1" --data-dir "$2" --loopback-only --quit-after 8000 >"$2/program.log" 2>&1 &
      pid=$!
      sleep 6
      import -window root "$3"
      wait $pid' _ "$program" "$data" "$out/program.png" || true
    rm -rf "$data"
  else
    scene="$screens/$state.qml"
    if [ ! -f "$scene" ]; then
      echo "unknown state: $state (see --list)" >&2
      failed=1
      continue
    fi
    SPECTRALL_SCREENSHOT_SCENE="file://$scene" SPECTRALL_SCREENSHOT_DIR="$out" \
      QT_QUICK_BACKEND=software SPECTRALL_LOOPBACK_ONLY=1 QT_LOGGING_RULES="qt.qpa.*=false" \
      xvfb-run -a -s "$screen_spec" "$runner" -input "$root/tests/qml/harness/ScreenshotDriver.qml" \
      >"$out/$state.log" 2>&1 || true
  fi
  if [ -s "$out/$state.png" ]; then
    echo "$out/$state.png"
    rm -f "$out/$state.log"
  else
    echo "FAILED: $state (see $out/$state.log)" >&2
    failed=1
  fi
done
exit $failed
