#!/usr/bin/env bash
# Builds Spectrall if needed and starts it. Without a display the window is
# shown on a virtual X server (xvfb-run), so the program still starts.
# Extra arguments go to the program (e.g. --quit-after 3000).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/tools/build.sh"
exe="${SPECTRALL_BUILD_DIR:-$root/build}/app/spectrall"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$exe" "$@"
fi
exec "$exe" "$@"
