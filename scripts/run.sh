#!/usr/bin/env bash
# Installs what is missing, builds the release build and runs the game; arguments go to campz.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCAMPZ_BUILD_TESTS=OFF
cmake --build "$root/build/release" -j "$(nproc)" --target campz
exec "$root/build/release/app/campz" "$@"
