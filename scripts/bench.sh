#!/usr/bin/env bash
# Builds the release benchmarks and runs them; arguments go to the benchmark binary.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build/bench" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCAMPZ_BUILD_TESTS=OFF -DCAMPZ_BUILD_BENCH=ON
cmake --build "$root/build/bench" -j "$(nproc)" --target campz_bench
exec "$root/build/bench/bench/campz_bench" "$@"
