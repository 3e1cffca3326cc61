#!/usr/bin/env bash
# Builds Spectrall if needed and runs every test through CTest.
# Extra arguments go to ctest (e.g. -R tst_channel).
#
# On a machine of at least 8 cores the ASan+UBSan suite (tools/sanitize.sh asan)
# runs after the normal one; on fewer cores, with less than 4 GB free for its
# build (about 1.2 GB, plus the compiler's cache), or with SPECTRALL_SANITIZE=0,
# the first line printed says that it is left out and why. The last line printed is
# the closing summary of the last suite run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

cores="$(nproc)"
sanitize=1
if [ "${SPECTRALL_SANITIZE:-1}" = 0 ]; then
  echo "The ASan+UBSan suite is left out: SPECTRALL_SANITIZE=0 was given."
  sanitize=0
elif [ "$cores" -lt 8 ]; then
  echo "The ASan+UBSan suite is left out: this machine has $cores cores; the sanitized build and suite run on 8 or more (tools/sanitize.sh asan runs it by hand)."
  sanitize=0
else
  free_mb="$(df -Pm "$root" | awk 'NR == 2 { print $4 }')"
  need_mb=4096
  # The normal build, when it is still to be made, takes about 1.2 GB first.
  [ -f "${SPECTRALL_BUILD_DIR:-$root/build}/build.ninja" ] || need_mb=$((need_mb + 1536))
  if [ ! -f "$root/build-asan/build.ninja" ] && [ "${free_mb:-0}" -lt "$need_mb" ]; then
    echo "The ASan+UBSan suite is left out: ${free_mb} MB are free on this disk and the builds still to be made need about ${need_mb} MB (tools/sanitize.sh asan runs it by hand)."
    sanitize=0
  else
    echo "The ASan+UBSan suite runs after the normal one ($cores cores; SPECTRALL_SANITIZE=0 leaves it out)."
  fi
fi

bash "$root/tools/build.sh"
status=0
(cd "${SPECTRALL_BUILD_DIR:-$root/build}" && ctest --output-on-failure -j "$cores" "$@") || status=$?
if [ "$sanitize" = 1 ]; then
  echo "== The ASan+UBSan suite (tools/sanitize.sh asan)"
  SANITIZE_JOBS="${SANITIZE_JOBS:-$cores}" bash "$root/tools/sanitize.sh" asan "$@" || status=1
fi
exit "$status"
