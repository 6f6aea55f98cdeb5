#!/usr/bin/env bash
# Renders the main window offscreen with a demonstration database into docs/main-window.png.
# Usage: scripts/screenshot.sh [OUTPUT.png]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$top/docs/main-window.png}")
"$top/scripts/setup.sh" "$top/build"
mkdir -p "$(dirname "$out")"
QT_QPA_PLATFORM=offscreen TIVANE_SCREENSHOT="$out" "$top/build/tests/tivane_gui_tests" \
  --gtest_filter='Screenshot.*' --gtest_also_run_disabled_tests >/dev/null
echo "Wrote $out"
