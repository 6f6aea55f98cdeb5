#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the main window offscreen with a demonstration database into docs/main-window.png,
# and a filtered list with its context menu open into docs/filter.png.
# Usage: scripts/screenshot.sh [OUTPUT.png [FILTER.png]]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$top/docs/main-window.png}")
filter_out=$(realpath -m "${2:-$top/docs/filter.png}")
"$top/scripts/setup.sh" "$top/build"
mkdir -p "$(dirname "$out")" "$(dirname "$filter_out")"
QT_QPA_PLATFORM=offscreen TIVANE_SCREENSHOT="$out" TIVANE_FILTER_SCREENSHOT="$filter_out" \
  "$top/build/tests/tivane_gui_tests" \
  --gtest_filter='Screenshot.*' --gtest_also_run_disabled_tests >/dev/null
echo "Wrote $out and $filter_out"
