#!/bin/sh
# Builds (installing what is missing) and runs every test (build-ci/), then
# builds the same tests with AddressSanitizer and UndefinedBehaviorSanitizer
# (build-sanitize/) and runs them again: any sanitizer report fails its test.
# Both builds treat every compiler warning as an error. Screen tests run on
# Qt's offscreen platform; the 3D chart tests under xvfb-run. The fuzz targets'
# seed corpora and crash reproducers run as tests in both builds.
set -e
cd "$(dirname "$0")/.."
PELBROOK_PRESET=ci sh scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
runtime="$(pwd)/build-ci/test-runtime"; mkdir -p "$runtime"; chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
(cd build-ci && ctest --output-on-failure -j "$(nproc)" --timeout 300)
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize
cd build-sanitize
ctest --output-on-failure -j "$(nproc)" --timeout 600
