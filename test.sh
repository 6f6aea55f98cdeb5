#!/usr/bin/env bash
# Sets up, builds and runs every test: the normal build, the core again under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzz targets when clang is there.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

echo "== normal build"
"$top/scripts/setup.sh" "$top/build"
ctest --test-dir "$top/build" --output-on-failure --parallel "$jobs" --timeout 300

echo "== core under AddressSanitizer and UndefinedBehaviorSanitizer"
"$top/scripts/setup.sh" "$top/build-asan" -DTIVANE_SANITIZE=ON -DTIVANE_GUI=OFF -DTIVANE_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1 ctest --test-dir "$top/build-asan" --output-on-failure --parallel "$jobs" --timeout 600

if command -v clang++ >/dev/null; then
  echo "== fuzz targets"
  CXX=clang++ "$top/scripts/setup.sh" "$top/build-fuzz" -DTIVANE_FUZZ=ON -DTIVANE_SANITIZE=ON \
    -DTIVANE_GUI=OFF -DTIVANE_BENCH=OFF -DTIVANE_TESTS=OFF
  ctest --test-dir "$top/build-fuzz" --output-on-failure --parallel "$jobs" --timeout 300
fi
