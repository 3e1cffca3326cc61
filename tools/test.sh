#!/usr/bin/env bash
# Builds Spectrall if needed and runs every test through CTest.
# Extra arguments go to ctest (e.g. -R tst_channel).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/tools/build.sh"
cd "${SPECTRALL_BUILD_DIR:-$root/build}"
exec ctest --output-on-failure -j "$(nproc)" "$@"
