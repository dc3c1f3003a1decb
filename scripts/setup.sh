#!/bin/sh
# Installs the Debian packages the build needs (when missing) and builds:
# everything, or only the targets named (sh scripts/setup.sh pelbrook-app).
# The build is the `default` preset (build/), or the preset named in
# PELBROOK_PRESET (the test command's `ci`, in build-ci/).
set -e
cd "$(dirname "$0")/.."
PKGS="qt6-base-dev qt6-charts-dev qt6-datavisualization-dev qt6-declarative-dev libqt6opengl6-dev
      qt6-svg-dev cmake ninja-build g++ xvfb xauth fonts-liberation poppler-utils
      appstream dpkg-dev file lld clang libclang-rt-14-dev qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
      qt6-base-private-dev"
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  if [ "$(id -u)" = 0 ]; then SUDO=""; else SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
fi
preset="${PELBROOK_PRESET:-default}"
cmake --preset "$preset" >/dev/null
if [ $# -gt 0 ]; then
  cmake --build --preset "$preset" --target "$@"
else
  cmake --build --preset "$preset"
fi
