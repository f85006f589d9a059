#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: the sanitizer build (Debug with
# AddressSanitizer and UndefinedBehaviorSanitizer) in build/test, and the optimised build (RelWithDebInfo,
# no sanitizers) in build/test-opt, because some faults show only when the optimiser is on. Arguments go
# to both ctest runs. Both builds carry the debug-only entry points (CAMPZ_DEBUG_OPTIONS), so their tests run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/deps.sh"
jobs="$(nproc)"

configure_and_build() {
  local dir="$1"
  shift
  cmake -S "$root" -B "$dir" -G Ninja -DCAMPZ_BUILD_TESTS=ON "$@"
  cmake --build "$dir" -j "$jobs"
}

configure_and_build "$root/build/test" -DCMAKE_BUILD_TYPE=Debug -DCAMPZ_SANITIZE=ON -DCAMPZ_DEBUG_OPTIONS=ON
(
  cd "$root/build/test"
  ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    ctest --output-on-failure -j "$jobs" "$@"
)

configure_and_build "$root/build/test-opt" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCAMPZ_SANITIZE=OFF -DCAMPZ_DEBUG_OPTIONS=ON
(
  cd "$root/build/test-opt"
  ctest --output-on-failure -j "$jobs" "$@"
)
