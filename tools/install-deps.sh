#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build, run and test Spectrall.
# Idempotent: only missing packages are installed, and `apt-get update` runs
# at most once, and only when something is missing.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build ccache
  qtbase5-dev libqt5sql5-sqlite libsqlite3-dev qtdeclarative5-dev qtquickcontrols2-5-dev
  libqt5charts5-dev qml-module-qtquick2 qml-module-qtquick-window2
  qml-module-qtquick-layouts qml-module-qtquick-controls
  qml-module-qtquick-controls2 qml-module-qtquick-dialogs
  qml-module-qtgraphicaleffects qml-module-qtcharts qml-module-qt-labs-platform
  qml-module-qttest qttools5-dev qttools5-dev-tools qtdeclarative5-dev-tools
  libquazip1-qt5-dev zlib1g-dev libssl-dev xvfb xauth
  imagemagick x11-utils poppler-utils libxtst-dev
  # The window manager the journeys that need one run under.
  openbox
  # Japanese: Qt's own translations (file dialog, standard buttons) and a
  # font with Japanese glyphs, without which those texts show as boxes.
  qttranslations5-l10n fonts-ipafont-gothic
  # The installed program and its package: the checks of the desktop entry,
  # the metainfo and the MIME package, and what `cpack -G DEB` runs.
  desktop-file-utils appstream libxml2-utils shared-mime-info dpkg-dev file
  # The package's own checks: lintian, man for the manual page, python3 for the
  # licence check and git for the copy of the sources the second build is made of.
  lintian man-db python3 git
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
