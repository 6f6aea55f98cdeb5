#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs every test: the normal build, the core again under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzz targets when clang is there.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
jobs=${TIVANE_JOBS:-$(nproc)}
export QT_QPA_PLATFORM=offscreen
summary=$(mktemp)
# Tests write settings, backups and recovery copies: keep them out of the user's own folders.
test_home=$(mktemp -d)
export XDG_CONFIG_HOME=$test_home/config XDG_DATA_HOME=$test_home/data
export XDG_STATE_HOME=$test_home/state XDG_CACHE_HOME=$test_home/cache
trap 'rm -rf "$summary" "$test_home"' EXIT

# Runs ctest in a build folder and keeps its result line for the summary at the end.
run_ctest() {
  local build=$1
  shift
  local status=0
  ctest --test-dir "$build" --output-on-failure --parallel "$jobs" "$@" | tee -a "$summary" || status=$?
  return $status
}

echo "== normal build"
"$top/scripts/setup.sh" "$top/build" -DTIVANE_BENCH=ON
run_ctest "$top/build" --timeout 300

echo "== core under AddressSanitizer and UndefinedBehaviorSanitizer"
"$top/scripts/setup.sh" "$top/build-asan" -DTIVANE_SANITIZE=ON -DTIVANE_GUI=OFF -DTIVANE_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1 run_ctest "$top/build-asan" --timeout 600

if command -v clang++ >/dev/null; then
  echo "== fuzz targets"
  CXX=clang++ "$top/scripts/setup.sh" "$top/build-fuzz" -DTIVANE_FUZZ=ON -DTIVANE_SANITIZE=ON \
    -DTIVANE_GUI=OFF -DTIVANE_BENCH=OFF -DTIVANE_TESTS=OFF
  run_ctest "$top/build-fuzz" --timeout 300
fi

# One closing line over all three runs.
awk '/tests passed, [0-9]+ tests? failed out of/ {
       failed += $4; total += $NF
     }
     END { printf "%d passed, %d failed\n", total - failed, failed }' "$summary"
