#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite (windows offscreen).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${LEXIVALE_BUILD_DIR:-$root/build}"
LEXIVALE_BUILD_DIR="$build" "$root/scripts/build.sh"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
