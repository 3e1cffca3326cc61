#!/usr/bin/env bash
# Renders named states of the real QML documents into PNG files, under Xvfb
# (1920 x 1080), for a look at the screens.
#
#   tools/screenshots.sh --list                      the states it knows
#   tools/screenshots.sh [--check] [--japanese] [--fit] [--screen WxH] [--scale F] OUTDIR [STATE...]
#                                                    render all states, or the named ones, into OUTDIR
#
# --screen sets the X screen's size (default 1920x1080), --scale Qt's scale
# factor (QT_SCALE_FACTOR; 1.5 on 1920x1080 is 1280x720 logical pixels).
# --fit renders each state on the screen's logical size (the controller
# reports that screen; a scene larger than it is made its size) and fails a
# state that shows a command outside the screen or a cut text (an elided
# text, a text past the box or pane that clips it, a button's label without
# the kit's margin); without STATEs it renders the windows and dialogs named
# in tests/qml/screens/fit-states.txt. The problems that
# tests/qml/screens/fit-known.txt names are listed in the state's log
# ("known: ...") and let through.
# --japanese renders the states in Japanese (the program's translation and
# Qt's own), so that texts too long for their place in Japanese are seen.
# Every state leaves OUTDIR/<state>.png and OUTDIR/<state>.log (what the
# runner printed while rendering it). Without --check the exit status says
# whether every picture was written; with --check a state also fails when its
# log holds a QML warning or a failed check, and two states fail when their
# pictures are byte-identical (unless the pair is allowed below). Every state
# is checked for texts hard to read (a line that starts with a blank, a
# Japanese one also with a closing mark; on the coordination chart a label or
# mark name of less than 4.5:1 contrast with what lies under it, or over
# another label; a value of a group/channel table's cell of less than 4.5:1
# contrast with its cell, a chosen row's too); those fail with --check too,
# unless fit-known.txt names them.
#
# Every scene tests/qml/screens/<state>.qml whose name begins with a lower-case
# letter is a state (capitalised files there are shared pieces of scenes): an
# Item that the Quick Test runner shows with the fake controller through
# tests/qml/harness/ScreenshotDriver.qml; see there what a scene provides and
# when it counts as ready. Adding a scene needs no edit here. Scenes are
# rendered in batches (SPECTRALL_SCREENSHOT_BATCH scenes per runner start,
# default 12), SPECTRALL_SCREENSHOT_JOBS batches at a time (default 2).
# The state "program" starts the real program (loopback only, empty data
# folder) and grabs the whole screen once its main window is shown and the
# picture has stopped changing.
#
# Builds with tools/build.sh first unless SPECTRALL_SKIP_BUILD=1;
# SPECTRALL_BUILD_DIR selects the build folder (default build/).
set -euo pipefail
export LC_ALL=C
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${SPECTRALL_BUILD_DIR:-$root/build}"
screens="$root/tests/qml/screens"
screen_spec="-screen 0 1920x1080x24"
batch_size="${SPECTRALL_SCREENSHOT_BATCH:-12}"
jobs="${SPECTRALL_SCREENSHOT_JOBS:-2}"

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
check=0
language=""
fit=0
scale=""
usage="usage: $0 --list | [--check] [--japanese] [--fit] [--screen WxH] [--scale F] OUTDIR [STATE...]"
while [ "${1:-}" != "" ] && [ "${1:0:2}" = "--" ]; do
  case "$1" in
    --check) check=1 ;;
    --japanese) language=japanese ;;
    --fit) fit=1 ;;
    --screen)
      [[ "${2:-}" =~ ^[0-9]+x[0-9]+$ ]] || { echo "$usage" >&2; exit 2; }
      screen_spec="-screen 0 ${2}x24"
      shift ;;
    --scale)
      [[ "${2:-}" =~ ^[0-9]+(\.[0-9]+)?$ ]] || { echo "$usage" >&2; exit 2; }
      scale="$2"
      shift ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
  shift
