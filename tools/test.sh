#!/usr/bin/env bash
# Builds Spectrall if needed and runs every test through CTest.
# Extra arguments go to ctest (e.g. -R tst_channel).
#
# On a machine of at least 8 cores the sanitized suites run after the normal
# one: ASan+UBSan (tools/sanitize.sh asan), then ThreadSanitizer
# (tools/sanitize.sh tsan). On fewer cores, with too little room on the disk
# for their builds (about 4 GB each, plus the compiler's cache), or with
# SPECTRALL_SANITIZE=0 (both) or SPECTRALL_TSAN=0 (ThreadSanitizer only), the
# first lines printed say which is left out and why.
# The last lines printed name, for each suite run, the tests that failed and
# the first lines of their output that say why (tools/ctest-failures.py).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

cores="$(nproc)"
kinds=()
declare -A names=([asan]="ASan+UBSan" [tsan]="ThreadSanitizer")
if [ "${SPECTRALL_SANITIZE:-1}" = 0 ]; then
  echo "The sanitized suites (ASan+UBSan, ThreadSanitizer) are left out: SPECTRALL_SANITIZE=0 was given."
elif [ "$cores" -lt 8 ]; then
  echo "The sanitized suites (ASan+UBSan, ThreadSanitizer) are left out: this machine has $cores cores; they run on 8 or more (tools/sanitize.sh runs them by hand)."
else
  free_mb="$(df -Pm "$root" | awk 'NR == 2 { print $4 }')"
  need_mb=0
  # The normal build, when it is still to be made, takes about 1.2 GB first.
  [ -f "${SPECTRALL_BUILD_DIR:-$root/build}/build.ninja" ] || need_mb=1536
  wanted=(asan)
  if [ "${SPECTRALL_TSAN:-1}" = 0 ]; then
    echo "The ThreadSanitizer suite is left out: SPECTRALL_TSAN=0 was given (tools/sanitize.sh tsan runs it by hand)."
  else
    wanted+=(tsan)
  fi
  for kind in "${wanted[@]}"; do
    if [ ! -f "$root/build-$kind/build.ninja" ]; then
      need_mb=$((need_mb + 4096))
      if [ "${free_mb:-0}" -lt "$need_mb" ]; then
        echo "The ${names[$kind]} suite is left out: ${free_mb} MB are free on this disk and the builds still to be made need about ${need_mb} MB (tools/sanitize.sh $kind runs it by hand)."
        continue
      fi
    fi
    kinds+=("$kind")
  done
  leave="SPECTRALL_SANITIZE=0 leaves them out"
  [[ " ${kinds[*]-} " != *" tsan "* ]] || leave+=", SPECTRALL_TSAN=0 the ThreadSanitizer one"
  [ ${#kinds[@]} -eq 0 ] ||
    echo "After the normal suite: $(for k in "${kinds[@]}"; do printf '%s suite, ' "${names[$k]}"; done | sed 's/, $//') ($cores cores; $leave)."
fi

bash "$root/tools/build.sh"
build="${SPECTRALL_BUILD_DIR:-$root/build}"
export SPECTRALL_FAILURE_SUMMARY="$build/Testing/suite-summary.txt"
mkdir -p "$build/Testing"
: >"$SPECTRALL_FAILURE_SUMMARY"
status=0
rm -f "$build/Testing/Temporary/LastTestsFailed.log"
(cd "$build" && ctest --output-on-failure -j "$cores" "$@") || status=$?
python3 "$root/tools/ctest-failures.py" "$build" "The normal suite" >>"$SPECTRALL_FAILURE_SUMMARY"
for kind in ${kinds[@]+"${kinds[@]}"}; do
  echo "== The ${names[$kind]} suite (tools/sanitize.sh $kind)"
  SANITIZE_JOBS="${SANITIZE_JOBS:-$cores}" bash "$root/tools/sanitize.sh" "$kind" "$@" || status=1
done
echo "== What failed, suite by suite"
cat "$SPECTRALL_FAILURE_SUMMARY"
exit "$status"
