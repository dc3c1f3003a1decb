#!/bin/sh
# Builds the program alone (installing what is missing) and starts it; the
# tests are built by scripts/test.sh.
set -e
cd "$(dirname "$0")/.."
sh scripts/setup.sh pelbrook-app
exec ./build/pelbrook "$@"
