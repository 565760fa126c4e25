#!/usr/bin/env bash
# Builds and runs the benchmarks (offscreen) in their own build directory, build-bench/ (or
# $LEXIVALE_BENCH_DIR), and ends with the table of measurements. Extra arguments go to the
# benchmark program (e.g. --benchmark_filter=... or --benchmark_repetitions=...).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/deps.sh"
build="${LEXIVALE_BENCH_DIR:-$root/build-bench}"
cmake -S "$root" -B "$build" -DLEXIVALE_BUILD_BENCH=ON -DLEXIVALE_TEST_HOOKS=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target lexivale-bench -j"$(nproc)"
out="$build/bench-output.txt"
QT_QPA_PLATFORM=offscreen "$build/bench/lexivale-bench" "$@" | tee "$out"
echo
echo "Table (full output in $out):"
grep -E '^[a-z0-9_]+ ratio=[^ ]+ target=[^ ]+ (met|missed)$' "$out"
