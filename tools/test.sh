#!/usr/bin/env bash
# Builds Spectrall if needed and runs every test through CTest.
# Extra arguments go to ctest (e.g. -R tst_channel).
#
# On a machine of at least 8 cores the ASan+UBSan suite (tools/sanitize.sh asan)
# runs after the normal one; on fewer cores, or with SPECTRALL_SANITIZE=0, the
# first line printed says that it is left out and why. The last line printed is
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
  echo "The ASan+UBSan suite runs after the normal one ($cores cores; SPECTRALL_SANITIZE=0 leaves it out)."
fi

bash "$root/tools/build.sh"
status=0
(cd "${SPECTRALL_BUILD_DIR:-$root/build}" && ctest --output-on-failure -j "$cores" "$@") || status=$?
if [ "$sanitize" = 1 ]; then
  echo "== The ASan+UBSan suite (tools/sanitize.sh asan)"
  SANITIZE_JOBS="${SANITIZE_JOBS:-$cores}" bash "$root/tools/sanitize.sh" asan "$@" || status=1
fi
exit "$status"
