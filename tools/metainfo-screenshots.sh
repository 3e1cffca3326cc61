#!/usr/bin/env bash
# Renders the screenshots that the AppStream description names
# (packaging/linux/com.brennick.spectrall.metainfo.xml.in) from scenes of
# tools/screenshots.sh, into packaging/linux/screenshots/.
#
#   tools/metainfo-screenshots.sh        (builds first unless SPECTRALL_SKIP_BUILD=1)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/packaging/linux/screenshots"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# picture name  scene
pictures=(
  devicelist devicelist-tab
  coordination fc-tab-layers
  monitor monitor-online-groups
)
scenes=()
for ((i = 1; i < ${#pictures[@]}; i += 2)); do scenes+=("${pictures[i]}"); done
bash "$root/tools/screenshots.sh" "$scratch" "${scenes[@]}"
mkdir -p "$out"
for ((i = 0; i < ${#pictures[@]}; i += 2)); do
  cp "$scratch/${pictures[i + 1]}.png" "$out/${pictures[i]}.png"
  echo "$out/${pictures[i]}.png"
done