done
if [ $# -lt 1 ] || [ "${1:0:1}" = "-" ]; then
  echo "$usage" >&2
  exit 2
fi
out="$(mkdir -p "$1" && cd "$1" && pwd)"
shift
wanted=("$@")
if [ ${#wanted[@]} -eq 0 ] && [ $fit = 1 ]; then
  mapfile -t wanted < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$screens/fit-states.txt")
fi
[ ${#wanted[@]} -gt 0 ] || mapfile -t wanted < <(states)
scale_env=()
[ -z "$scale" ] || scale_env=(QT_SCALE_FACTOR="$scale")

if [ "${SPECTRALL_SKIP_BUILD:-0}" != 1 ]; then
  SPECTRALL_BUILD_DIR="$build" bash "$root/tools/build.sh" >/dev/null
fi
runner="$build/tests/qml/spectrall_quicktest"
program="$build/app/spectrall"

failed=0
scenes=()
for state in "${wanted[@]}"; do
  rm -f "$out/$state.png" "$out/$state.log"
  [ "$state" = program ] && continue
  if [ ! -f "$screens/$state.qml" ]; then
    echo "unknown state: $state (see --list)" >&2
    failed=1
    continue
  fi
  scenes+=("$state")
done

# One runner start renders a batch of scenes; its log is split per state on
# the driver's "=== state NAME" lines (console.info, turned on for this).
render_batch() {
  local log="$1" server="$2"
  shift 2
  local files="" s
  for s in "$@"; do
    files+="file://$screens/$s.qml;"
  done
  env ${scale_env[@]+"${scale_env[@]}"} SPECTRALL_SCREENSHOT_FIT="$fit" SPECTRALL_SCREENSHOT_FIT_KNOWN="$screens/fit-known.txt" \
    SPECTRALL_SCREENSHOT_SCENE="$files" SPECTRALL_SCREENSHOT_DIR="$out" SPECTRALL_SCREENSHOT_LANGUAGE="$language" \
    QT_QUICK_BACKEND=software SPECTRALL_LOOPBACK_ONLY=1 QT_LOGGING_RULES="qt.qpa.*=false;qml.info=true" \
    xvfb-run -a -n "$server" -s "$screen_spec" "$runner" -maxwarnings 0 \
    -input "$root/tests/qml/harness/ScreenshotDriver.qml" >"$log" 2>&1 || true
  awk -v dir="$out" '
    /=== state / { name = $0; sub(/.*=== state /, "", name); file = dir "/" name ".log" }
    /^Totals:/ { file = "" }
    file != "" { print > file }
  ' "$log"
}

batch_logs=()
running=0
for ((i = 0; i < ${#scenes[@]}; i += batch_size)); do
  log="$out/.batch-$i.log"
  batch_logs+=("$log")
  # xvfb-run -a takes the first free display from -n on; each batch starts
  # its search elsewhere, so that batches starting together (however slowly
  # their servers come up) do not pick the same one.
  render_batch "$log" $((200 + ($$ % 500) * 16 + (i / batch_size) % 16)) "${scenes[@]:i:batch_size}" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait

for state in "${wanted[@]}"; do
  if [ "$state" = program ]; then
    data="$(mktemp -d)"
    [ "$language" = japanese ] && printf 'language:JP\n' >"$data/setting.ini"
    # The grab comes once the main window is shown and two grabs half a
    # second apart are the same; the program quits by itself. The waits end
    # on those conditions; their limits (SPECTRALL_PROGRAM_WAIT seconds,
    # default 300) are there for a program that never gets that far, and
    # are far above what a busy machine needs. Its discovery searches for a
    # target of this run only, so units answering on this machine (the
    # standalone emulator, say) stay out of the picture.
    SPL_SSDP_ST="urn:spectrall-screenshot:device:$$:1" SPECTRALL_LOOPBACK_ONLY=1 \
    xvfb-run -a -s "$screen_spec" bash -c '
      limit="$4"
      "$1" --data-dir "$2" --loopback-only --quit-after $(((limit + 60) * 1000)) >"$2/program.log" 2>&1 &
      pid=$!
      shown=0
      start=$SECONDS
      while [ $((SECONDS - start)) -lt "$limit" ] && kill -0 $pid 2>/dev/null; do
        if LC_ALL=C.UTF-8 xwininfo -root -tree 2>/dev/null | grep -q "\"Spectrall - "; then shown=1; break; fi
        sleep 0.25
      done
      # Drawn: the middle of the screen (inside the main window) is no longer
      # the black of the bare X screen, and two grabs half a second apart
      # are the same (a busy machine may show the window long before it
      # draws into it).
      drawn() { [ "$(convert "$1" -format "%[hex:p{960,540}]" info: 2>/dev/null)" != 000000 ]; }
      if [ $shown = 1 ]; then
        import -window root "$2/a.png"
        while [ $((SECONDS - start)) -lt "$limit" ]; do
          sleep 0.5
          import -window root "$2/b.png"
          if drawn "$2/b.png" && cmp -s "$2/a.png" "$2/b.png"; then cp "$2/b.png" "$3"; break; fi
          mv "$2/b.png" "$2/a.png"
        done
        [ -s "$3" ] || echo "the main window was not drawn within $limit s" >>"$2/program.log"
      elif kill -0 $pid 2>/dev/null; then
        echo "the main window was not shown within $limit s" >>"$2/program.log"
      else
        echo "the program ended before its main window was shown" >>"$2/program.log"
      fi
      kill $pid 2>/dev/null
      wait $pid' _ "$program" "$data" "$out/program.png" "${SPECTRALL_PROGRAM_WAIT:-300}" || true
    cp "$data/program.log" "$out/program.log" 2>/dev/null || true
    rm -rf "$data"
  fi
  ok=1
  [ -s "$out/$state.png" ] || ok=0
  if [ "$state" != program ]; then
    if [ ! -f "$out/$state.log" ]; then
      echo "the runner stopped before this state (see the batch logs in $out)" >"$out/$state.log"
      ok=0
    elif [ $check = 1 ] && grep -qE '^(FAIL!|QWARN|QCRITICAL)|QML warning' "$out/$state.log"; then
      ok=0
    fi
  elif [ $check = 1 ] && grep -qE '\.qml:[0-9]+|TypeError|ReferenceError' "$out/program.log" 2>/dev/null; then
    ok=0
  fi
  if [ $ok = 1 ]; then
    echo "$out/$state.png"
  else
    echo "FAILED: $state (see $out/$state.log)" >&2
    failed=1
  fi
done
# With --check, two states whose pictures are byte for byte the same fail:
# a scene that does not reach its own state shows another state's picture.
# Pairs that are meant to look alike are named here, "stateA stateB" in
# alphabetical order, one pair a line.
allowed_identical=""
if [ $check = 1 ]; then
  declare -A first_with_sum=()
  for state in "${wanted[@]}"; do
    [ -s "$out/$state.png" ] || continue
    sum="$(sha256sum "$out/$state.png" | cut -d' ' -f1)"
    if [ -n "${first_with_sum[$sum]:-}" ] && [ "${first_with_sum[$sum]}" != "$state" ]; then
      pair="$(printf '%s\n%s\n' "${first_with_sum[$sum]}" "$state" | sort | tr '\n' ' ' | sed 's/ $//')"
      if ! printf '%s\n' "$allowed_identical" | grep -qxF "$pair"; then
        echo "FAILED: $pair: the two pictures are identical" >&2
        failed=1
      fi
    elif [ -z "${first_with_sum[$sum]:-}" ]; then
      first_with_sum[$sum]="$state"
    fi
  done
fi
[ $failed = 1 ] || rm -f "${batch_logs[@]}"
exit $failed
