#!/usr/bin/env bash
# Sets up, builds and starts Lexivale in its run directory (default ~/.local/share/lexivale),
# which holds the program, Config.ini and English.dll, outside the build tree.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${LEXIVALE_BUILD_DIR:-$root/build}"
LEXIVALE_BUILD_DIR="$build" "$root/scripts/build.sh"
home="${LEXIVALE_HOME:-$HOME/.local/share/lexivale}"
mkdir -p "$home"
install -m 755 "$build/app/lexivale" "$home/lexivale"
install -m 755 "$build/tools/lexivale-bank" "$home/lexivale-bank"
cd "$home"
# Never touch a bank that is already there: it holds the user's edits and results.
if [[ ! -e English.dll ]]; then
    "$home/lexivale-bank" build "$root/db" "$home/English.dll"
fi
exec "$home/lexivale" "$@"
