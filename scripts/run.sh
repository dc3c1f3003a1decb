#!/bin/sh
# Builds (installing what is missing) and starts the program.
set -e
cd "$(dirname "$0")/.."
sh scripts/setup.sh
exec ./build/pelbrook "$@"
