#!/usr/bin/env bash
# Builds Spectrall if needed and runs every test through CTest.
# Extra arguments go to ctest (e.g. -R tst_channel).
#
# SPECTRALL_SANITIZE=1 (on a machine of at least 8 cores) runs the ASan+UBSan
# suite (tools/sanitize.sh asan) after the normal one; a line at the start says
# when it is left out. The last line printed is the closing summary of the last
# suite run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

cores="$(nproc)"
sanitize="${SPECTRALL_SANITIZE:-0}"
if [ "$sanitize" = 1 ] && [ "$cores" -lt 8 ]; then
  echo "The ASan+UBSan suite is left out: this machine has $cores cores, it runs on 8 or more."
  sanitize=0
elif [ "$sanitize" != 1 ]; then
  echo "The ASan+UBSan suite is left out (SPECTRALL_SANITIZE=1 adds it on 8 cores or more; tools/sanitize.sh)."
fi

bash "$root/tools/build.sh"
status=0
(cd "${SPECTRALL_BUILD_DIR:-$root/build}" && ctest --output-on-failure -j "$cores" "$@") || status=$?
if [ "$sanitize" = 1 ]; then
  echo "== The ASan+UBSan suite (tools/sanitize.sh asan)"
  SANITIZE_JOBS="${SANITIZE_JOBS:-$cores}" bash "$root/tools/sanitize.sh" asan "$@" || status=1
fi
exit "$status"
