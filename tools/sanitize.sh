#!/usr/bin/env bash
# Builds Spectrall with AddressSanitizer + UndefinedBehaviorSanitizer (build-asan)
# and with ThreadSanitizer (build-tsan), each in a folder of its own, and runs the
# whole suite under each. The first report stops the process that made it, so a
# report fails the test it came from.
#
#   bash tools/sanitize.sh            # both
#   bash tools/sanitize.sh asan       # ASan+UBSan only (what CI runs)
#   bash tools/sanitize.sh tsan -R tst_projectopening   # extra arguments go to ctest
#
# SANITIZE_JOBS (default 5) bounds the compile jobs and the tests run at once.
# The suppression files in tools/sanitize/ name only faults of Qt and the system
# libraries below it; README.md says why each entry is there.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

kinds=(asan tsan)
if [ $# -gt 0 ] && { [ "$1" = asan ] || [ "$1" = tsan ]; }; then
  kinds=("$1")
  shift
fi
jobs="${SANITIZE_JOBS:-5}"
supp="$root/tools/sanitize"

bash tools/install-deps.sh

export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1

status=0
for kind in "${kinds[@]}"; do
  build="$root/build-$kind"
  case "$kind" in
    asan) flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" ;;
    tsan) flags="-fsanitize=thread -fno-omit-frame-pointer" ;;
  esac
  # Line tables only (-g1: reports name file and line) and our libraries
  # shared: the build stays a few GB where every test executable carrying the
  # whole instrumented program with full debug information took 18 GB.
  # Configured on every run, so that a folder made by an older script takes
  # these settings too.
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DSPECTRALL_SHARED_LIBS=ON \
    -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="$flags -Wl,--no-as-needed" -DCMAKE_SHARED_LINKER_FLAGS="$flags" >/dev/null
  cmake --build "$build" -j "$jobs"

  common="print_stacktrace=1:halt_on_error=1"
  case "$kind" in
    asan)
      # Options given by the caller come last and win (e.g. fast_unwind_on_malloc=0).
      export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=0:strict_string_checks=0:$common${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
      export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0:report_objects=0"
      export UBSAN_OPTIONS="suppressions=$supp/ubsan.supp:$common"
      unset TSAN_OPTIONS
      ;;
    tsan)
      export TSAN_OPTIONS="suppressions=$supp/tsan.supp:ignore_noninstrumented_modules=1:second_deadlock_stack=1:report_signal_unsafe=0:$common"
      unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS
      # The wandering journey takes its found step lists whole and five steps
      # of each seed instead of fifteen: whole, it alone takes over nine
      # minutes under TSan, and would hold the suite's end.
      export SPECTRALL_WANDER_STEPS="${SPECTRALL_WANDER_STEPS:-5}"
      ;;
  esac
  echo "== $kind suite ($build)"
  # Sanitized code runs several times slower: the tests get more time.
  run=(ctest --output-on-failure -j "$jobs" --timeout 1500)
  # Each run's failures are added to the summary tools/test.sh prints last.
  summarize() {
    [ -z "${SPECTRALL_FAILURE_SUMMARY:-}" ] ||
      python3 "$root/tools/ctest-failures.py" "$build" "$1" >>"$SPECTRALL_FAILURE_SUMMARY"
  }
  rm -f "$build/Testing/Temporary/LastTestsFailed.log"
  # Qt Test's own watchdog stops a test function after 5 minutes, counted over
  # all its data rows; the sanitized one is bounded by ctest's limit above.
  export QTEST_FUNCTION_TIMEOUT=1500000
  if [ "$kind" = asan ] && [ $# -eq 0 ]; then
    # Qt is built without frame pointers, so the stack of an allocation made
    # inside Qt Quick or the offscreen platform ends in Qt, before the frames
    # the suppressions name (tools/sanitize/README.md); unwinding them fully
    # makes these tests six times slower. The Quick Tests, the journeys, the
    # smoke test and the exit test (the whole program) therefore run with the
    # address and undefined-behaviour checks but without the leak check at exit.
    quick='^(qml_|journey_|tst_smoke$|tst_exitunmute$)'
    (cd "$build" && "${run[@]}" -E "$quick") || status=1
    summarize "The $kind suite, leak-checked part"
    rm -f "$build/Testing/Temporary/LastTestsFailed.log"
    (cd "$build" && ASAN_OPTIONS="${ASAN_OPTIONS/detect_leaks=1/detect_leaks=0}" "${run[@]}" -R "$quick") || status=1
    summarize "The $kind suite, Quick Tests and journeys"
  else
    (cd "$build" && "${run[@]}" "$@") || status=1
    summarize "The $kind suite"
  fi
done
exit $status
