#!/bin/sh
# Builds (installing what is missing) and runs every test. Screen tests run on
# Qt's offscreen platform; the 3D chart tests under xvfb-run.
set -e
cd "$(dirname "$0")/.."
sh scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
runtime="$(pwd)/build/test-runtime"; mkdir -p "$runtime"; chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
cd build
ctest --output-on-failure -j "$(nproc)" --timeout 300
