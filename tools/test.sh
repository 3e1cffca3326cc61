#!/usr/bin/env bash
# Builds Spectrall if needed and runs every test through CTest.
# Extra arguments go to ctest (e.g. -R tst_channel).
#
# Without arguments, on a machine of at least 8 cores, the ASan+UBSan suite
# (tools/sanitize.sh asan) follows the normal one; on a smaller machine a line
# says it is left out. SPECTRALL_SANITIZE=0 leaves it out, =1 runs it anyway.
# The last line printed is the closing summary of the last suite run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

cores="$(nproc)"
sanitize="${SPECTRALL_SANITIZE:-auto}"
if [ $# -gt 0 ] && [ "$sanitize" = auto ]; then
  echo "The ASan+UBSan suite is left out: ctest arguments were given."
  sanitize=0
fi
if [ "$sanitize" = auto ]; then
  if [ "$cores" -ge 8 ]; then
    sanitize=1
  else
    echo "The ASan+UBSan suite is left out: this machine has $cores cores, it runs on 8 or more."
    sanitize=0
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
